// The adult's view "Wat kent <naam>?": an overlay over the whole board, inside the window (so
// a full-screen window with a grabbed keyboard keeps it), with the children, the two switches
// of the record, what the chosen child knows, the export and forgetting.
//
// What one look shows: per colour in use its tile, its Dutch name beneath it, and a bar filled
// with the part answered right, green when known (its last three questions right, a board of
// exercise 2 being one question), orange while unsure, grey and empty when not yet asked;
// under the bar the counts of the last 7 days and of all time.  Then the pairs most mixed up,
// and the days played with right and wrong.  Every colour also says all this in words, to
// assistive technology and as a tooltip.
//
// The figures are read where the record reads, on its own thread, and drawn when they come:
// the view opens at once, on any size of record, and says what the record says of itself
// (answers that wait, a lock, a full disk) while it is open.
//
// A question that removes something (a child, all its answers) is asked in a strip at the
// bottom of the view and needs "Ja" before anything goes.
//
// "Groep inlezen" reads a list of names from a file (groepslijst.h) and shows, over the figures,
// what it would do: the new names, the names already there, the lines it cannot use and why.
// Nothing is added before "Toevoegen"; then every new name at once.  A file it cannot use is
// said in one message, and nothing is added.  "Wat kent de groep?" opens the view of the whole
// group (groepspaneel.h) over this one; a child chosen there is shown here.
//
// The view lays out and draws; what a click does to the children and the record is
// Voortgangbeheer's, one call per click.
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tintavo {

class Groepspaneel;
class Voortgangbeheer;
struct Overzicht;

class Voortgangpaneel final : public QWidget {
    Q_OBJECT
public:
    // kleurenInGebruik: the kleurnummers the board shows now.  `beheer` must outlive the view.
    Voortgangpaneel(Voortgangbeheer& beheer, std::function<std::vector<int>()> kleurenInGebruik,
                    QWidget* ouder);

    // Shows the view for the child who plays at once; its figures follow when the record has
    // read them (Getoond), so the window never waits on the record.
    void Toon();
    // Reads the chosen child's answers again and redraws once they are read.
    void Vernieuw();
    // True while the figures shown are those of the last read asked for.
    bool Actueel() const { return m_actueel; }
    // Writes the chosen child's rows as CSV to `pad` once they are read, and says so
    // (Geexporteerd).
    void Exporteer(const QString& pad);
    // Reads the list of names in `pad` and shows what it would add, or why it cannot be used.
    void LeesGroepIn(const QString& pad);
    // The view of the whole group, over this one.
    void ToonGroep();
    // "Gedeelde opslag": the line to a school's shared record, over this view.
    void ToonGedeeld();
    // The group changed elsewhere (a school's shared record): the children shown again.
    void GroepGewijzigd();

Q_SIGNALS:
    void Gesloten();
    void KindGekozen(); // another child plays now
    void Getoond();     // the figures of the last read asked for are drawn
    void Geexporteerd(bool gelukt);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // What the buttons do, one call of Voortgangbeheer each.
    void LaatSpelen();
    void NieuwKind();
    void HernoemKind();
    void VerwijderKind();
    void VergeetAlles();
    void Exporteren();
    void GroepInlezen();
    void VoegGroepToe();

    QString GekozenKind() const;
    // The chosen child's picture first, then every picture no child has.
    void VulPlaatjes();
    QString Speler() const;
    void VulKinderen(const QString& kiezen);
    void Teken(const Overzicht& o);
    void KijkNaarStand();
    void Vraag(const QString& tekst, std::function<void()> ja);
    void Melding(const QString& tekst);
    void Sluit();
    void BewaarGedeeld();
    void ToonGedeeldeStand();
    void VertaalTeksten();
    void VolgRichting(); // right to left: every part at its mirror place (and back)

    Voortgangbeheer& m_beheer;
    std::function<std::vector<int>()> m_kleurenInGebruik;

    QLabel* m_titel = nullptr;
    QComboBox* m_kindKeuze = nullptr;
    QComboBox* m_plaatjeKeuze = nullptr; // the chosen child's picture
    QLabel* m_nuSpeelt = nullptr;
    QLineEdit* m_kindNaam = nullptr;
    QPushButton* m_kindWeg = nullptr;
    QCheckBox* m_bijhouden = nullptr;
    QCheckBox* m_moeilijkVaker = nullptr;
    QLabel* m_melding = nullptr;
    QWidget* m_kleuren = nullptr;
    QLabel* m_lezen = nullptr; // over the colours while they are read
    QLabel* m_verwisselingen = nullptr;
    QLabel* m_dagen = nullptr;
    QWidget* m_inlezen = nullptr; // what a list read in would add, until added or cancelled
    QLabel* m_inlezenKop = nullptr;
    QPlainTextEdit* m_inlezenLijst = nullptr;
    QPushButton* m_toevoegen = nullptr;
    std::vector<std::string> m_inTeLezen; // the new names of that list
    Groepspaneel* m_groep = nullptr;
    QWidget* m_gedeeld = nullptr; // "Gedeelde opslag", until closed
    QLineEdit* m_gedeeldeRegel = nullptr;
    QLabel* m_gedeeldeStand = nullptr;
    QString m_gedeeldeFout; // why the line typed cannot be used
    QWidget* m_bevestiging = nullptr;
    QLabel* m_vraag = nullptr;
    std::function<void()> m_ja;
    QTimer* m_standKlok = nullptr;
    QString m_stand;       // what the record said when last asked
    QString m_getoondKind; // whose figures are shown
    int m_lezing = 0;      // the last read asked for; an older one that comes in is dropped
    bool m_actueel = false;
    bool m_gespiegeld = false;
};

} // namespace tintavo
