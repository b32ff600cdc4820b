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

// "MS Sans Serif" is a Windows font; the same height in a sans that is here.
QFont Lettertype(int pixels, bool vet = false)
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(vet);
    return font;
}

QPushButton* Knop(const QString& tekst, const QColor& kleur, int links, QWidget* ouder)
{
    auto* knop = new QPushButton(tekst, ouder);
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
      Bron(std::move(bron)), Doel(std::move(doel)), Starter(std::move(starter))
{
    // No caption text and no caption buttons: only "Ja" and "Neen" end setup.
    setWindowTitle(QString());
    setFixedSize(196, 114);
    move(709, 248);
    setFont(Lettertype(11));

    // The panel's own caption stays visible in the gap between question and buttons.
    Panel1 = new QLabel(QStringLiteral("Panel1"), this);
    Panel1->setGeometry(2, 0, 193, 113);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAlignment(Qt::AlignCenter);

    Memo1 = new QPlainTextEdit(QStringLiteral("Tintavo nu starten?"), Panel1);
    Memo1->setGeometry(16, 16, 161, 33);
    Memo1->setFont(Lettertype(13));
    Memo1->setReadOnly(true);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    BitBtn1 = Knop(QStringLiteral("Ja"), QColor(0x00, 0x80, 0x00), 16, Panel1);
    BitBtn2 = Knop(QStringLiteral("Neen"), QColor(0xFF, 0x00, 0x00), 104, Panel1);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once per run, after the window is on screen: a message box raised from
    // here then has a window to sit on.
    if (!Geactiveerd) {
        Geactiveerd = true;
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
    }
}

void TForm1::FormActivate()
{
    Memo1->hide();
    switch (KopieerLauncher(Bron, Doel)) {
    case KopieUitkomst::Gekopieerd:
        Memo1->show();
        break;
    case KopieUitkomst::DoelBestaatAl:
        // A launcher is on the desktop already: it stays as it is, and the
        // window shows only the buttons.
        break;
    case KopieUitkomst::BronOntbreekt:
        QMessageBox::information(this, QCoreApplication::applicationName(),
                                 QStringLiteral("De file ") + Bron + QStringLiteral(" is niet gevonden"));
        break;
    case KopieUitkomst::KopierenMislukt:
        // No question then: there would be nothing on the desktop to start.
        QMessageBox::warning(this, QCoreApplication::applicationName(),
                             QStringLiteral("Tintavo kon niet op het bureaublad gezet worden."));
        break;
    }
}

void TForm1::BitBtn1Click()
{
    close();
    Starter(Doel);
}

void TForm1::BitBtn2Click()
{
    close();
}

} // namespace setup
