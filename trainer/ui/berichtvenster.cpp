/*
 * Shows a text in a modal box after running the optional hook, and returns once the box is closed.
 */
#include "berichtvenster.h"

#include <QApplication>
#include <QMessageBox>

namespace tintavo {

void Berichtvenster::Toon(const std::string& tekst)
{
    if (m_voorTonen)
        m_voorTonen();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("tintavo"), QString::fromStdString(tekst),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace tintavo
