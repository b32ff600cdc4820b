/*
 * Shows a window whose first appearance queues FormActivate, which tries the trainer and closes
 * the window. The search was done beforehand; its result comes in through the constructor. Starter
 * and message are replaceable functions.
 */
#include "unit2.h"

#include <QMessageBox>
#include <QShowEvent>

#include <cstdio>
#include <utility>

namespace kleuren {

void ToonWaarschuwing(const QString& tekst)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tintavo"), tekst, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("NietGevonden"));
    box.exec();
}

TForm1::TForm1(Zoektocht zoektocht, tintavo::Starter starter, Melder melder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_zoektocht(std::move(zoektocht)), m_starter(std::move(starter)),
      m_melder(std::move(melder))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setGeometry(192, 124, 1142, 656);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_geactiveerd) {
        m_geactiveerd = true;
        // Queued because show() runs before app.exec(): a direct close() would come before there
        // is an event loop to end.
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
    }
}

void TForm1::FormActivate()
{
    // The empty test comes first, so m_starter never gets an empty path.
    if (m_zoektocht.programma.isEmpty() || !m_starter(m_zoektocht.programma)) {
        // One line for whoever looks at a terminal, and the message for whoever clicked.
        std::fprintf(stderr, "kleuren: tintavo kon niet gestart worden\n");
        hide();
        m_melder(NietGevondenTekst(m_zoektocht.gezocht));
    }
    close();
}

} // namespace kleuren
