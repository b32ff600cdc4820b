/*
 * Builds one row of controls per sound file and derives what they show from the files on disk and
 * two row numbers: m_opnameRij, the row being recorded, and m_vraagRij, the row the question is
 * about, each -1 when there is none. The handlers for recording and deleting change these or a
 * file and then call WerkBij, which works out marks, buttons and question afresh. A recording runs
 * from OpnemenClick through the Opnemer to OpnameKlaar, where BewaarOpname judges and keeps it and
 * the outcome goes to the message line. Playback goes straight to the Geluid the caller passed in.
 */
#include "stemvenster.h"

#include "bewaar.h"
#include "catalogus.h"
#include "geluidproxy.h"
#include "taal.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tintavo {
namespace {

// A Kleur has red in its lowest byte, then green, then blue: 0x0080FF becomes red 255, green 128,
// blue 0. Bits above the third byte are ignored.
QColor QtKleur(Kleur k)
{
    return QColor(int(k & 0xFFu), int((k >> 8) & 0xFFu), int((k >> 16) & 0xFFu));
}

// Picks the one message that matters most: nothing heard, then a failure to keep the file, then
// too loud, then plain success. A recording that is too loud and also could not be written is
// therefore reported as not written.
QString Meldingtekst(const Opslag& opslag, const QString& naam, const QString& map)
{
    if (opslag.oordeel == Oordeel::NietsGehoord)
        return StemVenster::tr("Niets gehoord. Probeer opnieuw.");
    // A missing outcome counts as a write error, so success is never reported without an explicit
    // Bewaard.
    switch (opslag.bewaard.value_or(Bewaaruitkomst::Schrijffout)) {
    case Bewaaruitkomst::Bewaard:
        break;
    case Bewaaruitkomst::MapOnbruikbaar:
        return StemVenster::tr("Kan niet schrijven in de map %1.").arg(QDir::toNativeSeparators(map));
    case Bewaaruitkomst::SchijfVol:
        return StemVenster::tr("De schijf is vol: de opname is niet bewaard in de map %1.")
            .arg(QDir::toNativeSeparators(map));
    case Bewaaruitkomst::Schrijffout:
        return StemVenster::tr("Kan de opname niet bewaren in de map %1.").arg(QDir::toNativeSeparators(map));
    }
    // Reached only when the file was kept, so this is advice about a recording that is now in use.
    if (opslag.oordeel == Oordeel::TeLuid)
        return StemVenster::tr("Te luid opgenomen; iets verder van de microfoon.");
    return StemVenster::tr("%1 is opgenomen.").arg(naam);
}

} // namespace

QStringList StemVenster::Zoekmappen(const QString& map)
{
    // Removing `map` before putting it in front leaves it in the list once, and first: ".", "A",
    // map, "B" becomes map, "A", "B". The comparison is by text, so another spelling of the same
    // folder stays in, further back.
    QStringList mappen = GeluidProxy::StandaardZoekmappen();
    mappen.removeAll(QStringLiteral("."));
    mappen.removeAll(map);
    mappen.prepend(map);
    return mappen;
}

QString StemVenster::EigenStem()
{
    // Translated at each call, so WerkBij shows the mark in the language in effect at that moment.
    return tr("eigen stem");
}

QString StemVenster::IngebouwdeStem()
{
    return tr("ingebouwde stem");
}

