#include "unit2.h"

#include <QShowEvent>

#include <cstdio>
#include <utility>

namespace kleuren {

TForm1::TForm1(QString programma, tintavo::Starter starter, QWidget* parent)
    : QWidget(parent, Qt::Window), m_programma(std::move(programma)), m_starter(std::move(starter))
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
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
    }
}

void TForm1::FormActivate()
{
    // A trainer that cannot be started gets no window of kleuren's own: one
    // line for whoever looks at the terminal, and kleuren ends as always.
    if (!m_starter(m_programma))
        std::fprintf(stderr, "kleuren: %s kon niet gestart worden\n", qPrintable(m_programma));
    close();
}

} // namespace kleuren
