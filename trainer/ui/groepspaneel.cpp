/*
 * Builds the panel's widgets once, then fills one table from a list of rows and a list of colours
 * read elsewhere. Toon asks for a read and returns; the answer comes back through the event loop,
 * is kept in m_groep and m_kleuren, and passes through Sorteer to Teken, which rebuilds the table.
 * Row r of the table is m_groep[r], which lets Open turn a clicked row into a child, so a new
 * order has to go through Sorteer and never through the table alone. m_lezing numbers the reads
 * and m_actueel tells whether the latest has been drawn.
 */
#include "groepspaneel.h"

#include "kindplaatje.h"

#include "passend.h"
#include "qtkleur.h"
#include "scherm.h"
#include "spiegel.h"
#include "taal.h"
#include "toepassing.h"
#include "voortgangbeheer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCollator>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>

#include <algorithm>

namespace tintavo {
namespace {

// Green and orange carry white signs, the light grey carries black ones (see Teken); a change of
// shade here has to stay readable with those.
const QColor BekendKleur(0x2E, 0x9E, 0x3A);
const QColor OnzekerKleur(0xF0, 0x8A, 0x00);
const QColor NietGevraagdKleur(0xB0, 0xB0, 0xB0);

// The table's columns: the child, its answers of the last 7 days, the colours it knows, then
// one per colour in use.
constexpr int KolomKind = 0;
constexpr int KolomWeek = 1;
constexpr int KolomBekend = 2;
// The colour m_kleuren[k] stands in column EersteKleur + k, in the headings and in the rows alike.
// A new fixed column goes before this one and moves it up.
constexpr int EersteKleur = 3;
constexpr int BreedteKind = 140;
constexpr int BreedteGetal = 56;
// The fixed columns take 140 + 56 + 56 = 252 pixels, so 27 colours of 27 pixels come to 981 of the
// table's 982, before a frame or scroll bar is counted.
constexpr int BreedteKleur = 27;
constexpr int Rijhoogte = 30;

QString Q(std::string_view s)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Makes a child widget that `ouder` owns. The object name matters: VertaalTeksten and Toon look
// widgets up by it. Letter(17) is just the starting font, which callers replace where they want
// another size.
template <typename W> W* Maak(QWidget* ouder, const char* naam, QRect plaats)
{
    auto* w = new W(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    w->setGeometry(plaats);
    w->setFont(Letter(17));
    return w;
}

QPushButton* Knop(QWidget* ouder, const char* naam, QRect plaats)
{
    return Maak<QPushButton>(ouder, naam, plaats);
}

// The colour's tile, for its column's heading.
QIcon KolomTegel(int kleurnummer)
{
    // As large as the table's icon size, so it is not scaled. With a pen of 1 pixel the rectangle
    // covers pixels 1 to 18 of 0 to 19, which leaves one transparent pixel on all sides.
    QPixmap beeld(20, 20);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QtKleur(KleurVan(kleurnummer).waarde));
    p.drawRect(QRect(1, 1, 17, 17));
    return QIcon(beeld);
}

// The child's picture beside its name in the first column.  Children have no pictures yet: the
// name alone stands there.
// "Noor kent Rood." and the like, for assistive technology and the tooltip.
QString InWoorden(const QString& kind, int kleurnummer, Kennis kennis)
{
    // Both values go into one arg() call, which fills the places in a single pass: a child's name
    // that itself contains "%2" is left as it is.
    const QString kleur = Q(KleurNaam(kleurnummer));
    switch (kennis) {
    case Kennis::Bekend:
        return Groepspaneel::tr("%1 kent %2.").arg(kind, kleur);
    case Kennis::Onzeker:
        return Groepspaneel::tr("%1 kent %2 nog niet zeker.").arg(kind, kleur);
    // Leaves the switch for the sentence after it, so the function also returns a text for a value
    // outside the three cases.
    case Kennis::NietGevraagd:
        break;
    }
    return Groepspaneel::tr("%1 is %2 nog niet gevraagd.").arg(kind, kleur);
}

// A colour without an entry in the child's overview counts as not yet asked, so a colour newly in
// use needs no entry to be drawn.
Kennis KennisVan(const Overzicht& o, int kleurnummer)
{
    for (const KleurStand& s : o.kleuren)
        if (s.kleurnummer == kleurnummer)
            return s.kennis;
    return Kennis::NietGevraagd;
}

} // namespace

Groepspaneel::Groepspaneel(Voortgangbeheer& beheer, std::function<std::vector<int>()> kleurenInGebruik,
                           QWidget* ouder)
    : QWidget(ouder), m_beheer(beheer), m_kleurenInGebruik(std::move(kleurenInGebruik))
{
    setObjectName(QStringLiteral("Groepspaneel"));
    setGeometry(0, 0, VensterBreedte, VensterHoogte);
    // The panel lies over other widgets, and a child widget does not paint its background by
    // itself; without this they would show through.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xFA, 0xFA, 0xF5));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setFont(Letter(17));

    auto* titel = Maak<Passendlabel>(this, "GroepTitel", {20, 8, 700, 46});
    titel->setFont(Letter(32, true));
    titel->ZetKleinste(16);
    auto* sluiten = Knop(this, "GroepSluiten", {872, 12, 110, 38});
    connect(sluiten, &QPushButton::clicked, this, &Groepspaneel::Sluit);

    auto* opNaam = Knop(this, "OpNaam", {20, 62, 160, 32});
    connect(opNaam, &QPushButton::clicked, this, [this] { Sorteer(Volgorde::OpNaam); });
    auto* opBekend = Knop(this, "OpBekend", {188, 62, 220, 32});
    connect(opBekend, &QPushButton::clicked, this, [this] { Sorteer(Volgorde::OpBekend); });
    m_melding = Maak<Passendlabel>(this, "GroepMelding", {420, 58, 562, 40});
    m_melding->setWordWrap(true);
    m_melding->setFont(Letter(15, true));

    m_tabel = Maak<QTableWidget>(this, "GroepTabel", {10, 104, 982, 540});
    m_tabel->setFont(Letter(15));
    m_tabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabel->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabel->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabel->verticalHeader()->hide();
    m_tabel->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tabel->verticalHeader()->setDefaultSectionSize(Rijhoogte);
    m_tabel->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tabel->horizontalHeader()->setFont(Letter(13, true));
    // Has to come before Teken sets the widths: the header does not make a section narrower than
    // its minimum, and a style's own minimum may be wider than a colour column.
    m_tabel->horizontalHeader()->setMinimumSectionSize(BreedteKleur);
    m_tabel->setIconSize(QSize(20, 20));
    connect(m_tabel->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int kolom) {
        if (kolom == KolomKind)
            Sorteer(Volgorde::OpNaam);
        else if (kolom == KolomBekend)
            Sorteer(Volgorde::OpBekend);
    });
    // Where the platform activates an item on a single click, one click raises both signals. Open
    // then runs twice, and the second call stops at its isVisible test because the first has
    // hidden the panel.
    connect(m_tabel, &QTableWidget::cellClicked, this, [this](int rij, int) { Open(rij); });
    connect(m_tabel, &QTableWidget::activated, this, [this](const QModelIndex& i) { Open(i.row()); });
    // Made after the table and with the same geometry, so it lies on top. It fills its background
    // to cover the figures of an earlier read while a new one is on its way.
    m_lezen = Maak<QLabel>(this, "GroepLezen", m_tabel->geometry());
    m_lezen->setAlignment(Qt::AlignCenter);
    m_lezen->setFont(Letter(20));
    m_lezen->setAutoFillBackground(true);
    m_lezen->hide();

