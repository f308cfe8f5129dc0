#pragma once
// The window "3D-Grafik": shows one wire model, turned with a live preview
// by three bars, shifted, zoomed and seen in four projections. Other windows
// hand it a model order through modus and show it; the window builds the
// model when it next becomes active. A rectangle marked with the mouse is
// copied to the clipboard.
#include "graph3d/Drahtsteuerung.h"
#include "graph3d/Streckenmodell.h"
#include "render/Canvasansicht.h"
#include "shell/Bildquelle.h"

#include <QPoint>
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QFrame;
class QPainter;

namespace kx {

class DreiD;
class Dateilisten;
struct Flaecheneinstellung;

// The wire printout: the oblique view whatever view is chosen, cut at the
// left border, pen width 2, one page.
void drahtdruck(Drahtmotor& motor, Canvas& c);
// The marking band over a picture (none when band is null): its outline
// two pixels wide, inverting what lies beneath.
void markierungsbandZeichnen(QPainter& p, const QRect& band);
// The legend of the oblique axes, Picture2, at (x, y) twips.
QLabel* achsenlegende(QWidget* eltern, int x, int y);

// Picture1: shows the canvas's picture and the marking band over it.
class Drahtbild : public Canvasansicht {
    Q_OBJECT
public:
    Drahtbild(DreiD* fenster, BildCanvas* canvas);

protected:
    void ueberzeichnen(QPainter& p) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    DreiD* fenster_;
};

class DreiD : public QWidget, public Drahtsteuerung {
    Q_OBJECT
public:
    explicit DreiD(QWidget* parent = nullptr);

    Drahtbild* picture1() const { return picture1_; }

    // The rotation bar of an axis and its label; the shift bars 4, 5, 6 and
    // the zoom bar 2 by number.
    QScrollBar* drehbalken(Drehachse a) const { return drehbalken_[size_t(a)]; }
    QLabel* drehlabel(Drehachse a) const { return drehlabel_[size_t(a)]; }
    QCheckBox* check2() const { return check2_; }

    // Serves a pending model order in modus (the activation queues it).
    void auftragBedienen();

    // "Ausmalen" in the chosen view and "     Verdeckte Kanten entfernen".
    void ausmalenKlick();
    void verdeckteKantenKlick();
    // The fill of one view code with the window's settings.
    void ausmalen(int ansichtCode);
    Flaecheneinstellung flaecheneinstellung(int ansichtCode);

    // The print panel Picture3 and its printouts on a canvas of the printer.
    QFrame* picture3() const { return picture3_; }
    void druckenKlick();   // "&Drucken" of the panel
    void drahtDrucken(Canvas& c);
    void ausmalendruck(Canvas& c, int ansichtCode);

    // The file panel SSPanel1.
    QFrame* sspanel1() const { return sspanel1_; }
    Dateilisten* dateilisten() const { return dateilisten_; }
    void dateiZeigen();       // "&Datei"
    void dateiSpeichern();    // "S&peichern"
    void dateiLaden();        // "L&aden"
    void dateiLoeschen();     // "&Löschen"
    void bildKopieren();      // "&Kopieren": the whole picture to the clipboard

    // The text exports.
    void texKlick();          // "Tex Script "
    void svgKlick();          // "SVG": tmp.svg in the viewer
    void htmlKlick();         // "&Html": tmp.svg with the default program
    void vrmlKlick();         // "Ansicht in VRML"
    QFrame* picture6() const { return picture6_; }
    QCheckBox* check(int n) const;
    // The SVG picture of the chosen view in svgPuffer; false, with a message
    // and svgPuffer untouched, when the model has no cells to paint
    // (flaechenMoeglich).
    bool svgErzeugen(double massstab, bool transformGruppe, const std::string& strichbreite);
    // Whether the model's faces can be painted, printed or exported: a model
    // read from a file whose segments form no grid of the builders has no
    // cells, and the user is told that only models made in the window can
    // be filled (false then).
    bool flaechenMoeglich();

    // The marking, in pixels of Picture1.
    void mausDruecken(QPoint p);
    void mausBewegen(QPoint p, bool nurLinks);
    void mausLoslassen(QPoint p);
    void kopieren();
    // The band from the start to the current corner, empty for none.
    QRect markierungsband() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void drehbalkenGeaendert(Drehachse a, int wert);
    void ansichtWaehlen();
    void markierenUmgeschaltet(bool an);
    void flaechenEinrichten();
    void vrmlEinrichten();
    void exportMelden(const QString& text);
    void dateiMelden(const QString& titel, const QString& text);

    Drahtbild* picture1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QFrame* sspanel1_ = nullptr;
    QFrame* picture3_ = nullptr;
    QFrame* picture6_ = nullptr;
    std::map<int, QCheckBox*> checks_;
    Dateilisten* dateilisten_ = nullptr;
    QString geladeneDatei_;   // the name of the last wire file loaded
    QPoint markierungStart_, markierungAktuell_, markierungEnde_;
};

} // namespace kx
