#pragma once
// The 3D view of the vector window and the analytic geometry window: the
// wire engine with a model of fixed room, of which the first segments are
// drawn, seen in three projections; three rotation bars that preview a turn
// while they move and commit it when they lose the focus; a zoom bar and
// three shift bars. The model and the view state live in a Raumsichtdaten
// that outlives the window.
#include "render/Canvasansicht.h"
#include "graph3d/Drahtsteuerung.h"
#include "graph3d/Streckenmodell.h"
#include "shell/Bildquelle.h"

#include <QWidget>

#include <vector>

class QGroupBox;
class QLineEdit;

namespace kx {

struct Farbe;

// The engine's options for these windows: three views, no cross, the
// origin as centre, pi as 3.141592653, the label "Z:30°".
Motoroptionen raumsichtOptionen(int kapazitaet);

// The text of a box in the colour of what it holds (a vector, a figure).
void textfarbe(QLineEdit* t, const Farbe& f);
// The object name of control n of a kind: "Text" and 7 give "Text7".
QString nummerName(const char* art, int n);

// What outlives the window: the engine (the drawn segments 1 .. anzahl and
// the view state) and the room for every segment (segment i at i - 1; the
// drawn ones are up to date in the engine only).
struct Raumsichtdaten {
    explicit Raumsichtdaten(int kapazitaet)
        : motor(raumsichtOptionen(kapazitaet)), tabelle(size_t(kapazitaet))
    {
    }
    Drahtmotor motor;
    std::vector<Strecke> tabelle;
};

class Raumsicht : public Drahtsteuerung {
public:
    Canvasansicht* picture1() const { return picture1_; }
    QScrollBar* drehbalken(Drehachse a) const { return drehbalken_[size_t(a)]; }
    QLabel* drehlabel(Drehachse a) const { return drehlabel_[size_t(a)]; }

    // streckenAnzahl: the segments drawn and turned.
    int streckenAnzahl() const { return motor_.modell().anzahlStrecken(); }
    // Segment i (1 .. capacity), drawn or not.
    Strecke& strecke(int i);
    // The whole table with the drawn segments brought up to date; a builder
    // fills it and then calls tabelleZeigen.
    std::vector<Strecke>& tabelle();
    // The first anzahl segments of the table (as a builder left it) become
    // the drawn ones.
    void tabelleZeigen(int anzahl);
    // Another number of segments drawn, the model as it is.
    void streckenAnzahlSetzen(int anzahl);

    // drehen: 2 previews the turn about x, 3 about y, any other value about z.
    void drehen(int x);
    // The rotation centre is the origin: both do nothing.
    void ZMINUS(int) {}
    void ZPLUS(int) {}

    // After a build: pending and committed angles 0, the rotation bars at 0
    // (their change handlers run), then the model drawn.
    void winkelNullenUndZeichnen();
    // "Zurücksetzen" of "Drehen": the model as built, the labels at 0.
    void drehungZuruecksetzenKlick();
    // "Zurücksetzen" of "Verschieben/Zoom": zoom 50, shifts 0.
    void ansichtZuruecksetzenKlick();

protected:
    explicit Raumsicht(Raumsichtdaten& daten);
    ~Raumsicht();

    // Builds Picture1 and the frames "Ansicht", "Drehen" and
    // "Verschieben/Zoom" (positions in twips) on the window.
    void raumsichtEinrichten(QWidget* fenster, QPoint ansicht, QPoint drehen, QPoint schieben);
    // The focus events of the bars; true when o is one of them.
    bool raumsichtFokus(QObject* o, QEvent* e);
    // The view chosen by Option1 to Option3, read at every redraw.
    void ansichtLesen();

    QGroupBox* frame3_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QGroupBox* frame7_ = nullptr;

private:
    void drehbalkenGeaendert(Drehachse achse, int wert);

    Raumsichtdaten& daten_;
    Canvasansicht* picture1_ = nullptr;
};

} // namespace kx
