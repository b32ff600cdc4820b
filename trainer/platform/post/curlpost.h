// The contact mail over SMTP, sent with libcurl.
//
// One Verzend is one connection to the relay: greeting, EHLO, MAIL FROM, one RCPT TO, DATA,
// QUIT, without authentication.  The message is built in bericht.h; the connection (look-up,
// connect, the greeting name and the hard bound) in verbinding.h; libcurl speaks SMTP over
// the socket that is handed to it.  Verzend blocks its caller until the relay has answered or
// the bound is hit; a window that must stay painted meanwhile wraps it (WachtendePost).
#pragma once

#include "poorten.h"

#include <chrono>
#include <string>

namespace tintavo {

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
    // message text with 250.  Safe to call from any one thread at a time.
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
