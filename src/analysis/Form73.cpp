/*
 * Builds the "Rotationskörper" window. Text7 holds the equation and six framed boxes hold Xmin,
 * Xmax, Grafen, fimin, fimax and Ellipsen. Two options choose the x or y axis of rotation. texte_
 * holds the six settings at indexes 0 to 5, the equation at 6 and the read-only volume box at 7.
 * zeichnen checks all six numbers and the term, then appends a ROTATION object to each open ticked
 * sheet and draws the solid there. volumen fills Text8 from Xmin, Xmax and Ellipsen only.
 * drahtmodell passes the order "ROTATIONX" on.
 */
#include "analysis/Form73.h"
#include "analysis/Modellauftrag.h"

#include "analysis/Blattknoepfe.h"
#include "analysis/Eingabeterm.h"
#include "analysis/Parameterterm.h"
#include "analysis/Rotationskoerper.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// Refuses the first box whose number cannot be used, naming it.
bool zahlenPruefen(QWidget* fenster, std::initializer_list<Zahlfeld> felder)
{
    // An empty text means every box passed; otherwise the text names the first box that failed.
    const QString fehler = zahlfeldFehler(felder, false);
    if (fehler.isEmpty())
        return true;
    // The warning carries the window title as its caption, and the caller stops.
    warnen(fenster, fenster->windowTitle(), fehler);
    return false;
}

} // namespace

Form73::Form73(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form73"));
    setWindowTitle(QString::fromUtf8("Rotationskörper"));
    setFixedSize(twips(4800), twips(4230));

    // The equation box is filled from the input bar at construction; nothing is drawn or computed
    // until a button is pressed.
    texte_[6] = werkzeugZeile(this, "Text7", 120, 120, 4560);
    texte_[6]->setText(eingabeText());
    werkzeugLabel(this, "Bezeichnung1", QStringLiteral("Einstellungen:"), 120, 510, 2400);
    struct Feld {
        const char* rahmen;
        const char* vorgabe;
    };
    // Default texts in box order; index i of this table fills texte_[i] and names frame i + 1.
    constexpr Feld felder[] = {{"Xmin", "0"},   {"Xmax", "7"},     {"Grafen", "17"},
                               {"fimin", "0"}, {"fimax", "6,28"}, {"Ellipsen", "19"}};
    for (int i = 0; i < 6; ++i) {
        auto* g = new QGroupBox(QString::fromLatin1(felder[i].rahmen), this);
        g->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        // The frames form a grid of three columns and two rows. For example, i = 4 (fimax) gives
        // column 1 and row 1, that is x = 120 + 1545 = 1665 and y = 840 + 720 = 1560 twips.
        g->setGeometry(twips(120 + (i % 3) * 1545), twips(840 + (i / 3) * 720), twips(1470), twips(660));
        // Each box sits inside its frame, so its position is relative to the frame; box i is named
        // Text(i + 1).
        texte_[i] = werkzeugZeile(g, QStringLiteral("Text%1").arg(i + 1).toLatin1().constData(), 90, 270, 1290);
        texte_[i]->setText(QString::fromUtf8(felder[i].vorgabe));
        alsZahlfeld(texte_[i], QString::fromLatin1(felder[i].rahmen));
    }
    const char* optionen[] = {"Rotation um x-Achse", "Rotation um y-Achse"};
    for (int i = 0; i < 2; ++i) {
        optionen_[i] = new QRadioButton(QString::fromLatin1(optionen[i]), this);
        optionen_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        optionen_[i]->setGeometry(twips(120 + i * 2340), twips(2340), twips(2220), twips(300));
    }
    // Rotation about the x axis is the default choice.
    optionen_[0]->setChecked(true);
    // Text8 only shows the volume, so it is read-only and takes the display colour.
    texte_[7] = werkzeugZeile(this, "Text8", 2460, 2760, 2220);
    texte_[7]->setReadOnly(true);
    auto* c3 = werkzeugKnopf(this, "Command3", QStringLiteral("Rotationsvolumen"), 120, 2730, 2220);
    auto* c1 = werkzeugKnopf(this, "Command1", QStringLiteral("&Zeichnen"), 120, 3240, 2220);
    auto* c4 = werkzeugKnopf(this, "Command4", QStringLiteral("Ansicht als Drahtmodell"), 2460, 3240, 2220);
    auto* c5 = werkzeugKnopf(this, "Command5", QStringLiteral("KS neu"), 120, 3720, 2220);
    auto* c2 = werkzeugKnopf(this, "Command2", QString::fromUtf8("&Schließen"), 2460, 3720, 2220);

    connect(c1, &QPushButton::clicked, this, &Form73::zeichnen);
    connect(c3, &QPushButton::clicked, this, &Form73::volumen);
    connect(c4, &QPushButton::clicked, this, &Form73::drahtmodell);
    // A new coordinate system is refused while a drawing is running.
    connect(c5, &QPushButton::clicked, this, [this] {
        if (!zeichnungLaeuft())
            koordinatensystemNeu(this, KsArt::L);
    });
    connect(c2, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (!aktiv)
            return;
        // The first seven boxes, the equation included, take the input colour.
        for (int i = 0; i < 7; ++i)
            feldfarbeSetzen(texte_[i], shellZustand().farbeEingabefelder);
        feldfarbeSetzen(texte_[7], shellZustand().farbeAnzeigefelder);
    });
}