    auto* legenda = Maak<QLabel>(this, "GroepLegenda", {20, 650, 800, 50});
    legenda->setFont(Letter(15));
    legenda->setWordWrap(true);
    auto* exporteren = Knop(this, "GroepExporteren", {842, 656, 140, 38});
    connect(exporteren, &QPushButton::clicked, this, &Groepspaneel::Exporteren);

    // Both calls need all the children to exist: the first finds them by name, the second mirrors
    // the places they were given above. VolgRichting here also serves a panel built while the
    // layout already runs right to left.
    VertaalTeksten();
    VolgRichting();
    hide();
}

// Sets the texts that do not depend on the figures, at construction and again on a change of
// language. The headings and cells get theirs in Teken.
void Groepspaneel::VertaalTeksten()
{
    // `naam` must be a name given in the constructor, since the result of findChild is used
    // without a test for null.
    const auto zet = [this](const char* naam, const QString& tekst, const QString& hint = {}) {
        auto* knop = findChild<QAbstractButton*>(QString::fromLatin1(naam));
        ZetPassendeTekst(knop, tekst);
        knop->setToolTip(hint);
    };
    findChild<QLabel*>(QStringLiteral("GroepTitel"))->setText(tr("Wat kent de groep?"));
    zet("GroepSluiten", tr("Terug"), tr("Terug naar het overzicht van één kind"));
    zet("OpNaam", tr("Op naam"));
    zet("OpBekend", tr("Op aantal bekend"));
    zet("GroepExporteren", tr("Exporteren"), tr("De tabel van de groep bewaren als CSV-bestand"));
    m_lezen->setText(tr("De antwoorden worden gelezen."));
    findChild<QLabel*>(QStringLiteral("GroepLegenda"))
        ->setText(tr("✓ groen: kent de kleur (de laatste 3 vragen goed).   ? oranje: nog niet zeker.   "
                     "– grijs: nog niet gevraagd.   Klik op een rij voor het overzicht van dat kind."));
}

