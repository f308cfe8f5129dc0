#pragma once
// What the topic windows of function analysis share: the count of open
// windows that use the input bar, the quick-info texts of their controls,
// buttons that act on a mouse press, and the busy pointer.
#include "analysis/Auftragsterm.h"
#include "shell/Fensterhilfen.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace kx {

struct AnalyseZustand {
    // Open windows that use the input bar; the last one to close also closes
    // the input bar and the sheet panel.
    int anzahlEingabefenster = 0;
    // The rows of the analysis report's three-column table (zeros from
    // column 1, extrema from column 32, inflection points from column 58):
    // row n is element n - 1. The searches fill them for Suchziel 5.
    std::vector<QString> kurzinfoZeilen;
    // ausgabeZiel as the report's "OK" found it; the report's derivatives
    // put it back when they arrive.
    int ausgabeZielAlt = 0;
    // How each requester of derivatives (by Ableitungsanforderer) read its
    // last request from a typed text, and how the request whose answer the
    // derivatives window shows was read: its "&Berechnen" reads so.
    std::array<const Lesart*, 5> ableitungsLesarten = {};
    const Lesart* formelfensterLesart = &lesarten::funktion;
};

// Row n (from 1) of kurzinfoZeilen, made when it does not exist yet.
QString& kurzinfoZeile(int n);

AnalyseZustand& analyseZustand();
// Back to the start values, for tests.
void analyseZustandZuruecksetzen();

// A window that uses the input bar was loaded: the count goes up.
void eingabefensterGeladen();
// Such a window was unloaded: the count goes down; at 0 the input bar Form15
// and the sheet panel Form59 are closed.
void eingabefensterEntladen();

// A topic window that uses the input bar, as seen from outside: when first
// shown it takes the top left corner of the main window's area; when it is
// closed (unloaded) the help topic becomes "LEER" and the count of input-bar
// windows goes down (closing the input bar and the sheet panel with the
// last). The window itself counts in with eingabefensterGeladen() where its
// load sequence says. While one of its drawings lets events through, it
// refuses to close.
class Eingabefenster : public QWidget {
    Q_OBJECT
public:
    explicit Eingabefenster(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    // Runs a drawing with every button of the window but ausser greyed out,
    // so the window shows that it is busy.
    void beschaeftigt(const std::function<void()>& zeichnung, const QWidget* ausser = nullptr);
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool platziert_ = false;
    bool entladen_ = false;
};

// Runs a drawing with every button of fenster but ausser greyed out, so the
// window shows that it is busy (what Eingabefenster::beschaeftigt does, for
// windows that do not use the input bar).
void beschaeftigtZeichnen(QWidget* fenster, const std::function<void()>& zeichnung, const QWidget* ausser = nullptr);

// A button that acts when a mouse button goes down: the left button runs
// links, the right button runs rechts (when given). The press itself is
// consumed, so no click follows; the keyboard (space, accelerator) still
// runs links through the button's click.
void mausknopfAnbinden(QAbstractButton* knopf, std::function<void()> links,
                       std::function<void()> rechts = {});


} // namespace kx
