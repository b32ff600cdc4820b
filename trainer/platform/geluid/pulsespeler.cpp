// The trainer's player: one sound at a time on the server's default output, over the sound
// layer's connection (pulseverbinding.h).
//
// The player keeps one playback stream connected between sounds, corked while it is silent.
// A new sound cuts the old one at once.  A sound asked for while no server runs is silent and
// is not kept for later; one asked for while the connection or the stream is still being made
// waits for it, and one that has not started to play half a second after it was asked for (the
// stream still being made, or the output suspended) is dropped: a name heard seconds after the
// press, with nobody pressing, is worse than none.  What became of each sound is reported
// through Spelermeldingen, on the loop's thread.
#include "geluidlaag.h"
#include "geluidsbestand.h"
#include "pulseverbinding.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace tintavo::geluidlaag {
namespace {

// The one playback stream, kept connected between sounds, and the sound it plays.
//
// A new sound flushes what the stream still holds (so the old one stops at once) and writes
// its first part straight away, as much as the server's buffer asks for, which starts the
// stream.  The rest of the sound, up to VooruitMicroseconden of it, follows in the loop's next
// turns, a block a turn, once that first part is on its way: the server then holds the whole
// name, and a machine too busy to run this thread in time cannot make it run dry in mid-word.
// What a longer sound has beyond that follows as the server asks for more.  Only one
// decoding block is held here at a time, so a sound of any length plays in the same memory.
//
// The player asks the server how far the stream has been read as the sound begins, where the
// sound's first sample waits, and again half a second after the press; when the reading has not
// moved past that first one, the sound did not start in time (the output is suspended, or the
// server is not playing) and what is left of it goes.  A sound that started stays, even when the
// stream ran dry for a moment after its start: the rest of the word follows at once.  (A player
// held up past that moment looks again a quarter second after its first look, not at once.)
class PulseSpeler final : public Speler, private Verbinding {
public:
    // The server's buffer, and so the first part written: small, so the server starts the
    // stream as soon as it has it.
    static constexpr pa_usec_t BufferMicroseconden = 100'000;
    // How much of a sound the server is handed at once: every name, the longest recording
    // tintavo-stem makes included.
    static constexpr pa_usec_t VooruitMicroseconden = 6 * PA_USEC_PER_SEC;
    // How long after its press a sound may start.  One asked for while the stream is being made
    // waits for it that long at most.
    static constexpr pa_usec_t OpTijd = 500 * PA_USEC_PER_MSEC;
    // How soon a stream the server refused is asked for again, while the connection stays.
    static constexpr pa_usec_t OpnieuwMicroseconden = 250 * PA_USEC_PER_MSEC;
    // Less than this left of a sound whose reading stands still: it has been heard.
    static constexpr pa_usec_t Staart = 50 * PA_USEC_PER_MSEC;
    // How long after the first look at the reading the second comes at the least.
    static constexpr pa_usec_t Peilafstand = 250 * PA_USEC_PER_MSEC;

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
            m_verzoek = Verzoek{bestand, pa_rtclock_now()};
        }
        Wek();
    }

