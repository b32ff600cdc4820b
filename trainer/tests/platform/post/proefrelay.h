// A real SMTP relay for the mail tests: proefrelay.py (aiosmtpd) on 127.0.0.1 and a free
// port, started and stopped by the test, reporting every connection and message as JSON.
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
    // `manier`: how the relay behaves, one of the modes listed in proefrelay.py.
    explicit ProefRelay(const QString& manier)
    {
        proces_.setProgram(QStringLiteral(TINTAVO_SYSTEEM_PYTHON));
        proces_.setArguments({QStringLiteral(TINTAVO_PROEFRELAY), manier});
        proces_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces_.start();
        if (!proces_.waitForStarted(10'000))
            return;
        // Ready once it has printed its port; Python can be slow to start on a busy machine.
        WachtTot([this] { return poort_ != 0; }, 30'000);
    }

    ~ProefRelay()
    {
        if (proces_.state() == QProcess::NotRunning)
            return;
        proces_.closeWriteChannel(); // the relay stops when its input ends
        if (!proces_.waitForFinished(10'000)) {
            proces_.kill();
            proces_.waitForFinished(10'000);
        }
    }

    ProefRelay(const ProefRelay&) = delete;
    ProefRelay& operator=(const ProefRelay&) = delete;

    bool IsKlaar() const { return poort_ != 0; }
    int Poort() const { return poort_; }

    // Reads what the relay reported so far, waiting at most `ms` for `klaar` to hold.
    bool WachtTot(const std::function<bool()>& klaar, int ms)
    {
        const QDeadlineTimer termijn(ms);
        for (;;) {
            LeesRegels();
            if (klaar())
                return true;
            if (termijn.hasExpired() || proces_.state() == QProcess::NotRunning)
                return false;
            proces_.waitForReadyRead(static_cast<int>(std::max<qint64>(1, termijn.remainingTime())));
        }
    }

    // Everything reported by now, without waiting.
    void LeesBij()
    {
        WachtTot([] { return true; }, 0);
    }

    const QList<QJsonObject>& Berichten() const { return berichten_; }
    int Verbindingen() const { return verbindingen_; }

private:
    void LeesRegels()
    {
        buffer_ += proces_.readAllStandardOutput();
        for (qsizetype eind = buffer_.indexOf('\n'); eind >= 0; eind = buffer_.indexOf('\n')) {
            const QByteArray regel = buffer_.left(eind);
            buffer_.remove(0, eind + 1);
            if (regel.startsWith("KLAAR ")) {
                poort_ = regel.mid(6).toInt();
                continue;
            }
            const QJsonObject gebeurtenis = QJsonDocument::fromJson(regel).object();
            if (gebeurtenis.contains(QStringLiteral("verbinding")))
                ++verbindingen_;
            if (gebeurtenis.contains(QStringLiteral("bericht")))
                berichten_.append(gebeurtenis.value(QStringLiteral("bericht")).toObject());
        }
    }

    QProcess proces_;
    QByteArray buffer_;
    int poort_ = 0;
    int verbindingen_ = 0;
    QList<QJsonObject> berichten_;
};
