/*
 * Computes and draws integral strip sums for the slider window. summenartAus turns the three check
 * boxes into a kind, and reglerGrenze turns box text into a slider bound. unterteilungZeichnen
 * puts the saved picture back, has the integral renderer draw the strips and draws the graph over
 * them. In AnimaInt each slider move writes n into Label1 and calls UnterteilungZeichnen, which
 * reads the term and the boxes. For both sums it enters the graph on the ticked sheets first, then
 * draws the frame and shows the sums in Label4, Label6 and Label7.
 */
#include "animations/AnimaInt.h"

#include "analysis/Eingabeterm.h"
#include "shell/Zahlfeld.h"
#include "analysis/Parameterterm.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "curves/Hintergrundbild.h"
#include "render/Graph.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterhilfen.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace kx {

int summenartAus(bool untersumme, bool obersumme, bool trapeze)
{
    // The first three tests exclude each other, and the trapezoid test comes last so it overrides
    // them: lower and upper ticked gives 2, the same plus trapezoids gives 9.
    int art = summenart::unter;
    if (obersumme && !untersumme)
        art = summenart::ober;
    if (untersumme && !obersumme)
        art = summenart::unter;
    if (untersumme && obersumme)
        art = summenart::beide;
    if (trapeze)
        art = summenart::trapez;
    return art;
}

std::optional<int> reglerGrenze(const QString& text)
{
    const Feldzahl f = feldzahl(QString(), text, politik::bisUnendlich);
    if (!f.gelesen())
        return std::nullopt;
    // Clamping is done on the double before the cast, so the cast to int never sees a value
    // outside its range: "-40000" gives -32768, "12.5" gives 12.
    return int(std::clamp(std::nearbyint(f.wert()), -32768.0, 32767.0));
}

Unterteilungssummen unterteilungZeichnen(int s, const QImage& hintergrund, const std::string& term, double a,
                                         double b, int n, int art, const QColor& farbe)
{
    Unterteilungssummen e;
    hintergrundbildZurueck(s, hintergrund);
    // The absolute value makes the width positive also when b < a. For a = -8, b = 8, n = 10 it is
    // 1.6000000001; for n = 0 it is 0, and no strips are drawn.
    const double breite = n == 0 ? 0 : 1e-10 + std::fabs(b - a) / n;
    // An interval wider than the largest number has no sum a number holds.
    const bool zuWeit = !std::isfinite(b - a);
    // The empty Integralsummen returned here still fills the optional for its kind, so its label
    // shows the sum of no strips.
    auto streifen = [&](int modus) {
        Integralsummen keine;
        if (zuWeit) {
            keine.ueberallDefiniert = false;
            keine.berechnet = false;
            return keine;
        }
        // No strips: the renderer is not asked, so it does not beep for them.
        if (!(breite > 0) || !std::isfinite(breite))
            return keine;
        return flaecheAufBlatt(s, term, nullptr, a, b, breite, modus);
    };
    switch (art) {
    case summenart::beide:
        e.ober = streifen(flaechenmodus::obersumme);
        e.unter = streifen(flaechenmodus::untersumme);
        break;
    case summenart::ober:
        e.ober = streifen(flaechenmodus::obersumme);
        break;
    case summenart::trapez:
        e.trapez = streifen(flaechenmodus::trapez);
        break;
    // Kind 0 and any kind not listed draw the lower sum.
    default:
        e.unter = streifen(flaechenmodus::untersumme);
        break;
    }
    const BlattZustand& z = blattZustand();
    const Blattansicht& an = z.ansicht;
    const Blattsicht v = blattsicht(s);
    const size_t i = size_t(s);
    // The strips are drawn first and the graph after them, so the graph lies on top; GraphZeichnen
    // gets a modifiable copy of the const term.
    std::string t = term;
    GraphZeichnen(t, v.E, an.blattStreckungY[i], v.X0, v.Y0, z.bereichVon, z.bereichBis, an.blattErweiterungX[i],
                  an.blattErweiterungY[i], s, farbe.red(), farbe.green(), farbe.blue());
    // The picture is updated only when the sheet's window is open.
    if (BlattFenster* f = BlattFenster::offen(s))
        f->bild1()->update();
    return e;
}

