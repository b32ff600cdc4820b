// The sound layer's connection to the sound server, shared by the player (pulsespeler.cpp) and
// the recorder (pulseopnemer.cpp): a context over libpulse's asynchronous API, on a threaded
// main loop of its own.
//
// The context is made again whenever it fails (the server stopped, restarted, or was never
// there), after a back-off that doubles from 50 ms up to 400 ms, so a server that comes back or
// appears later is used within half a second.  Streams made on it name no device: the server
// puts them on its current default and moves them when the default changes, also in the middle
// of a sound.  Requests come from the program's thread through Wek(), a pipe the loop watches,
// so the program never waits for the loop's lock, the disk or the server.
#pragma once

#include <pulse/pulseaudio.h>

namespace tintavo::geluidlaag {

// Lets `stroom` go, whatever state it is in, so that none of its callbacks comes again; null
// afterwards.  With the loop's lock held.
void LaatGaan(pa_stream*& stroom);

// One context to the server on a main loop of its own, made again whenever it fails.
// Subclasses act in the loop's thread, with its lock held: Verbonden() once the context is
// ready, Verloren() when it failed (its streams with it), Gewekt() after Wek(), and
// LaatStromen() when the loop stops for good.
class Verbinding {
public:
    Verbinding(const Verbinding&) = delete;
    Verbinding& operator=(const Verbinding&) = delete;

protected:
    // `naam` is the context's name as the server lists it; it must outlive the object.
    explicit Verbinding(const char* naam) : m_naam(naam) {}
    virtual ~Verbinding() = default;

    // Starts the loop and the first attempt to connect.  False when the loop cannot run.
    bool Start();

    // Stops the loop's thread and lets the context go; the subclass calls it first in its
    // destructor, so no callback reaches a half-destroyed object.
    void Sluit();

    // Any thread: have Gewekt() called in the loop soon.
    void Wek();

    // The context, when it is ready; else null.
    pa_context* Context() const;
    // True while an attempt to connect is under way.
    bool Verbindt() const;
    pa_mainloop_api* Api() const { return m_api; }

    virtual void Verbonden() = 0;
    virtual void Verloren() = 0;
    virtual void Gewekt() = 0;
    virtual void LaatStromen() = 0;

private:
    // Waits between attempts to reach the server: from the first up to the longest, doubling.
    static constexpr pa_usec_t EersteWacht = 50 * PA_USEC_PER_MSEC;
    static constexpr pa_usec_t LangsteWacht = 400 * PA_USEC_PER_MSEC;

    void Verbind();
    void Laat();
    void LaterOpnieuw();

    static void OpContext(pa_context* context, void* zelf);
    static void OpHerhaal(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* zelf);
    static void OpWekker(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* zelf);

    const char* m_naam;
    int m_wekker[2] = {-1, -1};
    pa_threaded_mainloop* m_lus = nullptr;
    pa_mainloop_api* m_api = nullptr;
    pa_io_event* m_wekEvent = nullptr;
    pa_time_event* m_herhaal = nullptr;
    pa_context* m_context = nullptr;
    pa_usec_t m_wacht = EersteWacht;
};

} // namespace tintavo::geluidlaag
