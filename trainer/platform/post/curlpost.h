// The contact mail over SMTP, sent with libcurl.
//
// One Verzend is one connection to the relay: greeting, EHLO, MAIL FROM, one RCPT TO, DATA,
// QUIT, without authentication.  The message itself (headers and a quoted-printable UTF-8
// body) is built here.  The connection is made here too, so that the EHLO can name the local
// end of it and a hard bound can close it whatever the relay does; libcurl speaks SMTP over it.
//
// The transfer runs on a worker thread.  With a Qt application the calling thread waits in a
// local event loop that keeps painting and timers going, shows the busy cursor and drops every
// click, key and touch made meanwhile, so that nothing the user does while the mail goes out
// lands on a control afterwards.  Without a QCoreApplication the caller simply waits.
#pragma once

#include "poorten.h"

#include <chrono>
#include <string>
#include <string_view>

struct sockaddr;

namespace tintavo {

// The name this machine greets a relay with (EHLO).  Strict relays refuse a bare host name
// such as "vm", so: `machineNaam` when it is a fully qualified domain name (letters, digits and
// hyphens in labels, with at least one dot), otherwise the address literal of `lokaal`, the
// local end of the connection: "[192.0.2.7]" or "[IPv6:2001:db8::7]" (an IPv4 address mapped
// into IPv6 is written as IPv4).  Empty when `lokaal` is neither IPv4 nor IPv6.
std::string BegroetNaam(std::string_view machineNaam, const sockaddr& lokaal);

class CurlPost final : public Post {
public:
    // `verzendTermijn` bounds each message from its first connect to its closed socket,
    // whatever the relay does (and the name look-up before it); a message the relay has not
    // taken by then has failed.  `afscheidTermijn` bounds the goodbye (QUIT) once the relay
    // has taken the message; a goodbye left unanswered is no failure.
    CurlPost(std::string host, int poort, std::chrono::milliseconds verzendTermijn = std::chrono::seconds(40),
             std::chrono::milliseconds afscheidTermijn = std::chrono::seconds(2));

    // False, without connecting, when an address is not one plain address or a header
    // text holds a control character; false when the relay cannot be reached, refuses a
    // step or the bound is hit before it took the message; true when the relay answered the
    // message text with 250.
    bool Verzend(const Bericht& bericht) override;

    // libcurl's description of why the last send failed; empty after a success.  For
    // diagnosis only: the user sees one fixed text whatever went wrong.
    const std::string& LaatsteFout() const { return m_laatsteFout; }

private:
    std::string m_host;
    int m_poort;
    std::chrono::milliseconds m_verzendTermijn;
    std::chrono::milliseconds m_afscheidTermijn;
    std::string m_laatsteFout;
};

} // namespace tintavo
