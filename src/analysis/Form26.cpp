/*
 * Computes areas and the arc length of the term in Text4 over Xmin to Xmax in steps of Step. The
 * Rechteck and Trapez tabs both lead to flaecheBerechnen with a mode number that selects which
 * sums to compute and whether to draw them. That function registers an INTEGRAL object on every
 * ticked sheet, draws there and writes the sums into named result labels. The Bogen tab computes
 * the arc length directly with BogenlaengeRechnen and draws nothing. A refused step or term clears
 * all result labels, whereas a box that holds no number leaves them as they were.
 */
#include "analysis/Form26.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Parameterterm.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Zahlformat.h"
#include "render/Renderterm.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>
#include <limits>

namespace kx {

namespace {
// The labels that show results.
constexpr const char* kErgebnisse[] = {"Bezeichnung1", "Bezeichnung2", "Label7", "Label5",
                                       "Label1",       "Label8",       "Label10"};
} // namespace

// A step of 0, a negative step or NaN fails this test and gives nothing.
std::optional<double> BogenlaengeRechnen(const std::string& term, double a, double b, double schritt)
{
    if (!(schritt > 0))
        return std::nullopt;
    // The upper bound is half a step below b. For a=-8, b=8 and step 1 it is 7.5, so the chord
    // starts -8 to 7 give 16 chords and the last chord ends at b. A start pushed slightly past 7
    // by rounding still stays below the bound.
    const auto n = schrittAnzahl(a, b - schritt / 2, schritt);
    // No count means the chords exceed the step bound, so no length is given.
    if (!n)
        return std::nullopt;
    Renderterm f(term);
    double l = 0;
    for (long long i = 0; i < *n; ++i) {
        const double x = a + double(i) * schritt;
        const double y1 = f.wert(x), y2 = f.wert(x + schritt);
        // A value beyond the range of numbers lies on a curve longer than
        // any number; one that does not exist leaves no length.
        if ((std::isnan(y1) && f.jenseitsDesZahlbereichs(x)) || (std::isnan(y2) && f.jenseitsDesZahlbereichs(x + schritt)))
            return std::numeric_limits<double>::infinity();
        if (std::isnan(y1) || std::isnan(y2))
            return std::nullopt;
        // Each chord contributes the hypotenuse of the step and the rise; with step 1 and a rise
        // of 1 it adds sqrt(2).
        l += std::sqrt(schritt * schritt + (y2 - y1) * (y2 - y1));
    }
    // The length is shown in single precision: beyond its range (or where a
    // value of f lies beyond the numbers) it exists but cannot be shown.
    if (std::isnan(l))
        return std::nullopt;
    // A sum finite as a double but above the float range, such as 1e39, becomes infinity here.
    if (!std::isfinite(float(l)))
        return std::numeric_limits<double>::infinity();
    // The result is rounded to float precision so that it matches the single-precision display.
    return double(float(l));
}

Form26::Form26(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("Integral"));
    // The tool window has a fixed size of 4800 by 4560 twips.
    setFixedSize(twips(4800), twips(4560));

    texte_[3] = werkzeugZeile(this, "Text4", 120, 120, 4560);
    texte_[3]->setText(eingabeText());
    const char* rahmen[] = {"Xmin", "Xmax", "Step"};
    const char* vorgaben[] = {"-8", "8", "1"};
    for (int i = 0; i < 3; ++i) {
        auto* g = new QGroupBox(QString::fromLatin1(rahmen[i]), this);
        g->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        // The three frames stand 1560 twips apart, at x = 120, 1680 and 3240, and each is 1440
        // wide.
        g->setGeometry(twips(120 + i * 1560), twips(480), twips(1440), twips(660));
        texte_[i] = werkzeugZeile(g, QStringLiteral("Text%1").arg(i + 1).toLatin1().constData(), 120, 270, 1200);
        texte_[i]->setText(QString::fromLatin1(vorgaben[i]));
        alsZahlfeld(texte_[i], QString::fromLatin1(rahmen[i]));
    }

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->setGeometry(twips(120), twips(1260), twips(4560), twips(3180));
    auto seite = [this](const char* titel) {
        auto* w = new QWidget;
        tabs_->addTab(w, QString::fromLatin1(titel));
        return w;
    };
    auto ergebnisRahmen = [](QWidget* seite, const char* titel, int x, int y, int breite, const char* absolut,
                             const char* orientiert) {
        auto* g = new QGroupBox(QString::fromUtf8(titel), seite);
        g->setGeometry(twips(x), twips(y), twips(breite), twips(1020));
        werkzeugLabel(g, "", QStringLiteral("absolut"), 120, 330, 840);
        werkzeugLabel(g, "", QStringLiteral("orientiert"), 120, 690, 840);
        // The value labels start at 1000 and are the frame width less 1120 wide; in a 2160 frame
        // that is 1040. Only these labels get names; the captions "absolut" and "orientiert" are
        // created with empty names, so ergebnis cannot find them.
        ergebnisLabel(g, absolut, 1000, 300, breite - 1120);
        ergebnisLabel(g, orientiert, 1000, 660, breite - 1120);
    };

