#include "curlpost.h"

#include "emailadres.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <QThread>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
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

// [SECTION] The connection

using Klok = std::chrono::steady_clock;

int ResterendeMs(Klok::time_point termijn)
{
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(termijn - Klok::now()).count();
    return static_cast<int>(std::clamp<long long>(rest, 0, std::numeric_limits<int>::max()));
}

std::string Systeemfout(int code)
{
    return std::error_code(code, std::generic_category()).message();
}

// Runs `werk` on a thread of its own and waits for it until `termijn`; none when it was not
// done by then.  A name look-up cannot be interrupted and may hang far longer than any bound
// of ours (no network, a dead name server): past the bound the wait is given up, and the
// thread finishes on its own later, touching nothing but what it shares with this call.
template <typename T> std::optional<T> BinnenTermijn(std::function<T()> werk, Klok::time_point termijn)
{
    struct Gedeeld {
        std::mutex slot;
        std::condition_variable klaar;
        std::optional<T> uitkomst;
    };
    auto gedeeld = std::make_shared<Gedeeld>();
    std::thread([gedeeld, werk = std::move(werk)] {
        T uitkomst{};
        try {
            uitkomst = werk();
        } catch (...) {
            // no answer is an answer too: nothing found
        }
        const std::lock_guard slot(gedeeld->slot);
        gedeeld->uitkomst = std::move(uitkomst);
        gedeeld->klaar.notify_all();
    }).detach();
    std::unique_lock slot(gedeeld->slot);
    gedeeld->klaar.wait_until(slot, termijn, [&] { return gedeeld->uitkomst.has_value(); });
    return std::move(gedeeld->uitkomst);
}

bool IsNaamLabel(std::string_view label)
{
    return !label.empty() && label.size() <= 63 && label.front() != '-' && label.back() != '-'
           && std::all_of(label.begin(), label.end(), [](char c) {
                  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                         || c == '-';
              });
}

// A fully qualified host name: at least two labels, and a last one that is no number, so
// that no dotted address passes for a name.
bool IsVolledigeNaam(std::string_view naam)
{
    if (naam.size() > 253 || naam.find('.') == std::string_view::npos)
        return false;
    const std::string_view laatste = naam.substr(naam.rfind('.') + 1);
    if (std::all_of(laatste.begin(), laatste.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    for (;;) {
        const auto punt = naam.find('.');
        if (!IsNaamLabel(naam.substr(0, punt)))
            return false;
        if (punt == std::string_view::npos)
            return true;
        naam.remove_prefix(punt + 1);
    }
}

// What the resolver calls a short host name in full (from /etc/hosts, say); empty for none.
std::string VolledigeNaam(const std::string& kort)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_flags = AI_CANONNAME;
    addrinfo* lijst = nullptr;
    if (::getaddrinfo(kort.c_str(), nullptr, &hints, &lijst) != 0)
        return {};
    std::string naam = lijst->ai_canonname != nullptr ? lijst->ai_canonname : "";
    ::freeaddrinfo(lijst);
    return naam;
}

// The machine's own name, fully qualified when the system knows it so.  A look-up that
// answers is remembered for the rest of the run, also when it answered too late for one send.
std::string MachineNaam(Klok::time_point termijn)
{
    char naam[256] = {};
    if (::gethostname(naam, sizeof naam - 1) != 0)
        return {};
    const std::string kort = naam;
    if (IsVolledigeNaam(kort))
        return kort;

    struct Geheugen {
        std::mutex slot;
        std::map<std::string, std::string> namen;
    };
    static auto* geheugen = new Geheugen; // never freed: a late look-up may still write to it
    {
        const std::lock_guard slot(geheugen->slot);
        if (const auto bekend = geheugen->namen.find(kort); bekend != geheugen->namen.end())
            return bekend->second;
    }
    const auto volledig = BinnenTermijn<std::string>(
        [kort] {
            std::string v = VolledigeNaam(kort);
            const std::lock_guard slot(geheugen->slot);
            geheugen->namen[kort] = v;
            return v;
        },
        termijn);
    return volledig.value_or(std::string());
}

struct Adres {
    sockaddr_storage opslag{};
    socklen_t lengte = 0;
    const sockaddr* Sa() const { return reinterpret_cast<const sockaddr*>(&opslag); }
};

std::vector<Adres> ZoekAdressen(const std::string& host, int poort)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* lijst = nullptr;
    std::vector<Adres> adressen;
    if (::getaddrinfo(host.c_str(), std::to_string(poort).c_str(), &hints, &lijst) != 0)
        return adressen;
    for (const addrinfo* a = lijst; a != nullptr; a = a->ai_next) {
        if (a->ai_addrlen > sizeof(sockaddr_storage) || (a->ai_family != AF_INET && a->ai_family != AF_INET6))
            continue;
        Adres adres;
        std::memcpy(&adres.opslag, a->ai_addr, a->ai_addrlen);
        adres.lengte = a->ai_addrlen;
        adressen.push_back(adres);
    }
    ::freeaddrinfo(lijst);
    return adressen;
}