void Groepspaneel::VolgRichting()
{
    // m_gespiegeld records how the children stand now. Mirroring is relative to their present
    // places, so a second call for the same direction must do nothing or it would turn them back.
    if (isRightToLeft() == m_gespiegeld)
        return;
    m_gespiegeld = !m_gespiegeld;
    SpiegelKinderen(this);
}

void Groepspaneel::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        VertaalTeksten();
        // While a read is on its way there is nothing to redraw: its figures are drawn on arrival,
        // in the language of that moment.
        if (m_actueel)
            Teken();
    } else if (e->type() == QEvent::LayoutDirectionChange) {
        VolgRichting();
    }
}

void Groepspaneel::Toon()
{
    m_melding->clear();
    show();
    raise();
    m_lezen->show();
    m_lezen->raise();
    m_actueel = false;
    // The number of this read travels with the request. When Toon is called twice, the first
    // answer carries 1 while m_lezing is 2, and it is dropped even if it comes in last.
    const int lezing = ++m_lezing;
    // Exactly 7 times 24 hours back from now, in UTC, so the limit moves with the clock and is not
    // a midnight.
    const std::string vanaf =
        QDateTime::currentDateTimeUtc().addDays(-7).toString(Qt::ISODateWithMs).toStdString();
    // Asked once and sent along with the read, so the columns drawn later belong to the figures
    // even if the board's colours change in between.
    std::vector<int> kleuren = m_kleurenInGebruik();
    // The callback itself does nothing with the panel but pass the pointer on. qApp is the
    // receiver because the panel may be gone by then, and the queued connection makes the drawing
    // happen after Toon has returned, in the window's thread.
    m_beheer.LeesGroep(kleuren, vanaf,
                       [zelf = QPointer(this), lezing, kleuren](std::vector<Groepsrij> groep) mutable {
                           // Read on the record's thread; drawn on the window's.
                           QMetaObject::invokeMethod(
                               qApp,
                               [zelf = std::move(zelf), lezing, kleuren = std::move(kleuren),
                                groep = std::move(groep)]() mutable {
                                   // Tested here and not in the callback above, because widgets
                                   // are destroyed on this thread: once the test has passed, the
                                   // panel cannot vanish halfway.
                                   if (!zelf || zelf->m_lezing != lezing)
                                       return;
                                   zelf->m_groep = std::move(groep);
                                   zelf->m_kleuren = std::move(kleuren);
                                   // Sorts and draws, so both lists have to be in place first. The
                                   // order is the one chosen last, also when the adult changed it
                                   // while the read was under way.
                                   zelf->Sorteer(zelf->m_volgorde);
                                   zelf->m_lezen->hide();
                                   zelf->m_actueel = true;
                                   Q_EMIT zelf->Getoond();
                               },
                               Qt::QueuedConnection);
                       });
    // Puts the keyboard inside the panel at once. A key the button does not use, such as Escape,
    // then travels up to keyPressEvent here.
    findChild<QPushButton*>(QStringLiteral("GroepSluiten"))->setFocus(Qt::OtherFocusReason);
}

