// tintavo-stem's recorder: mono samples from the server's default input, over the sound
// layer's connection (pulseverbinding.h).
//
// One record stream at a time, made at Begin() on the input that is the default at that moment.
// Begin() waits up to a second for a server that is not (yet, or again) there, then reports
// GeenMicrofoon, as it does for an input the server refuses at the start.  An input that goes
// away once the recording runs, or the server going away with the stream, ends it with
// Afgebroken.  Samples are handed on in pieces of about 50 ms, on the loop's thread.
#include "geluidlaag.h"
#include "pulseverbinding.h"

#include <cstring>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tintavo::geluidlaag {
namespace {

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

extern "C" __attribute__((visibility("default"))) tintavo::geluidlaag::Opnemer*
tintavo_maak_opnemer(tintavo::geluidlaag::Opnemermeldingen meldingen)
{
    return new tintavo::geluidlaag::PulseOpnemer(std::move(meldingen));
}
