#include "curlpost.h"

#include "emailadres.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace tintavo {

namespace {

// [SECTION] Checks on what goes into the envelope and the headers

// One plain address and nothing else: the relay must see exactly one sender and one
// recipient, and no header may gain a second line.
bool IsEnkelAdres(const std::string& adres)
{
    const auto geldig = GeldigEmailAdres(adres);
    return geldig && *geldig == adres;
}

bool HeeftStuurteken(std::string_view tekst)
{
    return std::any_of(tekst.begin(), tekst.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// [SECTION] Building the message

constexpr std::size_t MaxKopRegel = 78;   // recommended header line length, CRLF excluded
constexpr std::size_t MaxQpRegel = 76;    // quoted-printable line length, CRLF excluded
constexpr std::size_t MaxWoordBytes = 39; // UTF-8 bytes per encoded word, so each fits a line

std::string Datum(std::time_t nu)
{
    static constexpr const char* Dagen[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* Maanden[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm lokaal{};
    localtime_r(&nu, &lokaal);
    long minuten = lokaal.tm_gmtoff / 60;
    const char teken = minuten < 0 ? '-' : '+';
    minuten = minuten < 0 ? -minuten : minuten;
    // Day and month names are always English here, whatever the user's locale says.
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%s, %d %s %04d %02d:%02d:%02d %c%02ld%02ld", Dagen[lokaal.tm_wday],
                  lokaal.tm_mday, Maanden[lokaal.tm_mon], lokaal.tm_year + 1900, lokaal.tm_hour,
                  lokaal.tm_min, lokaal.tm_sec, teken, minuten / 60, minuten % 60);
    return tekst;
}

std::string BerichtId(std::string_view van, std::time_t nu)
{
    thread_local std::mt19937_64 toeval{std::random_device{}()};
    char tekst[48];
    std::snprintf(tekst, sizeof tekst, "%016llx.%lld", static_cast<unsigned long long>(toeval()),
                  static_cast<long long>(nu));
    return "<" + std::string(tekst) + "@" + std::string(van.substr(van.find('@') + 1)) + ">";
}

// An ASCII subject, folded before a word where the line would grow too long.
std::string GevouwenOnderwerp(std::string_view onderwerp)
{
    std::string kop = "Subject:";
    std::size_t regelLengte = kop.size();
    std::size_t begin = 0;
    for (;;) {
        const auto spatie = onderwerp.find(' ', begin);
        const std::string_view woord = onderwerp.substr(begin, spatie - begin);
        // Fold only before a word, never so that a line holds nothing but white space.
        if (!woord.empty() && regelLengte > std::string_view("Subject:").size()
            && regelLengte + 1 + woord.size() > MaxKopRegel) {
            kop += "\r\n";
            regelLengte = 0;
        }
        kop += ' ';
        kop += woord;
        regelLengte += 1 + woord.size();
        if (spatie == std::string_view::npos)
            return kop;
        begin = spatie + 1;
    }
}

// A subject with other than printable ASCII, as RFC 2047 encoded words, one per line.  A
// word never ends inside a multi-byte UTF-8 character.
std::string GecodeerdOnderwerp(std::string_view onderwerp)
{
    std::string kop = "Subject:";
    while (!onderwerp.empty()) {
        std::size_t lengte = std::min(onderwerp.size(), MaxWoordBytes);
        while (lengte < onderwerp.size() && lengte > 1
               && (static_cast<unsigned char>(onderwerp[lengte]) & 0xC0) == 0x80)
            --lengte;
        const QByteArray stuk(onderwerp.data(), static_cast<qsizetype>(lengte));
        if (kop.size() > std::string_view("Subject:").size())
            kop += "\r\n";
        kop += " =?UTF-8?B?" + stuk.toBase64().toStdString() + "?=";
        onderwerp.remove_prefix(lengte);
    }
    return kop;
}

std::string OnderwerpKop(std::string_view onderwerp)
{
    const bool gewoon =
        std::all_of(onderwerp.begin(), onderwerp.end(), [](char c) { return c >= 0x20 && c <= 0x7E; })
        && onderwerp.find("=?") == std::string_view::npos; // would read as an encoded word
    return gewoon ? GevouwenOnderwerp(onderwerp) : GecodeerdOnderwerp(onderwerp);
}

// One body line as quoted-printable: printable ASCII stays readable, every other byte
// (the UTF-8 of accented letters among them) becomes =XX, white space at the end of a line is
// encoded so no relay can strip it, and long lines get soft breaks.  A leading dot stays a
// dot: libcurl doubles it on the wire and the relay takes the extra one off again.
void VoegRegelToe(std::string& tekst, std::string_view regel)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::size_t lengte = 0;
    for (std::size_t i = 0; i < regel.size(); ++i) {
        const auto c = static_cast<unsigned char>(regel[i]);
        const bool laatste = i + 1 == regel.size();
        const bool letterlijk = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !laatste);
        char stuk[3] = {static_cast<char>(c), 0, 0};
        std::size_t n = 1;
        if (!letterlijk) {
            stuk[0] = '=';
            stuk[1] = Hex[c >> 4];
            stuk[2] = Hex[c & 0x0F];
            n = 3;
        }
        // A line that goes on needs room for its soft break '='.
        if (lengte + n + (laatste ? 0 : 1) > MaxQpRegel) {
            tekst += "=\r\n";
            lengte = 0;
        }
        tekst.append(stuk, n);
        lengte += n;
    }
    tekst += "\r\n";
}

// A line that itself holds a line break is sent as the lines it shows.
std::vector<std::string_view> SplitsOpRegeleinden(std::string_view regel)
{
    std::vector<std::string_view> delen;
    for (;;) {
        const auto eind = regel.find_first_of("\r\n");
        delen.push_back(regel.substr(0, eind));
        if (eind == std::string_view::npos)
            return delen;
        const bool crlf = regel[eind] == '\r' && eind + 1 < regel.size() && regel[eind + 1] == '\n';
        regel.remove_prefix(eind + (crlf ? 2 : 1));
    }
}

// The whole message with CRLF line ends, or none when a header would carry more than one
// address or line.
std::optional<std::string> StelBerichtOp(const Bericht& bericht)
{
    if (!IsEnkelAdres(bericht.van) || !IsEnkelAdres(bericht.naar)
        || (!bericht.antwoordAan.empty() && !IsEnkelAdres(bericht.antwoordAan))
        || HeeftStuurteken(bericht.onderwerp))
        return std::nullopt;

    const std::time_t nu = std::time(nullptr);
    std::string tekst;
    tekst += "Date: " + Datum(nu) + "\r\n";
    tekst += "From: " + bericht.van + "\r\n";
    tekst += "To: " + bericht.naar + "\r\n";
    if (!bericht.antwoordAan.empty())
        tekst += "Reply-To: " + bericht.antwoordAan + "\r\n";
    tekst += OnderwerpKop(bericht.onderwerp) + "\r\n";
    tekst += "Message-ID: " + BerichtId(bericht.van, nu) + "\r\n";
    tekst += "MIME-Version: 1.0\r\n";
    tekst += "Content-Type: text/plain; charset=UTF-8\r\n";
    tekst += "Content-Transfer-Encoding: quoted-printable\r\n";
    tekst += "\r\n";
    for (const std::string& regel : bericht.regels)
        for (std::string_view deel : SplitsOpRegeleinden(regel))
            VoegRegelToe(tekst, deel);
    return tekst;
}

// [SECTION] The transfer

struct Opdracht {
    std::string url;
    std::string van;
    std::string naar;
    std::string tekst;
    long verbindMs;
    long verzendMs;
    long antwoordSeconden;
};

struct Uitkomst {
    bool gelukt = false;
    std::string fout;
};

struct Leesstand {
    const std::string* tekst;
    std::size_t positie;
};

std::size_t LeesBericht(char* buffer, std::size_t grootte, std::size_t aantal, void* gebruiker)
{
    auto* stand = static_cast<Leesstand*>(gebruiker);
    const std::size_t n = std::min(grootte * aantal, stand->tekst->size() - stand->positie);
    stand->tekst->copy(buffer, n, stand->positie);
    stand->positie += n;
    return n;
}

// Runs on the worker thread; touches nothing but its own curl handle and the opdracht.
Uitkomst VoerUit(const Opdracht& opdracht)
{
    // Everything the handle points to outlives it: the clean-up still talks to the relay
    // (QUIT) and may write its error text.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> ontvangers(
        curl_slist_append(nullptr, ("<" + opdracht.naar + ">").c_str()), &curl_slist_free_all);
    if (!ontvangers)
        return {false, "geen geheugen voor de ontvanger"};
    const std::string afzender = "<" + opdracht.van + ">";
    Leesstand stand{&opdracht.tekst, 0};
    char foutTekst[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return {false, "libcurl kon geen verbinding voorbereiden"};

    CURL* h = curl.get();
    const bool ingesteld =
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, foutTekst) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_URL, opdracht.url.c_str()) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp") == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, opdracht.verbindMs) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, opdracht.verzendMs) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, opdracht.antwoordSeconden) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_MAIL_FROM, afzender.c_str()) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_MAIL_RCPT, ontvangers.get()) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_UPLOAD, 1L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_READFUNCTION, &LeesBericht) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_READDATA, &stand) == CURLE_OK;
    if (!ingesteld)
        return {false, "libcurl weigert een instelling"};

