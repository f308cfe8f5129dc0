#pragma once
// The four sheet windows Form4, Form17, Form33 and Form34: one class for
// sheet n with a table of what differs between the sheets. Each window shows
// its sheet's picture Bild1, which is registered as the output target n
// while the window is open; the mouse on the picture reads out coordinates,
// zooms, shifts and restores the view by the picture's mouse mode, and hands
// points and colours to the windows that wait for them.
#include "sheets/Blattkosten.h"
#include "sheets/Blattsicht.h"
#include "shell/Bildquelle.h"

#include <QColor>
#include <QPointer>
#include <QPolygonF>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QPushButton;
class QScrollBar;

namespace kx {

class Ausschnittwahl;
class BildCanvas;
class BlattFenster;

// A shape drawn over the picture and never into it: the rubber band of a
// drawing tool, the eraser box, the marked rectangle. No copy, undo picture
// or export holds it. Points in the picture's user scale.
struct Band {
    QPolygonF punkte;         // a line, or a closed outline
    QColor farbe;
    int breite = 1;           // device pixels
    bool gefuellt = false;    // the inside filled with the colour
    bool invertiert = false;  // inverts what lies beneath (the colour is not used)
};
// The layers of bands: the drawing tools and the marking of sheet 1.
enum class Bandebene { Werkzeug = 0, Auswahl = 1 };


// The picture Bild1: shows the sheet's image canvas and passes the mouse on
// to its window in the picture's user scale. Marks (the crosses of picked
// points) are an overlay and never part of the picture.
class BlattBild : public QWidget, public Bildquelle {
    Q_OBJECT
public:
    BlattBild(BlattFenster* fenster, BildCanvas* canvas);

    // The canvas image as drawn, without the marks.
    QImage kopierBild() const override;

    void kreuzMerken(QPointF benutzer);
    void markenLoeschen();
    int markenAnzahl() const { return int(kreuze_.size()); }

    // The band of a layer; nothing removes it.
    void bandSetzen(Bandebene ebene, std::optional<Band> band);
    const std::optional<Band>& band(Bandebene ebene) const { return baender_[size_t(ebene)]; }

    // Device pixel to the user scale of the picture and back.
    QPointF nachBenutzer(QPointF geraet) const;
    QPointF nachGeraet(QPointF benutzer) const;
    // Half a device pixel in picture points, across and down: how far a
    // point read off the mouse may lie from the point meant.
    QPointF halbesPixel() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    BlattFenster* fenster_;
    BildCanvas* canvas_;
    std::vector<QPointF> kreuze_;
    std::array<std::optional<Band>, 2> baender_;
    bool gedrueckt_ = false;
};

class BlattFenster : public QWidget {
    Q_OBJECT
public:
    explicit BlattFenster(int blatt, QWidget* parent = nullptr);
    ~BlattFenster() override;

    int blatt() const { return daten_.blatt; }
    const BlattFensterDaten& daten() const { return daten_; }

    // The mouse mode of the picture; the cursor follows it.
    Mauszeiger mauszeiger() const { return zeiger_; }
    void setzeMauszeiger(Mauszeiger z);

    // Controls other windows use.
    BildCanvas* canvas() const { return canvas_; }
    BlattBild* bild1() const { return bild1_; }
    QPushButton* command1() const { return command1_; }   // x read-out
    QPushButton* command2() const { return command2_; }   // y read-out
    QPushButton* befehl1() const { return befehl1_; }     // "+"
    QScrollBar* hBildlauf1() const { return hBildlauf1_; }
    QScrollBar* vBildlauf1() const { return vBildlauf1_; }
    // Sheet 1: marking a part and copying it ("Ausschnitt kopieren",
    // "Rückgängig"); nullptr on the other sheets.
    Ausschnittwahl* auswahl() const { return auswahl_; }

    // The handlers of the picture, with the point in the picture's user
    // scale and the button 1 left, 2 right, 4 middle (0 none).
    void mausDruecken(int knopf, QPointF p);
    void mausBewegen(int knopf, QPointF p);
    void mausLoslassen(int knopf, QPointF p);
    void klick();
    void tasteDruecken(int zeichen);

    // "+": the picture to the top left corner, the window back to its
    // remembered size.
    void groesseWiederherstellen();

    // The window's outer size in pixels (with the frame of a child window).
    QSize aussenGroesse() const;
    void setzeAussenGroesse(QSize s);

    // The sheet window n, or nullptr when it is not open.
    static BlattFenster* offen(int n);
    // Loads and shows the sheet window n through the window registry.
    static BlattFenster* oeffnen(int n);
    // Sheet n drawn anew after its records were replaced (a sheet file
    // loaded, a sheet copied onto it): its open window says which records
    // the budget leaves out at its view, as after a view change.
    static void eintraegeNeuZeichnen(int n);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Called by the coordinate system renderer before it scales and clears
    // the picture.
    void vorbereiten(int ex, int ey, bool ueberzeichnen);
    void bildGroesseSetzen(QSize s);
    void anordnen();
    void bildVerschieben();
    void entladen();
    void neuZeichnen();
    // Sheet 1 with the cross pointer while "Markieren" is on.
    bool markiert() const;

    const BlattFensterDaten& daten_;
    BildCanvas* canvas_ = nullptr;
    QWidget* ansicht_ = nullptr;   // the area the picture moves in
    BlattBild* bild1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* befehl1_ = nullptr;
    QScrollBar* hBildlauf1_ = nullptr;
    QScrollBar* vBildlauf1_ = nullptr;
    Ausschnittwahl* auswahl_ = nullptr;
    Mauszeiger zeiger_ = Mauszeiger::Kreuz;
    QPoint ladePosition_;          // pixels, from BlattfensterPosition
    QSize ladeGroesse_;            // outer size at load, pixels
    bool erstesZeigen_ = true;
    bool entladen_ = false;
    // What the sheet last said it leaves out: the records it named, each
    // with its kind and fields, at the state of the sheet's records then. A
    // change of the records, even back to the same, makes it say anew.
    struct Auslassung {
        std::uint64_t eintragsstand = 0;
        QList<int> objekte;
        std::vector<Objektfelder> felder;
        bool operator==(const Auslassung&) const = default;
    };
    Auslassung ausgelassen_;
};

// Enters the sheet windows and the sheet panel into the window registry
// (replacing placeholders) and registers the start values of the sheets.
void blattFensterEintragen();

} // namespace kx
