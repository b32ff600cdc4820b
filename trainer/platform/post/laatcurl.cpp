// libcurl, loaded when the first mail is sent instead of when the program starts (laatladen.h
// says how).
//
// The mail stack (libcurl and what it brings along: OpenSSL, GnuTLS, Kerberos, LDAP, SSH and
// more, some twenty-five libraries) is needed only when a parent writes to the author.  Linked
// the usual way, all of it is loaded and relocated before the window's first frame, and stays
// resident.  So tintavo_post does not link libcurl: the curl functions CurlPost calls are
// defined here and handed on to libcurl.so.4.  Should the library be missing, curl_global_init
// fails and curl_easy_init gives no handle, which CurlPost reports as a failed send.
#define CURL_DISABLE_TYPECHECK // curl_easy_setopt is defined here, not wrapped in a macro
#include "laatladen.h"

#include <curl/curl.h>

#include <cstdarg>

namespace {

// The library's own functions; all null where it could not be loaded.
struct Curl {
    static constexpr const char* Bibliotheek = "libcurl.so.4";

    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;

    template <typename Zoek> void Vul(Zoek zoek)
    {
        zoek(global_init, "curl_global_init");
        zoek(easy_init, "curl_easy_init");
        zoek(easy_setopt, "curl_easy_setopt");
        zoek(easy_perform, "curl_easy_perform");
        zoek(easy_cleanup, "curl_easy_cleanup");
        zoek(easy_strerror, "curl_easy_strerror");
        zoek(slist_append, "curl_slist_append");
        zoek(slist_free_all, "curl_slist_free_all");
    }
};

const Curl& Laad()
{
    return tintavo::laatladen::Geladen<Curl>();
}

} // namespace

extern "C" {

CURLcode curl_global_init(long vlaggen)
{
    const Curl& c = Laad();
    return c.global_init != nullptr ? c.global_init(vlaggen) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init()
{
    const Curl& c = Laad();
    return c.easy_init != nullptr ? c.easy_init() : nullptr;
}

// The value after `optie` is read as the type libcurl itself reads for that option, which the
// option's number tells: below 10000 a long, then an object pointer, a function pointer, a
// curl_off_t and a blob pointer, each in steps of 10000.
CURLcode curl_easy_setopt(CURL* handvat, CURLoption optie, ...)
{
    const Curl& c = Laad();
    if (c.easy_setopt == nullptr)
        return CURLE_FAILED_INIT;
    va_list waarde;
    va_start(waarde, optie);
    CURLcode uitkomst;
    if (optie < CURLOPTTYPE_OBJECTPOINT)
        uitkomst = c.easy_setopt(handvat, optie, va_arg(waarde, long));
    else if (optie < CURLOPTTYPE_FUNCTIONPOINT)
        uitkomst = c.easy_setopt(handvat, optie, va_arg(waarde, void*));
    else if (optie < CURLOPTTYPE_OFF_T)
        uitkomst = c.easy_setopt(handvat, optie, va_arg(waarde, void (*)()));
    else if (optie < CURLOPTTYPE_BLOB)
        uitkomst = c.easy_setopt(handvat, optie, va_arg(waarde, curl_off_t));
    else
        uitkomst = c.easy_setopt(handvat, optie, va_arg(waarde, void*));
    va_end(waarde);
    return uitkomst;
}

CURLcode curl_easy_perform(CURL* handvat)
{
    const Curl& c = Laad();
    return c.easy_perform != nullptr ? c.easy_perform(handvat) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* handvat)
{
    const Curl& c = Laad();
    if (c.easy_cleanup != nullptr)
        c.easy_cleanup(handvat);
}

const char* curl_easy_strerror(CURLcode fout)
{
    const Curl& c = Laad();
    return c.easy_strerror != nullptr ? c.easy_strerror(fout) : "libcurl kon niet geladen worden";
}

curl_slist* curl_slist_append(curl_slist* lijst, const char* tekst)
{
    const Curl& c = Laad();
    return c.slist_append != nullptr ? c.slist_append(lijst, tekst) : nullptr;
}

void curl_slist_free_all(curl_slist* lijst)
{
    const Curl& c = Laad();
    if (c.slist_free_all != nullptr)
        c.slist_free_all(lijst);
}

} // extern "C"