    const CURLcode code = curl_easy_perform(h);
    if (code == CURLE_OK)
        return {true, {}}; // the QUIT goes out when the handle is cleaned up
    // When the relay went silent after the message text, libcurl keeps the connection and
    // would say QUIT to it on clean-up and wait for an answer past every bound of the send.
    // A failed connection is of no use any more: close it so the clean-up returns at once.
    curl_socket_t sok = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(h, CURLINFO_ACTIVESOCKET, &sok) == CURLE_OK && sok != CURL_SOCKET_BAD)
        ::shutdown(sok, SHUT_RDWR);
    return {false, foutTekst[0] != '\0' ? std::string(foutTekst) : curl_easy_strerror(code)};
}

Uitkomst VoerUitZonderUitzondering(const Opdracht& opdracht) noexcept
{
    try {
        return VoerUit(opdracht);
    } catch (const std::exception& fout) {
        return {false, fout.what()};
    } catch (...) {
        return {false, "onbekende fout"};
    }
}

void ZorgVoorCurl()
{
    // libcurl wants its global set-up once per process, before any thread uses it.
    static const CURLcode opgezet = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)opgezet; // a failed set-up shows as a failing curl_easy_init later
}

} // namespace

CurlPost::CurlPost(std::string host, int poort, std::chrono::milliseconds verbindTermijn,
                   std::chrono::milliseconds verzendTermijn)
    : host_(std::move(host)), poort_(poort), verbindTermijn_(verbindTermijn), verzendTermijn_(verzendTermijn)
{
    ZorgVoorCurl();
}

