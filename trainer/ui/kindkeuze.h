// "Wie speelt er?": the choice of who plays, shown over the whole board at start when more
// than one child plays on this computer.  A name on a big coloured button each; a press on one
// closes the choice and the game starts as always.
#pragma once

#include <QStringList>
#include <QWidget>

namespace tintavo {

class Kindkeuze final : public QWidget {
    Q_OBJECT
public:
    Kindkeuze(const QStringList& namen, QWidget* ouder);

Q_SIGNALS:
    void Gekozen(const QString& naam);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
};

} // namespace tintavo
