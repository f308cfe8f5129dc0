#pragma once
// Marking a rectangle on sheet 1 and copying exactly that part of the
// picture to the clipboard. While "Markieren" is on (markierModus 1) a press
// with the cross pointer anchors the rectangle, moving with the left button
// held drags its far corner, and the release shows the buttons
// "Ausschnitt kopieren" (Command3) and "Rückgängig" (Command4). The
// rectangle is an overlay over the picture.
#include <QImage>
#include <QObject>
#include <QPointF>

class QPushButton;

namespace kx {

class BlattFenster;

class Ausschnittwahl : public QObject {
    Q_OBJECT
public:
    explicit Ausschnittwahl(BlattFenster* fenster);

    QPushButton* command3() const { return command3_; }  // "Ausschnitt kopieren"
    QPushButton* command4() const { return command4_; }  // "Rückgängig"

    // The mouse on the picture, in its user scale, while marking is on.
    void druecken(QPointF p);
    void bewegen(int knoepfe, QPointF p);
    void loslassen(QPointF p);

    // "Ausschnitt kopieren": the part between the anchor and the release
    // point, without the rectangle's own lines, goes to the clipboard; the
    // marking ends. A part without inside pixels copies nothing and the
    // marking stays.
    bool kopieren();
    // "Rückgängig": the marking ends without a copy.
    void verwerfen();

    // The part kopieren() would copy (a null image when there is none): the
    // device pixels strictly between the two corners, mapped through the
    // picture's transform.
    QImage ausschnitt() const;

    QPointF anker() const { return anker_; }
    QPointF ecke() const { return ecke_; }
    QPointF ende() const { return ende_; }

private:
    void rechteckZeigen();

    BlattFenster* fenster_;
    QPushButton* command3_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPointF anker_;   // auswahlX1, auswahlY1
    QPointF ecke_;    // auswahlX2, auswahlY2: the far corner as drawn
    QPointF ende_;    // auswahlEndeX, auswahlEndeY: where the button was released
};

} // namespace kx
