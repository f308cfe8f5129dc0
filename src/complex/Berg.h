#pragma once
// The window "Fraktale Landschaften": makes random mountain landscapes and
// shows them on the shared wire engine, turned with a live preview, shifted,
// zoomed, seen in three projections and painted shaded.
#include "complex/Landschaft.h"
#include "graph3d/Drahtsteuerung.h"
#include "graph3d/Streckenmodell.h"
#include "shell/Bildquelle.h"

#include <QWidget>

#include <array>
#include <map>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kx {

class Berg;
class Dateilisten;

// What "Ausmalen" says of a model read from a file that is no landscape.
QString nurLandschaftenText();

class Berg : public QWidget, public Drahtsteuerung {
    Q_OBJECT
public:
    explicit Berg(QWidget* parent = nullptr);

    QWidget* picture1() const { return picture1_; }
    double gitterFaktor() const { return gitterFaktor_; }

    // "Landschaft erzeugen".
    void fraktal();
    // "Ausmalen" in the chosen view: a landscape on its grid, a model built
    // here by its own cells; a model read from a file that is no landscape
    // is refused with nurLandschaftenText().
    void ausmalen();

    // Serves a pending model order in modus: "ROTATIONX" and "DDGRAF".
    void auftragBedienen();
    // "D&rucken": the wire printout on a canvas of the printer.
    void drahtDrucken(Canvas& c);

    // The file panel SSPanel1.
    QFrame* sspanel1() const { return sspanel1_; }
    Dateilisten* dateilisten() const { return dateilisten_; }
    void dateiZeigen();       // "&Datei"
    void dateiSpeichern();    // "S&peichern"
    void dateiLaden();        // "L&aden"
    void dateiLoeschen();     // "&Löschen"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void drehbalkenGeaendert(Drehachse a, int wert);
    void ansichtWaehlen();
    void beiAktivierung();
    void dateifeldEinrichten();

    QWidget* picture1_ = nullptr;
    QFrame* sspanel1_ = nullptr;
    Dateilisten* dateilisten_ = nullptr;
    double gitterFaktor_ = 0;
};

} // namespace kx
