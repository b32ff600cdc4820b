// The floor of start-up: the barest Qt Widgets program with a window of the trainer's size and
// one label, which bench/opstart.sh starts beside the trainer.  A black label
// over the probe of the black tile on a white face, so the same probes see its first frame.
#include "scherm.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication toepassing(argc, argv);
    QWidget venster;
    venster.setWindowTitle(QStringLiteral("Kaal venster"));
    venster.setFixedSize(tintavo::VensterBreedte, tintavo::VensterHoogte);
    QPalette wit = venster.palette();
    wit.setColor(QPalette::Window, Qt::white);
    venster.setPalette(wit);
    venster.setAutoFillBackground(true);

    QLabel label(QStringLiteral("Zwart"), &venster);
    label.setGeometry(502, 222, 100, 100);
    QPalette zwart = label.palette();
    zwart.setColor(QPalette::Window, Qt::black);
    zwart.setColor(QPalette::WindowText, Qt::white);
    label.setPalette(zwart);
    label.setAutoFillBackground(true);
    label.setAlignment(Qt::AlignBottom | Qt::AlignHCenter);

    venster.show();
    return QApplication::exec();
}
