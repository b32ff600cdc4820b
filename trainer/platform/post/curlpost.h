// The contact mail over SMTP, sent with libcurl.
//
// One Verzend is one connection to the relay: greeting, EHLO, MAIL FROM, one RCPT TO, DATA,
// QUIT, without authentication.  The message itself (headers and a quoted-printable UTF-8
// body) is built here.  The transfer runs on a worker thread while the calling thread waits
// in a local event loop that holds back user input, so the window keeps painting but no
// click can start a second send.  Without a QCoreApplication the caller simply waits.
#pragma once

#include "poorten.h"

#include <chrono>
#include <string>

namespace tintavo {

class CurlPost final : public Post {
public:
    // `verbindTermijn` bounds the TCP connect, `verzendTermijn` the whole send, from connect
    // to the relay's last answer; a relay that goes silent fails the send at that bound.
    CurlPost(std::string host, int poort, std::chrono::milliseconds verbindTermijn = std::chrono::seconds(10),
             std::chrono::milliseconds verzendTermijn = std::chrono::seconds(30));

    // False, without connecting, when an address is not one plain address or a header
    // text holds a control character; false when the relay cannot be reached, refuses a
    // step or a bound is hit; true when the relay took the message.
    bool Verzend(const Bericht& bericht) override;

    // libcurl's description of why the last send failed; empty after a success.  For
    // diagnosis only: the user sees one fixed text whatever went wrong.
    const std::string& LaatsteFout() const { return laatsteFout_; }

private:
    std::string host_;
    int poort_;
    std::chrono::milliseconds verbindTermijn_;
    std::chrono::milliseconds verzendTermijn_;
    std::string laatsteFout_;
};

} // namespace tintavo