// The window keeps a reference to `geluid`, which must outlive it. All rows are added before any
// control is made: after that m_rijen no longer grows, so references to its elements stay valid
// and a row number keeps its meaning.
StemVenster::StemVenster(Geluid& geluid, QString map, QWidget* parent)
    : QWidget(parent), m_geluid(geluid), m_map(std::move(map)), m_opnemer(this)
{

    for (const KleurInfo& k : Catalogus())
        m_rijen.push_back({QString::fromUtf8(k.naam.data(), qsizetype(k.naam.size())),
                           QString::fromUtf8(k.wav.data(), qsizetype(k.wav.size()))});
    // These two must come after the colours: the code below takes r < AantalKleuren to mean a
    // colour row and uses KleurVan(r + 1) for it.
    m_rijen.push_back({QStringLiteral("Goed"), QStringLiteral("Goed.wav")});
    m_rijen.push_back({QStringLiteral("Fout"), QStringLiteral("Fout.wav")});

    auto* uitleg = new QLabel(this);
    uitleg->setObjectName(QStringLiteral("uitleg"));
    uitleg->setWordWrap(true);

    // Made without a parent because the scroll area takes ownership in setWidget.
    auto* rijen = new QWidget;
    auto* rooster = new QGridLayout(rijen);
    for (int r = 0; r < int(m_rijen.size()); ++r) {
        Rij& rij = m_rijen[std::size_t(r)];
        auto* naam = new QLabel(rij.naam, rijen);
        QFont letter = naam->font();
        letter.setBold(true);
        letter.setPixelSize(18);
        naam->setFont(letter);
        naam->setMargin(4);
        if (r < AantalKleuren) {
            // The name in its own colour, on its star colour, the contrast the board uses too.
            const KleurInfo& k = KleurVan(r + 1);
            naam->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                                    .arg(QtKleur(k.waarde).name(), QtKleur(k.sterKleur).name()));
        }
        rij.merk = new QLabel(rijen);
        rij.opnemen = new QPushButton(rijen);
        rij.afspelen = new QPushButton(rijen);
        rij.standaard = new QPushButton(rijen);
        rij.label = naam;
        rij.niveau = new QProgressBar(rijen);
        rij.niveau->setRange(0, 100);
        rij.niveau->setTextVisible(false);
        rij.niveau->setValue(0);
        rij.niveau->setFixedWidth(90);
        naam->setObjectName("naam:" + rij.wav);
        rij.opnemen->setObjectName("opnemen:" + rij.wav);
        rij.afspelen->setObjectName("afspelen:" + rij.wav);
        rij.standaard->setObjectName("standaard:" + rij.wav);
        rij.merk->setObjectName("merk:" + rij.wav);
        rij.niveau->setObjectName("niveau:" + rij.wav);
        int kolom = 0;
        rooster->addWidget(naam, r, kolom++);
        rooster->addWidget(rij.merk, r, kolom++);
        rooster->addWidget(rij.opnemen, r, kolom++);
        rooster->addWidget(rij.niveau, r, kolom++);
        rooster->addWidget(rij.afspelen, r, kolom++);
        rooster->addWidget(rij.standaard, r, kolom++);
        // The row number is captured by value; `r` itself is gone by the time a button is clicked.
        connect(rij.opnemen, &QPushButton::clicked, this, [this, r] { OpnemenClick(r); });
        connect(rij.afspelen, &QPushButton::clicked, this, [this, r] { AfspelenClick(r); });
        connect(rij.standaard, &QPushButton::clicked, this, [this, r] { StandaardClick(r); });
    }
    auto* schuif = new QScrollArea(this);
    schuif->setWidget(rijen);
    schuif->setWidgetResizable(true);
    schuif->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_melding = new QLabel(this);
    m_melding->setObjectName(QStringLiteral("melding"));
    m_melding->setWordWrap(true);
    m_meldingOK = new QPushButton(this);
    m_meldingOK->setObjectName(QStringLiteral("meldingOK"));
    connect(m_meldingOK, &QPushButton::clicked, this, [this] { ToonMelding({}); });
    auto* meldingRegel = new QHBoxLayout;
    meldingRegel->addWidget(m_melding, 1);
    meldingRegel->addWidget(m_meldingOK);

    m_vraag = new QLabel(this);
    m_vraag->setObjectName(QStringLiteral("vraag"));
    m_vraag->setWordWrap(true);
    m_ja = new QPushButton(this);
    m_ja->setObjectName(QStringLiteral("ja"));
    m_nee = new QPushButton(this);
    m_nee->setObjectName(QStringLiteral("nee"));
    connect(m_ja, &QPushButton::clicked, this, &StemVenster::JaClick);
    connect(m_nee, &QPushButton::clicked, this, &StemVenster::NeeClick);
    auto* vraagRegel = new QHBoxLayout;
    vraagRegel->addWidget(m_vraag, 1);
    vraagRegel->addWidget(m_ja);
    vraagRegel->addWidget(m_nee);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(uitleg);
    hoofd->addWidget(schuif, 1);
    hoofd->addLayout(vraagRegel);
    hoofd->addLayout(meldingRegel);

    // Rounds the peak to a whole percentage: 0.736 gives 74.1 and so 74. A level that comes in
    // while no row is recording has no bar to go to and is dropped.
    connect(&m_opnemer, &Opnemer::Niveau, this, [this](double piek) {
        if (m_opnameRij >= 0)
            m_rijen[std::size_t(m_opnameRij)].niveau->setValue(int(piek * 100.0 + 0.5));
    });
    connect(&m_opnemer, &Opnemer::Klaar, this, &StemVenster::OpnameKlaar);
    // The row is released before WerkBij runs; otherwise the buttons would stay as they are during
    // a recording.
    connect(&m_opnemer, &Opnemer::GeenMicrofoon, this, [this] {
        m_opnameRij = -1;
        ToonMelding(tr("Geen microfoon gevonden."));
        WerkBij();
    });
    // Half a word replaces no recording: the one there stays.
    connect(&m_opnemer, &Opnemer::Weggevallen, this, [this] {
        if (m_opnameRij >= 0)
            m_rijen[std::size_t(m_opnameRij)].niveau->setValue(0);
        m_opnameRij = -1;
        ToonMelding(tr("De microfoon is weggevallen. Probeer opnieuw."));
        WerkBij();
    });

    ToonMelding({});
    // Must come before the width is measured: until here the buttons and marks have no text, and
    // the rows would be measured too narrow.
    VertaalTeksten();
    // Wide enough for whole rows, with the marks filled in; as high as the screen allows.
    schuif->setMinimumWidth(rijen->sizeHint().width() + schuif->verticalScrollBar()->sizeHint().width()
                            + 2 * schuif->frameWidth());
    resize(sizeHint().width(), 680);
}

