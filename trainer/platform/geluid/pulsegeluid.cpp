// The sound layer's module: the trainer's player and tintavo-stem's recorder over libpulse's
// asynchronous API, with a threaded main loop of their own.
//
// Each player or recorder keeps one context to the sound server.  When the context fails (the
// server stopped, or was never there), it is made again after a short back-off, so a server that
// comes back or appears later is used within half a second.  Streams are connected without a
// device name: the server puts them on its current default and moves them when it changes,
// also in the middle of a sound.  Requests come from the program's thread through a pipe the
// main loop watches, so the program never waits for the loop's lock, the disk or the server.
#include "geluidlaag.h"
#include "geluidsbestand.h"

#include <pulse/pulseaudio.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace tintavo::geluidlaag {
namespace {

// Waits between attempts to reach the server: from the first up to the longest, doubling.
constexpr pa_usec_t EersteWacht = 50 * PA_USEC_PER_MSEC;
constexpr pa_usec_t LangsteWacht = 400 * PA_USEC_PER_MSEC;

// Lets `stroom` go, whatever state it is in, so that none of its callbacks comes again; null
// afterwards.  With the loop's lock held.
void LaatGaan(pa_stream*& stroom)
{
    if (stroom == nullptr)
        return;
    pa_stream_set_state_callback(stroom, nullptr, nullptr);
    pa_stream_set_write_callback(stroom, nullptr, nullptr);
    pa_stream_set_read_callback(stroom, nullptr, nullptr);
    if (pa_stream_get_state(stroom) == PA_STREAM_READY || pa_stream_get_state(stroom) == PA_STREAM_CREATING)
        pa_stream_disconnect(stroom);
    pa_stream_unref(stroom);
    stroom = nullptr;
}

// One context to the server on a main loop of its own, made again whenever it fails.
// Subclasses act in the loop's thread, with its lock held: Verbonden() once the context is
// ready, Verloren() when it failed (its streams with it), Gewekt() after Wek().
class Verbinding {
public:
    Verbinding(const Verbinding&) = delete;
    Verbinding& operator=(const Verbinding&) = delete;

protected:
    explicit Verbinding(const char* naam) : m_naam(naam) {}
    virtual ~Verbinding() = default;

