/*
 * Builds a table of button descriptions once and makes the symbol palette from it: each button
 * sits in one of four group frames and, when clicked, appends its fixed text to the end of the
 * input bar's text. The palette keeps its buttons in knoepfe_ in table order, so an index into the
 * table is also an index into the buttons; beiAktivierung and eventFilter both rely on that.
 * Moving the mouse onto a button shows its quick info in the main window. Closing or destroying
 * the palette sets the shell's help topic to "LEER".
 */
#include "termui/Symbolpalette.h"
#include "common/Zahlformat.h"

#include "shell/Hauptfenster.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx {

const std::vector<Symbolknopf>& symbolknoepfe()
{
    // The lambda runs on the first call only; every later call returns the same vector.
    static const std::vector<Symbolknopf> knoepfe = [] {
        const QString ohne;
        // Each entry holds name, frame, caption, appended text, tool tip, quick info and whether
        // its tool tip can be switched off. The "*" button shows "*" but appends the raised dot
        // that the input bar uses for products.
        std::vector<Symbolknopf> k = {
            {"Command1", 0, "+", "+", "Addition", "Addition", true},
            {"Command2", 0, "-", "-", "Subraktion", "Subtraktion", true},
            {"Command3", 0, "*", QString(QChar(0x00B7)), "Multiplikation", "Multiplikation", true},
            {"Command4", 0, "/", "/", "Division", "Division", true},
            {"Command5", 1, "sin", "sin", "Sinus", "sinus", true},
            {"Command6", 1, "cos", "cos", "Cosinus", "cosinus", true},
            {"Command7", 1, "tan", "tan", "Tangens", "tangens", true},
            {"Command8", 1, "ln", "ln", "Logarithmus zur Basis e", QString::fromUtf8("natütlicher Logarithmus"), true},
            {"Command9", 1, "abs", "abs", "absoluter Betrag", "absoluter Betrag", true},
            {"Command10", 1, "exp", "exp", "Exponentialfunktion", "Exponentialfunktion (e^..)", true},
            {"Command11", 1, "int", "int", QString::fromUtf8("größtes Ganzes (Integer)"), QString::fromUtf8("größtes Ganzes"), true},
            {"Command12", 1, "sqr", "sqr", "Quadratwurzel", "Quadratwurzel", true},
            {"Command13", 1, "sinh", "sinh", "sinus hyperbolicus", "sinus hyperbolicus", true},
            {"Command14", 1, "cosh", "cosh", "cosinus hyperbolicus", "cosinus hyperbolicus", true},
            {"Command34", 1, "^", "^", "Exponent (hoch)", QString::fromUtf8("Potenzen z.Bsp.: x² = x^2"), true},
            // The "cot" button stands in the frame but types nothing.
            {"Command35", 1, "cot", ohne, ohne, ohne, false},
            {"Command36", 1, "arcsin", "arcsin", "arcussinus", ohne, false},
            {"Command37", 1, "arccos", "arccos", "arcuscosinus", ohne, false},
            {"Command38", 1, "arctan", "arctan", "arcustangens", ohne, false},
            {"Command39", 1, "arccot", "arccot", "arcuscotangens", ohne, false},
        };
        // Buttons 1 to 9 are made in a loop and get the names Command15 to Command23 in order;
        // zero follows them as Command24.
        static const char* const ziffernNamen[] = {"Command15", "Command16", "Command17", "Command18",
                                                   "Command19", "Command20", "Command21", "Command22",
                                                   "Command23"};
        for (int i = 0; i < 9; ++i) {
            const QString ziffer = ganzText(i + 1);
            k.push_back({ziffernNamen[i], 2, ziffer, ziffer, ohne, ohne, false});
        }
        k.push_back({"Command24", 2, "0", "0", ohne, ohne, false});
        k.push_back({"Command25", 2, "e", "e", "e = 2,718...", "e = 2,718...", true});
        k.push_back({"Command26", 2, "Pi", "pi", "Pi = 3,141592653...", "Pi = 3,141592653...", true});
        k.push_back({"Command27", 2, "x", "x", "Argument (Variable für Funktionen)", ohne, true});
        k.push_back({"Command28", 2, "t", "t", "Parameter", QString::fromUtf8("Parameter für y = f(t,x)"), true});
        // The "y =" button appends its text with a blank on each side.
        k.push_back({"Command29", 2, "y =", " y = ", "Funktionswert", ohne, true});
        k.push_back({"Command30", 3, "(", "(", ohne, ohne, false});
        k.push_back({"Command31", 3, ")", ")", ohne, ohne, false});
        k.push_back({"Command32", 3, "[", "[", ohne, ohne, false});
        k.push_back({"Command33", 3, "]", "]", ohne, ohne, false});
        return k;
    }();
    return knoepfe;
}