QLineEdit* Form73::text(int n) const
{
    // n runs from 1 to 8, matching Text1 to Text8; anything else yields null.
    return n >= 1 && n <= 8 ? texte_[n - 1] : nullptr;
}

QRadioButton* Form73::option(int n) const
{
    return n >= 1 && n <= 2 ? optionen_[n - 1] : nullptr;
}

void Form73::zeichnen()
{
    // Clicks during a running drawing are ignored.
    if (zeichnungLaeuft())
        return;
    double w[6];
    // Boxes are read in order; the first one holding no number shows its message and stops the
    // drawing.
    for (int i = 0; i < 6; ++i)
        if (!zahlfeldLesen(this, texte_[i], politik::zahl, w[i]))
            return;
    // Option1 checked means the x axis, otherwise the y axis; the same choice is stored in field
    // 21.
    const int achse = optionen_[0]->isChecked() ? AchseX : AchseY;
    const double xmin = w[0], xmax = w[1], grafen = w[2], fimin = w[3], fimax = w[4], ellipsen = w[5];
    // A value beyond the number range (an angle of 1E999) would go into the
    // sheet, whose file could then not be loaded.
    if (!zahlenPruefen(this, {{QStringLiteral("Xmin"), xmin},
                              {QStringLiteral("Xmax"), xmax},
                              {QStringLiteral("Grafen"), grafen, false, rotationsAnzahlMin, rotationsAnzahlMax},
                              {QStringLiteral("fimin"), fimin},
                              {QStringLiteral("fimax"), fimax},
                              {QStringLiteral("Ellipsen"), ellipsen, false, rotationsAnzahlMin, rotationsAnzahlMax}}))
        return;
    // The term is read without user constants; an unreadable one stops here.
    const std::optional<GelesenerTerm> gelesen = eingabetermLesen(ergebnisLesen(texte_[6]), lesarten::ohneKonstanten);
    if (!gelesen)
        return;
    std::string term = gelesen->term();
    bool einBlattOffen = false;
    const ShellZustand& sz = shellZustand();
    const Farbe graf = sz.farbeGraph, ell = sz.farbeRotation;
    BlattZustand& z = blattZustand();
    Budgeteintrag eintrag(Budgetrat::Intervall);
    for (int s : offeneAngehakteBlaetter(einBlattOffen)) {
        const Blattsicht v = blattsicht(s);
        // The step check uses each sheet's scale divided by 30. A refusal warns and ends the whole
        // loop, while sheets handled earlier keep what was drawn on them.
        if (zuVieleSchritte(xmin, xmax, v.E / 30)) {
            warnen(this, windowTitle(), zuVieleSchritteText(Schrittmass::Bereich, QStringLiteral("Xmin, Xmax")));
            return;
        }
        Sanduhr sanduhr;
        const Blattansicht& an = z.ansicht;
        const auto i = size_t(s);
        // werkzeugObjektAnhaengen returns the new object's index, 0 when nothing was appended. The
        // callback stores the six settings, the extensions in fields 13 and 14, the rotation
        // colour in 18 to 20 and the axis in 21.
        const int k = werkzeugObjektAnhaengen(eintrag, s, Objektart::ROTATION, term, graf, [&](int k) {
            BlattObjekte& t = z.blattObjekte;
            namespace R = Rotationsfeld;
            const int felder[6] = {R::xmin, R::xmax, R::grafen, R::fimin, R::fimax, R::ellipsen};
            for (int f = 0; f < 6; ++f)
                t.setzen(s, k, felder[f], Zelle(w[f]));
            t.setzen(s, k, 13, Zelle(an.blattErweiterungX[i]));
            t.setzen(s, k, 14, Zelle(an.blattErweiterungY[i]));
            t.setzen(s, k, 18, Zelle(ell.r));
            t.setzen(s, k, 19, Zelle(ell.g));
            t.setzen(s, k, 20, Zelle(ell.b));
            t.setzen(s, k, 21, Zelle(achse));
        });
        // A sheet the budget refused is skipped and the loop moves to the next one; any other
        // failure to append ends the loop.
        if (k == 0) {
            if (eintrag.zuletztAbgewiesen())
                continue;
            break;
        }
        // The graph colour draws the curve and the rotation colour draws the ellipses.
        RotationskoerperZeichnen(term, v.E, v.X0, v.Y0, xmin, xmax, grafen, fimin, fimax, ellipsen,
                                 an.blattErweiterungX[i], an.blattErweiterungY[i], s, graf.r, graf.g, graf.b, ell.r,
                                 ell.g, ell.b, achse);
        // The picture is repainted only when that sheet's window is open.
        if (BlattFenster* f = BlattFenster::offen(s))
            f->bild1()->update();
    }
    // The refusals gathered over all sheets are reported in one message.
    eintrag.melden(this, windowTitle());
}

