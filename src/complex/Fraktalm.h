#pragma once
// The fractal window "Fraktale: Juliamengen": chooses one of the three
// escape-time pictures, draws it off the user-interface thread row by row
// with a progress bar and a stop button, zooms by clicking, marks and copies
// a part, prints, saves the picture through the picture file panel, and
// keeps named parameter sets in "Fraktale.txt".
#include "complex/Rollfeld.h"
#include "complex/Fraktaldatei.h"
#include "complex/Fraktalkern.h"
#include "shell/Bildquelle.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <optional>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace kx {

class Bilddateifeld;
class Fraktalm;

// The picture Picture1: shows the fractal and the marking band over it.
class Fraktalbild : public QWidget, public Bildquelle {
    Q_OBJECT
public:
    explicit Fraktalbild(Fraktalm* fenster, QWidget* parent);
    QImage kopierBild() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Fraktalm* fenster_;
};

class Fraktalm : public QWidget {
    Q_OBJECT
public:
    explicit Fraktalm(QWidget* parent = nullptr);
    ~Fraktalm() override;

    // The controls by their names.
    QRadioButton* option(int n) const { return n >= 1 && n <= 3 ? option_[size_t(n)] : nullptr; }
    QLineEdit* text(int n) const { return n >= 1 && n <= 10 ? text_[size_t(n)] : nullptr; }
    QLabel* label1() const { return label1_; }
    QLabel* label4() const { return label4_; }
    QLabel* label22() const { return label22_; }
    QScrollBar* hScroll(int n) const;  // 1 width, 2 depth, 3 horizontal view, 4 3D step
    QScrollBar* vScroll1() const { return vScroll1_; }
    QCheckBox* check1() const { return check1_; }
    QCheckBox* check2() const { return check2_; }
    QComboBox* combo1() const { return combo1_; }
    QGroupBox* frame(int n) const { return n >= 1 && n <= 4 ? frame_[size_t(n)] : nullptr; }
    QWidget* picture7() const { return picture7_; }
    Fraktalbild* picture1() const { return picture1_; }
    QWidget* picture2() const { return picture2_; }
    Bilddateifeld* bilddateifeld() const { return bilddateifeld_; }
    QPushButton* command(int n) const;

    const QImage& bild() const { return bild_; }
    bool zeichnet() const { return worker_.joinable(); }
    // Waits until a running drawing has ended and its last rows are shown.
    void warten();

    double fraktalZoom() const { return zoom_; }
    double fraktalZoomX() const { return zoomX_; }
    double fraktalZoomY() const { return zoomY_; }
    bool fraktalGezoomt() const { return gezoomt_; }
    QPoint markierAnfang() const { return markierAnfang_; }
    QPoint markierLetzt() const { return markierLetzt_; }
    QPoint markierEnde() const { return markierEnde_; }

    // What a drawing of the kind (1 Julia, 2 Mandelbrot, 3 the 3D fractals;
    // 0 none) reads from the controls now, each box once and whole; nothing
    // after the first box of the kind that does not read was named in a
    // message.
    std::optional<Fraktalauftrag> auftragLesen(int art);
    // What the last drawing took.
    const Fraktalauftrag& auftrag() const { return auftrag_; }
    Fraktaldatei& fraktaldatei() { return datei_; }

    // The commands.
    void zeichnen();                       // "&Zeichnen"
    void abbrechen();                      // "&Abbrechen"
    void zoomKlick(Qt::MouseButton knopf, QPoint p);
    void markierenDruecken(QPoint p);
    void markierenZiehen(QPoint p);
    void markierenLoslassen(QPoint p);
    void markierteKopieren();              // "Kopieren"
    void bildLoeschen();                   // "-"
    void drucken();                        // "&Drucken"
    void satzSpeichern();                  // "&Speichern (intern)"
    void satzUebernehmen();                // "&Fraktal  übernehmen"
    void satzDoppelklick();                // double click in Combo1's list
    void satzLoeschen();                   // "&Fraktal Löschen"

    // The marked part as "Kopieren" puts it on the clipboard.
    QImage markierterTeil() const;

signals:
    // A drawing ended (normally or stopped).
    void zeichnungBeendet();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class Fraktalbild;
    void aufbauen();
    void englischSetzen();
    void artGewaehlt(int art);
    void breiteGeaendert(bool ziehen);
    void bildGroesseSetzen();
    void anordnen();
    void bildVerschieben();
    Rollfeld rollfeld() const;
    // The swatches and the colours the next rows are painted with.
    void farbenUebernehmen();
    // Only the colours the next rows are painted with (the worker reads a copy).
    void farbenKopieren();
    void starten(int art, const Fraktalauftrag& a);
    // Shows the rows painted since the last call and the progress.
    void zeilenAbholen();
    void laufEnde(unsigned lauf);
    void fortschrittSetzen(double anteil);
    void markierungLoeschen();
    void satzAnwenden(const std::string& satz, bool nachArt, bool beimLaden);
    void tiefeUebernehmen(const QString& text);
    bool dateiSchreiben();
    void dateiLesen();

    std::array<QRadioButton*, 4> option_{};
    std::array<QLineEdit*, 11> text_{};
    std::array<QGroupBox*, 5> frame_{};
    std::array<QPushButton*, 16> command_{};
    QLabel* label1_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label22_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label6_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label23_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QScrollBar* hScroll2_ = nullptr;
    QScrollBar* hScroll3_ = nullptr;
    QScrollBar* hScroll4_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QWidget* rechts_ = nullptr;
    QWidget* picture7_ = nullptr;
    QWidget* picture4_ = nullptr;
    QWidget* picture6_ = nullptr;
    QWidget* picture9_ = nullptr;
    QWidget* balken_ = nullptr;
    QWidget* picture2_ = nullptr;
    Fraktalbild* picture1_ = nullptr;
    Bilddateifeld* bilddateifeld_ = nullptr;

    QImage bild_;
    QColor hintergrund_;
    double zoom_ = 1, zoomX_ = 0, zoomY_ = 0;
    bool gezoomt_ = false;
    Fraktalauftrag auftrag_;
    QPoint markierAnfang_, markierLetzt_, markierEnde_;
    Fraktaldatei datei_;
    bool dateiLesbar_ = true;
    QString dateiFehler_;

    // The running drawing.
    std::thread worker_;
    std::atomic<bool> abbruch_{false};
    unsigned lauf_ = 0;
    std::mutex farbSperre_;
    Fraktalfarben farben_;
    // The rows painted since the window last fetched them; the clock that
    // fetches them while a drawing runs.
    std::mutex meldeSperre_;
    Fraktalstreifen offen_;
    QTimer* anzeigeTakt_ = nullptr;
};

} // namespace kx
