#pragma once
// The window "Zeichnen": the palette of the drawing tools. The user chooses a
// tool, the sheet to draw on, one of 16 colours, the line width, and the
// size and style of typed text; the target sheet then draws and records the
// strokes (the window is the sheets' Werkzeugstriche while it is open).
// "&Rückgängig" takes back the last stroke (and a second time brings it
// back), "&Löschen" everything drawn since the sheet became the target.
#include "render/Zeichenziel.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kx {

struct Fenstereintrag;

class Form67 : public QWidget, public Werkzeugstriche {
    Q_OBJECT
public:
    explicit Form67(QWidget* parent = nullptr);
    ~Form67() override;

    // The window when it is open, else nullptr.
    static Form67* offen();

    // Controls.
    QPushButton* command(int i) const;      // Command1 .. Command10
    QRadioButton* option(int blatt) const;  // Option1 .. Option4
    QWidget* farbfeld(int k) const;         // Bild2 .. Bild17
    QWidget* bild19() const { return bild19_; }  // the sample line Linie1
    QColor musterFarbe() const;             // the colour of the sample line
    QLineEdit* text1() const { return text1_; }  // line width
    QLineEdit* text2() const { return text2_; }  // font size
    QScrollBar* hBildlauf1() const { return hBildlauf1_; }
    QScrollBar* hBildlauf2() const { return hBildlauf2_; }
    QCheckBox* check1() const { return check1_; }  // "kursiv"
    QCheckBox* check2() const { return check2_; }  // "fett"
    QLabel* label1() const { return label1_; }     // x
    QLabel* label2() const { return label2_; }     // y
    QLabel* label3() const { return label3_; }     // the tool's name

    // The sheet whose option is selected, 0 for none.
    int ziel() const;
    // Selects the option of sheet n as a click does: the sheet becomes the
    // target. Nothing when the option is disabled.
    void zielWaehlen(int blatt);
    // Enables the option of each open sheet and disables the others.
    void optionenFreigeben();

    // The tool buttons by their keyword ("GERADE", "LINIE", "KREIS",
    // "RECHTECK", "FLÄCHE", "RADIEREN", "TEXT").
    void werkzeugWaehlen(const QString& modus);
    // A click on the colour box of palette entry 0 to 15.
    void farbeWaehlen(int eintrag);
    void rueckgaengig();   // "&Rückgängig"
    void loeschen();       // "&Löschen"

    // The line width and the font size as typed, each box read whole (a
    // comma or a point, a constant term); not a number where the box holds
    // no number (a press or a typed key then names the box in a message).
    double strichbreite() const;
    double schriftgroesse() const;

    // Werkzeugstriche: the sheet's press, move, release and typed key, in
    // the picture's user scale.
    bool zielt(int n) const override;
    void druecken(int n, int knopf, double x, double y) override;
    void bewegen(int n, int knopf, double x, double y) override;
    void loslassen(int n, int knopf, double x, double y) override;
    void taste(int n, int zeichen) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // A copy of a sheet's picture with the view it shows.
    struct Bildstand {
        QImage bild;
        std::array<double, 15> ansicht{};
    };
    // What the window keeps of each sheet.
    struct Blattstand {
        QPointer<BlattFenster> fenster;  // the sheet window when it became the target
        Bildstand zielBild;              // the picture then
        int zielObjektzahl = 0;          // the object count then
        Bildstand rueckBild;             // the picture to go back to
        int letzteObjektzahl = 0;        // the count to go back to
        bool rueckGueltig = false;       // a stroke or a delete since it became the target
        std::uint64_t neuanfang = 0;     // the mark of the sheet's list then (BlattObjekte::neuanfang)
        std::uint64_t inhalt = 0;        // the mark of its content after the window's last step
                                         // (BlattObjekte::inhaltsstand)
        QPointF zugStart;                // press point; for text the typing position
        QPointF zugLetzter;              // the previous mouse position
        bool zugLaeuft = false;          // a tool press began a stroke
        double zugBreite = 1;            // the line width the press read
        bool schreibstelle = false;      // a press has set the typing position
    };

    // Notes at its end the sheet's content as the window's own step left it.
    struct Eigenschritt {
        Blattstand& st;
        int n;
        ~Eigenschritt();
    };

    void zielWerden(int blatt);
    void neuerListenanfang(int blatt);
    static Bildstand bildstand(int blatt);
    static void bildZurueck(int blatt, const Bildstand& b);
    BlattFenster* zielfenster(int blatt);
    BlattFenster* knopfZiel(int n, int knopf);
    void bandSetzen(int blatt, std::optional<Band> b) const;
    void entladen();

    std::array<QPushButton*, 11> commands_{};
    std::array<QRadioButton*, 5> options_{};
    std::array<QWidget*, 16> farbfelder_{};
    QGroupBox* frame1_ = nullptr;
    QWidget* bild19_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QScrollBar* hBildlauf1_ = nullptr;
    QScrollBar* hBildlauf2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    std::array<Blattstand, 5> staende_{};
    bool entladen_ = false;
};

// The registry entry of the window.
Fenstereintrag form67Eintrag();

} // namespace kx