// Reorders m_groep itself and redraws. During a read this works on the rows of the previous one,
// but the choice is kept in m_volgorde for the rows to come.
void Groepspaneel::Sorteer(Volgorde volgorde)
{
    m_volgorde = volgorde;
    QCollator collator;
    // Digits compare as numbers, so "Kind 2" comes before "Kind 10".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto opNaam = [&collator](const Groepsrij& a, const Groepsrij& b) {
        return collator.compare(QString::fromStdString(a.kind), QString::fromStdString(b.kind)) < 0;
    };
    if (volgorde == Volgorde::OpNaam)
        std::stable_sort(m_groep.begin(), m_groep.end(), opNaam);
    else
        std::stable_sort(m_groep.begin(), m_groep.end(), [&](const Groepsrij& a, const Groepsrij& b) {
            // Most colours first, and equal counts by name: Noor 5, Sam 7 and Bas 5 become Sam,
            // Bas, Noor.
            const int bekendA = a.overzicht.Bekend();
            const int bekendB = b.overzicht.Bekend();
            return bekendA != bekendB ? bekendA > bekendB : opNaam(a, b);
        });
    Teken();
}

void Groepspaneel::Teken()
{
    // The whole table is built anew on each call, headings included, because the number of
    // colours, the order and the language may all have changed.
    m_tabel->clear();
    m_tabel->setColumnCount(EersteKleur + static_cast<int>(m_kleuren.size()));
    m_tabel->setRowCount(static_cast<int>(m_groep.size()));
    const auto kop = [this](int kolom, const QString& tekst, const QString& uitleg, int breedte) {
        auto* cel = new QTableWidgetItem(tekst);
        cel->setToolTip(uitleg);
        m_tabel->setHorizontalHeaderItem(kolom, cel);
        m_tabel->setColumnWidth(kolom, breedte);
        return cel;
    };
    kop(KolomKind, tr("Kind"), tr("Op naam"), BreedteKind);
    kop(KolomWeek, tr("7 dagen"), tr("Antwoorden in de laatste 7 dagen"), BreedteGetal);
    kop(KolomBekend, tr("Bekend"), tr("Aantal kleuren dat het kind kent"), BreedteGetal);
    for (std::size_t k = 0; k < m_kleuren.size(); ++k) {
        const int nummer = m_kleuren[k];
        const QString naam = Q(KleurNaam(nummer));
        const QString vertaald = VertaaldeKleurnaam(KleurVan(nummer).naam.data());
        // The heading shows a tile without text, so the name is given in the tooltip and the
        // accessible text. A translated name, if there is one, follows in brackets.
        auto* cel =
            kop(EersteKleur + static_cast<int>(k), {},
                vertaald.isEmpty() ? naam : QStringLiteral("%1 (%2)").arg(naam, vertaald), BreedteKleur);
        cel->setIcon(KolomTegel(nummer));
        cel->setData(Qt::AccessibleTextRole, naam);
    }
    m_tabel->horizontalHeader()->setSortIndicatorShown(true);
    // The arrow merely shows what Sorteer did. The table's own sorting stays off, for it would
    // move rows without moving m_groep, and Open would then open another child.
    m_tabel->horizontalHeader()->setSortIndicator(m_volgorde == Volgorde::OpNaam ? KolomKind : KolomBekend,
                                                  m_volgorde == Volgorde::OpNaam ? Qt::AscendingOrder
                                                                                 : Qt::DescendingOrder);

    for (std::size_t r = 0; r < m_groep.size(); ++r) {
        const int rij = static_cast<int>(r);
        const Groepsrij& g = m_groep[r];
        const QString kind = QString::fromStdString(g.kind);
        // The name is drawn whole by a label of its own over the cell, smaller where it is long;
        // the cell beneath holds it for assistive technology and for the click.
        // The child's own picture before the name, as on "Wie speelt er?".
        auto* naamCel = new QTableWidgetItem(
            QIcon(Kindplaatjebeeld(m_beheer.Plaatje(kind.toStdString()), 40, devicePixelRatioF())), kind);
        // Hides the cell's own text, which would otherwise be drawn underneath the label's.
        naamCel->setForeground(Qt::transparent);
        naamCel->setData(Qt::AccessibleTextRole, kind);
        m_tabel->setItem(rij, KolomKind, naamCel);
        // Made without a parent: setCellWidget hands it to the table, which deletes it.
        auto* naam = new Passendlabel;
        naam->setObjectName(QStringLiteral("GroepKind%1").arg(rij));
        naam->setFont(Letter(15, true));
        naam->setText(kind);
        // The label covers the cell, so without this it would take the mouse clicks and
        // cellClicked would not come for the name column.
        naam->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Clear of the picture, which stands at the start of the cell on either side.
        naam->setContentsMargins(28, 0, 28, 0);
        m_tabel->setCellWidget(rij, KolomKind, naam);

        auto* week = new QTableWidgetItem(QString::number(g.overzicht.antwoorden7));
        week->setTextAlignment(Qt::AlignCenter);
        // tr fills in %n before arg puts in the name, so a name containing "%n" is not touched.
        week->setData(Qt::AccessibleTextRole,
                      tr("%1: %n antwoorden in de laatste 7 dagen.", "", g.overzicht.antwoorden7).arg(kind));
        m_tabel->setItem(rij, KolomWeek, week);
        const int bekend = g.overzicht.Bekend();
        auto* telling = new QTableWidgetItem(QString::number(bekend));
        telling->setTextAlignment(Qt::AlignCenter);
        telling->setData(Qt::AccessibleTextRole, tr("%1 kent %n kleuren.", "", bekend).arg(kind));
        m_tabel->setItem(rij, KolomBekend, telling);

        for (std::size_t k = 0; k < m_kleuren.size(); ++k) {
            const Kennis kennis = KennisVan(g.overzicht, m_kleuren[k]);
            // The sign repeats what the background says, for those who cannot tell the colours
            // apart.
            auto* cel = new QTableWidgetItem(kennis == Kennis::Bekend    ? QStringLiteral("✓")
                                             : kennis == Kennis::Onzeker ? QStringLiteral("?")
                                                                         : QStringLiteral("–"));
            cel->setTextAlignment(Qt::AlignCenter);
            cel->setBackground(kennis == Kennis::Bekend    ? BekendKleur
                               : kennis == Kennis::Onzeker ? OnzekerKleur
                                                           : NietGevraagdKleur);
            cel->setForeground(kennis == Kennis::NietGevraagd ? Qt::black : Qt::white);
            const QString woorden = InWoorden(kind, m_kleuren[k], kennis);
            cel->setData(Qt::AccessibleTextRole, woorden);
            cel->setToolTip(woorden);
            m_tabel->setItem(rij, EersteKleur + static_cast<int>(k), cel);
        }
    }
}