QString StemVenster::Melding() const
{
    return m_melding->text();
}

QStringList StemVenster::Bestanden() const
{
    QStringList uit;
    for (const Rij& rij : m_rijen)
        uit << rij.wav;
    return uit;
}

// Where the parent's recording for this row belongs, whether it exists or not. `rij` must be a
// valid row number; it is not checked here.
QString StemVenster::Pad(int rij) const
{
    return m_map + u'/' + m_rijen[std::size_t(rij)].wav;
}

void StemVenster::OpnemenClick(int rij)
{
    // Stop() emits Klaar directly, so OpnameKlaar has already released the row and refreshed the
    // window when it returns.
    if (m_opnameRij == rij) {
        m_opnemer.Stop(); // reports through OpnameKlaar
        return;
    }
    if (m_opnameRij >= 0)
        return;
    // Starting a recording withdraws an open question, so it does not come back once the recording
    // is over.
    m_vraagRij = -1;
    ToonMelding({});
    m_opnameRij = rij;
    // When Begin fails nothing was started and no signal will follow, so the row has to be
    // released here.
    if (!m_opnemer.Begin()) {
        m_opnameRij = -1;
        ToonMelding(tr("Geen microfoon gevonden."));
    }
    WerkBij();
}

void StemVenster::OpnameKlaar(const QList<float>& samples, int rate)
{
    // The row is copied and released first, so that WerkBij at the end sees no recording running
    // and enables the buttons again.
    const int rij = m_opnameRij;
    m_opnameRij = -1;
    if (rij < 0)
        return;
    m_rijen[std::size_t(rij)].niveau->setValue(0);
    // encodeName turns the path into the bytes the file system uses, which matters for a home
    // folder with accented letters.
    const Opslag opslag = BewaarOpname(samples, rate, QFile::encodeName(Pad(rij)).toStdString());
    ToonMelding(Meldingtekst(opslag, m_rijen[std::size_t(rij)].naam, m_map));
    WerkBij();
}

void StemVenster::AfspelenClick(int rij)
{
    // Passes only the name, such as "Rood.wav", and not Pad(rij): the Geluid chooses the folder,
    // so a row without an own recording can still sound.
    m_geluid.Speel(m_rijen[std::size_t(rij)].wav.toStdString());
}

void StemVenster::StandaardClick(int rij)
{
    // The file may have disappeared since the button was enabled; then there is nothing to ask
    // about.
    if (!QFileInfo(Pad(rij)).isFile())
        return;
    m_vraagRij = rij;
    WerkBij();
}