bool CurlPost::Verzend(const Bericht& bericht)
{
    laatsteFout_.clear();
    auto tekst = StelBerichtOp(bericht);
    if (!tekst) {
        laatsteFout_ = "adres of onderwerp ongeldig; niets verzonden";
        return false;
    }

    // A bare IPv6 address needs brackets in a URL.
    const bool ipv6 = host_.find(':') != std::string::npos;
    const Opdracht opdracht{"smtp://" + (ipv6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(poort_),
                            bericht.van, bericht.naar, std::move(*tekst),
                            std::max(1L, static_cast<long>(verbindTermijn_.count())),
                            std::max(1L, static_cast<long>(verzendTermijn_.count())),
                            // Whole seconds only; it bounds the goodbye after a send too.
                            std::max(1L, static_cast<long>((verzendTermijn_.count() + 999) / 1000))};

    Uitkomst uitkomst;
    if (QCoreApplication::instance() == nullptr) {
        uitkomst = VoerUitZonderUitzondering(opdracht);
    } else {
        // Paint and timer events go on while the relay is slow; clicks and key presses wait
        // until the send is over, so nothing can start a second send meanwhile.
        QEventLoop lus;
        std::atomic<bool> klaar{false};
        std::thread werker([&] {
            uitkomst = VoerUitZonderUitzondering(opdracht);
            klaar = true;
            QMetaObject::invokeMethod(&lus, &QEventLoop::quit, Qt::QueuedConnection);
        });
        if (!klaar)
            lus.exec(QEventLoop::ExcludeUserInputEvents);
        // The loop also ends when the application quits; the transfer is bounded, so wait.
        werker.join();
    }
    laatsteFout_ = std::move(uitkomst.fout);
    return uitkomst.gelukt;
}

} // namespace tintavo
