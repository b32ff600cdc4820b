/*
 * Runs a blocking send on a worker thread while a nested event loop keeps the calling GUI thread
 * handling events. An application-wide event filter lives for the whole call and swallows input,
 * also during the final emptying of the queue. The worker hands back its result or its exception
 * through locals of the waiting call, which reads them only after the join.
 */
#include "wachtendepost.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

#include <atomic>
#include <exception>
#include <thread>

namespace tintavo {

namespace {

// While it lives: the wait cursor, and all user input dropped.  Painting, timers and all other
// events go on.
class InvoerStop final : public QObject {
public:
    InvoerStop()
    {
        QCoreApplication::instance()->installEventFilter(this);
        // A QCoreApplication without a GUI has no cursor to override; m_cursor remembers this, so
        // that the destructor pops only an override pushed here.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_cursor = true;
        }
    }

    ~InvoerStop() override
    {
        if (m_cursor)
            QGuiApplication::restoreOverrideCursor();
        QCoreApplication::instance()->removeEventFilter(this);
    }

    InvoerStop(const InvoerStop&) = delete;
    InvoerStop& operator=(const InvoerStop&) = delete;

protected:
    bool eventFilter(QObject* ontvanger, QEvent* gebeurtenis) override
    {
        switch (gebeurtenis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::NativeGesture:
            // True ends the delivery here: the receiver never sees the event.
            return true;
        default:
            return QObject::eventFilter(ontvanger, gebeurtenis);
        }
    }

private:
    bool m_cursor = false;
};

} // namespace

bool WachtendePost::Verzend(const Bericht& bericht)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread())
        return m_post.Verzend(bericht);

    const InvoerStop invoerStop;
    QEventLoop lus;
    std::atomic<bool> klaar{false};
    bool gelukt = false;
    std::exception_ptr fout;
    std::thread werker([&] {
        // An exception that leaves a thread's function ends the program, so it is carried over to
        // the caller's thread.
        try {
            gelukt = m_post.Verzend(bericht);
        } catch (...) {
            fout = std::current_exception();
        }
        klaar = true;
        QMetaObject::invokeMethod(&lus, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // If the worker finishes just after this test, its queued quit is still waiting and ends exec
    // once it runs.
    if (!klaar)
        lus.exec();
    // The loop also ends when the application quits; the send is bounded, so wait for it.
    werker.join();
    // Input that reached the queue during the last moments of the send is dropped too.
    QCoreApplication::processEvents();
    // Rethrown only after the join, since destroying a joinable std::thread calls std::terminate;
    // unwinding then lifts the input stop.
    if (fout)
        std::rethrow_exception(fout);
    return gelukt;
}

} // namespace tintavo
