// Notices a click on a control whose own class has no click: a panel, or the page of a text
// box.  Clicked means pressed and released with the left button over the control.  It only
// watches: the control still gets every event, so a text box keeps its cursor and typing.
#pragma once

#include <QObject>

class QWidget;

namespace tintavo {

class Klikvanger final : public QObject {
    Q_OBJECT
public:
    explicit Klikvanger(QWidget* doel);

Q_SIGNALS:
    void Geklikt();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    QWidget* m_doel;
    bool m_ingedrukt = false;
};

} // namespace tintavo
