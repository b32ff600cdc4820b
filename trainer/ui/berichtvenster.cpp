#include "berichtvenster.h"

#include "form1.h"

#include <QMessageBox>

namespace tintavo {

void Berichtvenster::Toon(const std::string& tekst)
{
    if (m_venster)
        m_venster->WerkBij();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("tintavo"), QString::fromStdString(tekst),
                    QMessageBox::Ok, m_venster);
    box.exec();
}

} // namespace tintavo