void Groepspaneel::Open(int rij)
{
    // Besides stopping the second of two signals for one click, this keeps a row number outside
    // m_groep from being used as an index.
    if (!isVisible() || rij < 0 || rij >= static_cast<int>(m_groep.size()))
        return;
    // A copy, taken before the signal: a receiver may call Toon or Sorteer, which can change
    // m_groep.
    const QString kind = QString::fromStdString(m_groep[static_cast<std::size_t>(rij)].kind);
    hide();
    Q_EMIT KindGeopend(kind);
}

void Groepspaneel::Exporteren()
{
    const QString pad =
        QFileDialog::getSaveFileName(this, tr("De groep exporteren"), QStringLiteral("groep.csv"),
                                     tr("CSV-bestand (*.csv)"), nullptr, QFileDialog::DontUseNativeDialog);
    // An empty path means the dialog was cancelled; nothing is written and no message appears.
    if (!pad.isEmpty())
        Exporteer(pad);
}

// Writes the rows in their present order, from the lists and not from the table's cells. It takes
// the path as given, so it can be called without the dialog.
void Groepspaneel::Exporteer(const QString& pad)
{
    const std::string csv = GroepCsv(m_groep, m_kleuren);
    // Written whole or not at all: a half-written export never replaces an earlier one.
    QSaveFile bestand(pad);
    // The steps run in this order and stop at the first that fails. Without commit() the QSaveFile
    // discards what was written. The file is opened without the Text flag, so the bytes of
    // GroepCsv and their count stay unchanged.
    const bool gelukt = bestand.open(QIODevice::WriteOnly)
                        && bestand.write(QByteArray::fromStdString(csv)) == static_cast<qint64>(csv.size())
                        && bestand.commit();
    m_melding->setText(gelukt ? tr("De tabel van de groep staat in \"%1\".").arg(pad)
                              : tr("Het bestand \"%1\" kon niet worden geschreven.").arg(pad));
    Q_EMIT Geexporteerd(gelukt);
}

// Does not cancel a read under way: its answer is still drawn in the hidden panel and Getoond
// still follows.
void Groepspaneel::Sluit()
{
    hide();
    Q_EMIT Gesloten();
}

void Groepspaneel::keyPressEvent(QKeyEvent* e)
{
    // Escape goes back to the child's view, not through it to the board.
    if (e->key() == Qt::Key_Escape)
        Sluit();
    // Other keys end here too; ignored, they would go on to the parent widget.
    e->accept();
}

} // namespace tintavo