AnimaInt::AnimaInt(QWidget* parent)
    : Reglerrahmen("AnimaInt", QStringLiteral("Integral"), QStringLiteral("Unterteilung"), 3000, 0, 3300, parent)
{
    QGroupBox* rahmen = frame2();
    texte_[1] = werkzeugZeile(rahmen, "Text1", 60, 270, 720);
    texte_[1]->setText(QStringLiteral("10"));
    alsZahlfeld(texte_[1], QStringLiteral("Unterteilung min"));
    labels_[1] = werkzeugLabel(rahmen, "Label1", QStringLiteral("10"), 840, 285, 1440);
    labels_[1]->setAlignment(Qt::AlignCenter);
    texte_[2] = werkzeugZeile(rahmen, "Text2", 2340, 270, 720);
    texte_[2]->setText(QStringLiteral("100"));
    alsZahlfeld(texte_[2], QStringLiteral("Unterteilung max"));
    hscroll1()->setGeometry(twips(60), twips(630), twips(3000), twips(255));
    // The starting range 10..100 matches the texts "10" and "100" put into Text1 and Text2.
    reglerBereichSetzen(10, 100);
    reglerStellen(10);

    auto kasten = [rahmen](const char* name, const QString& text, int x, int y) {
        auto* c = new QCheckBox(text, rahmen);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(twips(x), twips(y), twips(1440), twips(285));
        return c;
    };
    check1_ = kasten("Check1", QStringLiteral("Untersumme"), 60, 1020);
    labels_[6] = werkzeugLabel(rahmen, "Label6", QStringLiteral("0"), 60, 1320, 1440);
    check2_ = kasten("Check2", QStringLiteral("Obersumme"), 1620, 1020);
    labels_[4] = werkzeugLabel(rahmen, "Label4", QStringLiteral("0"), 1620, 1320, 1440);
    check4_ = kasten("Check4", QStringLiteral("Trapeze "), 60, 1710);
    labels_[7] = werkzeugLabel(rahmen, "Label7", QStringLiteral("0"), 60, 2010, 1440);
    labels_[2] = werkzeugLabel(rahmen, "Label2", QStringLiteral("Integral"), 60, 2370, 1440);
    labels_[3] = werkzeugLabel(rahmen, "Label3", QStringLiteral("von"), 60, 2655, 480);
    texte_[5] = werkzeugZeile(rahmen, "Text5", 540, 2640, 900);
    texte_[5]->setText(QStringLiteral("-8"));
    alsZahlfeld(texte_[5], QStringLiteral("von"));
    labels_[5] = werkzeugLabel(rahmen, "Label5", QStringLiteral("bis"), 1620, 2655, 480);
    texte_[6] = werkzeugZeile(rahmen, "Text6", 2100, 2640, 900);
    texte_[6]->setText(QStringLiteral("8"));
    alsZahlfeld(texte_[6], QStringLiteral("bis"));
    laden(true);
}

QLineEdit* AnimaInt::text(int n) const
{
    // Only boxes 1, 2, 5 and 6 are created; the array of 7 keeps every accepted n in range.
    return n == 1 || n == 2 || n == 5 || n == 6 ? texte_[n] : nullptr;
}

QLabel* AnimaInt::label(int n) const
{
    // Labels 1 to 7 all exist; labels_ has 8 slots so n indexes it directly.
    return n >= 1 && n <= 7 ? labels_[n] : nullptr;
}

QCheckBox* AnimaInt::check(int n) const
{
    switch (n) {
    case 1: return check1_;
    case 2: return check2_;
    case 4: return check4_;
    default: return nullptr;
    }
}

void AnimaInt::reglerFokus()
{
    // Silent while the slider gets the focus: a box that holds no number
    // leaves the range as it is, and the slider's step names it.
    const std::optional<int> links = reglerGrenze(texte_[1]->text()), rechts = reglerGrenze(texte_[2]->text());
    // Both bounds must read as numbers, or the range stays as it was.
    if (links && rechts)
        reglerBereichSetzen(*links, *rechts);
}

