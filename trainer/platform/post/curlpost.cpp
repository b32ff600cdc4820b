#include "curlpost.h"

#include "bericht.h"
#include "verbinding.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <random>
#include <utility>

namespace tintavo {

namespace {

// libcurl's socket callbacks: the Bewaker's socket is handed over once, already connected.
curl_socket_t LeenSocket(void* bewaker, curlsocktype, curl_sockaddr*)
{
    const int sok = static_cast<Bewaker*>(bewaker)->Leen();
    return sok < 0 ? CURL_SOCKET_BAD : sok;
}

int AlVerbonden(void*, curl_socket_t, curlsocktype)
{
    return CURL_SOCKOPT_ALREADY_CONNECTED;
}

int SluitSocket(void* bewaker, curl_socket_t sok)
{
    return static_cast<Bewaker*>(bewaker)->Sluit(sok);
}

struct Opdracht {
    std::string host;
    int poort;
    std::string van;
    std::string naar;
    std::string tekst;
    std::chrono::milliseconds verzendTermijn;
    std::chrono::milliseconds afscheidTermijn;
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

// One message over one connection; touches nothing but its own socket, curl handle and opdracht.
Uitkomst VoerUit(const Opdracht& opdracht)
{
    const Klok::time_point termijn = Klok::now() + opdracht.verzendTermijn;

    const auto adressen = ZoekAdressen(opdracht.host, opdracht.poort, termijn);
    if (!adressen)
        return {false, "het adres van de relay is niet op tijd gevonden"};
    Adres relay;
    std::string fout;
    const int sok = Verbind(*adressen, termijn, relay, fout);
    if (sok < 0)
        return {false, fout};
    // From here on the socket is the Bewaker's, closed by libcurl or else by it.
    Bewaker bewaker(sok, termijn);
    bewaker.Start();

    sockaddr_storage lokaal{};
    socklen_t lengte = sizeof lokaal;
    if (::getsockname(sok, reinterpret_cast<sockaddr*>(&lokaal), &lengte) != 0)
        return {false, "eigen adres onbekend: " + Systeemfout(errno)};
    // The name look-up may use at most a quarter of the time, so the relay gets the rest.
    const std::string machine = MachineNaam(std::min(termijn, Klok::now() + opdracht.verzendTermijn / 4));
    const std::string begroeting = BegroetNaam(machine, *reinterpret_cast<const sockaddr*>(&lokaal));
    if (begroeting.empty())
        return {false, "geen naam om de relay mee te begroeten"};
    const std::string url =
        "smtp://" + UrlHost(relay) + ":" + std::to_string(opdracht.poort) + "/" + AlsUrlPad(begroeting);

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

    // libcurl's own bounds end with the hard one; the Bewaker holds them whatever libcurl does.
    const long restMs = std::max(1, ResterendeMs(termijn));
    CURL* h = curl.get();
    const bool ingesteld =
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, foutTekst) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp") == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &LeenSocket) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, &bewaker) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_SOCKOPTFUNCTION, &AlVerbonden) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &SluitSocket) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_CLOSESOCKETDATA, &bewaker) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, restMs) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, restMs) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, (restMs + 999) / 1000) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_MAIL_FROM, afzender.c_str()) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_MAIL_RCPT, ontvangers.get()) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_UPLOAD, 1L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_READFUNCTION, &LeesBericht) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_READDATA, &stand) == CURLE_OK;
    if (!ingesteld)
        return {false, "libcurl weigert een instelling"};

    const CURLcode code = curl_easy_perform(h);
    if (code == CURLE_OK) {
        // The relay answered the message text with 250: the message is sent.  The goodbye
        // (QUIT) goes out when the handle is cleaned up and may wait only a little.
        bewaker.Verkort(std::min(termijn, Klok::now() + opdracht.afscheidTermijn));
        return {true, {}};
    }
    // A failed connection is of no use any more: no goodbye to wait for at the clean-up.
    bewaker.BreekAf();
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

CurlPost::CurlPost(std::string host, int poort, std::chrono::milliseconds verzendTermijn,
                   std::chrono::milliseconds afscheidTermijn)
    : m_host(std::move(host)), m_poort(poort), m_verzendTermijn(verzendTermijn),
      m_afscheidTermijn(afscheidTermijn)
{
}

bool CurlPost::Verzend(const Bericht& bericht)
{
    m_laatsteFout.clear();
    thread_local std::mt19937_64 toeval{std::random_device{}()};
    const std::time_t nu = std::time(nullptr);
    auto tekst = StelBerichtOp(bericht, nu, BerichtId(bericht.van, nu, toeval()));
    if (!tekst) {
        m_laatsteFout = "adres of onderwerp ongeldig; niets verzonden";
        return false;
    }
    // Not before the first send: libcurl is loaded then (laatcurl.cpp), not at the start.
    ZorgVoorCurl();
    const Uitkomst uitkomst = VoerUitZonderUitzondering(
        {m_host, m_poort, bericht.van, bericht.naar, std::move(*tekst), m_verzendTermijn, m_afscheidTermijn});
    m_laatsteFout = uitkomst.fout;
    return uitkomst.gelukt;
}

} // namespace tintavo
