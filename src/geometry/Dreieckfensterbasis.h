#pragma once
// What the windows of right and arbitrary triangles share: the drawing to
// scale with the table in its place, the frame "Anzeige" that chooses between
// them, the message line and the buttons "&Drucken", "Formeln", "Animation"
// and "&Schließen", and what these do.
#include "common/Formelsammlung.h"

#include <QStringList>
#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kx {

class BildCanvas;
class Canvasansicht;

class Dreieckfensterbasis : public QWidget {
    Q_OBJECT
public:
    // "&Drucken", "Formeln", "Animation".
    void drucken();
    void formeln();
    void animation();
    // "Grafik" (true) or "Text".
    void anzeigeWaehlen(bool grafik);

    QPlainTextEdit* text7() const { return text7_; }  // the table
    Canvasansicht* picture1() const { return picture1_; }
    BildCanvas* canvas() const { return canvas_; }
    QPushButton* command(int n) const { return commands_.at(size_t(n)); }
    QRadioButton* option(int n) const { return options_.at(size_t(n)); }

protected:
    // Places in twips: the input column left, the drawing right of it.
    static constexpr int kRand = 120;
    static constexpr int kFrameBreite = 2895;
    static constexpr int kZeile = 390;
    static constexpr int kBildLinks = kRand + kFrameBreite + 120;
    static constexpr int kBildBreite = 6300;

    // How one window lays out and fills its output side.
    struct Ausgabe {
        int bildHoehe;                // the drawing's height (its width is kBildBreite)
        int fensterBreite;
        int anzeigeBreite, anzeigeHoehe;  // the frame "Anzeige"
        QStringList optionen;         // its options, from Option1 down
        int optionOben, optionAbstand, optionBreite;
        const char* meldungName;      // the message line's name
        int meldungAbstand;           // its left edge from the drawing's
        int knopfLuecke, knopfUnter;  // between the buttons; their top below the frame's
        Formelthema formeln;          // the page of "Formeln"
        QString (*animationsseite)(); // the page of "Animation"
        const char* hilfethema;
    };

    Dreieckfensterbasis(QWidget* parent, const Ausgabe& a);

    // The output side, built where the window's controls come in their order
    // (after the input frame); buttons 1 and 2 of the input frame must stand
    // already.
    void ausgabeAufbauen();
    // The captions of the output side in English.
    void ausgabeEnglisch();
    // The table begun with its head row, the drawing shown, and the help
    // topic followed.
    void ausgabeLaden(const QString& kopf);

    const Ausgabe ausgabe_;
    std::array<QPushButton*, 7> commands_{};
    std::array<QRadioButton*, 4> options_{};
    QGroupBox* frame2_ = nullptr;
    QLabel* meldung_ = nullptr;
    QPlainTextEdit* text7_ = nullptr;
    BildCanvas* canvas_ = nullptr;
    Canvasansicht* picture1_ = nullptr;

private:
    void beiAktivierung(bool aktiv);
};

} // namespace kx
