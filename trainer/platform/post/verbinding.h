// The connection of one contact message: finding the relay, connecting to it, the name this
// machine greets it with, and the hard bound on the connection's life.  All of it within one
// deadline: a name look-up or a relay that hangs can never hold a send past its bound.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tintavo {

using Klok = std::chrono::steady_clock;

// Milliseconds left until `termijn`, 0 once it has passed.
int ResterendeMs(Klok::time_point termijn);

// The system's text for an errno value.
std::string Systeemfout(int code);

// The name this machine greets a relay with (EHLO).  Strict relays refuse a bare host name
// such as "vm", so: `machineNaam` when it is a fully qualified domain name (letters, digits and
// hyphens in labels, with at least one dot), otherwise the address literal of `lokaal`, the
// local end of the connection: "[192.0.2.7]" or "[IPv6:2001:db8::7]" (an IPv4 address mapped
// into IPv6 is written as IPv4).  Empty when `lokaal` is neither IPv4 nor IPv6.
std::string BegroetNaam(std::string_view machineNaam, const sockaddr& lokaal);

// The machine's own name, fully qualified when the system knows it so, looked up by
// `termijn` at the latest (empty when the look-up did not answer by then).  A look-up that
// answers is remembered for the rest of the run, also when it answered too late for one send.
std::string MachineNaam(Klok::time_point termijn);

struct Adres {
    sockaddr_storage opslag{};
    socklen_t lengte = 0;
    const sockaddr* Sa() const { return reinterpret_cast<const sockaddr*>(&opslag); }
};

// The IPv4 and IPv6 addresses of `host`, looked up by `termijn`; none when the look-up did
// not answer by then.
std::optional<std::vector<Adres>> ZoekAdressen(const std::string& host, int poort, Klok::time_point termijn);

// A connected TCP socket to the first of `adressen` that answers by `termijn`, and that
// address; -1 when none did, with the reason in `fout`.
int Verbind(const std::vector<Adres>& adressen, Klok::time_point termijn, Adres& gekozen, std::string& fout);

// The address as the host part of a URL: IPv6 in brackets, a zone's '%' escaped.
std::string UrlHost(const Adres& adres);

// `tekst` percent-encoded for a URL's path, where libcurl reads the EHLO name from.
std::string AlsUrlPad(std::string_view tekst);

// The socket of one message, lent to the SMTP client, and the hard bound on its life.  At the
// bound a watch thread shuts the socket down, which ends any wait on it at once: in the middle
// of the dialogue as well as in the goodbye.  The client closes the socket through Sluit; the
// watch never touches a closed descriptor, whose number the system may already have handed
// out again.
class Bewaker {
public:
    Bewaker(int sok, Klok::time_point termijn);
    ~Bewaker();
    Bewaker(const Bewaker&) = delete;
    Bewaker& operator=(const Bewaker&) = delete;

    // Starts the watch.
    void Start();
    // Brings the bound forward to `termijn`, never back.
    void Verkort(Klok::time_point termijn);
    // Ends the connection now: whatever the client still waits for will not come.
    void BreekAf();

    // The socket, handed out once; -1 after that or once it is closed.
    int Leen();
    // Closes `sok` when it is this connection's and still open; the result of close(), else 0.
    int Sluit(int sok);

private:
    void Onderbreek();
    void Waak();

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

} // namespace tintavo
