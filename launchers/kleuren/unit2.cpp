#include "unit2.h"

#include <QShowEvent>

#include <cstdio>
#include <utility>

namespace kleuren {

TForm1::TForm1(QString programma, tintavo::Starter starter, QWidget* parent)
    : QWidget(parent, Qt::Window), Programma(std::move(programma)), Starter(std::move(starter))
{
    setWindowTitle(QStringLiteral("Form1"));
    setGeometry(192, 124, 1142, 656);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!Geactiveerd) {
        Geactiveerd = true;
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
    }
}

void TForm1::FormActivate()
{
    // A trainer that cannot be started gets no window of kleuren's own: one
    // line for whoever looks at the terminal, and kleuren ends as always.
    if (!Starter(Programma))
        std::fprintf(stderr, "kleuren: %s kon niet gestart worden\n", qPrintable(Programma));
    close();
}

} // namespace kleuren
