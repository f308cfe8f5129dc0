/*
 * Computes the area, curve length and centroid of a polar curve, and draws its chords or
 * triangles. Form81 reads Xmin, Xmax and Anzahl, reads the curve from the input bar, and runs
 * polarflaecheBerechnen. That function evaluates the curve at evenly spaced angles and sums one
 * triangle per pair of neighbouring defined points. berechnen then picks the first sheet ticked in
 * Form59 and draws the collected points there through zeichnen and polarPixel. It then writes the
 * four results into the read-only boxes Text4 to Text7.
 */
#include "analysis/Form81.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Fortschrittsbalken.h"
#include "analysis/Parameterterm.h"
#include "analysis/Vorzeichen.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Koordinatensystem.h"
#include "render/Renderterm.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace kx {

Polarflaeche polarflaecheBerechnen(const Polarterme& kurve, double a, double b, double n,
                                   const std::function<void(double)>& fortschritt)
{
    Polarflaeche e;
    // d is the angle step. For example, a = 0, b = 6.28 and n = 10 give d = 0.628. A reversed
    // interval, n = 0 or an overflowing quotient returns a result with berechnet still false.
    const double d = (b - a) / n;
    if (!(d > 0) || !std::isfinite(d))
        return e;
    // The bound b + d/10 keeps the last angle, a + n·d, inside despite rounding. The example above
    // yields the angles 0, 0.628, …, 6.28 and so up to 10 chords.
    const auto anzahl = schrittAnzahl(a, b + d / 10, d);
    if (!anzahl)
        return e;
    e.berechnet = true;
    Renderterm xt(kurve.x), yt(kurve.y);
    double xMoment = 0, yMoment = 0;
    double rVorher = 0;
    bool vorherDa = false;
    // Each point is stored even when it is undefined, so punkte keeps one entry per angle for
    // zeichnen. Only defined neighbours add a chord.
    for (long long k = 0; k < *anzahl; ++k) {
        const double phi = a + double(k) * d;
        const double x = xt.wert(phi), y = yt.wert(phi);
        e.punkte.emplace_back(x, y);
        if (fortschritt)
            fortschritt(phi);
        double r = std::sqrt(x * x + y * y);
        // A far point whose square overflows is still on the curve.
        if (std::isinf(r) && std::isfinite(x) && std::isfinite(y))
            r = std::hypot(x, y);
        // An undefined point breaks the chain: the next defined point starts a new run instead of
        // joining a chord across the gap. jenseits is set only where the NaN comes from leaving
        // the number range, not from a mere gap in the domain.
        if (!std::isfinite(r)) {
            if ((std::isnan(x) && xt.jenseitsDesZahlbereichs(phi)) || (std::isnan(y) && yt.jenseitsDesZahlbereichs(phi)))
                e.jenseits = true;
            vorherDa = false;
            continue;
        }
        if (vorherDa) {
            // rm is the mean of the two radii and enters only the moments, not the area or the
            // length.
            const double rm = (rVorher + r) / 2;
            // This is the area of the triangle formed by the origin and the two points. For r =
            // rVorher = 1 and d = 0.628 it gives 0.5·sin 0.628 ≈ 0.294, so ten such chords give
            // about 2.94 for the unit circle.
            e.flaeche += 0.5 * r * rVorher * std::sin(d);
            // The chord length comes from the law of cosines. For the same numbers q = 2 − 2·cos
            // 0.628 ≈ 0.382, which gives a chord of about 0.618. max(0, q) guards against a
            // rounding result just below zero.
            double q = r * r + rVorher * rVorher - 2 * r * rVorher * std::cos(d);
            if (std::isfinite(q)) {
                e.laenge += std::sqrt(std::max(0.0, q));
            } else {
                // Far points: the same chord taken in units of the longer radius.
                const double g = std::max(r, rVorher), u = r / g, v = rVorher / g;
                // Dividing by g keeps u and v at most 1, so q cannot overflow even for radii near
                // 1e200. Multiplying by g afterwards restores the scale.
                q = u * u + v * v - 2 * u * v * std::cos(d);
                e.laenge += g * std::sqrt(std::max(0.0, q));
            }
            // Each triangle adds its moment with the sign of the current point's x (and of its y
            // on the next line). The magnitude comes from rm, both radii and the step.
            xMoment += vorzeichen(x) * std::abs(std::sin(d) * std::cos(phi) * rm * r * rVorher / 3);
            yMoment += vorzeichen(y) * std::abs(std::sin(d) * std::sin(phi) * rm * r * rVorher / 3);
            ++e.sehnen;
        }
        rVorher = r;
        vorherDa = true;
    }
    // These quotients are infinite or NaN when the area sum is zero. berechnen shows them only
    // when the area is finite and not zero.
    e.schwerpunktX = xMoment / e.flaeche;
    e.schwerpunktY = yMoment / e.flaeche;
    return e;
}

