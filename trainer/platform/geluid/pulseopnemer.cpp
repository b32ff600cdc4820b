// tintavo-stem's recorder: mono samples from the server's default input, over the sound
// layer's connection (pulseverbinding.h).
//
// One record stream at a time, made at Begin() on the input that is the default at that moment.
// Begin() waits up to a second for a server that is not (yet, or again) there, then reports
// GeenMicrofoon, as it does for an input the server refuses at the start, and for one that is
// an output's monitor: a desktop without a microphone offers what it plays as its input, and
// that is no voice.  Samples are handed on only once the input is known to be a microphone.
// An input that goes away once the recording runs (unplugged: the stream fails, or the server
// moves it to another input), or the server going away with the stream, ends it with Afgebroken.
// Samples are handed on in pieces of about 50 ms, on the loop's thread.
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
        m_microfoon = false;
        m_stapel.clear();
        m_stroom = pa_stream_new(Context(), "Opname", &m_monsterformaat, nullptr);
        if (m_stroom == nullptr) {
            Meld(Opnameeinde::GeenMicrofoon);
            return;
        }
        pa_stream_set_state_callback(m_stroom, &PulseOpnemer::OpStroom, this);
        pa_stream_set_read_callback(m_stroom, &PulseOpnemer::OpLees, this);
        pa_stream_set_moved_callback(m_stroom, &PulseOpnemer::OpVerplaatst, this);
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

    void LaatStroom()
    {
        Vergeet(m_vraag);
        LaatGaan(m_stroom);
    }

    // Asks the server what the input the stream now records from is (OpBron answers).
    void VraagBron()
    {
        Vergeet(m_vraag);
        const std::uint32_t bron = pa_stream_get_device_index(m_stroom);
        if (bron != PA_INVALID_INDEX && Context() != nullptr)
            m_vraag = pa_context_get_source_info_by_index(Context(), bron, &PulseOpnemer::OpBron, this);
    }

    static void Vergeet(pa_operation*& operatie)
    {
        if (operatie != nullptr) {
            pa_operation_cancel(operatie);
            pa_operation_unref(std::exchange(operatie, nullptr));
        }
    }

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
            return;
        }
        o->m_begonnen = toestand == PA_STREAM_READY;
        if (o->m_begonnen)
            o->VraagBron();
    }

    // The server moved the stream to another input: its own went away (unplugged), or the
    // default changed.  Once the recording runs that breaks it off: the word would be half from
    // one input and half from another, or half from a monitor.  Before, the new one is looked at.
    static void OpVerplaatst(pa_stream*, void* zelf)
    {
        auto* o = static_cast<PulseOpnemer*>(zelf);
        if (!o->m_microfoon) {
            o->VraagBron();
            return;
        }
        o->LaatStroom();
        o->Meld(Opnameeinde::Afgebroken);
    }

    // What the stream records from: a monitor is no microphone.  At the start that means there is
    // none; later, that the microphone went and the server put its monitor in its place.
    static void OpBron(pa_context*, const pa_source_info* bron, int einde, void* zelf)
    {
        auto* o = static_cast<PulseOpnemer*>(zelf);
        if (einde != 0 || bron == nullptr)
            return; // the list's end, or an input that went meanwhile: its stream says so
        pa_operation_unref(std::exchange(o->m_vraag, nullptr));
        if (bron->monitor_of_sink != PA_INVALID_INDEX) {
            const bool microfoon = o->m_microfoon;
            o->LaatStroom();
            o->Meld(microfoon ? Opnameeinde::Afgebroken : Opnameeinde::GeenMicrofoon);
            return;
        }
        o->m_microfoon = true;
        o->GeefDoor();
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
        o->GeefDoor();
    }

    // Hands on what came in, in pieces of about 50 ms, as a level meter wants them, once the
    // input is known to be a microphone.
    void GeefDoor()
    {
        if (m_microfoon && m_stapel.size() >= m_monsterformaat.rate / 20 && m_meldingen.samples)
            m_meldingen.samples(m_nummer, std::exchange(m_stapel, {}));
    }

    const Opnemermeldingen m_meldingen;
    std::mutex m_verzoekSlot;
    std::optional<Verzoek> m_verzoek;
    quint64 m_nummer = 0;
    pa_sample_spec m_monsterformaat{PA_SAMPLE_S16LE, 44100, 1};
    pa_stream* m_stroom = nullptr;
    std::vector<float> m_stapel; // samples in, not yet handed on
    bool m_begonnen = false;
    bool m_microfoon = false;            // the input is known to be no monitor
    pa_operation* m_vraag = nullptr;     // what the input is, asked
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
