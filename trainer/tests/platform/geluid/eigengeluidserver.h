// A private sound server that a test starts, kills and starts again itself, on one socket, with
// two null sinks ("tintavo_null", the default at start, and "tweede") and two stand-in
// microphones that hum at different pitches ("bron_laag" at 440 Hz, the default, and
// "bron_hoog" at 1760 Hz).  PULSE_SERVER points at it from the moment it is made, so a sound
// layer made after it talks to it, whether the server runs at that moment or not.
//
// Either PulseAudio, or PipeWire with its PulseAudio server and WirePlumber under a private
// session bus, as most desktops now run it (the null sinks only: no microphones there).
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QMetaType>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <unistd.h>

class EigenGeluidserver final {
public:
    enum class Soort { PulseAudio, PipeWire };

    explicit EigenGeluidserver(Soort soort = Soort::PulseAudio)
        : m_soort(soort), m_map(QStringLiteral("/tmp/tintavo-eigen.XXXXXX"))
    {
        QDir(m_map.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_map.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir(m_map.path()).mkpath(QStringLiteral("home"));
        QDir(m_map.path()).mkpath(QStringLiteral("state"));
        qputenv("PULSE_SERVER", "unix:" + Socket().toLocal8Bit());
    }
    ~EigenGeluidserver() { Stop(); }
    EigenGeluidserver(const EigenGeluidserver&) = delete;
    EigenGeluidserver& operator=(const EigenGeluidserver&) = delete;

    QString Socket() const
    {
        return m_map.filePath(m_soort == Soort::PipeWire ? QStringLiteral("run/pulse/native")
                                                         : QStringLiteral("native"));
    }

    // Starts the server and waits until it answers and has its sinks; false when it did not within
    // 30 s (a busy machine starts PipeWire's three processes slowly).
    bool Start()
    {
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_map.filePath(QStringLiteral("run")));
        omgeving.insert(QStringLiteral("HOME"), m_map.filePath(QStringLiteral("home")));
        omgeving.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_map.filePath(QStringLiteral("run/pulse")));
        omgeving.insert(QStringLiteral("PULSE_STATE_PATH"), m_map.filePath(QStringLiteral("state")));
        omgeving.remove(QStringLiteral("PULSE_SERVER"));
        m_server.setProcessEnvironment(omgeving);
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        // A group of its own, so a kill reaches every process of the server at once.
        m_server.setChildProcessModifier([] { setsid(); });
        // WirePlumber gives up when PipeWire is not there yet, so it waits for PipeWire's
        // socket; a server killed before leaves that socket behind, so it goes first.
        if (m_soort == Soort::PipeWire)
            m_server.start(QStringLiteral("dbus-run-session"),
                           {"--", "bash", "-c",
                            "rm -f \"$XDG_RUNTIME_DIR/pipewire-0\"; "
                            "pipewire & until [ -S \"$XDG_RUNTIME_DIR/pipewire-0\" ]; do sleep 0.02; done; "
                            "wireplumber & pipewire-pulse & wait"});
        else
            m_server.start(QStringLiteral("pulseaudio"),
                           {"--daemonize=no", "--exit-idle-time=-1", "--system=false", "-n",
                            "--use-pid-file=false", "--disallow-exit", "--log-level=error", "-L",
                            "module-null-sink sink_name=tintavo_null rate=44100", "-L",
                            "module-null-sink sink_name=tweede rate=44100", "-L",
                            "module-sine-source source_name=bron_laag frequency=440 rate=44100", "-L",
                            "module-sine-source source_name=bron_hoog frequency=1760 rate=44100", "-L",
                            "module-native-protocol-unix socket=" + Socket() + " auth-anonymous=1"});
        if (!m_server.waitForStarted(5000))
            return false;
        const QDeadlineTimer binnen(30000);
        while (!binnen.hasExpired()) {
            if (m_server.state() != QProcess::Running)
                return false;
            if (Pactl({"info"}))
                return m_soort == Soort::PipeWire ? Richt()
                                                  : Pactl({"set-default-sink", "tintavo_null"})
                                                        && Pactl({"set-default-source", "bron_laag"});
            QThread::msleep(20); // the server has no signal to wait on; polled with a deadline
        }
        return false;
    }

    // Kills the server outright, as a crash or a restart of the desktop's sound does.
    void Stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        ::kill(-pid_t(m_server.processId()), SIGKILL);
        m_server.waitForFinished(5000);
    }

    // Runs pactl against this server; its output in `uit`.  True when it succeeded.
    static bool Pactl(const QStringList& argumenten, QByteArray* uit = nullptr)
    {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), argumenten);
        if (!pactl.waitForFinished(10000) || pactl.exitStatus() != QProcess::NormalExit
            || pactl.exitCode() != 0)
            return false;
        if (uit != nullptr)
            *uit = pactl.readAllStandardOutput();
        return true;
    }

    // The sink each playback stream is on, by number, as `pactl list short sink-inputs` names
    // them; empty when none plays or the server does not answer.
    static QStringList SinksVanStromen()
    {
        QByteArray uit;
        QStringList sinks;
        if (Pactl({"list", "short", "sink-inputs"}, &uit))
            for (const QByteArray& regel : uit.split('\n'))
                if (const QList<QByteArray> velden = regel.split('\t'); velden.size() > 1)
                    sinks << QString::fromLatin1(velden[1]);
        return sinks;
    }

    // The number the server gives sink `naam`.
    static QString SinkNummer(const QString& naam)
    {
        QByteArray uit;
        if (Pactl({"list", "short", "sinks"}, &uit))
            for (const QByteArray& regel : uit.split('\n'))
                if (const QList<QByteArray> velden = regel.split('\t');
                    velden.size() > 1 && QString::fromLatin1(velden[1]) == naam)
                    return QString::fromLatin1(velden[0]);
        return {};
    }

    // The number of the module loaded with `argument` among its arguments (as
    // "source_name=bron_laag"); empty when there is none.
    static QString ModuleNummer(const QString& argument)
    {
        QByteArray uit;
        if (Pactl({"list", "short", "modules"}, &uit))
            for (const QByteArray& regel : uit.split('\n'))
                if (const QList<QByteArray> velden = regel.split('\t');
                    velden.size() > 2 && QString::fromLatin1(velden[2]).split(' ').contains(argument))
                    return QString::fromLatin1(velden[0]);
        return {};
    }

private:
    // PipeWire's sinks, made through its PulseAudio server as a desktop's settings would.
    static bool Richt()
    {
        for (const char* sink : {"tintavo_null", "tweede"})
            if (!Pactl({"load-module", "module-null-sink", QStringLiteral("sink_name=%1").arg(sink),
                        "rate=44100"}))
                return false;
        const QDeadlineTimer binnen(30000);
        while (!binnen.hasExpired()) {
            QByteArray standaard;
            if (Pactl({"set-default-sink", "tintavo_null"}) && Pactl({"get-default-sink"}, &standaard)
                && standaard.trimmed() == "tintavo_null")
                return true;
            QThread::msleep(20); // polled with a deadline, as the server has no signal for it
        }
        return false;
    }

    const Soort m_soort;
    QTemporaryDir m_map;
    QProcess m_server;
};
Q_DECLARE_METATYPE(EigenGeluidserver::Soort)
