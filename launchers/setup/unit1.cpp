#include "unit1.h"

#include "kopieerlauncher.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace setup {

namespace {

// setup is drawn in "MS Sans Serif" at the pixel heights of its design; where that face is
// missing, a sans-serif face that is here stands in at the same heights.
QFont Lettertype(int pixels, bool vet = false)
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(vet);
    return font;
}

QPushButton* Knop(const char* naam, const QString& tekst, const QColor& kleur, int links, QWidget* ouder)
{
    auto* knop = new QPushButton(tekst, ouder);
    knop->setObjectName(QString::fromLatin1(naam));
    knop->setGeometry(links, 72, 75, 25);
    knop->setFont(Lettertype(11, true));
    QPalette palet = knop->palette();
    palet.setColor(QPalette::ButtonText, kleur);
    knop->setPalette(palet);
    return knop;
}

} // namespace

TForm1::TForm1(QString bron, QString doel, tintavo::Starter starter, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_bron(std::move(bron)), m_doel(std::move(doel)), m_starter(std::move(starter))
{
    setObjectName(QStringLiteral("Form1"));
    // No caption text and no caption buttons: only "Ja" and "Neen" end setup.
    setWindowTitle(QString());
    setFixedSize(196, 114);
    move(709, 248);
    setFont(Lettertype(11));

    // The panel's own caption stays visible in the gap between question and buttons.
    m_panel1 = new QLabel(QStringLiteral("Panel1"), this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setGeometry(2, 0, 193, 113);
    m_panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel1->setAlignment(Qt::AlignCenter);

    m_memo1 = new QPlainTextEdit(QCoreApplication::translate("setup", "Tintavo nu starten?"), m_panel1);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setGeometry(16, 16, 161, 33);
    m_memo1->setFont(Lettertype(13));
    m_memo1->setReadOnly(true);
    m_memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_bitBtn1 =
        Knop("BitBtn1", QCoreApplication::translate("setup", "Ja"), QColor(0x00, 0x80, 0x00), 16, m_panel1);
    m_bitBtn2 = Knop("BitBtn2", QCoreApplication::translate("setup", "Neen"), QColor(0xFF, 0x00, 0x00), 104,
                     m_panel1);

    connect(m_bitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(m_bitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once per run, after the window is on screen: a message box raised from
    // here then has a window to sit on.
    if (!m_geactiveerd) {
        m_geactiveerd = true;
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
    }
}

void TForm1::FormActivate()
{
    m_memo1->hide();
    switch (KopieerLauncher(m_bron, m_doel)) {
    case KopieUitkomst::Gekopieerd:
        m_memo1->show();
        break;
    case KopieUitkomst::DoelBestaatAl:
        // A launcher is on the desktop already: it stays as it is, and the
        // window shows only the buttons.
        break;
    case KopieUitkomst::BronOntbreekt:
        QMessageBox::information(
            this, QCoreApplication::applicationName(),
            QCoreApplication::translate("setup", "De file %1 is niet gevonden").arg(m_bron));
        break;
    case KopieUitkomst::KopierenMislukt:
        // No question then: there would be nothing on the desktop to start.
        QMessageBox::warning(
            this, QCoreApplication::applicationName(),
            QCoreApplication::translate("setup", "Tintavo kon niet op het bureaublad gezet worden."));
        break;
    }
}

void TForm1::BitBtn1Click()
{
    close();
    m_starter(m_doel);
}

void TForm1::BitBtn2Click()
{
    close();
}

} // namespace setup
