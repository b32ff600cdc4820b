// A real SMTP relay for the mail tests: proefrelay.py (aiosmtpd) on a loopback address (127.0.0.1
// unless told otherwise) and a free port, started and stopped by the test, reporting every connection and message as JSON.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

class ProefRelay {
public:
    // `manier`: how the relay behaves, one of the modes listed in proefrelay.py; `host`: the
    // loopback address it listens on.
    explicit ProefRelay(const QString& manier, const QString& host = QStringLiteral("127.0.0.1"))
    {
        m_proces.setProgram(QStringLiteral(TINTAVO_SYSTEEM_PYTHON));
        m_proces.setArguments({QStringLiteral(TINTAVO_PROEFRELAY), manier, QStringLiteral("0"), host});
        m_proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proces.start();
        if (!m_proces.waitForStarted(10'000))
            return;
        // Ready once it has printed its port; Python can be slow to start on a busy machine.
        WachtTot([this] { return m_poort != 0; }, 30'000);
    }

    ~ProefRelay()
    {
        if (m_proces.state() == QProcess::NotRunning)
            return;
        m_proces.closeWriteChannel(); // the relay stops when its input ends
        if (!m_proces.waitForFinished(10'000)) {
            m_proces.kill();
            m_proces.waitForFinished(10'000);
        }
    }

    ProefRelay(const ProefRelay&) = delete;
    ProefRelay& operator=(const ProefRelay&) = delete;

    bool IsKlaar() const { return m_poort != 0; }
    int Poort() const { return m_poort; }

    // Reads what the relay reported so far, waiting at most `ms` for `klaar` to hold.
    bool WachtTot(const std::function<bool()>& klaar, int ms)
    {
        const QDeadlineTimer termijn(ms);
        for (;;) {
            LeesRegels();
            if (klaar())
                return true;
            if (termijn.hasExpired() || m_proces.state() == QProcess::NotRunning)
                return false;
            m_proces.waitForReadyRead(static_cast<int>(std::max<qint64>(1, termijn.remainingTime())));
        }
    }

    // Everything reported by now, without waiting: what lies in the pipe is read, whether or not
    // an event loop ran meanwhile.
    void LeesBij()
    {
        while (m_proces.state() != QProcess::NotRunning && m_proces.waitForReadyRead(0)) {
        }
        LeesRegels();
    }

    const QList<QJsonObject>& Berichten() const { return m_berichten; }
    int Verbindingen() const { return m_verbindingen; }

private:
    void LeesRegels()
    {
        m_buffer += m_proces.readAllStandardOutput();
        for (qsizetype eind = m_buffer.indexOf('\n'); eind >= 0; eind = m_buffer.indexOf('\n')) {
            const QByteArray regel = m_buffer.left(eind);
            m_buffer.remove(0, eind + 1);
            if (regel.startsWith("KLAAR ")) {
                m_poort = regel.mid(6).toInt();
                continue;
            }
            const QJsonObject gebeurtenis = QJsonDocument::fromJson(regel).object();
            if (gebeurtenis.contains(QStringLiteral("verbinding")))
                ++m_verbindingen;
            if (gebeurtenis.contains(QStringLiteral("bericht")))
                m_berichten.append(gebeurtenis.value(QStringLiteral("bericht")).toObject());
        }
    }

    QProcess m_proces;
    QByteArray m_buffer;
    int m_poort = 0;
    int m_verbindingen = 0;
    QList<QJsonObject> m_berichten;
};
