#pragma once
// The construction board "Konstruktionen": ruler-and-compass figures drawn
// with the mouse into the element table, stepped through and replayed,
// saved and loaded, and written as SVG, TeX, bitmap and printout.
#include "geometry/Konstruktion.h"
#include "shell/Zahlfeld.h"
#include "sheets/BlattFenster.h"

#include <QFrame>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kx {

class BildCanvas;
class Dateilisten;
class Form53;

// The board Picture1: shows the picture and, over it, what the tools draw
// only for the moment (previews, rings, the eraser's mark).
class Konstruktionsbild : public QWidget {
    Q_OBJECT
public:
    Konstruktionsbild(Form53* fenster, BildCanvas* canvas, QWidget* eltern);

    // The preview of the gesture in progress; each call replaces the last.
    void vorschauSetzen(std::vector<Band> baender);
    const std::vector<Band>& vorschau() const { return vorschau_; }
    // What a gesture leaves until the next redraw (rings, an abandoned preview).
    void resteAnhaengen(const std::vector<Band>& baender);
    // Removes one left mark at the point (the ring that a later step takes away).
    void resteEntfernen(QPointF mitte);
    const std::vector<Band>& reste() const { return reste_; }
    // Drops preview and leftovers (the board was cleared).
    void ueberlagerungLeeren();

    QPointF nachBenutzer(QPointF geraet) const;
    QPointF nachGeraet(QPointF benutzer) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Form53* fenster_;
    BildCanvas* canvas_;
    std::vector<Band> vorschau_;
    std::vector<Band> reste_;
};

class Form53 : public QWidget {
    Q_OBJECT
public:
    explicit Form53(QWidget* parent = nullptr);
    ~Form53() override;

    // The redraw pass: elements 1..anzahl onto the board, cleared first when ar is 1.
    void zeichnen(int anzahl, int ar);
    // Appends the SVG texts of elements 1..anzahl to svgPuffer at svgMassstab.
    void ZeichnenSvg(int anzahl, int ar);

    // Mouse and keys of the board, in board units; knopf 1 left, 2 right,
    // knoepfe the buttons held.
    void mausDruecken(int knopf, QPointF p);
    void mausBewegen(int knoepfe, QPointF p);
    void mausLoslassen(int knopf, QPointF p);
    void tasteDruecken(int code);
    // Enter in the TeX input line.
    void text4Enter();

    // Buttons.
    void werkzeugWaehlen(const QString& wort);
    void loeschen();            // Command3 "Löschen"
    void schrittVor();          // Command6
    void schrittZurueck();      // Command5
    void animationVor();        // Command9
    void animationZurueck();    // Command8
    void abbrechen();           // Command23
    void speichern();           // Command11
    void laden();               // Command14
    void dateiLoeschen();       // Command12
    void svgScript();           // Command25
    void svgAnsicht();          // Command27
    void texScript();           // Command26
    void drucken();             // Command24
    void bmpKopieren();         // Command17
    void zoomSetzen(int h);     // HScroll2
    void farbeWaehlen(int n);   // Bild2..Bild17

    bool laeuft() const { return laeuft_; }
    BildCanvas* canvas() const { return canvas_; }
    Konstruktionsbild* bild() const { return picture1_; }
    QWidget* dateifeld() const { return picture8_; }
    Dateilisten* dateilisten() const { return listen_; }
    QLineEdit* text1() const { return text1_; }
    QLineEdit* text2() const { return text2_; }
    QLineEdit* text3() const { return text3_; }
    QLineEdit* text4() const { return text4_; }
    QLineEdit* text7() const;
    QLabel* label(int n) const;
    QScrollBar* hscroll2() const { return hscroll2_; }
    QRadioButton* option(int n) const;
    QPushButton* knopf(int n) const;
    QCheckBox* check(int n) const;
    const Stift& stift() const { return stift_; }

    // What the redraw pass reads from the controls.
    Zeichenvorgaben vorgaben() const;
    // Builds the SVG text into svgPuffer at scale m with the comment's version.
    void svgAufbauen(double m, const char* version);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void aufbauen();
    void textmodusSetzen(bool tex);
    void schrittZeigen();
    void brettLeeren();
    void zeichnenBereich(int von, int bis);
    void bildlaufAnordnen();
    void bildlaufSetzen();
    void laufSperren(bool an);
    void animation(bool vor);
    bool figurSpeichern(int artWert, const std::vector<Elementzelle>& werte);
    QString dateipfad(const QString& endung) const;
    void melden(const QString& titel, const QString& text);
    bool svgDateiSchreiben(const QString& pfad, const QString& name);
    // False where the width box holds no number (the width stays).
    Feldzahl stiftbreiteLesen();

    BildCanvas* canvas_ = nullptr;
    QWidget* picture20_ = nullptr;
    Konstruktionsbild* picture1_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;
    QScrollBar* vscroll1_ = nullptr;
    QScrollBar* hscroll2_ = nullptr;
    QScrollBar* hbildlauf1_ = nullptr;
    QScrollBar* hbildlauf2_ = nullptr;
    QPushButton* command16_ = nullptr;
    QFrame* picture8_ = nullptr;
    QWidget* sspanel2_ = nullptr;
    Dateilisten* listen_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    std::array<QLabel*, 25> labels_{};
    std::array<QPushButton*, 28> knoepfe_{};
    std::array<QRadioButton*, 6> optionen_{};
    std::array<QCheckBox*, 4> checks_{};
    std::array<QWidget*, 16> farbfelder_{};

    Stift stift_;             // the board's pen
    Stift zeichenStift_;      // the pen carried through a redraw
    bool laeuft_ = false;
    bool schliessenNachLauf_ = false;
};

// The window's factory, for the window registry.
QWidget* form53Erzeugen();

} // namespace kx
