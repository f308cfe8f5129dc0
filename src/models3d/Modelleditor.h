#pragma once
// What the two model windows share, the surface model of quadrilaterals and
// the wire frame of segments: the picture with the model, the bars that turn,
// shift and zoom it, the rotation centre, the views, the 18 colour boxes
// with the drawing colour, and the adding of typed segments to the model.
#include "graph3d/Drahtsteuerung.h"
#include "graph3d/Streckenmodell.h"
#include "render/Canvasansicht.h"
#include "shell/Bildquelle.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <map>
#include <utility>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace kx {

class Dateilisten;
class Modelleditor;

// Picture1: the canvas's picture, with the marking band of the window over it.
class Modellbild : public Canvasansicht {
    Q_OBJECT
public:
    Modellbild(Modelleditor* fenster, BildCanvas* canvas);

protected:
    void ueberzeichnen(QPainter& p) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Modelleditor* fenster_;
};

// The colours of the boxes Bild2 to Bild19.
const std::array<std::array<int, 3>, 18>& farbkastenFarben();

class Modelleditor : public QWidget, public Drahtsteuerung {
    Q_OBJECT
public:
    // The most segments a model holds.
    static constexpr int kHoechstzahl = 10000;

    Modellbild* picture1() const { return picture1_; }
    QScrollBar* drehbalken(Drehachse a) const { return drehbalken_[size_t(a)]; }
    QLabel* drehlabel(Drehachse a) const { return drehlabel_[size_t(a)]; }
    // The colour box BildN (2 .. 19) and the preview box "farbe".
    QToolButton* farbkasten(int n) const;
    QLabel* farbvorschau() const { return farbe_; }
    // The drawing colour every new segment takes.
    const std::array<int, 3>& stiftFarbe() const { return stiftFarbe_; }

    // The largest index a builder writes.
    static constexpr int kLetzterIndex = 9999;

    // Serves a pending model order in modus: "ROTATIONX", else "DDGRAF"; at
    // most one model a call, other words stay (the activation queues it).
    void auftragBedienen();

    // The file panel SSPanel1.
    QFrame* sspanel1() const { return sspanel1_; }
    Dateilisten* dateilisten() const { return dateilisten_; }
    void dateiZeigen();       // "&Datei"
    void dateiSpeichern();    // "S&peichern"
    void dateiLaden();        // "L&aden"
    void dateiLoeschen();     // "&Löschen"
    void bildKopieren();      // "&Kopieren": the picture to the clipboard
    void texKlick();          // the TeX picture in the TeX viewer
    // The wire printout on a printer canvas: the oblique view, zoom read
    // from its bar anew, the shift as last drawn.
    void drahtDrucken(Canvas& c);

    // The marking band over the picture, empty for none.
    virtual QRect markierungsband() const { return {}; }
    // The mouse on the picture, in its pixels.
    virtual void mausDruecken(QPoint p);
    virtual void mausBewegen(QPoint p, bool nurLinks);
    virtual void mausLoslassen(QPoint p);

protected:
    Modelleditor(const char* name, Motoroptionen o, QWidget* parent);

    // The left edges (twips) of the two columns of controls right of the
    // picture, the same in both windows.
    static constexpr int kSpalteA = 7020, kSpalteB = 10020;

    // The picture at the top left and the columns of the controls at x
    // (twips): "Drehen", "Verschieben/Zoom", "Drehzentrum" and "Ansicht",
    // then the colour frame with its caption and the legend of the axes.
    void steuerungAufbauen(int spalteA, int spalteB, const char* farbrahmen);
    // The window's state after loading: zoom 50, view "Schrägbild".
    void laden();

    // What differs between the two windows' builders and files: the index of
    // the first segment a builder writes, the order of the grid's rows, the
    // colour of a solid's meridians, the TeX picture's points.
    virtual int ersterIndex() const { return 1; }
    virtual bool zeilenVonOben() const { return false; }
    virtual bool meridianeInGraphfarbe() const { return false; }
    virtual bool texPunkteDurchS() const { return true; }
    // "als SVG speichern" is chosen (the wire-frame window), and its drawing.
    virtual bool svgGewaehlt() const { return false; }
    virtual std::string svgZeichnung() { return {}; }

    // The file panel over the picture: the lists, the options 4 and 5 (and
    // extra ones), the buttons "S&peichern", "L&aden", "&Löschen",
    // "&Schließen" and the window's own buttons below them.
    struct Panelknopf {
        int nummer;
        const char* text;
        std::function<void()> aktion;
    };
    void dateipanelAufbauen(const QStringList& muster, const std::vector<std::pair<int, const char*>>& extraOptionen,
                            const std::vector<Panelknopf>& knoepfe);
    // The "&Datei" button at (x, y) twips.
    QPushButton* dateiKnopf(int x, int y, int breite, const char* quickInfoText);

    // The surface model paints its faces on every change of the bars while
    // "immer ausmalen" is ticked.
    virtual bool ausmalenMoeglich() const { return false; }
    virtual bool immerAusmalen() const { return false; }
    virtual void AusmalenPermanent(int) {}

    // Adds the segments in the drawing colour, after the turn is undone;
    // then the model is drawn in its current state. A model that would
    // hold more than kHoechstzahl segments is refused with a message.
    bool streckenAnfuegen(const std::vector<std::pair<Punkt3, Punkt3>>& neu);
    // The model in its current state, after an edit.
    void neuZeichnen();
    // A point from three boxes, each read whole (1/2, pi/2), an empty one as
    // 0; false, with a message naming the box, where one holds no number.
    bool punktAusFeldern(int x, int y, int z, Punkt3& p);

    // Captions by object name (windows title as "").
    void beschriftungenSetzen(const std::vector<std::pair<const char*, const char*>>& texte);
    // The quick-info text of a button.
    void quickInfo(int command, const char* text);
    // The buttons whose quick-info is cleared on activation while it is off.
    std::vector<int> quickInfoAus_;

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void drehbalkenGeaendert(Drehachse a, int wert);
    void versatzBalken(int n, bool mitLabel);
    void zoomBalken(bool mitLabel);
    void ansichtWaehlen();
    void farbeWaehlen(int n);
    void beiAktivierung();
    // A built model in place of the old one, drawn.
    void gebautUebernehmen(Streckenmodell&& neu, bool balkenNullen);

    Modellbild* picture1_ = nullptr;
    QFrame* sspanel1_ = nullptr;
    Dateilisten* dateilisten_ = nullptr;
    QLabel* farbe_ = nullptr;
    std::map<int, QToolButton*> farbkaesten_;
    std::array<int, 3> stiftFarbe_{};
};

} // namespace kx
