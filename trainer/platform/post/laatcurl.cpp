// libcurl, loaded when the first mail is sent instead of when the program starts.
//
// The mail stack (libcurl and what it brings along: OpenSSL, GnuTLS, Kerberos, LDAP, SSH and
// more, some twenty-five libraries) is needed only when a parent writes to the author.  Linked
// the usual way, all of it is loaded and relocated before the window's first frame, and stays
// resident.  So tintavo_post does not link libcurl: the few curl functions CurlPost calls are
// defined here, and the first call loads libcurl.so.4 and hands each call on to it.  Should the
// library be missing, curl_global_init fails and curl_easy_init gives no handle, which CurlPost
// reports as a failed send.
//
// A program that links libcurl itself as well (a test) gets these definitions all the same, and
// they hand on to the libcurl already loaded.
#define CURL_DISABLE_TYPECHECK // curl_easy_setopt is defined here, not wrapped in a macro
#include <curl/curl.h>

#include <dlfcn.h>

#include <cstdarg>

namespace {

// The library's own functions, or null where it could not be loaded.
struct Curl {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

template <typename F> void Zoek(void* bibliotheek, F& functie, const char* naam)
{
    functie = reinterpret_cast<F>(dlsym(bibliotheek, naam));
}

// Loads libcurl once, on the first call from any thread; it stays loaded to the end.
const Curl& Laad()
{
    static const Curl curl = [] {
        Curl c;
        void* bibliotheek = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (bibliotheek == nullptr)
            return c;
        Zoek(bibliotheek, c.global_init, "curl_global_init");
        Zoek(bibliotheek, c.easy_init, "curl_easy_init");
        Zoek(bibliotheek, c.easy_setopt, "curl_easy_setopt");
        Zoek(bibliotheek, c.easy_perform, "curl_easy_perform");
        Zoek(bibliotheek, c.easy_cleanup, "curl_easy_cleanup");
        Zoek(bibliotheek, c.easy_strerror, "curl_easy_strerror");
        Zoek(bibliotheek, c.slist_append, "curl_slist_append");
        Zoek(bibliotheek, c.slist_free_all, "curl_slist_free_all");
        return c;
    }();
    return curl;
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
