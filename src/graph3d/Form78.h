#pragma once
// The window "z = f(x,y)" of height-colour maps: every pixel of the x and y
// range takes the colour of its height; the maps stay on their sheets as
// "HLINIE" records. A legend shows which height has which colour, and while
// the window is active the sheets hand over the colour under the mouse,
// which the window reads back as a height.
#include "graph3d/ZweiVariablenFenster.h"
#include "sheets/BlattZustand.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QScrollBar;

namespace kx {

// What a map window of another kind of function does differently.
struct Kartenfenster {
    QString name, titel;
    QString yminText, zmaxText; // labels of Text6 and Text5
    QString knopf3;             // caption of Command3
    std::function<void()> knopf3Aktion, exAktion;
    QString modus, hilfeThema;
    QString objektart;
    Farbablesung* BlattZustand::*ablesung;
    // The term of the input bar's text as its records keep it, read by the
    // window's check; nothing when it is refused.
    std::function<std::optional<std::string>(const QString&)> term;
    // Tool tips where they differ from the quick-info texts.
    std::map<int, QString> tipps;
};

class Form78 : public ZweiVariablenFenster, public Farbablesung {
    Q_OBJECT
public:
    explicit Form78(QWidget* parent = nullptr);
    Form78(const Kartenfenster& art, QWidget* parent);
    ~Form78() override;

    void ok();     // Command5

    QCheckBox* check1() const { return check1_; }
    QScrollBar* hBildlauf1() const { return hBildlauf1_; }
    QLabel* bild4() const { return bild4_; }

    // The colour number under the mouse goes into Text3.
    void farbwertZeigen(qint64 wert) override;

    // The quick-info text of a button ("" for none).
    static QString quickInfoText(int n);

private:
    void zeichnen();
    void legendeZeigen();
    void ablesen();
    void beiAktivierung(bool aktiv);

    QCheckBox* check1_ = nullptr;
    QScrollBar* hBildlauf1_ = nullptr;
    QLabel* bild4_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    Kartenfenster art_;
};

} // namespace kx