Form19::Form19(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Symbole"));

    // Frame titles in the order of the frame numbers used by Symbolknopf::rahmen.
    static const char* const titel[] = {"Grundrechenarten", "Funktionen", "Zahlen/Symbole", "Klammern"};
    // Columns of each frame's grid.
    static const int spalten[] = {4, 4, 5, 4};
    // Frames, grids and the running button count per frame, indexed by frame number.
    QGroupBox* rahmen[4];
    QGridLayout* gitter[4];
    int anzahl[4] = {0, 0, 0, 0};
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(6, 6, 6, 6);
    haupt->setSpacing(4);
    for (int r = 0; r < 4; ++r) {
        rahmen[r] = new QGroupBox(QString::fromUtf8(titel[r]), this);
        rahmen[r]->setObjectName(QStringLiteral("Rahmen%1").arg(r + 1));
        gitter[r] = new QGridLayout(rahmen[r]);
        gitter[r]->setContentsMargins(4, 2, 4, 4);
        gitter[r]->setSpacing(2);
    }
    // Two columns of frames: operations and functions on the left, brackets
    // and numbers on the right.
    auto* flaeche = new QGridLayout;
    flaeche->setSpacing(4);
    // Frame 0 top left, frame 3 top right, frame 1 below it on the left, frame 2 below on the
    // right.
    flaeche->addWidget(rahmen[0], 0, 0);
    flaeche->addWidget(rahmen[3], 0, 1);
    flaeche->addWidget(rahmen[1], 1, 0);
    flaeche->addWidget(rahmen[2], 1, 1);
    haupt->addLayout(flaeche);
    for (int r = 0; r < 4; ++r) {
        // The stretch goes to the empty column after the last button column and to row 8, below
        // every used row, so the buttons stay packed at the top left when a frame grows.
        gitter[r]->setColumnStretch(spalten[r], 1);
        gitter[r]->setRowStretch(8, 1);
    }

    for (const Symbolknopf& k : symbolknoepfe()) {
        auto* b = new QPushButton(k.beschriftung, rahmen[k.rahmen]);
        b->setObjectName(QString::fromLatin1(k.name));
        b->setToolTip(k.tooltip);
        // Function buttons are wider (58 pixels) for captions such as "arcsin"; all others are 38
        // by 26.
        b->setFixedSize(k.rahmen == 1 ? 58 : 38, 26);
        // The buttons never take the keyboard focus, so a click leaves the focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        // Mouse tracking makes MouseMove arrive without a pressed button, which the event filter
        // uses for the quick info.
        b->setMouseTracking(true);
        b->installEventFilter(this);
        const QString anhang = k.anhang;
        // The lambda holds its own copy of the text to append.
        connect(b, &QPushButton::clicked, this, [this, anhang] { anhaengen(anhang); });
        // The grid fills row by row: in frame 2 with 5 columns, the fifth button (n = 4) goes to
        // row 0, column 4, the sixth (n = 5) to row 1, column 0.
        const int n = anzahl[k.rahmen]++;
        gitter[k.rahmen]->addWidget(b, n / spalten[k.rahmen], n % spalten[k.rahmen]);
        // Pushed in table order, so knoepfe_[i] belongs to symbolknoepfe()[i].
        knoepfe_.push_back(b);
    }

    adjustSize();

    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
    });
}

Form19::~Form19()
{
    shellZustand().hilfeThema = QStringLiteral("LEER");
}

void Form19::closeEvent(QCloseEvent* ev)
{
    shellZustand().hilfeThema = QStringLiteral("LEER");
    QWidget::closeEvent(ev);
}

QPushButton* Form19::knopf(const QString& name) const
{
    for (QPushButton* b : knoepfe_)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void Form19::anhaengen(const QString& text)
{
    // Appends at the end of the bar's text; the cursor position is not used.
    if (text.isEmpty())
        return;
    // Reading and setting the bar's text load and show the bar when it is closed, so a click
    // always lands in a visible bar.
    eingabeTextSetzen(eingabeText() + text);
}

void Form19::beiAktivierung()
{
    // With tool tips on nothing changes; tool tips once cleared here are not put back by this
    // method.
    if (shellZustand().tooltipsAn != 0)
        return;
    const auto& k = symbolknoepfe();
    // Uses the same index for table and buttons; only entries marked switchable lose their tool
    // tip.
    for (size_t i = 0; i < k.size(); ++i)
        if (k[i].tooltipAbschaltbar)
            knoepfe_[i]->setToolTip(QString());
}

bool Form19::eventFilter(QObject* obj, QEvent* ev)
{
    // Both entering and moving show the quick info, so it comes back after something else has
    // replaced it while the mouse stays on the button.
    if (ev->type() == QEvent::Enter || ev->type() == QEvent::MouseMove) {
        const auto& k = symbolknoepfe();
        for (size_t i = 0; i < knoepfe_.size(); ++i)
            if (knoepfe_[i] == obj && !k[i].quickInfo.isEmpty())
                quickInfo(k[i].quickInfo);
    }
    // The filter never eats the event; the button still gets it.
    return QWidget::eventFilter(obj, ev);
}

} // namespace kx
