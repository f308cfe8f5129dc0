#include "animations/DQuot.h"

#include "analysis/Blattknoepfe.h"
#include "analysis/Eingabeterm.h"
#include "shell/Zahlfeld.h"
#include "analysis/Parameterterm.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "curves/Hintergrundbild.h"
#include "curves/dynamik.h"
#include "render/Anstieg.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Graph.h"
#include "render/Renderterm.h"
#include "render/Zeichenziel.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <limits>

namespace kx {

namespace {

const QColor blau(0, 0, 255);
const QColor rot(255, 0, 0);

void textfarbe(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

QLabel* bruchLabel(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite,
                   const QColor& farbe = QColor(0, 0, 0))
{
    QLabel* l = werkzeugLabel(eltern, name, text, x, y, breite, 255);
    l->setAlignment(Qt::AlignCenter);
    textfarbe(l, farbe);
    return l;
}

QFrame* bruchstrichLinie(QWidget* eltern, const char* name, int x, int y, int breite)
{
    auto* f = new QFrame(eltern);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Plain);
    f->setGeometry(twips(x), twips(y), twips(breite), twips(30));
    return f;
}

void setzeUndZeige(QLabel* l, const QString& text)
{
    // A number wider than its centred label would lose its sign and its
    // exponent on both sides: it is shown shorter as the same number.
    ergebnisSetzen(l, text);
    l->repaint();
}

// A number of the fraction display: the pattern, or from 1E15 up the
// exponent form of the plain number text in the decimal separator of
// QLocale(), where a pattern would write every digit (309 of them for
// 1E308); "Zahlenbereich überschritten" beyond the range of numbers,
// "nicht definiert" for no number.
QString bruchzahl(const Rechenwert& v, const char* muster)
{
    const double m = v.mitte();
    if (std::isnan(m))
        return nichtDefiniertText();
    if (std::isinf(m))
        return zahlenbereichText();
    if (std::fabs(m) >= 1e15) {
        QString t = ergebnisText(v, Ergebnismuster::schlichtMitNull()).gezeigt.trimmed();
        t.replace(QLatin1Char('.'), QLocale().decimalPoint());
        return t;
    }
    return ergebnisText(v, Ergebnismuster::muster(muster)).gezeigt;
}

// f(x0 + h) - f(x0) in the value type: each value of f as the evaluator
// gives it, to its last half unit.
Rechenwert differenzImTyp(const Differenzenquotient& d)
{
    return Rechenwert::eingabe(d.f1) - Rechenwert::eingabe(d.f0);
}

} // namespace

double schrittweiteH(double von, double bis, int wert, int max)
{
    if (max == 0)
        return 0.0001;
    const double h = rasterwertZwischen(von, bis, wert, max);
    // An h beyond the range of numbers stays so: the frame has no quotient.
    return h == 0 ? 0.0001 : h;
}

Differenzenquotient differenzenquotientBerechnen(const std::string& term, double x0, double h)
{
    Differenzenquotient d;
    d.x0 = x0;
    d.h = h;
    if (!std::isfinite(h))
        return d;
    // The term's user constants take their values as in the graph of "f(x)".
    Renderterm f(term);
    d.f1 = f.wert(x0 + h);
    d.f0 = f.wert(x0);
    // A value that failed only because it lies beyond the range of numbers
    // exists: so do the difference and the quotient, beyond the range too.
    const bool jenseits1 = std::isnan(d.f1) && f.jenseitsDesZahlbereichs(x0 + h);
    const bool jenseits0 = std::isnan(d.f0) && f.jenseitsDesZahlbereichs(x0);
    if ((std::isnan(d.f1) && !jenseits1) || (std::isnan(d.f0) && !jenseits0))
        return d;
    if (jenseits1 || jenseits0) {
        constexpr double jenseits = std::numeric_limits<double>::infinity();
        d.f1 = jenseits1 ? jenseits : d.f1;
        d.f0 = jenseits0 ? jenseits : d.f0;
        d.ueberlauf = true;
        return d;
    }
    // The secant is one of the graph only where both its points lie on one
    // piece of it: no pole, and no place without a value, between them.
    switch (zwischenDenPunkten([&f](double x) { return f.wert(x); }, x0, d.f0, x0 + h, d.f1)) {
    case Zwischenbefund::Pol: d.polnaehe = true; return d;
    case Zwischenbefund::Luecke: return d;
    case Zwischenbefund::Stetig: break;
    }
    d.q = (d.f1 - d.f0) / h;
    // h is the slider's grid value, known exactly.
    const Rechenwert f1 = Rechenwert::eingabe(d.f1), f0 = Rechenwert::eingabe(d.f0), hWert = Rechenwert::exakt(h);
    d.quotient = (f1 - f0) / hWert;
    // A difference beyond the range of numbers may have a quotient inside
    // it (for a step above 1).
    if (std::isinf(d.f1 - d.f0)) {
        d.q = d.f1 / h - d.f0 / h;
        d.quotient = f1 / hWert - f0 / hWert;
    }
    d.definiert = std::isfinite(d.q);
    d.ueberlauf = std::isinf(d.q);
    if (!d.definiert)
        return d;
    // The secant is a term the window draws as written: the patterns'
    // digits as they stand.
    const auto fest = [](const Rechenwert& v, const char* muster) {
        return ergebnisText(v, Ergebnismuster::festesMuster(muster)).gezeigt;
    };
    std::string t = toCp1252(fest(d.quotient, "##0.0###") + QStringLiteral("(x - ")
                             + fest(Rechenwert::eingabe(x0), "####0.0####") + QStringLiteral(") + ")
                             + fest(f0, "####0.0####"));
    replac(" ", "", t);
    replac("+-", "-", t);
    replac("--", "+", t);
    d.sekante = t;
    return d;
}

void sekanteZeichnen(int s, const QImage& hintergrund, const Differenzenquotient& d)
{
    if (!d.definiert) {
        hintergrundbildZurueck(s, hintergrund);
        return;
    }
    if (!rahmenZeichnen(s, hintergrund, d.sekante, blau))
        return;
    Canvas* c = zielCanvas(s);
    if (!c)
        return;
    const Blattsicht v = blattsicht(s);
    const Blattabbildung abb{v.E, blattZustand().ansicht.blattStreckungY[size_t(s)], v.X0, v.Y0};
    const QPointF a(abb.px(d.x0), abb.py(d.f0));
    const QPointF b(abb.px(d.x0 + d.h), abb.py(d.f1));
    const QPointF ecke(b.x(), a.y());
    c->strichbreiteSetzen(2);
    c->linie(a, ecke, blau);
    c->linie(ecke, b, rot);
    c->strichbreiteSetzen(1);
    if (BlattFenster* f = BlattFenster::offen(s))
        f->bild1()->update();
}

DQuot::DQuot(QWidget* parent)
    : Reglerrahmen("DQuot", QStringLiteral("Differentialq."), QStringLiteral("Differentialquotient"), 2760, 390, 5220,
                   parent)
{
    QGroupBox* rahmen = frame2();
    text1_ = werkzeugZeile(rahmen, "Text1", 60, 270, 720);
    text1_->setText(QStringLiteral("0"));
    alsZahlfeld(text1_, QStringLiteral("h min"));
    labels_[1] = bruchLabel(rahmen, "Label1", QStringLiteral("h"), 840, 285, 3300, blau);
    text2_ = werkzeugZeile(rahmen, "Text2", 4200, 270, 720);
    text2_->setText(QStringLiteral("3"));
    alsZahlfeld(text2_, QStringLiteral("h max"));
    hscroll1()->setGeometry(twips(60), twips(630), twips(4860), twips(255));
    reglerBereichSetzen(0, 100);
    reglerStellen(100);
    labels_[11] = werkzeugLabel(rahmen, "Label11", QStringLiteral("Xo ="), 60, 1035, 660);
    text3_ = werkzeugZeile(rahmen, "Text3", 780, 1020, 900);
    text3_->setText(QStringLiteral("2"));
    alsZahlfeld(text3_, QStringLiteral("Xo"));
    command9_ = werkzeugKnopf(rahmen, "Command9", QStringLiteral("f(x)"), 1860, 990, 1020, 375);
    command9_->setToolTip(QStringLiteral("zeichnet den Graf von f(x)"));
    command9_->setAutoDefault(false);

    // The fraction display.
    auto* picture2 = new QWidget(rahmen);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->setGeometry(twips(60), twips(1440), twips(4860), twips(1200));
    picture2->setAutoFillBackground(true);
    QPalette p = picture2->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    picture2->setPalette(p);
    labels_[10] = werkzeugLabel(picture2, "Label10", QStringLiteral("Differenzenquotient:"), 60, 60, 3000, 255);
    labels_[2] = bruchLabel(picture2, "Label2", QStringLiteral("f(xo+h) - f(xo)"), 60, 420, 1560, rot);
    bruchstrichLinie(picture2, "Line1", 60, 705, 1560);
    labels_[3] = bruchLabel(picture2, "Label3", QStringLiteral("h"), 60, 765, 1560, blau);
    labels_[4] = bruchLabel(picture2, "Label4", QStringLiteral("="), 1680, 600, 240);
    labels_[6] = bruchLabel(picture2, "Label6", QStringLiteral("..."), 1980, 420, 1320, rot);
    bruchstrichLinie(picture2, "Line2", 1980, 705, 1320);
    labels_[7] = bruchLabel(picture2, "Label7", QStringLiteral("..."), 1980, 765, 1320, blau);
    labels_[8] = bruchLabel(picture2, "Label8", QStringLiteral("="), 3360, 600, 240);
    labels_[9] = bruchLabel(picture2, "Label9", QStringLiteral("..."), 3660, 600, 1140);

    labels_[5] = werkzeugLabel(this, "Label5", QStringLiteral("Schrittweite "), 60, 45 + 2760 + 135, 1320);
    text9_ = werkzeugZeile(this, "Text9", 1440, 45 + 2760 + 120, 900);
    text9_->setText(QStringLiteral("0.1"));
    alsZahlfeld(text9_, QStringLiteral("Schrittweite"));

    for (QLineEdit* t : {text1_, text2_, text3_, text9_})
        connect(t, &QLineEdit::textChanged, this, [this] { MasStab(); });
    mausknopfAnbinden(command9_, [this] { graphEintragen(); }, [] { farbpaletteZeigen(Farbziel::Graph); });
    laden(false);
}

QLineEdit* DQuot::text(int n) const
{
    switch (n) {
    case 1: return text1_;
    case 2: return text2_;
    case 3: return text3_;
    case 9: return text9_;
    default: return nullptr;
    }
}

QLabel* DQuot::label(int n) const
{
    return n >= 1 && n <= 11 ? labels_[n] : nullptr;
}

void DQuot::MasStab()
{
    // Runs at every key typed: a box that holds no number (yet) leaves the
    // slider as it is, and the next frame names it.
    const auto wert = [](const QLineEdit* box) -> std::optional<double> {
        const Feldzahl f = feldzahl(box, politik::bisUnendlich);
        return f.gelesen() ? std::optional<double>(f.wert()) : std::nullopt;
    };
    const std::optional<double> von = wert(text1_), bis = wert(text2_), schritt = wert(text9_);
    if (!von || !bis || !schritt)
        return;
    const std::optional<int> max = reglerMaximum(*von, *bis, *schritt);
    if (max)
        reglerBereichSetzen(0, *max);
}

void DQuot::zeichnen()
{
    const BlattZustand& z = blattZustand();
    bool offen = false;
    for (int n = 1; n <= 4; ++n)
        offen = offen || z.offen(ganzText(n));
    if (!offen)
        koordinatensystemNeu();
    // A term that cannot be evaluated changes nothing, not even the labels,
    // so that they never show an h beside the quotient of another one.
    const std::optional<GelesenerTerm> gelesen = frameTermLesen(eingabeText(), lesarten::funktion);
    if (!gelesen)
        return;
    std::string term = gelesen->text();
    replac("+-", "-", term);
    double von = 0, bis = 0, x0 = 0, schritt = 0;
    if (!frameZahlLesen(text1_, von) || !frameZahlLesen(text2_, bis) || !frameZahlLesen(text3_, x0)
        || !frameZahlLesen(text9_, schritt))
        return;
    const int s = blattWaehlen();
    const double h = schrittweiteH(von, bis, hscroll1()->value(), reglerRechts());
    // h is the slider's grid value, known exactly.
    setzeUndZeige(labels_[1], bruchzahl(Rechenwert::exakt(h), "##0.0##"));
    setzeUndZeige(labels_[7], bruchzahl(Rechenwert::exakt(h), "##0.00"));
    letzter_ = differenzenquotientBerechnen(term, x0, h);
    if (letzter_.definiert) {
        setzeUndZeige(labels_[6], bruchzahl(differenzImTyp(letzter_), "##0.00"));
        setzeUndZeige(labels_[9], bruchzahl(letzter_.quotient, "##0.00"));
    } else if (letzter_.polnaehe) {
        // The values exist, but a pole lies between them: their quotient
        // is no slope of the graph.
        setzeUndZeige(labels_[6], bruchzahl(differenzImTyp(letzter_), "##0.00"));
        setzeUndZeige(labels_[9], polnaeheText());
    } else if (letzter_.ueberlauf) {
        // The quotient exists, but no number holds it; nor does the
        // difference of values beyond the range.
        const Rechenwert differenz = differenzImTyp(letzter_);
        setzeUndZeige(labels_[6],
                      std::isnan(differenz.mitte()) ? zahlenbereichText() : bruchzahl(differenz, "##0.00"));
        setzeUndZeige(labels_[9], zahlenbereichText());
    } else {
        setzeUndZeige(labels_[6], nichtDefiniertText());
        setzeUndZeige(labels_[9], nichtDefiniertText());
    }
    sekanteZeichnen(s, hintergrundFuer(s), letzter_);
}

void DQuot::graphEintragen()
{
    if (zeichnungLaeuft())
        return;
    const std::optional<GelesenerTerm> gelesen = eingabetermLesen(eingabeText(), lesarten::funktion);
    if (!gelesen)
        return;
    std::string term = gelesen->term();
    {
        Sanduhr sanduhr;
        BlattZustand& z = blattZustand();
        const int s = gewaehltesBlatt();
        z.ausgabeZiel = s;
        const size_t i = size_t(s);
        const Blattansicht& a = z.ansicht;
        if (a.blattKsVorhanden[i] == 0)
            KoordinatensystemAnlegen(s);
        else if (hintergrundGenommen())
            // The last frame goes first, so that only the graph joins the
            // kept picture.
            hintergrundZurueck(s);
        const Farbe& farbe = shellZustand().farbeGraph;
        Budgeteintrag eintrag;
        const int k = werkzeugObjektAnhaengen(eintrag, s, Objektart::FX, term, farbe, [&](int k) {
            BlattObjekte& t = z.blattObjekte;
            t.setzen(s, k, 7, Zelle(s));
            t.setzen(s, k, 8, Zelle(a.blattErweiterungX[i]));
            t.setzen(s, k, 9, Zelle(a.blattErweiterungY[i]));
            t.setzen(s, k, 10, Zelle(z.bereichVon));
            t.setzen(s, k, 11, Zelle(z.bereichBis));
            t.setzen(s, k, 12, Zelle(a.blattStreckungY[i]));
        });
        eintrag.melden(this, windowTitle());
        if (k == 0)
            return;
        const Blattsicht v = blattsicht(s);
        GraphZeichnen(term, v.E, a.blattStreckungY[i], v.X0, v.Y0, z.bereichVon, z.bereichBis, a.blattErweiterungX[i],
                      a.blattErweiterungY[i], s, farbe.r, farbe.g, farbe.b);
        if (BlattFenster* f = BlattFenster::offen(s))
            f->bild1()->update();
    }
    if (Fensterregister::instanz().offen(objectName()) == this)
        fensterZeigen(objectName());
    hintergrundNehmen();
}

} // namespace kx