// A connected TCP socket to the first of `adressen` that answers by `termijn`, and that
// address; -1 when none did.
int Verbind(const std::vector<Adres>& adressen, Klok::time_point termijn, Adres& gekozen, std::string& fout)
{
    fout = "de relay heeft geen adres";
    for (const Adres& adres : adressen) {
        const int sok = ::socket(adres.opslag.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (sok < 0) {
            fout = "geen socket: " + Systeemfout(errno);
            continue;
        }
        int code = ::connect(sok, adres.Sa(), adres.lengte) == 0 ? 0 : errno;
        if (code == EINPROGRESS) {
            pollfd wacht{sok, POLLOUT, 0};
            int klaar = 0;
            do
                klaar = ::poll(&wacht, 1, ResterendeMs(termijn));
            while (klaar < 0 && errno == EINTR);
            socklen_t lengte = sizeof code;
            if (klaar == 0)
                code = ETIMEDOUT;
            else if (klaar < 0)
                code = errno;
            else if (::getsockopt(sok, SOL_SOCKET, SO_ERROR, &code, &lengte) != 0)
                code = errno;
        }
        if (code == 0) {
            gekozen = adres;
            return sok;
        }
        fout = "verbinden mislukt: " + Systeemfout(code);
        ::close(sok);
        if (ResterendeMs(termijn) == 0)
            break;
    }
    return -1;
}

// The address as the host part of a URL: IPv6 in brackets, a zone's '%' escaped.
std::string UrlHost(const Adres& adres)
{
    char tekst[NI_MAXHOST] = {};
    if (::getnameinfo(adres.Sa(), adres.lengte, tekst, sizeof tekst, nullptr, 0, NI_NUMERICHOST) != 0)
        return {};
    if (adres.opslag.ss_family != AF_INET6)
        return tekst;
    std::string host = "[";
    for (const char* c = tekst; *c != '\0'; ++c)
        host += *c == '%' ? std::string("%25") : std::string(1, *c);
    return host + "]";
}

// libcurl reads the EHLO name from the URL's path, percent-decoded.
std::string AlsUrlPad(std::string_view tekst)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string pad;
    for (char c : tekst) {
        const auto u = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~') {
            pad += c;
        } else {
            pad += '%';
            pad += Hex[u >> 4];
            pad += Hex[u & 0x0F];
        }
    }
    return pad;
}

// The socket of one message, lent to libcurl, and the hard bound on its life.  At the bound a
// watch thread shuts the socket down, which ends any wait of libcurl's on it at once: in the
// middle of the dialogue as well as in the goodbye at clean-up.  libcurl closes the socket
// through Sluit; the watch never touches a closed descriptor, whose number the system may
// already have handed out again.
class Bewaker {
public:
    Bewaker(int sok, Klok::time_point termijn) : m_sok(sok), m_termijn(termijn) {}

    ~Bewaker()
    {
        {
            const std::lock_guard slot(m_slot);
            m_stop = true;
        }
        m_wek.notify_all();
        if (m_wacht.joinable())
            m_wacht.join();
        if (!m_gesloten)
            ::close(m_sok);
    }

    Bewaker(const Bewaker&) = delete;
    Bewaker& operator=(const Bewaker&) = delete;

    void Start()
    {
        m_wacht = std::thread([this] { Waak(); });
    }

    // Brings the bound forward to `termijn`, never back.
    void Verkort(Klok::time_point termijn)
    {
        {
            const std::lock_guard slot(m_slot);
            m_termijn = std::min(m_termijn, termijn);
        }
        m_wek.notify_all();
    }

    // Ends the connection now: whatever libcurl still waits for will not come.
    void BreekAf()
    {
        const std::lock_guard slot(m_slot);
        Onderbreek();
    }

    // libcurl's socket callbacks: the socket is handed over once, already connected.
    static curl_socket_t Open(void* bewaker, curlsocktype, curl_sockaddr*)
    {
        auto* b = static_cast<Bewaker*>(bewaker);
        const std::lock_guard slot(b->m_slot);
        if (b->m_uitgeleend || b->m_gesloten)
            return CURL_SOCKET_BAD;
        b->m_uitgeleend = true;
        return b->m_sok;
    }
    static int Opties(void*, curl_socket_t, curlsocktype) { return CURL_SOCKOPT_ALREADY_CONNECTED; }
    static int Sluit(void* bewaker, curl_socket_t sok)
    {
        auto* b = static_cast<Bewaker*>(bewaker);
        const std::lock_guard slot(b->m_slot);
        if (sok != b->m_sok || b->m_gesloten)
            return 0;
        b->m_gesloten = true;
        return ::close(sok);
    }

private:
    void Onderbreek()
    {
        if (!m_gesloten && !m_onderbroken)
            ::shutdown(m_sok, SHUT_RDWR);
        m_onderbroken = true;
    }

    void Waak()
    {
        std::unique_lock slot(m_slot);
        while (!m_stop) {
            if (!m_onderbroken && Klok::now() >= m_termijn)
                Onderbreek();
            if (m_onderbroken)
                m_wek.wait(slot, [this] { return m_stop; });
            else
                m_wek.wait_until(slot, m_termijn);
        }
    }

