#pragma once
// The window "Statistische Fraktale": grows a plasma picture by midpoint
// displacement, a slice of columns per event-loop turn, and saves it through
// the picture file panel.
#include "complex/Rollfeld.h"
#include "complex/Plasma.h"
#include "shell/Bildquelle.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace kx {

class Bilddateifeld;
class form65;

// The picture Picture1.
class Plasmabild : public QWidget, public Bildquelle {
    Q_OBJECT
public:
    Plasmabild(form65* fenster, QWidget* parent);
    QImage kopierBild() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    form65* fenster_;
};

// Calls its function at most once in every period of ms milliseconds.
class Auffrischtakt {
public:
    Auffrischtakt(std::function<void()> f, int ms = 30) : f_(std::move(f)), ms_(ms) { uhr_.start(); }
    void operator()()
    {
        if (uhr_.elapsed() >= ms_) {
            f_();
            uhr_.restart();
        }
    }

private:
    std::function<void()> f_;
    int ms_;
    QElapsedTimer uhr_;
};

class form65 : public QWidget {
    Q_OBJECT
public:
    explicit form65(QWidget* parent = nullptr);
    ~form65() override;

    QPushButton* command(int n) const;  // 1 Datei, 2 Schließen, 7 "-", 13 Zeichnen
    QScrollBar* hScroll1() const { return hScroll1_; }
    QLabel* label2() const { return label2_; }
    QWidget* picture(int n) const;      // 1, 2, 4, 6
    Bilddateifeld* bilddateifeld() const { return bilddateifeld_; }
    const QImage& bild() const { return bild_; }

    bool zeichnet() const { return lauf_ != nullptr; }
    // "&Zeichnen": starts a new picture (refused while one grows).
    void Statistisch();
    // Runs the growing picture to its end here and now.
    void warten();
    void bildLoeschen();  // "-"

signals:
    void zeichnungBeendet();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class Plasmabild;
    void aufbauen();
    void groesseGeaendert();
    void anordnen();
    void bildVerschieben();
    Rollfeld rollfeld() const;
    void farbenUebernehmen();
    void scheibe();
    void beenden();

    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command7_ = nullptr;
    QPushButton* command13_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QScrollBar* hScroll3_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QWidget* unten_ = nullptr;
    QWidget* picture2_ = nullptr;
    QWidget* picture4_ = nullptr;
    QWidget* picture6_ = nullptr;
    Plasmabild* picture1_ = nullptr;
    Bilddateifeld* bilddateifeld_ = nullptr;

    QImage bild_;
    std::unique_ptr<Plasmalauf> lauf_;
    std::unique_ptr<Auffrischtakt> takt_;
};

} // namespace kx
