/*
 * Finds and connects to the relay, works out the name to greet it with, and then guards the open
 * connection. Look-ups run on detached threads that may outlive the call that asked, so they own
 * or share all they touch. Verbind comes before BegroetNaam, which may need the socket's local
 * address. The connected socket then goes to a Bewaker, whose thread shuts it down at the
 * deadline; m_slot guards what that thread shares with the sender and libcurl's callbacks.
 */
#include "verbinding.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <system_error>

namespace tintavo {

namespace {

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
    // Owned by both sides: a thread that finishes after the caller has left still writes to live
    // memory.
    auto gedeeld = std::make_shared<Gedeeld>();
    std::thread([gedeeld, werk = std::move(werk)] {
        // If `werk` throws, this empty value is handed over at once, so the caller does not sit
        // out the deadline.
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
    // The lock is still held while the result is moved out, so a thread finishing just now cannot
    // write to it at the same time.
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
    // A name that ends in a dot has an empty last label, for which all_of is true, so it is
    // refused here too.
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

std::vector<Adres> Adressen(const std::string& host, int poort)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the resolver may list the same address once for each type.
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

} // namespace

int ResterendeMs(Klok::time_point termijn)
{
    // Less than a whole millisecond counts as 0. A passed deadline must not come out negative,
    // since poll would then wait without end.
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(termijn - Klok::now()).count();
    return static_cast<int>(std::clamp<long long>(rest, 0, std::numeric_limits<int>::max()));
}

std::string Systeemfout(int code)
{
    return std::error_code(code, std::generic_category()).message();
}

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
        // `lokaal` must be the start of a buffer as large as its family needs: this copies more
        // bytes than a plain sockaddr has.
        std::memcpy(&v6, &lokaal, sizeof v6);
        // IPv4 traffic on an IPv6 socket: the IPv4 address is the last four of the sixteen bytes,
        // hence index 12.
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
        // Released before the look-up starts: its thread takes the same lock to store the name,
        // and would otherwise be stuck until the deadline.
        const std::lock_guard slot(geheugen->slot);
        if (const auto bekend = geheugen->namen.find(kort); bekend != geheugen->namen.end())
            return bekend->second;
    }
    // The thread itself stores the name, so an answer too late for this call still serves the next
    // one. An empty answer is stored too and not looked up again.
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

std::optional<std::vector<Adres>> ZoekAdressen(const std::string& host, int poort, Klok::time_point termijn)
{
    // Host and port are copied because the thread may outlive the caller's string. None means out
    // of time; an empty list means nothing was found.
    return BinnenTermijn<std::vector<Adres>>([host, poort] { return Adressen(host, poort); }, termijn);
}

int Verbind(const std::vector<Adres>& adressen, Klok::time_point termijn, Adres& gekozen, std::string& fout)
{
    // `fout` holds text even after a success, so the result decides. A socket returned is
    // non-blocking and the caller's to close; `gekozen` is set only then.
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
            // A signal restarts the wait with the time that is left, not the full time.
            do
                klaar = ::poll(&wacht, 1, ResterendeMs(termijn));
            while (klaar < 0 && errno == EINTR);
            socklen_t lengte = sizeof code;
            // A writable socket only means that the attempt has ended; SO_ERROR tells how, with 0
            // for connected.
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

std::string UrlHost(const Adres& adres)
{
    char tekst[NI_MAXHOST] = {};
    if (::getnameinfo(adres.Sa(), adres.lengte, tekst, sizeof tekst, nullptr, 0, NI_NUMERICHOST) != 0)
        return {};
    if (adres.opslag.ss_family != AF_INET6)
        return tekst;
    std::string host = "[";
    // The '%' before an IPv6 zone must itself be escaped in a URL: "%eth0" becomes "%25eth0".
    for (const char* c = tekst; *c != '\0'; ++c)
        host += *c == '%' ? std::string("%25") : std::string(1, *c);
    return host + "]";
}

std::string AlsUrlPad(std::string_view tekst)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string pad;
    for (char c : tekst) {
        const auto u = static_cast<unsigned char>(c);
        // Everything else is escaped, so an address in brackets passes as one path: "[IPv6:"
        // becomes "%5BIPv6%3A".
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

Bewaker::Bewaker(int sok, Klok::time_point termijn) : m_sok(sok), m_termijn(termijn) {}

// The thread is joined before the socket is closed, so it cannot shut down a number the system has
// given out again. Without Start there is nothing to join, but the socket is still closed.
Bewaker::~Bewaker()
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

void Bewaker::Start()
{
    // To be called once: assigning to a thread that is still joinable ends the program.
    m_wacht = std::thread([this] { Waak(); });
}

void Bewaker::Verkort(Klok::time_point termijn)
{
    {
        const std::lock_guard slot(m_slot);
        // The deadline can only move forward in time; the wake-up makes Waak wait for the new one.
        m_termijn = std::min(m_termijn, termijn);
    }
    m_wek.notify_all();
}

void Bewaker::BreekAf()
{
    const std::lock_guard slot(m_slot);
    Onderbreek();
}

int Bewaker::Leen()
{
    const std::lock_guard slot(m_slot);
    // Lent once only: a second request gets -1, which LeenSocket turns into CURL_SOCKET_BAD.
    if (m_uitgeleend || m_gesloten)
        return -1;
    m_uitgeleend = true;
    return m_sok;
}

int Bewaker::Sluit(int sok)
{
    const std::lock_guard slot(m_slot);
    if (sok != m_sok || m_gesloten)
        return 0;
    // Marked under the lock, so that neither Onderbreek nor the destructor touches the number
    // after this.
    m_gesloten = true;
    return ::close(sok);
}

// The caller holds m_slot. A shutdown ends waits on the socket in other threads yet keeps its
// number taken, where a close would free it while libcurl still uses it.
void Bewaker::Onderbreek()
{
    if (!m_gesloten && !m_onderbroken)
        ::shutdown(m_sok, SHUT_RDWR);
    m_onderbroken = true;
}

void Bewaker::Waak()
{
    std::unique_lock slot(m_slot);
    while (!m_stop) {
        if (!m_onderbroken && Klok::now() >= m_termijn)
            Onderbreek();
        // Once interrupted, only m_stop matters; waiting for a deadline already passed would
        // return at once and spin. The other wait needs no condition, as the loop checks
        // everything again.
        if (m_onderbroken)
            m_wek.wait(slot, [this] { return m_stop; });
        else
            m_wek.wait_until(slot, m_termijn);
    }
}

} // namespace tintavo
