// A picture of the window (the smileys, the loudspeakers, the contact picture), drawn from an
// SVG resource.  Clicked means pressed and released with the left button over the picture.
// It swallows every press and move over its rectangle, so nothing beneath it sees them.
// A picture that is a control (the contact picture, the loudspeakers) is a button with a press
// action for assistive technology (drukbaar.h); one that is only looked at (the smileys) is not.
#pragma once

#include "drukbaar.h"

#include <QWidget>

#include <memory>

class QSvgRenderer;

namespace tintavo {

class Afbeelding final : public QWidget, public Drukbaar {
    Q_OBJECT
public:
    enum class Schaal {
        Uitrekken, // stretched to the control
        Passend,   // as large as fits with its proportions, from the top-left corner
    };
    Afbeelding(const QString& bron, Schaal schaal, QWidget* ouder);
    ~Afbeelding() override;

    void ZetBediening(bool bediening) { m_bediening = bediening; }
    bool IsKnop() const override { return m_bediening; }
    void Druk() override { Q_EMIT Geklikt(); }

Q_SIGNALS:
    void Geklikt();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QSvgRenderer& Tekening();

    QString m_bron;
    std::unique_ptr<QSvgRenderer> m_tekening; // read when first drawn: a smiley waits for an answer
    Schaal m_schaal;
    bool m_ingedrukt = false;
    bool m_bediening = false;
};

} // namespace tintavo