void Form73::volumen()
{
    // A box that holds no number is named in a message; the volume shown stays.
    double a = 0, b = 0, n = 0;
    // Only Xmin, Xmax and Ellipsen feed the volume, so a faulty Grafen or angle box does not block
    // it.
    if (!zahlfeldLesen(this, texte_[0], politik::zahl, a) || !zahlfeldLesen(this, texte_[1], politik::zahl, b) ||
        !zahlfeldLesen(this, texte_[5], politik::zahl, n))
        return;
    // The old volume goes before the checks, so a refused input shows an empty box.
    texte_[7]->clear(); // no volume of the last term beside a refused one
    if (!zahlenPruefen(this, {{QStringLiteral("Xmin"), a},
                              {QStringLiteral("Xmax"), b},
                              {QStringLiteral("Ellipsen"), n, false, rotationsAnzahlMin, rotationsAnzahlMax}}))
        return;
    const std::optional<GelesenerTerm> e = eingabetermLesen(ergebnisLesen(texte_[6]), lesarten::ohneKonstanten);
    if (!e)
        return;
    Sanduhr sanduhr;
    // With no value, Text8 shows the "not defined" text; otherwise the number uses the format
    // "###0.0###".
    const auto v = Rotationsvolumen(e->text(), a, b, n, optionen_[0]->isChecked() ? AchseX : AchseY);
    ergebnisSetzen(texte_[7], v ? zahlOderNichtDefiniert(*v, "###0.0###") : nichtDefiniertText());
}

void Form73::drahtmodell()
{
    // The wire model is only requested by this order text; nothing here reads the boxes.
    modellauftragGeben(QStringLiteral("ROTATIONX"));
}

} // namespace kx
