#pragma once
// The page designer "Seite gestalten": up to five picture frames, each
// showing one of the open sheets, and up to five text frames with free text,
// placed and sized on a preview of the printer's page. "&Drucken" prints the
// page: each picture frame by replaying its sheet's list on the printer in
// the frame's place and size, each text frame by TextblockDrucken.
//
// Lengths: frame positions and sizes are kept in centimetres of the preview;
// a preview length p is p * seitenFaktor cm on paper (seitenFaktor = 100 /
// scale percent). The geometry bars hold lengths on paper in 1/100 cm.
#include "common/Rechenwert.h"
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;

namespace kx {


// A length on paper as the designer shows it: the number formatted "###.##"
// made a text with exactly two decimals and a leading zero ("3,5" gives
// "3,50", "," gives "0,00", ",25" gives "0,25", "-,5" gives "-0,50"). The
// decimal separator is the user's.
QString ZweiStellenText(const QString& zahl);
// The same for a length worked out: formatted "###.##" first, the pattern's
// digits as they stand (the text has exactly two decimals).
QString ZweiStellenText(const Rechenwert& wert);

// One frame of the page, as it is printed.
struct Seitenrahmen {
    bool sichtbar = false;
    double oben = 0, links = 0, breite = 0, hoehe = 0;  // preview cm
    int blatt = 0;                                      // picture frames: sheet 1..4, 0 none
    // Text frames:
    QString text;
    double schriftgroesse = 12;                         // points on paper
    QString schriftname = QStringLiteral("Courier New");
    bool fett = false, kursiv = false, unterstrichen = false;
    QColor farbe = Qt::black;
};

// Prints one page of frames 0..4 (pictures) and 6..10 (texts) on the
// printer target: sets the print offsets and factors of each frame and
// replays its sheet, or prints its text. A picture frame without a sheet, or
// whose sheet is closed, prints nothing.
void seiteDrucken(const std::array<Seitenrahmen, 11>& rahmen, double seitenFaktor);

class Form61;

// A handle of a frame: width (right edge), height (bottom edge) or move
// (middle). Dragging it with the left button hands the way in preview cm
// to the designer.
class Rahmengriff : public QWidget {
    Q_OBJECT
public:
    enum Art { Breite, Hoehe, Bewegen };
    Rahmengriff(Form61* seite, int rahmen, Art art, QWidget* eltern);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Form61* seite_;
    int rahmen_;
    Art art_;
    QPointF druck_;
};

class Form61 : public QWidget {
    Q_OBJECT
public:
    explicit Form61(QWidget* parent = nullptr);

    // ---- state ----
    double seitenFaktor() const { return seitenFaktor_; }
    int aktuellerRahmen() const { return aktuellerRahmen_; }
    int bildRahmenZahl() const { return bildRahmenZahl_; }
    int textRahmenZahl() const { return textRahmenZahl_; }
    int rahmenBlatt(int k) const;
    double rahmenSchriftgroesse(int k) const;
    // The frame k as it would print now.
    Seitenrahmen rahmen(int k) const;
    // The paper page in cm.
    double seiteBreiteCm() const { return seiteBreiteCm_; }
    double seiteHoeheCm() const { return seiteHoeheCm_; }

    // ---- controls ----
    QScrollBar* geometrieBalken(int i) const;  // 0 top, 1 left, 2 width, 3 height
    QLabel* geometrieLabel(int i) const;       // Label1 .. Label4
    QScrollBar* hBildlauf2() const { return hBildlauf2_; }  // scale in percent
    QScrollBar* hbildlauf3() const { return hbildlauf3_; }  // font size
    QLabel* label5() const { return label5_; }
    QLabel* label6() const { return label6_; }
    QLineEdit* text2() const { return text2_; }
    QRadioButton* bildOption(int blatt) const;  // "Bild 1" .. "Bild 4"
    QRadioButton* leerOption() const { return option7_; }
    QRadioButton* schriftOption(int i) const;   // 0 Arial, 1 Courier New, 2 MS Serif
    QCheckBox* unterstrichen() const { return check1_; }
    QCheckBox* kursiv() const { return check2_; }
    QCheckBox* fett() const { return check3_; }
    QTextEdit* textfeld(int k) const;          // Text1(k), k = 6..10
    QWidget* rahmenWidget(int k) const;        // Picture1(k)
    QLabel* bildfeld(int k) const;             // Image1(k), k = 0..4

    // ---- commands ----
    // Activation: "Bild 1" ... "Bild 4" offered exactly for the open sheets.
    void aktivieren();
    void neuesBild();       // "Neues Bild"
    void neuerText();       // "Neuer Text"
    void bildEinfuegen();   // "Bild einfügen"
    void drucken();         // "&Drucken"
    void farbeUebernehmen();// "&OK für Farbe"
    // Makes frame k the current one, as a click or the focus does.
    void rahmenWaehlen(int k);
    // Border and handles of frame k shown or hidden (click / double click).
    void rahmenMarkieren(int k, bool an);
    // A handle of frame k was dragged by (dx, dy) preview cm.
    void griffGezogen(int k, Rahmengriff::Art art, double dx, double dy);
    // Pixels of the screen per preview centimetre.
    double pixelProCm() const;

    // The window's design size, 8355 by 7065 twips (or what its controls
    // need at least).
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Rahmen {
        QWidget* widget = nullptr;
        QLabel* bild = nullptr;        // picture frames
        QTextEdit* text = nullptr;     // text frames
        std::array<Rahmengriff*, 3> griffe{};
        double oben = 0, links = 0, breite = 0, hoehe = 0;  // preview cm
        bool markiert = false;
    };

    void rahmenAnordnen(int k);
    void geometrieZeigen(int k);
    void geometrieGeaendert(int i, int wert);
    void massstabGeaendert(int prozent, bool aendern);
    void seiteAnordnen();
    void ansichtVerschieben();
    void schriftgroesseGeaendert(int wert, bool aendern);
    void textSchriftSetzen(int k);
    void optionenFreigeben();
    int balkenWert(double vorschauCm) const;
    bool istText(int k) const { return k >= 6 && k <= 10; }
    bool istBild(int k) const { return k >= 0 && k <= 4; }

    std::array<Rahmen, 11> rahmen_{};
    std::array<int, 5> rahmenBlatt_{};
    std::array<double, 11> rahmenSchriftgroesse_{};
    std::array<QFont, 11> textSchrift_{};
    std::array<QColor, 11> textFarbe_{};
    double seitenFaktor_ = 3.030303;
    int aktuellerRahmen_ = 0;
    int bildRahmenZahl_ = 0;
    int textRahmenZahl_ = 0;
    double seiteBreiteCm_ = 21;
    double seiteHoeheCm_ = 29.7;
    bool aktualisieren_ = false;  // bars being set from a frame

    QWidget* bild5_ = nullptr;    // view area
    QWidget* bild1_ = nullptr;    // preview page
    QScrollBar* hBildlauf4_ = nullptr;
    QScrollBar* vBildlauf1_ = nullptr;
    QPushButton* befehl1_ = nullptr;
    std::array<QScrollBar*, 4> geometrie_{};
    std::array<QLabel*, 4> geometrieLabel_{};
    QScrollBar* hBildlauf2_ = nullptr;
    QLabel* label6_ = nullptr;
    QScrollBar* hbildlauf3_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* label5_ = nullptr;
    QLineEdit* text2_ = nullptr;
    std::array<QRadioButton*, 5> bildOption_{};
    QRadioButton* option7_ = nullptr;
    std::array<QRadioButton*, 3> schriftOption_{};
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;
};


} // namespace kx