    QWidget* rechteck = seite("Rechteck");
    const char* checkTexte[] = {"Untersumme", "Obersumme", "Rechtecke zeichnen"};
    for (int i = 0; i < 3; ++i) {
        checks_[i] = new QCheckBox(QString::fromUtf8(checkTexte[i]), rechteck);
        checks_[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        checks_[i]->setGeometry(twips(120), twips(120 + i * 330), twips(2160), twips(300));
    }
    // By default Untersumme and Rechtecke zeichnen are ticked and Obersumme is not.
    checks_[0]->setChecked(true);
    checks_[2]->setChecked(true);
    auto* c1 = werkzeugKnopf(rechteck, "Command1", QStringLiteral("&Berechnen"), 2640, 120, 1680);
    auto* c2 = werkzeugKnopf(rechteck, "Command2", QString::fromUtf8("&Schließen"), 2640, 600, 1680);
    // For each sum the absolute value goes to the first name and the oriented value to the second,
    // matching namen[0] and namen[1] in flaecheBerechnen.
    ergebnisRahmen(rechteck, "Untersumme", 60, 1320, 2160, "Bezeichnung2", "Bezeichnung1");
    ergebnisRahmen(rechteck, "Obersumme", 2280, 1320, 2160, "Label7", "Label5");

    QWidget* trapez = seite("Trapez");
    checks_[3] = new QCheckBox(QStringLiteral("Trapeze zeichnen"), trapez);
    checks_[3]->setObjectName(QStringLiteral("Check4"));
    checks_[3]->setGeometry(twips(120), twips(120), twips(2160), twips(300));
    checks_[3]->setChecked(true);
    auto* c3 = werkzeugKnopf(trapez, "Command3", QStringLiteral("&Berechnen"), 2640, 120, 1680);
    auto* c5 = werkzeugKnopf(trapez, "Command5", QString::fromUtf8("&Schließen"), 2640, 600, 1680);
    ergebnisRahmen(trapez, "Fläche nach Trapezregel", 60, 1320, 4380, "Label8", "Label10");

    QWidget* bogen = seite("Bogen");
    auto* c4 = werkzeugKnopf(bogen, "Command4", QStringLiteral("&Berechnen"), 2640, 120, 1680);
    auto* c6 = werkzeugKnopf(bogen, "Command6", QString::fromUtf8("&Schließen"), 2640, 600, 1680);
    auto* naeherung = new QGroupBox(QString::fromUtf8("Näherung für die Bogenlänge"), bogen);
    naeherung->setGeometry(twips(60), twips(1320), twips(4380), twips(1020));
    auto* laenge = new QGroupBox(QString::fromUtf8("Bogenlänge"), naeherung);
    laenge->setGeometry(twips(120), twips(270), twips(2400), twips(660));
    ergebnisLabel(laenge, "Label1", 120, 270, 2160);

    connect(c1, &QPushButton::clicked, this, &Form26::summenBerechnen);
    connect(c3, &QPushButton::clicked, this, &Form26::trapezBerechnen);
    connect(c4, &QPushButton::clicked, this, &Form26::bogenBerechnen);
    for (QPushButton* k : {c2, c5, c6})
        connect(k, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    // On each call the input boxes get the input colour and every named result label gets the
    // result colour.
    hilfethemaVerfolgen(this, QStringLiteral("INTEGRAL"), [this] {
        for (QLineEdit* t : texte_)
            feldfarbeSetzen(t, shellZustand().farbeEingabefelder);
        for (const char* n : kErgebnisse)
            if (QLabel* l = ergebnis(n))
                ergebnisfarbeSetzen(l);
    });
}

void Form26::ergebnisseLeeren()
{
    // A refused term or interval leaves no result of the one before.
    for (const char* n : kErgebnisse)
        if (QLabel* l = ergebnis(n))
            l->clear();
}

QLineEdit* Form26::text(int n) const
{
    // Text1 to Text3 are the interval boxes at indices 0 to 2, and Text4 at index 3 holds the
    // term.
    return n >= 1 && n <= 4 ? texte_[n - 1] : nullptr;
}

QCheckBox* Form26::check(int n) const
{
    return n >= 1 && n <= 4 ? checks_[n - 1] : nullptr;
}

QLabel* Form26::ergebnis(const char* name) const
{
    // Found by object name among all descendants, so it reaches labels nested in tab pages and
    // frames; an unknown name gives nullptr.
    return findChild<QLabel*>(QString::fromLatin1(name));
}

bool Form26::intervallLesen(double& a, double& b, double& h)
{
    // A box that holds no number stops the computation before anything is
    // drawn or a result of the last one is touched; its message names it.
    return zahlfeldLesen(this, texte_[0], politik::zahl, a) && zahlfeldLesen(this, texte_[1], politik::zahl, b) && zahlfeldLesen(this, texte_[2], politik::zahl, h);
}

void Form26::summenBerechnen()
{
    const bool unter = checks_[0]->isChecked(), ober = checks_[1]->isChecked();
    // Only Untersumme gives 0, only Obersumme 1 and both 2; with neither ticked the mode is also
    // 0.
    int modus = ober && unter ? 2 : ober ? 1 : 0;
    // Adding 10 means the sums are computed without drawing; for example, both sums without
    // rectangles give mode 12.
    if (!checks_[2]->isChecked())
        modus += 10;
    flaecheBerechnen(modus);
}

void Form26::trapezBerechnen()
{
    // Mode 9 is the trapezoid rule drawn and 19 the same without drawing.
    flaecheBerechnen(checks_[3]->isChecked() ? 9 : 19);
}

void Form26::flaecheBerechnen(int modus)
{
    // Nothing starts while another drawing is running.
    if (zeichnungLaeuft())
        return;
    double a = 0, b = 0, h = 0;
    if (!intervallLesen(a, b, h))
        return;
    std::optional<GelesenerTerm> gelesen;
    // Unlike an unreadable number, a refused step or term also clears the results of the previous
    // run.
    if (!schrittPruefen(this, a, b, h, QStringLiteral("Xmin, Xmax, Step"))
        || !(gelesen = eingabetermLesen(texte_[3]->text(), lesarten::ohneKonstanten))) {
        ergebnisseLeeren();
        return;
    }
    // The term as read, not normalised, as the sheet records it.
    struct {
        std::string term;
        QString beschriftung;
    } e{gelesen->text(), gelesen->beschriftung()};
    Form59* tafel = Form59::offen();
    // Without the sheet table window open nothing is computed, and the old results stay.
    if (!tafel)
        return;
    const Farbe& farbe = shellZustand().farbeGraph;
    BlattZustand& z = blattZustand();
    Budgeteintrag eintrag;
    Sanduhr sanduhr;
    for (int s : tafel->angehakteBlaetter()) {
        // When drawing is on, a sheet that is not open gets the graph registered before the area
        // object.
        if (modus < 10 && !z.offen(ganzText(s)))
            GraphEintragen(e.term, e.beschriftung, farbe.r, farbe.g, farbe.b);
        z.ausgabeZiel = s;
        const int k = intervallObjektAnhaengen(eintrag, s, Objektart::INTEGRAL, e.term, a, b, h,
                                               [&](int k) { z.blattObjekte.setzen(s, k, 13, Zelle(modus)); });
        if (k == 0) {
            // A sheet whose object was refused is skipped and the next ticked sheet is tried; any
            // other zero return ends the loop.
            if (eintrag.zuletztAbgewiesen())
                continue;
            break;
        }
        // The passes are looked up by the mode without the drawing offset, and the offset is added
        // back for each pass's call.
        const int zusatz = modus >= 10 ? 10 : 0;
        for (int m : flaechenDurchgaenge(modus - zusatz)) {
            const Integralsummen summen = flaecheAufBlatt(s, e.term, nullptr, a, b, h, m + zusatz);
            // Trapezoid results show four decimals and rectangle sums three.
            const char* muster = m == 9 ? "####0.0000" : "####0.000";
            const char* namen[2] = {"Bezeichnung2", "Bezeichnung1"};
            // Pass 1 fills the Obersumme labels, pass 9 the trapezoid labels and any other pass
            // the Untersumme labels. With several sheets ticked, the last sheet processed leaves
            // its values in the labels.
            if (m == 1) {
                namen[0] = "Label7";
                namen[1] = "Label5";
            } else if (m == 9) {
                namen[0] = "Label8";
                namen[1] = "Label10";
            }
            ergebnisSetzen(ergebnis(namen[0]), flaechenText(summen, summen.absolut, muster));
            ergebnisSetzen(ergebnis(namen[1]), flaechenText(summen, summen.orientiert, muster));
        }
        if (modus < 10)
            GraphEintragen(e.term, e.beschriftung, farbe.r, farbe.g, farbe.b);
    }
    // Refusals collected over all sheets are reported once after the loop, and then the window
    // takes the focus back from the sheets.
    eintrag.melden(this, windowTitle());
    activateWindow();
    setFocus();
}

void Form26::bogenBerechnen()
{
    double a = 0, b = 0, h = 0;
    if (!intervallLesen(a, b, h))
        return;
    std::optional<GelesenerTerm> e;
    // The extra bound b - h/2 is the same one BogenlaengeRechnen counts to, so the check and the
    // computation agree on the number of chords.
    if (!schrittPruefen(this, a, b, h, QStringLiteral("Xmin, Xmax, Step"), b - h / 2)
        || !(e = eingabetermLesen(texte_[3]->text(), lesarten::ohneKonstanten))) {
        ergebnisseLeeren();
        return;
    }
    std::string term = e->term();
    const auto l = BogenlaengeRechnen(term, a, b, h);
    // Nothing from BogenlaengeRechnen shows the "not defined" text; a value, infinity included,
    // goes through zahlOderNichtDefiniert with up to three decimals.
    ergebnisSetzen(ergebnis("Label1"), l ? zahlOderNichtDefiniert(*l, "####0.0##") : nichtDefiniertText());
}

} // namespace kx