    // Starts the loop and the first attempt to connect.  False when the loop cannot run.
    bool Start()
    {
        if (pipe2(m_wekker, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        m_lus = pa_threaded_mainloop_new();
        if (m_lus == nullptr)
            return false;
        m_api = pa_threaded_mainloop_get_api(m_lus);
        pa_threaded_mainloop_lock(m_lus);
        m_wekEvent = m_api->io_new(m_api, m_wekker[0], PA_IO_EVENT_INPUT, &Verbinding::OpWekker, this);
        Verbind();
        const bool loopt = pa_threaded_mainloop_start(m_lus) >= 0;
        pa_threaded_mainloop_unlock(m_lus);
        return loopt;
    }

    // Stops the loop's thread and lets the context go; the subclass calls it first in its
    // destructor, so no callback reaches a half-destroyed object.
    void Sluit()
    {
        if (m_lus == nullptr)
            return;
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

    // Any thread: have Gewekt() called in the loop soon.
    void Wek()
    {
        const char byte = 1;
        [[maybe_unused]] const auto n = write(m_wekker[1], &byte, 1); // a full pipe wakes all the same
    }

    // The context, when it is ready; else null.
    pa_context* Context() const
    {
        return m_context != nullptr && pa_context_get_state(m_context) == PA_CONTEXT_READY ? m_context
                                                                                           : nullptr;
    }
    // True while an attempt to connect is under way.
    bool Verbindt() const
    {
        if (m_context == nullptr)
            return false;
        const pa_context_state_t toestand = pa_context_get_state(m_context);
        return toestand != PA_CONTEXT_READY && toestand != PA_CONTEXT_FAILED
               && toestand != PA_CONTEXT_TERMINATED;
    }
    pa_mainloop_api* Api() const { return m_api; }

    virtual void Verbonden() = 0;
    virtual void Verloren() = 0;
    virtual void Gewekt() = 0;
    virtual void LaatStromen() = 0;

private:
    void Verbind()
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

    void Laat()
    {
        if (m_context == nullptr)
            return;
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }

    void LaterOpnieuw()
    {
        timeval wanneer{};
        pa_gettimeofday(&wanneer);
        pa_timeval_add(&wanneer, m_wacht);
        m_wacht = std::min(2 * m_wacht, LangsteWacht);
        if (m_herhaal == nullptr)
            m_herhaal = m_api->time_new(m_api, &wanneer, &Verbinding::OpHerhaal, this);
        else
            m_api->time_restart(m_herhaal, &wanneer);
    }

    static void OpContext(pa_context* context, void* zelf)
    {
        auto* v = static_cast<Verbinding*>(zelf);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            v->m_wacht = EersteWacht;
            v->Verbonden();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            v->Verloren();
            v->Laat();
            v->LaterOpnieuw();
            break;
        default:
            break;
        }
    }

    static void OpHerhaal(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* zelf)
    {
        auto* v = static_cast<Verbinding*>(zelf);
        api->time_free(event);
        v->m_herhaal = nullptr;
        if (v->m_context == nullptr)
            v->Verbind();
    }

    static void OpWekker(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* zelf)
    {
        char leeg[64];
        while (read(fd, leeg, sizeof leeg) > 0) {
        }
        static_cast<Verbinding*>(zelf)->Gewekt();
    }

    const char* m_naam;
    int m_wekker[2] = {-1, -1};
    pa_threaded_mainloop* m_lus = nullptr;
    pa_mainloop_api* m_api = nullptr;
    pa_io_event* m_wekEvent = nullptr;
    pa_time_event* m_herhaal = nullptr;
    pa_context* m_context = nullptr;
    pa_usec_t m_wacht = EersteWacht;
};

// The one playback stream, kept connected between sounds, and the sound it plays.
//
// A new sound flushes what the stream still holds (so the old one stops at once) and writes
// its first part straight away, as much as the server's buffer asks for, which starts the
// stream; the rest follows, a little ahead of the ear, as the server asks for more.  Only one
// decoding block is held at a time, so a sound of any length plays in the same memory.
class PulseSpeler final : public Speler, private Verbinding {
public:
    // How far ahead of the ear the sound is written.  Its size is what a loop held up by a busy
    // machine may take before the stream runs dry in mid-word.
    static constexpr pa_usec_t BufferMicroseconden = 100'000;
    // How long a sound asked for while the stream is being made may wait for it.
    static constexpr pa_usec_t WachtOpStroom = 500 * PA_USEC_PER_MSEC;

    PulseSpeler(QStringList mappen, Spelermeldingen meldingen)
        : Verbinding("Tintavo"), m_mappen(std::move(mappen)), m_meldingen(std::move(meldingen))
    {
        Start();
    }

    ~PulseSpeler() override { Sluit(); }

    void Speel(const QString& bestand) override
    {
        {
            const std::lock_guard slot(m_verzoekSlot);
            m_verzoek = bestand;
        }
        Wek();
    }

private:
    // What the decoder hands the stream, and the same as the server reads it.
    static Klankformaat Formaat() { return {44100, 2, Klankformaat::Int16}; }
    static pa_sample_spec Monsterformaat()
    {
        return {PA_SAMPLE_S16LE, std::uint32_t(Formaat().sampleRate()),
                std::uint8_t(Formaat().channelCount())};
    }

    void Verbonden() override { MaakStroom(); }
    void LaatStromen() override { LaatStroom(); }

    void Verloren() override
    {
        // The sound that played is lost with the server; nothing is kept to play later.
        if (m_wachtend)
            Begin(std::exchange(m_wachtend, std::nullopt)->bestand, false);
        m_klank.reset();
        LaatStroom();
    }

    void Gewekt() override
    {
        std::optional<QString> bestand;
        {
            const std::lock_guard slot(m_verzoekSlot);
            bestand = std::exchange(m_verzoek, std::nullopt);
        }
        if (!bestand)
            return;
        if (m_wachtend)
            m_wachtend.reset(); // overtaken by this one: not reported
        m_klank.reset();
        if (m_stroom == nullptr && Context() != nullptr)
            MaakStroom(); // the last one failed while the server stayed
        if ((m_stroom != nullptr && pa_stream_get_state(m_stroom) == PA_STREAM_CREATING) || Verbindt()) {
            // The stream is on its way (the first sound, or the first after a restart): the
            // sound starts when it is ready, unless that takes so long it would come late.
            m_wachtend = Wachtend{*bestand, pa_rtclock_now() + WachtOpStroom};
            return;
        }
        Begin(*bestand, true);
    }

    // Looks the sound up and, when `speel` and the stream is ready, plays it; reports it.
    void Begin(const QString& bestand, bool speel)
    {
        const bool klaar = speel && m_stroom != nullptr && pa_stream_get_state(m_stroom) == PA_STREAM_READY;
        if (klaar) {
            if (pa_operation* o = pa_stream_flush(m_stroom, nullptr, nullptr))
                pa_operation_unref(o);
        }
        const QString pad = ZoekGeluid(bestand, m_mappen);
        auto klank = std::make_unique<Klankstroom>(pad, Formaat());
        const qint64 bytes = klank->Lengte();
        if (m_meldingen.afgehandeld)
            m_meldingen.afgehandeld(bestand, pad, bytes); // before Doorgegeven, which may follow at once
        if (klaar && klank->IsOpen()) {
            ++m_geluidNummer;
            if (m_gekurkt) {
                if (pa_operation* o = pa_stream_cork(m_stroom, 0, nullptr, nullptr))
                    pa_operation_unref(o);
                m_gekurkt = false;
            }
            m_klank = std::move(klank);
            m_meestGebufferd = m_klank->Gebufferd();
            Vul(pa_usec_to_bytes(BufferMicroseconden, &m_monsterformaat));
        }
    }

    void MaakStroom()
    {
        pa_context* context = Context();
        if (context == nullptr || m_stroom != nullptr)
            return;
        m_stroom = pa_stream_new(context, "Kleurnaam", &m_monsterformaat, nullptr);
        if (m_stroom == nullptr)
            return;
        pa_stream_set_state_callback(m_stroom, &PulseSpeler::OpStroom, this);
        pa_stream_set_write_callback(m_stroom, &PulseSpeler::OpVraag, this);
        pa_buffer_attr buffer;
        buffer.maxlength = std::uint32_t(-1);
        buffer.tlength = std::uint32_t(pa_usec_to_bytes(BufferMicroseconden, &m_monsterformaat));
        buffer.prebuf = std::uint32_t(-1);
        buffer.minreq = std::uint32_t(-1);
        buffer.fragsize = std::uint32_t(-1);
        // No device: the server's default, and the server moves the stream with the default.
        // Corked until the first sound: a stream that waits plays nothing, and lets an idle
        // output be suspended.
        m_gekurkt = true;
        if (pa_stream_connect_playback(m_stroom, nullptr, &buffer,
                                       pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED),
                                       nullptr, nullptr)
            < 0)
            LaatStroom();
    }

    void LaatStroom() { LaatGaan(m_stroom); }

    // Writes up to `bytes` more of the sound; at its end, reports it handed over and lets the
    // server start what it holds even when that is less than it waits for before it plays.
    void Vul(std::size_t bytes)
    {
        while (m_klank != nullptr && bytes > 0) {
            void* plek = nullptr;
            std::size_t n = std::min(bytes, std::size_t(64 * 1024));
            if (pa_stream_begin_write(m_stroom, &plek, &n) < 0 || plek == nullptr) {
                m_klank.reset();
                return;
            }
            const qint64 gelezen = m_klank->Lees(static_cast<char*>(plek), qint64(n));
            m_meestGebufferd = std::max(m_meestGebufferd, m_klank->Gebufferd());
            if (gelezen > 0) {
                if (pa_stream_write(m_stroom, plek, std::size_t(gelezen), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
                    m_klank.reset();
                    return;
                }
                bytes -= std::min(bytes, std::size_t(gelezen));
            } else {
                pa_stream_cancel_write(m_stroom);
            }
            if (m_klank->IsOp()) {
                if (pa_operation* o = pa_stream_trigger(m_stroom, nullptr, nullptr))
                    pa_operation_unref(o);
                // Once it has been heard, the stream is corked until the next sound.
                m_leegNummer = m_geluidNummer;
                if (pa_operation* o = pa_stream_drain(m_stroom, &PulseSpeler::OpLeeg, this))
                    pa_operation_unref(o);
                if (m_meldingen.doorgegeven)
                    m_meldingen.doorgegeven(m_klank->Gelezen(), m_meestGebufferd);
                m_klank.reset();
            }
        }
    }

    static void OpStroom(pa_stream* stroom, void* zelf)
    {
        auto* s = static_cast<PulseSpeler*>(zelf);
        const pa_stream_state_t toestand = pa_stream_get_state(stroom);
        if (toestand == PA_STREAM_FAILED || toestand == PA_STREAM_TERMINATED) {
            s->m_klank.reset();
            s->LaatStroom(); // made again at the next sound, if the server is still there
        }
        if (s->m_wachtend && toestand != PA_STREAM_CREATING) {
            const Wachtend w = *std::exchange(s->m_wachtend, std::nullopt);
            s->Begin(w.bestand, pa_rtclock_now() <= w.tot); // too late to be heard: silence
        }
    }

    static void OpLeeg(pa_stream* stroom, int gelukt, void* zelf)
    {
        auto* s = static_cast<PulseSpeler*>(zelf);
        // Not when a new sound came meanwhile (its flush ends the drain early), nor for a
        // stream that has been let go.
        if (gelukt == 0 || stroom != s->m_stroom || s->m_klank != nullptr || s->m_gekurkt
            || s->m_leegNummer != s->m_geluidNummer)
            return;
        if (pa_operation* o = pa_stream_cork(stroom, 1, nullptr, nullptr))
            pa_operation_unref(o);
        s->m_gekurkt = true;
    }

    static void OpVraag(pa_stream*, std::size_t bytes, void* zelf)
    {
        static_cast<PulseSpeler*>(zelf)->Vul(bytes);
    }

    const QStringList m_mappen;
    const Spelermeldingen m_meldingen;
    const pa_sample_spec m_monsterformaat = Monsterformaat();
    std::mutex m_verzoekSlot;
    std::optional<QString> m_verzoek; // the newest sound asked for; older ones are dropped
    pa_stream* m_stroom = nullptr;
    struct Wachtend {
        QString bestand;
        pa_usec_t tot; // pa_rtclock_now() after which it would come too late
    };
    std::optional<Wachtend> m_wachtend;   // a sound asked for while the stream is being made
    std::unique_ptr<Klankstroom> m_klank; // the sound being written
    qint64 m_meestGebufferd = 0;
    quint64 m_geluidNummer = 0; // of the sound last started
    quint64 m_leegNummer = 0;   // of the sound whose end is awaited to cork the stream
    bool m_gekurkt = false;     // the stream is corked
};

// One record stream from the default input at a time.
class PulseOpnemer final : public Opnemer, private Verbinding {
public:
    // How long Begin() waits for a server that is not there before it says there is no input.
    static constexpr pa_usec_t WachtOpServer = PA_USEC_PER_SEC;

    explicit PulseOpnemer(Opnemermeldingen meldingen)
        : Verbinding("Tintavo: eigen stem"), m_meldingen(std::move(meldingen))
    {
        Start();
    }

    ~PulseOpnemer() override { Sluit(); }

    void Begin(quint64 nummer, int rate) override
    {
        {
            const std::lock_guard slot(m_verzoekSlot);
            m_verzoek = Verzoek{nummer, rate};
        }
        Wek();
    }

    void Stop() override
    {
        {
            const std::lock_guard slot(m_verzoekSlot);
            m_verzoek = Verzoek{0, 0};
        }
        Wek();
    }

private:
    struct Verzoek {
        quint64 nummer; // 0: stop
        int rate;
    };

    void LaatStromen() override
    {
        StopWachten();
        LaatStroom();
    }

    void Verbonden() override
    {
        if (m_wachtend)
            Open();
    }

    void Verloren() override
    {
        if (m_stroom != nullptr) {
            LaatStroom();
            Meld(Opnameeinde::Afgebroken);
        }
    }

    void Gewekt() override
    {
        std::optional<Verzoek> verzoek;
        {
            const std::lock_guard slot(m_verzoekSlot);
            verzoek = std::exchange(m_verzoek, std::nullopt);
        }
        if (!verzoek)
            return;
        LaatStroom();
        StopWachten();
        if (verzoek->nummer == 0)
            return;
        m_nummer = verzoek->nummer;
        m_monsterformaat = {PA_SAMPLE_S16LE, std::uint32_t(verzoek->rate), 1};
        m_wachtend = true;
        if (Context() != nullptr) {
            Open();
            return;
        }
        timeval wanneer{};
        pa_gettimeofday(&wanneer);
        pa_timeval_add(&wanneer, WachtOpServer);
        m_uiterste = Api()->time_new(Api(), &wanneer, &PulseOpnemer::OpUiterste, this);
    }

    void Open()
    {
        StopWachten();
        m_begonnen = false;
        m_stapel.clear();
        m_stroom = pa_stream_new(Context(), "Opname", &m_monsterformaat, nullptr);
        if (m_stroom == nullptr) {
            Meld(Opnameeinde::GeenMicrofoon);
            return;
        }
        pa_stream_set_state_callback(m_stroom, &PulseOpnemer::OpStroom, this);
        pa_stream_set_read_callback(m_stroom, &PulseOpnemer::OpLees, this);
        pa_buffer_attr buffer;
        buffer.maxlength = std::uint32_t(-1);
        buffer.tlength = std::uint32_t(-1);
        buffer.prebuf = std::uint32_t(-1);
        buffer.minreq = std::uint32_t(-1);
        // Small pieces, so a level meter moves smoothly and a stop is not late.
        buffer.fragsize = std::uint32_t(pa_usec_to_bytes(50'000, &m_monsterformaat));
        // No device: the server's default input at this moment.
        if (pa_stream_connect_record(m_stroom, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY) < 0) {
            LaatStroom();
            Meld(Opnameeinde::GeenMicrofoon);
        }
    }

    void StopWachten()
    {
        m_wachtend = false;
        if (m_uiterste != nullptr) {
            Api()->time_free(m_uiterste);
            m_uiterste = nullptr;
        }
    }

    void LaatStroom() { LaatGaan(m_stroom); }

    void Meld(Opnameeinde einde)
    {
        if (m_meldingen.einde)
            m_meldingen.einde(m_nummer, einde);
    }

    static void OpUiterste(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* zelf)
    {
        auto* o = static_cast<PulseOpnemer*>(zelf);
        api->time_free(event);
        o->m_uiterste = nullptr;
        if (o->m_wachtend) {
            o->m_wachtend = false;
            o->Meld(Opnameeinde::GeenMicrofoon);
        }
    }

    static void OpStroom(pa_stream* stroom, void* zelf)
    {
        auto* o = static_cast<PulseOpnemer*>(zelf);
        const pa_stream_state_t toestand = pa_stream_get_state(stroom);
        if (toestand == PA_STREAM_FAILED || toestand == PA_STREAM_TERMINATED) {
            // Refused at the start: there is no input; later: it went away.
            const bool begonnen = o->m_begonnen;
            o->LaatStroom();
            o->Meld(begonnen ? Opnameeinde::Afgebroken : Opnameeinde::GeenMicrofoon);
        }
        o->m_begonnen = toestand == PA_STREAM_READY;
    }

    static void OpLees(pa_stream* stroom, std::size_t, void* zelf)
    {
        auto* o = static_cast<PulseOpnemer*>(zelf);
        const void* data = nullptr;
        std::size_t bytes = 0;
        std::vector<float>& samples = o->m_stapel;
        while (pa_stream_readable_size(stroom) > 0 && pa_stream_peek(stroom, &data, &bytes) == 0
               && bytes > 0) {
            const std::size_t begin = samples.size();
            samples.resize(begin + bytes / 2);
            for (std::size_t i = 0; i < bytes / 2; ++i) {
                qint16 v = 0;
                if (data != nullptr)
                    std::memcpy(&v, static_cast<const char*>(data) + 2 * i, 2);
                samples[begin + i] = float(v) / 32767.0f; // a hole (no data) is silence
            }
            pa_stream_drop(stroom);
        }
        // Handed on in pieces of about 50 ms, as a level meter wants them.
        if (samples.size() >= o->m_monsterformaat.rate / 20 && o->m_meldingen.samples)
            o->m_meldingen.samples(o->m_nummer, std::exchange(samples, {}));
    }

    const Opnemermeldingen m_meldingen;
    std::mutex m_verzoekSlot;
    std::optional<Verzoek> m_verzoek;
    quint64 m_nummer = 0;
    pa_sample_spec m_monsterformaat{PA_SAMPLE_S16LE, 44100, 1};
    pa_stream* m_stroom = nullptr;
    std::vector<float> m_stapel; // samples in, not yet handed on
    bool m_begonnen = false;
    bool m_wachtend = false;             // Begin() waits for the server
    pa_time_event* m_uiterste = nullptr; // ends that wait
};

} // namespace
} // namespace tintavo::geluidlaag

extern "C" __attribute__((visibility("default"))) tintavo::geluidlaag::Speler*
tintavo_maak_speler(const QStringList& mappen, tintavo::geluidlaag::Spelermeldingen meldingen)
{
    return new tintavo::geluidlaag::PulseSpeler(mappen, std::move(meldingen));
}

extern "C" __attribute__((visibility("default"))) tintavo::geluidlaag::Opnemer*
tintavo_maak_opnemer(tintavo::geluidlaag::Opnemermeldingen meldingen)
{
    return new tintavo::geluidlaag::PulseOpnemer(std::move(meldingen));
}