    const int m_sok;
    std::mutex m_slot;
    std::condition_variable m_wek;
    Klok::time_point m_termijn;
    bool m_uitgeleend = false;
    bool m_gesloten = false;
    bool m_onderbroken = false;
    bool m_stop = false;
    std::thread m_wacht;
};

// [SECTION] The transfer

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

// Runs on the worker thread; touches nothing but its own socket, curl handle and opdracht.
Uitkomst VoerUit(const Opdracht& opdracht)
{
    const Klok::time_point termijn = Klok::now() + opdracht.verzendTermijn;

    const auto adressen = BinnenTermijn<std::vector<Adres>>(
        [host = opdracht.host, poort = opdracht.poort] { return ZoekAdressen(host, poort); }, termijn);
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
        && curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &Bewaker::Open) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, &bewaker) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_SOCKOPTFUNCTION, &Bewaker::Opties) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &Bewaker::Sluit) == CURLE_OK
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

// [SECTION] The window while a message goes out

// While it lives, in a Qt application: the wait cursor, and every click, key, wheel turn and
// touch dropped.  Input held back and delivered after the send would land on whatever lies
// under the pointer by then (the contact panel has closed: a colour tile, a mode button).
// Painting, timers and all other events go on.
class InvoerStop final : public QObject {
public:
    InvoerStop()
    {
        QCoreApplication::instance()->installEventFilter(this);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_cursor = true;
        }
    }

    ~InvoerStop() override
    {
        if (m_cursor)
            QGuiApplication::restoreOverrideCursor();
        QCoreApplication::instance()->removeEventFilter(this);
    }

    InvoerStop(const InvoerStop&) = delete;
    InvoerStop& operator=(const InvoerStop&) = delete;

protected:
    bool eventFilter(QObject* ontvanger, QEvent* gebeurtenis) override
    {
        switch (gebeurtenis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::NativeGesture:
            return true;
        default:
            return QObject::eventFilter(ontvanger, gebeurtenis);
        }
    }

private:
    bool m_cursor = false;
};

} // namespace

std::string BegroetNaam(std::string_view machineNaam, const sockaddr& lokaal)
{
    if (IsVolledigeNaam(machineNaam))
        return std::string(machineNaam);
    char tekst[INET6_ADDRSTRLEN] = {};
    if (lokaal.sa_family == AF_INET) {
        sockaddr_in v4{};
        std::memcpy(&v4, &lokaal, sizeof v4);
        if (::inet_ntop(AF_INET, &v4.sin_addr, tekst, sizeof tekst) == nullptr)
            return {};
        return "[" + std::string(tekst) + "]";
    }
    if (lokaal.sa_family == AF_INET6) {
        sockaddr_in6 v6{};
        std::memcpy(&v6, &lokaal, sizeof v6);
        if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) {
            if (::inet_ntop(AF_INET, &v6.sin6_addr.s6_addr[12], tekst, sizeof tekst) == nullptr)
                return {};
            return "[" + std::string(tekst) + "]";
        }
        if (::inet_ntop(AF_INET6, &v6.sin6_addr, tekst, sizeof tekst) == nullptr)
            return {};
        return "[IPv6:" + std::string(tekst) + "]";
    }
    return {};
}

CurlPost::CurlPost(std::string host, int poort, std::chrono::milliseconds verzendTermijn,
                   std::chrono::milliseconds afscheidTermijn)
    : m_host(std::move(host)), m_poort(poort), m_verzendTermijn(verzendTermijn),
      m_afscheidTermijn(afscheidTermijn)
{
}

bool CurlPost::Verzend(const Bericht& bericht)
{
    m_laatsteFout.clear();
    auto tekst = StelBerichtOp(bericht);
    if (!tekst) {
        m_laatsteFout = "adres of onderwerp ongeldig; niets verzonden";
        return false;
    }

    const Opdracht opdracht{m_host,           m_poort,          bericht.van, bericht.naar, std::move(*tekst),
                            m_verzendTermijn, m_afscheidTermijn};
    // Not before the first send: libcurl is loaded then (laatcurl.cpp), not at the start.
    ZorgVoorCurl();

    Uitkomst uitkomst;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread()) {
        uitkomst = VoerUitZonderUitzondering(opdracht);
    } else {
        const InvoerStop invoerStop;
        QEventLoop lus;
        std::atomic<bool> klaar{false};
        std::thread werker([&] {
            uitkomst = VoerUitZonderUitzondering(opdracht);
            klaar = true;
            QMetaObject::invokeMethod(&lus, &QEventLoop::quit, Qt::QueuedConnection);
        });
        if (!klaar)
            lus.exec();
        // The loop also ends when the application quits; the transfer is bounded, so wait.
        werker.join();
        // Input that reached the queue during the last moments of the send is dropped too.
        QCoreApplication::processEvents();
    }
    m_laatsteFout = std::move(uitkomst.fout);
    return uitkomst.gelukt;
}

} // namespace tintavo