void StemVenster::JaClick()
{
    const int rij = m_vraagRij;
    m_vraagRij = -1;
    // Only a file that is there and cannot be removed is an error. One that vanished while the
    // question was open gives the same message as a successful delete, since the built-in voice is
    // back either way. Without an open question nothing is deleted or reported.
    if (rij >= 0 && QFileInfo(Pad(rij)).isFile() && !QFile::remove(Pad(rij)))
        ToonMelding(tr("Kan %1 niet wissen.").arg(QDir::toNativeSeparators(Pad(rij))));
    else if (rij >= 0)
        ToonMelding(tr("%1: weer de ingebouwde stem.").arg(m_rijen[std::size_t(rij)].naam));
    WerkBij();
}

void StemVenster::NeeClick()
{
    m_vraagRij = -1;
    WerkBij();
}

void StemVenster::changeEvent(QEvent* gebeurtenis)
{
    // This event comes when the window loses activation as well as when it gains it; only on
    // gaining it is the disk read again.
    if (gebeurtenis->type() == QEvent::ActivationChange && isActiveWindow())
        WerkBij();
    // Qt sends this when a translator is installed or removed, so the texts change without
    // building the window again.
    if (gebeurtenis->type() == QEvent::LanguageChange)
        VertaalTeksten();
    QWidget::changeEvent(gebeurtenis);
}

void StemVenster::VertaalTeksten()
{
    setWindowTitle(tr("Tintavo: eigen stem"));
    // No member holds this label, so it is looked up by name; the constructor must have made it
    // before the first call.
    findChild<QLabel*>(QStringLiteral("uitleg"))
        ->setText(tr("Spreek de namen zelf in: een kind leert het best van een stem die het kent. "
                     "Druk op Opnemen, zeg de naam, en wacht even: de opname stopt vanzelf."));
    for (int r = 0; r < int(m_rijen.size()); ++r) {
        Rij& rij = m_rijen[std::size_t(r)];
        rij.afspelen->setText(tr("Afspelen"));
        rij.standaard->setText(tr("Standaard"));
        rij.standaard->setToolTip(tr("Wist de eigen opname: dan klinkt weer de ingebouwde stem"));
        // What is said stays Dutch; the adult reads what it means in their own language.
        if (r < AantalKleuren)
            rij.label->setToolTip(VertaaldeKleurnaam(KleurVan(r + 1).naam.data()));
    }
    m_meldingOK->setText(tr("OK"));
    m_ja->setText(tr("Ja"));
    m_nee->setText(tr("Nee"));
    // Sets the texts that depend on state: the marks, "Opnemen" or "Stop", and an open question. A
    // message already on show stays in the language it was written in.
    WerkBij();
}

// An empty text hides the line together with its "OK" button; any other text replaces the message
// that was there.
void StemVenster::ToonMelding(const QString& tekst)
{
    m_melding->setText(tekst);
    m_melding->setVisible(!tekst.isEmpty());
    m_meldingOK->setVisible(!tekst.isEmpty());
}

void StemVenster::WerkBij()
{
    const bool neemtOp = m_opnameRij >= 0;
    for (int r = 0; r < int(m_rijen.size()); ++r) {
        Rij& rij = m_rijen[std::size_t(r)];
        // Asked of the disk for every row at every call, with nothing remembered, so changes made
        // outside this window are picked up too.
        const bool eigen = QFileInfo(Pad(r)).isFile();
        rij.merk->setText(eigen ? EigenStem() : IngebouwdeStem());
        rij.opnemen->setText(r == m_opnameRij ? tr("Stop") : tr("Opnemen"));
        // With row 3 recording, only its own button stays enabled, now as "Stop"; the other rows
        // cannot start a second recording on the same Opnemer.
        rij.opnemen->setEnabled(!neemtOp || r == m_opnameRij);
        // Nothing plays while a recording runs: the microphone would take it in.
        rij.afspelen->setEnabled(!neemtOp);
        rij.standaard->setEnabled(!neemtOp && eigen);
    }
    // The row number is used as an index only when this is true, so -1 never reaches m_rijen.
    // Otherwise the old question text stays in the label, hidden.
    const bool vraagt = m_vraagRij >= 0 && !neemtOp;
    if (vraagt)
        m_vraag->setText(tr("De eigen opname van %1 wissen? Dan klinkt weer de ingebouwde stem.")
                             .arg(m_rijen[std::size_t(m_vraagRij)].naam));
    m_vraag->setVisible(vraagt);
    m_ja->setVisible(vraagt);
    m_nee->setVisible(vraagt);
}

} // namespace tintavo