void AnimaInt::reglerGeaendert()
{
    const int n = hscroll1()->value();
    labels_[1]->setText(ganzText(n));
    labels_[1]->repaint();
    // Label1 is repainted before the frame is drawn, so the new n shows while the frame draws.
    UnterteilungZeichnen(n);
}

void AnimaInt::UnterteilungZeichnen(int n)
{
    const std::optional<GelesenerTerm> e = frameTermLesen(eingabeText(), lesarten::ohneKonstanten);
    // A term that cannot be read leaves the picture and every label unchanged.
    if (!e)
        return;
    double a = 0, b = 0, grenze = 0;
    // All four boxes must hold numbers before anything is drawn; n comes from the slider, a and b
    // from Text5 and Text6.
    if (!frameZahlLesen(texte_[1], grenze) || !frameZahlLesen(texte_[2], grenze) || !frameZahlLesen(texte_[5], a)
        || !frameZahlLesen(texte_[6], b))
        return;
    const int art = summenartAus(check1_->isChecked(), check2_->isChecked(), check4_->isChecked());
    const int s = blattWaehlen();
    std::optional<Sanduhr> sanduhr;
    // The Sanduhr lives to the end of the call only when the chosen sheet is not sheet 1.
    if (s != 1)
        sanduhr.emplace();
    const QColor farbe = shellZustand().farbeGraph.farbe();
    if (art == summenart::beide) {
        // The graph joins the sheet before the frame, over the kept picture,
        // so that the picture the frame goes over holds the graph and no
        // frame before it.
        if (hintergrundGenommen())
            hintergrundZurueck(s);
        graphEintragen(e->text());
    }
    const Unterteilungssummen r = unterteilungZeichnen(s, hintergrundFuer(s), e->text(), a, b, n, art, farbe);
    // A kind not drawn leaves its optional empty, so its label keeps its last text. With only
    // Untersumme ticked, only Label6 changes.
    auto zeigen = [](QLabel* l, const std::optional<Integralsummen>& summen) {
        if (!summen)
            return;
        ergebnisSetzen(l, flaechenText(*summen, summen->absolut, "####0.000"));
        l->repaint();
    };
    zeigen(labels_[4], r.ober);
    zeigen(labels_[6], r.unter);
    zeigen(labels_[7], r.trapez);
}

void AnimaInt::graphEintragen(const std::string& term)
{
    // Without the sheet panel nothing is entered.
    Form59* tafel = Form59::laden();
    if (!tafel)
        return;
    const BlattZustand& z = blattZustand();
    const BlattObjekte& t = z.blattObjekte;
    const Farbe& farbe = shellZustand().farbeGraph;
    const QString text = fromCp1252(term);
    auto hatGraph = [&](int s) {
        // Object rows run from 2 to anzahl(s). A row matches when column 2 is a graph, column 3
        // holds the same term text and columns 15 to 17 hold the same colour.
        for (int k = 2; k <= t.anzahl(s); ++k)
            if (t.feld(s, k, 2).text() == Objektart::FX && t.feld(s, k, 3).text() == text
                && int(t.feld(s, k, 15).zahl()) == farbe.r && int(t.feld(s, k, 16).zahl()) == farbe.g
                && int(t.feld(s, k, 17).zahl()) == farbe.b)
                return true;
        return false;
    };
    // Sheets that hold the graph already are left out of this entry.
    std::vector<int> ausgelassen;
    bool eines = false;
    // Sheets that already hold the graph are unticked for the entry, so GraphEintragen adds it
    // only to the other ticked sheets.
    for (int s = 1; s <= 4; ++s) {
        if (!tafel->angehakt(s))
            continue;
        if (hatGraph(s)) {
            ausgelassen.push_back(s);
            tafel->setzeAngehakt(s, false);
        } else {
            eines = true;
        }
    }
    // When every ticked sheet already holds the graph, GraphEintragen is not called at all.
    if (eines) {
        std::string kopie = term;
        GraphEintragen(kopie, text, farbe.r, farbe.g, farbe.b);
    }
    // The sheets unticked above are ticked again, so the panel shows the same choice as before.
    for (int s : ausgelassen)
        tafel->setzeAngehakt(s, true);
}

} // namespace kx
