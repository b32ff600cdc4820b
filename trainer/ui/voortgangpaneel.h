// The adult's view "Wat kent <naam>?": an overlay over the whole board, inside the window (so
// a full-screen window with a grabbed keyboard keeps it), with the children, the two switches
// of the record, what the chosen child knows, the export and forgetting.
//
// What one look shows: per colour in use its tile, and beneath it a bar filled with the part
// answered right, green when known (its last three asks right), orange while unsure, grey and
// empty when not yet asked; under the bar the counts of the last 7 days and of all time.  Then
// the pairs most mixed up, and the days played with right and wrong.  Every colour also says
// all this in words, to assistive technology and as a tooltip.
//
// A question that removes something (a child, all its answers) is asked in a strip at the
// bottom of the view and needs "Ja" before anything goes.
//
// The view lays out and draws; what a click does to the children and the record is
// Voortgangbeheer's, one call per click.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tintavo {

class Voortgangbeheer;

class Voortgangpaneel final : public QWidget {
    Q_OBJECT
public:
    // kleurenInGebruik: the kleurnummers the board shows now.  `beheer` must outlive the view.
    Voortgangpaneel(Voortgangbeheer& beheer, std::function<std::vector<int>()> kleurenInGebruik,
                    QWidget* ouder);

    // Shows the view for the child who plays, read afresh from the file.
    void Toon();
    // Reads the chosen child's answers again and redraws.
    void Vernieuw();
    // Writes the chosen child's rows as CSV to `pad`; false when it could not be written.
    bool Exporteer(const QString& pad);

Q_SIGNALS:
    void Gesloten();
    void KindGekozen(); // another child plays now

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // What the buttons do, one call of Voortgangbeheer each.
    void LaatSpelen();
    void NieuwKind();
    void HernoemKind();
    void VerwijderKind();
    void VergeetAlles();
    void Exporteren();

    QString GekozenKind() const;
    QString Speler() const;
    void VulKinderen(const QString& kiezen);
    void Vraag(const QString& tekst, std::function<void()> ja);
    void Melding(const QString& tekst);
    void Sluit();

    Voortgangbeheer& m_beheer;
    std::function<std::vector<int>()> m_kleurenInGebruik;

    QLabel* m_titel = nullptr;
    QComboBox* m_kindKeuze = nullptr;
    QLabel* m_nuSpeelt = nullptr;
    QLineEdit* m_kindNaam = nullptr;
    QPushButton* m_kindWeg = nullptr;
    QCheckBox* m_bijhouden = nullptr;
    QCheckBox* m_moeilijkVaker = nullptr;
    QLabel* m_melding = nullptr;
    QWidget* m_kleuren = nullptr;
    QLabel* m_verwisselingen = nullptr;
    QLabel* m_dagen = nullptr;
    QWidget* m_bevestiging = nullptr;
    QLabel* m_vraag = nullptr;
    std::function<void()> m_ja;
};

} // namespace tintavo
