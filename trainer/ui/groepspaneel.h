// The teacher's view "Wat kent de groep?": a panel over the child's view (and so over the whole
// board), with a row per child and a column per colour in use.
//
// Each cell says what the child's own view says of that colour: green and a tick when known (its
// last three questions right), orange and a question mark while unsure, grey and a dash when not
// yet asked; in words too, to assistive technology and as a tooltip.  Beside the child's name its
// answers of the last 7 days and how many of the colours it knows.  The rows are put in order by
// name or by how many colours are known (the buttons, or a click on those columns' headings); a
// click on a child's row, or Enter on it, opens that child's own view.  "Exporteren" writes the
// table as CSV, language-free (GroepCsv in voortgang.h).
//
// The figures are read on the record's thread, every child in one pass, and drawn when they
// come: the view opens at once, and the window never waits on the record.
#pragma once

#include "voortgang.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace tintavo {

class Voortgangbeheer;

class Groepspaneel final : public QWidget {
    Q_OBJECT
public:
    // kleurenInGebruik: the kleurnummers the board shows now.  `beheer` must outlive the view.
    Groepspaneel(Voortgangbeheer& beheer, std::function<std::vector<int>()> kleurenInGebruik, QWidget* ouder);

    // Shows the view at once and reads the figures; they are drawn when read (Getoond).
    void Toon();
    // True while the figures shown are those of the last read asked for.
    bool Actueel() const { return m_actueel; }
    // The order of the rows.
    enum class Volgorde { OpNaam, OpBekend };
    void Sorteer(Volgorde volgorde);
    // Writes the table as shown to `pad` as CSV, and says so (Geexporteerd).
    void Exporteer(const QString& pad);

Q_SIGNALS:
    void Gesloten();
    void KindGeopend(const QString& kind); // the adult asks for this child's own view
    void Getoond();
    void Geexporteerd(bool gelukt);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Teken();
    void Exporteren();
    void Sluit();
    void Open(int rij);
    void VertaalTeksten();
    void VolgRichting();

    Voortgangbeheer& m_beheer;
    std::function<std::vector<int>()> m_kleurenInGebruik;
    QLabel* m_melding = nullptr;
    QLabel* m_lezen = nullptr; // over the table while it is read
    QTableWidget* m_tabel = nullptr;
    std::vector<Groepsrij> m_groep; // as shown, in the order shown
    std::vector<int> m_kleuren;     // the colours of the columns
    Volgorde m_volgorde = Volgorde::OpNaam;
    int m_lezing = 0; // the last read asked for; an older one that comes in is dropped
    bool m_actueel = false;
    bool m_gespiegeld = false;
};

} // namespace tintavo
