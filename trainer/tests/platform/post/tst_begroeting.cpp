// How this machine greets the relay, with the machine's own name and its look-up under the
// test's control: the system's gethostname and getaddrinfo are replaced in this program.  The
// name is the bare "proefmachine", and looking it up in full either fails at once or hangs
// until the test lets it go.
#include "curlpost.h"
#include "proefrelay.h"

#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

using namespace std::chrono_literals;

namespace {

std::mutex g_slot;
std::condition_variable g_los;
bool g_hangt = false;

} // namespace

extern "C" int gethostname(char* naam, size_t lengte) __THROW
{
    static constexpr char Proef[] = "proefmachine";
    if (lengte < sizeof Proef)
        return -1;
    std::memcpy(naam, Proef, sizeof Proef);
    return 0;
}

// The full name of a host is asked with AI_CANONNAME; everything else is the system's.
extern "C" int getaddrinfo(const char* __restrict naam, const char* __restrict dienst,
                           const addrinfo* __restrict wens, addrinfo** __restrict lijst)
{
    if (wens != nullptr && (wens->ai_flags & AI_CANONNAME) != 0) {
        std::unique_lock slot(g_slot);
        g_los.wait_for(slot, 60s, [] { return !g_hangt; });
        return EAI_NONAME;
    }
    using Echt = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto echt = reinterpret_cast<Echt>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return echt(naam, dienst, wens, lijst);
}

namespace {

const tintavo::Bericht Bericht{"auteur@tintavo.example",
                               "auteur@tintavo.example",
                               "ouder@voorbeeld.be",
                               "Reactie uit het programma <Tintavo>",
                               {"a"}};

void LaatLos()
{
    {
        const std::lock_guard slot(g_slot);
        g_hangt = false;
    }
    g_los.notify_all();
}

} // namespace

class TestBegroeting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // First: the look-up of the machine's name is remembered once it answers.
    void hangendeNaamOpzoekingLaatDeRelayGenoegTijd();
    void begroetingNoemtOnsEigenEindeNietDatVanDeRelay();
};

// The look-up gets a quarter of the bound; the relay the rest.  A look-up that hangs past its
// quarter leaves the greeting to the address literal, and the message still goes out.
void TestBegroeting::hangendeNaamOpzoekingLaatDeRelayGenoegTijd()
{
    ProefRelay relay(QStringLiteral("normaal+streng"));
    QVERIFY(relay.IsKlaar());
    g_hangt = true;
    const auto opruimen = qScopeGuard(LaatLos);
    tintavo::CurlPost post("127.0.0.1", relay.Poort(), 4s, 500ms);

    QVERIFY2(post.Verzend(Bericht), post.LaatsteFout().c_str());
    QVERIFY(relay.WachtTot([&] { return relay.Berichten().size() == 1; }, 10'000));
    QCOMPARE(relay.Berichten().at(0).value("begroeting").toString(), QStringLiteral("[127.0.0.1]"));
}

// A relay on 127.0.0.2: the connection's two ends have different addresses, and the greeting
// names ours.
void TestBegroeting::begroetingNoemtOnsEigenEindeNietDatVanDeRelay()
{
    ProefRelay relay(QStringLiteral("normaal+streng"), QStringLiteral("127.0.0.2"));
    QVERIFY(relay.IsKlaar());
    tintavo::CurlPost post("127.0.0.2", relay.Poort(), 10s, 500ms);

    QVERIFY2(post.Verzend(Bericht), post.LaatsteFout().c_str());
    QVERIFY(relay.WachtTot([&] { return relay.Berichten().size() == 1; }, 10'000));
    QCOMPARE(relay.Berichten().at(0).value("begroeting").toString(), QStringLiteral("[127.0.0.1]"));
}

QTEST_GUILESS_MAIN(TestBegroeting)
#include "tst_begroeting.moc"
