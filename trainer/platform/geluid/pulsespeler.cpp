// The trainer's player: one sound at a time on the server's default output, over the sound
// layer's connection (pulseverbinding.h).
//
// The player keeps one playback stream connected between sounds, corked while it is silent.
// A new sound cuts the old one at once.  A sound asked for while no server runs is silent and
// is not kept for later; one asked for while the connection or the stream is still being made
// waits for it at most half a second, and is silent when it would come later.  What became of
// each sound is reported through Spelermeldingen, on the loop's thread.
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
    static pa_sample_spec Monsterformaat()
    {
        return {PA_SAMPLE_S16LE, std::uint32_t(Speelformaat.sampleRate()),
                std::uint8_t(Speelformaat.channelCount())};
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
        auto klank = std::make_unique<Klankstroom>(pad, Speelformaat);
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

} // namespace
} // namespace tintavo::geluidlaag

extern "C" __attribute__((visibility("default"))) tintavo::geluidlaag::Speler*
tintavo_maak_speler(const QStringList& mappen, tintavo::geluidlaag::Spelermeldingen meldingen)
{
    return new tintavo::geluidlaag::PulseSpeler(mappen, std::move(meldingen));
}
