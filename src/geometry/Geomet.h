#pragma once
// The window "Punkte, Geraden und Ebenen im Raum": two figures in space
// (points, lines or planes in parameter form), one of six cases computed
// and drawn in the 3D view, a panel that turns a plane between parameter
// form and Hesse normal form, and a file panel for the task and the picture.
#include "geometry/Raumgeometrie.h"
#include "geometry/Raumsicht.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;

namespace kx {

class Dateilisten;

// What the window keeps while the program runs: its model and view.
struct GeometZustand {
    Raumsichtdaten ansicht{geometKapazitaet};
};
GeometZustand& geometZustand();
void geometZustandZuruecksetzen();

class Geomet : public QWidget, public Raumsicht {
    Q_OBJECT
public:
    explicit Geomet(QWidget* parent = nullptr);

    Raumfall fall() const;
    // Chooses the case as its option does, with its layout.
    void fallWaehlen(Raumfall f);

    QCheckBox* check(int n) const;
    QGroupBox* frame2() const { return frame2_; }
    QFrame* line4() const { return line4_; }
    QFrame* picture3() const { return picture3_; }
    QFrame* sspanel1() const { return sspanel1_; }
    Dateilisten* listen() const { return listen_; }

    // "&Berechnen" and "&Zeichnen".
    void berechnen();
    void zeichnen();
    // The two conversions of the plane-form panel.
    void inHesseform();
    void inParameterform();
    // The file panel: save, load and delete by the name box.
    void speichern();
    void laden();
    void loeschen();
    // "Grafik kopieren".
    void grafikKopieren();

    // Reads the point and the first direction of figure 1; false, with a
    // message naming the box, where a box holds no number.
    bool einlesen();
    // The distance of the two points in plain form, the points as typed.
    void Punkt_Punkt();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void figurenEinrichten();
    void ergebnisEinrichten();
    void ebenenpanelEinrichten();
    void dateipanelEinrichten();
    void layoutAnwenden();
    void liveAendern(int textNummer);
    // A point or direction from its three boxes, empty boxes as 0; false,
    // with a message naming the box, where a shown box holds no number (a
    // box the case hides is not part of the task and reads as 0 then).
    bool lesen(int x, int y, int z, Punkt3& p);
    // A point from result boxes, which the window writes itself.
    Punkt3 ergebnisPunkt(int x, int y, int z) const;
    void punktSchreiben(int erster, const Raumwert& p, bool muster);
    void meldungZeigen(const QString& text);
    bool berechnenIn(Streckentabelle& t);
    QString dateistamm() const;

    QGroupBox* frame2_ = nullptr;
    QFrame* line4_ = nullptr;
    QFrame* picture3_ = nullptr;
    QFrame* sspanel1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    Dateilisten* listen_ = nullptr;
    bool keinSchnittpunkt_ = false;
    Punkt3 eingelesenP_, eingelesenA_;
};

} // namespace kx