private:
    struct Verzoek {
        QString bestand;
        pa_usec_t gedrukt; // pa_rtclock_now() of the Speel()
    };

    // What the decoder hands the stream, and the same as the server reads it.
    static pa_sample_spec Monsterformaat()
    {
        return {PA_SAMPLE_S16LE, std::uint32_t(Speelformaat.sampleRate()),
                std::uint8_t(Speelformaat.channelCount())};
    }

    void Verbonden() override { MaakStroom(); }
    void LaatStromen() override
    {
        LaatWekker(m_opnieuw);
        LaatStroom();
    }

    void Verloren() override
    {
        // The sound that played is lost with the server; nothing is kept to play later.
        if (m_wachtend)
            Begin(*std::exchange(m_wachtend, std::nullopt), false);
        LaatWekker(m_opnieuw);
        LaatStroom();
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
        if (m_wachtend)
            m_wachtend.reset(); // overtaken by this one: not reported
        StopKlank();
        if (m_stroom == nullptr && Context() != nullptr)
            MaakStroom(); // the last one failed while the server stayed
        if ((m_stroom != nullptr && pa_stream_get_state(m_stroom) == PA_STREAM_CREATING) || Verbindt()) {
            // The stream is on its way (the first sound, or the first after a restart): the
            // sound starts when it is ready, unless that takes so long it would come late.
            m_wachtend = verzoek;
            return;
        }
        Begin(*verzoek, true);
    }

    // Looks the sound up and, when `speel`, the stream is ready and it is not too late, plays
    // it; reports it.
    void Begin(const Verzoek& verzoek, bool speel)
    {
        const bool klaar = speel && m_stroom != nullptr && pa_stream_get_state(m_stroom) == PA_STREAM_READY
                           && pa_rtclock_now() < verzoek.gedrukt + OpTijd;
        if (klaar) {
            if (pa_operation* o = pa_stream_flush(m_stroom, nullptr, nullptr))
                pa_operation_unref(o);
        }
        const QString pad = ZoekGeluid(verzoek.bestand, m_mappen);
        auto klank = std::make_unique<Klankstroom>(pad, Speelformaat);
        const qint64 bytes = klank->Lengte();
        // Reported before Doorgegeven, which may follow at once.
        if (m_meldingen.afgehandeld)
            m_meldingen.afgehandeld(verzoek.bestand, pad, bytes);
        if (klaar && klank->IsOpen()) {
            if (m_gekurkt) {
                if (pa_operation* o = pa_stream_cork(m_stroom, 0, nullptr, nullptr))
                    pa_operation_unref(o);
                m_gekurkt = false;
            }
            m_klank = std::move(klank);
            m_meestGebufferd = m_klank->Gebufferd();
            Vul(pa_usec_to_bytes(BufferMicroseconden, &m_monsterformaat));
            if (m_klank != nullptr)
                Over(m_aanvuller, 0, &PulseSpeler::OpAanvullen);
            // Watched from its start, where the stream's reading stands now, to the last moment
            // it may start.
            m_uiterste = verzoek.gedrukt + OpTijd;
            m_eerderGelezen.reset();
            OpPeilen(Api(), nullptr, nullptr, this);
        }
    }

    void MaakStroom()
    {
        LaatWekker(m_opnieuw);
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

    void LaatStroom()
    {
        StopKlank();
        LaatGaan(m_stroom);
    }

    // Stops writing the sound, and stops watching it.
    void StopKlank()
    {
        m_klank.reset();
        LaatWekker(m_aanvuller);
        LaatWekker(m_peiler);
        Vergeet(m_meting);
        LaatWekker(m_afloop);
        Vergeet(m_afloopmeting);
    }

    // Lets an operation under way go without its callback.
    static void Vergeet(pa_operation*& operatie)
    {
        if (operatie != nullptr) {
            pa_operation_cancel(operatie);
            pa_operation_unref(std::exchange(operatie, nullptr));
        }
    }

    // Writes up to `bytes` more of the sound; at its end, reports it handed over and lets the
    // server start what it holds even when that is less than it waits for before it plays.
    void Vul(std::size_t bytes)
    {
        while (m_klank != nullptr && bytes > 0) {
            void* plek = nullptr;
            std::size_t n = std::min(bytes, BlokBytes);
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
                // Once it has been heard, the stream is corked until the next sound.  Watched from
                // here rather than left to the server to drain: a server that drains a stream
                // (PipeWire's) may keep on draining after the next sound's flush, and stop that
                // sound at its first moment short of data.
                m_afloopGelezen.reset();
                Over(m_afloop, PA_USEC_PER_MSEC * 50, &PulseSpeler::OpAfloop);
                if (m_meldingen.doorgegeven)
                    m_meldingen.doorgegeven(m_klank->Gelezen(), m_meestGebufferd);
                m_klank.reset();
            }
        }
    }

    // Drops what is left of the sound: nothing of it is heard any more.
    void LaatVallen()
    {
        StopKlank();
        if (pa_operation* o = pa_stream_flush(m_stroom, nullptr, nullptr))
            pa_operation_unref(o);
        if (!m_gekurkt) {
            if (pa_operation* o = pa_stream_cork(m_stroom, 1, nullptr, nullptr))
                pa_operation_unref(o);
            m_gekurkt = true;
        }
    }

    // Has `functie` called in the loop `over` microseconds from now, once; an earlier call
    // that `wekker` still waits for is replaced.
    void Over(pa_time_event*& wekker, pa_usec_t over, pa_time_event_cb_t functie)
    {
        timeval wanneer{};
        pa_gettimeofday(&wanneer);
        pa_timeval_add(&wanneer, over);
        if (wekker == nullptr)
            wekker = Api()->time_new(Api(), &wanneer, functie, this);
        else
            Api()->time_restart(wekker, &wanneer);
    }

    void LaatWekker(pa_time_event*& wekker)
    {
        if (wekker != nullptr)
            Api()->time_free(std::exchange(wekker, nullptr));
    }

    // The next block of the sound, while the server holds less than Vooruit of it.  A turn of
    // the loop of its own, after the part before it has gone to the server.
    static void OpAanvullen(pa_mainloop_api*, pa_time_event*, const timeval*, void* zelf)
    {
        auto* s = static_cast<PulseSpeler*>(zelf);
        const auto vooruit = qint64(pa_usec_to_bytes(VooruitMicroseconden, &s->m_monsterformaat));
        if (s->m_klank == nullptr || s->m_klank->Gelezen() >= vooruit)
            return;
        s->Vul(std::min(BlokBytes, std::size_t(vooruit - s->m_klank->Gelezen())));
        if (s->m_klank != nullptr && s->m_klank->Gelezen() < vooruit)
            s->Over(s->m_aanvuller, 0, &PulseSpeler::OpAanvullen);
    }

    // Asks the server how far the stream has been read.
    static void OpPeilen(pa_mainloop_api*, pa_time_event*, const timeval*, void* zelf)
    {
        auto* s = static_cast<PulseSpeler*>(zelf);
        if (s->m_meting == nullptr && s->m_stroom != nullptr
            && pa_stream_get_state(s->m_stroom) == PA_STREAM_READY)
            s->m_meting = pa_stream_update_timing_info(s->m_stroom, &PulseSpeler::OpGepeild, s);
    }

    // The first reading, as the sound begins, is kept and the second asked for at the last
    // moment the sound may start, and a quarter second after the first at the least; when the
    // second is no further, the sound has not started and goes.
    static void OpGepeild(pa_stream* stroom, int gelukt, void* zelf)
    {
        auto* s = static_cast<PulseSpeler*>(zelf);
        pa_operation_unref(std::exchange(s->m_meting, nullptr));
        const pa_timing_info* meting =
            gelukt != 0 && stroom == s->m_stroom ? pa_stream_get_timing_info(stroom) : nullptr;
        if (meting == nullptr || meting->read_index_corrupt)
            return; // the stream is going, or the server cannot say: left as it is
        if (!s->m_eerderGelezen) {
            s->m_eerderGelezen = meting->read_index;
            // A quarter second later at least, even when this answer came late.
            const pa_usec_t nu = pa_rtclock_now();
            s->Over(s->m_peiler, std::max(s->m_uiterste > nu ? s->m_uiterste - nu : 0, Peilafstand),
                    &PulseSpeler::OpPeilen);
            return;
        }
        if (meting->read_index <= *s->m_eerderGelezen)
            s->LaatVallen();
    }

    static void OpStroom(pa_stream* stroom, void* zelf)
    {
        auto* s = static_cast<PulseSpeler*>(zelf);
        const pa_stream_state_t toestand = pa_stream_get_state(stroom);
        if (toestand == PA_STREAM_FAILED || toestand == PA_STREAM_TERMINATED) {
            s->LaatStroom();
            // Made again in a moment while the server stays: a server that has just started
            // (PipeWire after a restart) may have no output yet, and the next name must not
            // wait for a stream to be made.
            if (s->Context() != nullptr)
                s->Over(s->m_opnieuw, OpnieuwMicroseconden, &PulseSpeler::OpOpnieuw);
        }
        if (s->m_wachtend && toestand != PA_STREAM_CREATING)
            s->Begin(*std::exchange(s->m_wachtend, std::nullopt), true); // silent when it comes too late
    }

    static void OpOpnieuw(pa_mainloop_api*, pa_time_event*, const timeval*, void* zelf)
    {
        auto* s = static_cast<PulseSpeler*>(zelf);
        s->LaatWekker(s->m_opnieuw);
        if (s->m_stroom == nullptr)
            s->MaakStroom();
    }

    // Asks the server whether the sound handed over has been played to its end.
    static void OpAfloop(pa_mainloop_api*, pa_time_event*, const timeval*, void* zelf)
    {
        auto* s = static_cast<PulseSpeler*>(zelf);
        if (s->m_afloopmeting == nullptr && s->m_stroom != nullptr
            && pa_stream_get_state(s->m_stroom) == PA_STREAM_READY)
            s->m_afloopmeting = pa_stream_update_timing_info(s->m_stroom, &PulseSpeler::OpAfgelopen, s);
    }

    // Played to its end: the stream is corked.  Not yet: looked at again once what is left of it
    // may have played.  A server that plays only whole periods (PipeWire's) keeps the last part
    // of a period for a drain that never comes: once the reading stands still with less than
    // Staart left, that counts as the end.
    static void OpAfgelopen(pa_stream* stroom, int gelukt, void* zelf)
    {
        auto* s = static_cast<PulseSpeler*>(zelf);
        pa_operation_unref(std::exchange(s->m_afloopmeting, nullptr));
        if (gelukt == 0 || stroom != s->m_stroom || s->m_gekurkt)
            return;
        const pa_timing_info* meting = pa_stream_get_timing_info(stroom);
        pa_usec_t wacht = 50 * PA_USEC_PER_MSEC;
        if (meting != nullptr && !meting->read_index_corrupt && !meting->write_index_corrupt) {
            const std::int64_t over = meting->write_index - meting->read_index;
            const bool stil = s->m_afloopGelezen == meting->read_index;
            s->m_afloopGelezen = meting->read_index;
            if (over <= 0 || (stil && pa_bytes_to_usec(std::uint64_t(over), &s->m_monsterformaat) < Staart)) {
                if (pa_operation* o = pa_stream_cork(stroom, 1, nullptr, nullptr))
                    pa_operation_unref(o);
                s->m_gekurkt = true;
                return;
            }
            wacht = std::max(wacht, pa_bytes_to_usec(std::uint64_t(over), &s->m_monsterformaat));
        }
        s->Over(s->m_afloop, wacht, &PulseSpeler::OpAfloop);
    }

    static void OpVraag(pa_stream*, std::size_t bytes, void* zelf)
    {
        static_cast<PulseSpeler*>(zelf)->Vul(bytes);
    }

    // The most written at once: one block of the decoder.
    static constexpr std::size_t BlokBytes = 64 * 1024;

    const QStringList m_mappen;
    const Spelermeldingen m_meldingen;
    const pa_sample_spec m_monsterformaat = Monsterformaat();
    std::mutex m_verzoekSlot;
    std::optional<Verzoek> m_verzoek; // the newest sound asked for; older ones are dropped
    pa_stream* m_stroom = nullptr;
    std::optional<Verzoek> m_wachtend;    // a sound asked for while the stream is being made
    std::unique_ptr<Klankstroom> m_klank; // the sound being written
    qint64 m_meestGebufferd = 0;
    bool m_gekurkt = false;                      // the stream is corked
    pa_time_event* m_aanvuller = nullptr;        // writes the next block of the sound
    pa_time_event* m_afloop = nullptr;           // looks for the end of the sound, to cork the stream
    pa_operation* m_afloopmeting = nullptr;      // that look, while it is under way
    std::optional<std::int64_t> m_afloopGelezen; // the stream's reading at the look before
    pa_time_event* m_peiler = nullptr;           // asks how far the stream has been read
    pa_time_event* m_opnieuw = nullptr;          // makes a failed stream again
    pa_operation* m_meting = nullptr;            // that question, while it is under way
    pa_usec_t m_uiterste = 0;                    // pa_rtclock_now() by which the sound must play
    std::optional<std::int64_t> m_eerderGelezen; // the stream's reading as the sound began
};

} // namespace
} // namespace tintavo::geluidlaag

extern "C" __attribute__((visibility("default"))) tintavo::geluidlaag::Speler*
tintavo_maak_speler(const QStringList& mappen, tintavo::geluidlaag::Spelermeldingen meldingen)
{
    return new tintavo::geluidlaag::PulseSpeler(mappen, std::move(meldingen));
}