QPointF polarPixel(int blatt, double x, double y)
{
    const Blattsicht v = blattsicht(blatt);
    // The index is clamped to 0..4 so that any sheet number reads a valid stretch entry.
    const double r = blattZustand().ansicht.blattStreckungY[size_t(std::clamp(blatt, 0, 4))];
    const double E = v.E != 0 ? v.E : 1;
    // Each unit is 30 pixels, with the origin at (380, 240) shifted by X0 and Y0, and y grows
    // upwards. A zero E or stretch counts as 1. With E = 1, r = 1 and no shift, (1, 2) maps to
    // (410, 180).
    return {380 + std::floor(30 * (x / E + v.X0)), std::floor(240 - 30 * ((r != 0 ? r : 1) * y / E + v.Y0))};
}

Form81::Form81(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form81"));
    setWindowTitle(QString::fromUtf8("Flächeninhalt/Bogenlänge"));
    setFixedSize(twips(4920), twips(3840));

    struct Feld {
        const char* label;
        const char* labelText;
        const char* vorgabe;
        int x, y, labelBreite, breite;
    };
    constexpr Feld felder[] = {
        {"Label1", "Xmin", "0", 120, 120, 720, 1080},
        {"Label2", "Xmax", "6,28", 120, 540, 720, 1080},
        {"Label3", "Anzahl", "10", 120, 960, 720, 1080},
        {"Label4", "Flächeninhalt", "", 2160, 120, 1200, 1440},
        {"Label5", "Kurvenlänge", "", 2160, 540, 1200, 1440},
        {"Label7", "x =", "", 2160, 1380, 360, 2280},
        {"Label8", "y =", "", 2160, 1800, 360, 2280},
    };
    // Entries 0 to 2 are the numeric inputs. Entries 3 to 6 are read-only result boxes. The label
    // sits 30 twips below its box's top.
    for (int i = 0; i < 7; ++i) {
        const Feld& f = felder[i];
        werkzeugLabel(this, f.label, QString::fromUtf8(f.labelText), f.x, f.y + 30, f.labelBreite);
        texte_[i] = werkzeugZeile(this, QStringLiteral("Text%1").arg(i + 1).toLatin1().constData(),
                                  f.x + f.labelBreite, f.y, f.breite);
        texte_[i]->setText(QString::fromUtf8(f.vorgabe));
        if (i >= 3)
            texte_[i]->setReadOnly(true);
        else
            alsZahlfeld(texte_[i], QString::fromUtf8(f.labelText));
    }
    werkzeugLabel(this, "Label6", QStringLiteral("Schwerpunkt"), 2160, 1020, 2400);

    const char* checkTexte[] = {"Strecken zeichnen", "Flächen zeichnen", "KS neu zeichnen"};
    for (int i = 0; i < 3; ++i) {
        checks_[i] = new QCheckBox(QString::fromUtf8(checkTexte[i]), this);
        checks_[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        checks_[i]->setGeometry(twips(120), twips(1440 + i * 330), twips(1920), twips(300));
    }

    picture1_ = new Fortschrittsbalken(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(twips(120), twips(2520), twips(4680), twips(225));

    auto* ok = werkzeugKnopf(this, "Command1", QStringLiteral("&OK"), 120, 3000, 2040);
    auto* schliessen = werkzeugKnopf(this, "Command2", QString::fromUtf8("&Schließen"), 2760, 3000, 2040);
    connect(ok, &QPushButton::clicked, this, &Form81::berechnen);
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    // The lambda colours the three inputs as input fields and the four results as display fields.
    hilfethemaVerfolgen(this, QStringLiteral("PARAMETER"), [this] {
        for (int i = 0; i < 7; ++i)
            feldfarbeSetzen(texte_[i], i < 3 ? shellZustand().farbeEingabefelder : shellZustand().farbeAnzeigefelder);
    });
}

QLineEdit* Form81::text(int n) const
{
    // n counts from 1, as in the names Text1 to Text7; anything else gives nullptr.
    return n >= 1 && n <= 7 ? texte_[n - 1] : nullptr;
}

QCheckBox* Form81::check(int n) const
{
    return n >= 1 && n <= 3 ? checks_[n - 1] : nullptr;
}

void Form81::berechnen()
{
    // The boxes are read whole first: one that holds no number is named in
    // a message and leaves the results of the last computation standing.
    double a = 0, b = 0, n = 0;
    if (!zahlfeldLesen(this, texte_[0], politik::zahl, a) || !zahlfeldLesen(this, texte_[1], politik::zahl, b) ||
        !zahlfeldLesen(this, texte_[2], politik::zahl, n))
        return;
    // The old results and the bar are cleared only after all three boxes read as numbers. A step
    // that is not positive and finite therefore ends with empty boxes and no message.
    for (int i = 3; i < 7; ++i)
        texte_[i]->clear();
    picture1_->leeren();
    const double d = (b - a) / n;
    if (!(d > 0) || !std::isfinite(d))
        return;
    if (n > double(schrittGrenze)) {
        warnen(this, windowTitle(), zuVieleSchritteText(Schrittmass::Anzahl, QStringLiteral("Anzahl"), schrittGrenze));
        return;
    }
    // The polar curve window reads t as the angle; so does this window, so
    // that the bar text it drew from gives the same curve here.
    const std::optional<Polarterme> p = polartermeLesen(eingabeText(), false);
    if (!p)
        return;

    // The progress callback shares the angle against b; b = 0 shows a full bar.
    Sanduhr sanduhr;
    const Polarflaeche e = polarflaecheBerechnen(*p, a, b, n,
                                                 [&](double phi) { picture1_->setzen(b != 0 ? phi / b : 1); });
    // zielblatt_ falls back to 0 when Form59 is closed or nothing is ticked. In that case only the
    // numbers are computed and nothing is drawn.
    zielblatt_ = 0;
    if (Form59* tafel = Form59::offen()) {
        const QList<int> blaetter = tafel->angehakteBlaetter();
        if (!blaetter.isEmpty())
            zielblatt_ = blaetter.first();
    }
    if (zielblatt_ != 0) {
        blattZustand().ausgabeZiel = zielblatt_;
        zeichnen(zielblatt_, e);
    }
    // A sum that overflows has no value; without an area there is no
    // centroid.
    auto text = [](double v) { return zahlOderNichtDefiniert(v, "###0.0#####"); };
    // A point beyond the range of numbers makes all four sums meaningless. Each box then shows the
    // range text instead of a number.
    if (e.jenseits) {
        for (int i : {3, 4, 5, 6})
            ergebnisSetzen(texte_[i], zahlenbereichText());
        return;
    }
    const bool flaecheDa = e.sehnen > 0 && std::isfinite(e.flaeche) && e.flaeche != 0;
    ergebnisSetzen(texte_[3], e.sehnen > 0 ? text(e.flaeche) : nichtDefiniertText());
    ergebnisSetzen(texte_[4], e.sehnen > 0 ? text(e.laenge) : nichtDefiniertText());
    ergebnisSetzen(texte_[5], flaecheDa ? text(e.schwerpunktX) : nichtDefiniertText());
    ergebnisSetzen(texte_[6], flaecheDa ? text(e.schwerpunktY) : nichtDefiniertText());
}

void Form81::zeichnen(int blatt, const Polarflaeche& e)
{
    Canvas* c = zielCanvas(blatt);
    if (!c)
        return;
    const bool strecken = checks_[0]->isChecked(), flaechen = checks_[1]->isChecked();
    const QColor schwarz(0, 0, 0);
    const QColor fuellung = shellZustand().farbeUntersumme.farbe();
    const Blattsicht v = blattsicht(blatt);
    // o is the origin's pixel: polarPixel(0, 0) without the floor.
    const QPointF o(380 + 30 * v.X0, 240 - 30 * v.Y0);
    auto endlich = [](QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    // The loop does not run at all when neither "Strecken" nor "Flächen" is ticked. Pairs with an
    // undefined end are skipped, matching the gaps the computation left.
    for (size_t k = 1; k < e.punkte.size() && (strecken || flaechen); ++k) {
        if (!endlich(e.punkte[k - 1]) || !endlich(e.punkte[k]))
            continue;
        const QPointF d = polarPixel(blatt, e.punkte[k - 1].x(), e.punkte[k - 1].y());
        const QPointF p = polarPixel(blatt, e.punkte[k].x(), e.punkte[k].y());
        if (flaechen) {
            // With "Flächen" ticked, each triangle is filled and both radii are outlined. The
            // chord itself is drawn in either mode.
            c->flaeche({o, p, d}, fuellung);
            c->linie(o, p, schwarz);
            c->linie(o, d, schwarz);
        }
        c->linie(p, d, schwarz);
    }
    if (checks_[2]->isChecked()) {
        const Blattansicht& a = blattZustand().ansicht;
        // The coordinate system is redrawn with this sheet's own scale, shifts and extensions.
        double E = v.E, r = a.blattStreckungY[size_t(blatt)];
        KoordinatensystemUeberzeichnen(E, r, v.X0, v.Y0, a.blattErweiterungX[size_t(blatt)],
                                       a.blattErweiterungY[size_t(blatt)], blatt);
    }
    // The sheet window, if open, is repainted so that the canvas drawing shows.
    if (BlattFenster* f = BlattFenster::offen(blatt))
        f->bild1()->update();
}

} // namespace kx
