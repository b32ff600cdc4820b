/*
 * Keeps one PulseAudio context going on a threaded main loop. Start makes the wake pipe and the
 * loop and calls Verbind; OpContext then follows the context's state. Ready leads to Verbonden,
 * while failure runs Verloren, Laat and LaterOpnieuw, whose timer leads through OpHerhaal back to
 * Verbind. After Start, m_context, m_herhaal and m_wacht change only in the loop's callbacks or,
 * in Sluit, once its thread has stopped.
 */
#include "pulseverbinding.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace tintavo::geluidlaag {

void LaatGaan(pa_stream*& stroom)
{
    if (stroom == nullptr)
        return;
    // Cleared before the disconnect, which changes the stream's state and would otherwise call
    // back into the owner.
    pa_stream_set_state_callback(stroom, nullptr, nullptr);
    pa_stream_set_write_callback(stroom, nullptr, nullptr);
    pa_stream_set_read_callback(stroom, nullptr, nullptr);
    if (pa_stream_get_state(stroom) == PA_STREAM_READY || pa_stream_get_state(stroom) == PA_STREAM_CREATING)
        pa_stream_disconnect(stroom);
    pa_stream_unref(stroom);
    stroom = nullptr;
}

bool Verbinding::Start()
{
    // Non-blocking at both ends: OpWekker can read until the pipe is empty without hanging the
    // loop, and Wek returns at once when it is full.
    if (pipe2(m_wekker, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    m_lus = pa_threaded_mainloop_new();
    if (m_lus == nullptr)
        return false;
    m_api = pa_threaded_mainloop_get_api(m_lus);
    // Held until the loop has started, so no callback runs before Start is done.
    pa_threaded_mainloop_lock(m_lus);
    m_wekEvent = m_api->io_new(m_api, m_wekker[0], PA_IO_EVENT_INPUT, &Verbinding::OpWekker, this);
    Verbind();
    const bool loopt = pa_threaded_mainloop_start(m_lus) >= 0;
    pa_threaded_mainloop_unlock(m_lus);
    return loopt;
}

void Verbinding::Sluit()
{
    if (m_lus == nullptr)
        return;
    // Joins the loop's thread, so it must be called without the lock; what follows needs none.
    pa_threaded_mainloop_stop(m_lus);
    LaatStromen();
    Laat();
    if (m_herhaal != nullptr)
        m_api->time_free(m_herhaal);
    if (m_wekEvent != nullptr)
        m_api->io_free(m_wekEvent);
    pa_threaded_mainloop_free(m_lus);
    m_lus = nullptr;
    for (int fd : m_wekker)
        if (fd >= 0)
            close(fd);
}

void Verbinding::Wek()
{
    const char byte = 1;
    [[maybe_unused]] const auto n = write(m_wekker[1], &byte, 1); // a full pipe wakes all the same
}

pa_context* Verbinding::Context() const
{
    return m_context != nullptr && pa_context_get_state(m_context) == PA_CONTEXT_READY ? m_context : nullptr;
}

bool Verbinding::Verbindt() const
{
    if (m_context == nullptr)
        return false;
    const pa_context_state_t toestand = pa_context_get_state(m_context);
    return toestand != PA_CONTEXT_READY && toestand != PA_CONTEXT_FAILED && toestand != PA_CONTEXT_TERMINATED;
}

void Verbinding::Verbind()
{
    pa_proplist* eigenschappen = pa_proplist_new();
    pa_proplist_sets(eigenschappen, PA_PROP_APPLICATION_NAME, "Tintavo");
    pa_proplist_sets(eigenschappen, PA_PROP_APPLICATION_ICON_NAME, "tintavo");
    m_context = pa_context_new_with_proplist(m_api, m_naam, eigenschappen);
    pa_proplist_free(eigenschappen);
    if (m_context == nullptr) {
        LaterOpnieuw();
        return;
    }
    pa_context_set_state_callback(m_context, &Verbinding::OpContext, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        Laat();
        LaterOpnieuw();
    }
}

void Verbinding::Laat()
{
    if (m_context == nullptr)
        return;
    // Disconnecting terminates the context, which would otherwise re-enter OpContext and plan
    // another attempt.
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void Verbinding::LaterOpnieuw()
{
    timeval wanneer{};
    pa_gettimeofday(&wanneer);
    pa_timeval_add(&wanneer, m_wacht);
    // Doubled after use: successive failures wait 50, 100, 200, 400 and again 400 ms.
    m_wacht = std::min(2 * m_wacht, LangsteWacht);
    if (m_herhaal == nullptr)
        m_herhaal = m_api->time_new(m_api, &wanneer, &Verbinding::OpHerhaal, this);
    else
        m_api->time_restart(m_herhaal, &wanneer);
}

void Verbinding::OpContext(pa_context* context, void* zelf)
{
    auto* v = static_cast<Verbinding*>(zelf);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        v->m_wacht = EersteWacht;
        v->Verbonden();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // The subclass hears of the loss while m_context still exists; Laat then clears it, which
        // OpHerhaal requires before it connects anew.
        v->Verloren();
        v->Laat();
        v->LaterOpnieuw();
        break;
    default:
        break;
    }
}

void Verbinding::OpHerhaal(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* zelf)
{
    auto* v = static_cast<Verbinding*>(zelf);
    api->time_free(event);
    // Without this LaterOpnieuw would restart a freed timer.
    v->m_herhaal = nullptr;
    if (v->m_context == nullptr)
        v->Verbind();
}

void Verbinding::OpWekker(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* zelf)
{
    char leeg[64];
    // Emptied before Gewekt runs, so several wakes merge into one call, yet a wake during that
    // call triggers another.
    while (read(fd, leeg, sizeof leeg) > 0) {
    }
    static_cast<Verbinding*>(zelf)->Gewekt();
}

} // namespace tintavo::geluidlaag
