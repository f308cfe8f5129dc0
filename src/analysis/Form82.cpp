/*
 * Serves the "f(x) und g(x)" window, which works on two terms typed into Text1 and Text2 over
 * xmin, xmax and Step. zeichnen enters both graphs. schnittpunkte scans f − (g) for zeros and
 * lists them in Text3 through nschnitt. flaeche computes the lower, upper or trapezoid sums of the
 * area between f and g on each sheet ticked in Form59. Every listing passes through text3Setzen,
 * which keeps inhalt_ and the visible list in step. flaeche appends to inhalt_, so its results
 * accumulate until Command4 clears the list.
 */
#include "analysis/Form82.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Nullstellen.h"
#include "analysis/Parameterterm.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Koordinatensystem.h"
#include "render/Renderterm.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterhilfen.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "analysis/Suchlisten.h"
#include "shell/Kleinfenster.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

namespace kx {

Form82::Form82(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form82"));
    setWindowTitle(QStringLiteral("f(x) und g(x)"));
    setMinimumSize(twips(4725), twips(4200));
    resize(sizeHint());

    // texte_[2] is never filled because Text3 is the list text3_. The array keeps the numbering of
    // Text1 to Text6.
    texte_[0] = werkzeugZeile(this, "Text1", 120, 120, 4365);
    // f is prefilled from the part of the input bar after its equals sign.
    texte_[0]->setText(QStringLiteral("f(x) =") + nachGleich(eingabeText()));
    texte_[1] = werkzeugZeile(this, "Text2", 120, 480, 4365);
    texte_[1]->setText(QStringLiteral("g(x) = "));
    werkzeugLabel(this, "Label1", QStringLiteral("xmin ="), 120, 870, 600);
    texte_[3] = werkzeugZeile(this, "Text4", 720, 840, 780);
    texte_[3]->setText(QStringLiteral("-8"));
    werkzeugLabel(this, "Label2", QStringLiteral("xmax ="), 1620, 870, 600);
    texte_[4] = werkzeugZeile(this, "Text5", 2220, 840, 780);
    texte_[4]->setText(QStringLiteral("8"));
    werkzeugLabel(this, "Label3", QStringLiteral("Step"), 3120, 870, 480);
    texte_[5] = werkzeugZeile(this, "Text6", 3600, 840, 885);
    texte_[5]->setText(QStringLiteral("0.2"));
    alsZahlfeld(texte_[3], QStringLiteral("xmin"));
    alsZahlfeld(texte_[4], QStringLiteral("xmax"));
    alsZahlfeld(texte_[5], QStringLiteral("Step"));

    auto* c3 = werkzeugKnopf(this, "Command3", QStringLiteral("g(x) f(x) zeichnen"), 120, 1260, 2100);
    auto* c1 = werkzeugKnopf(this, "Command1", QStringLiteral("Schnittpunkte berechnen"), 2280, 1260, 2205);

    auto* frame = new QGroupBox(QString::fromUtf8("Fläche zwischen f(x) und g(x)"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twips(120), twips(1740), twips(4365), twips(1320));
    const char* optionen[] = {"Untersumme", "Obersumme", "Trapez"};
    for (int i = 0; i < 3; ++i) {
        optionen_[i] = new QRadioButton(QString::fromLatin1(optionen[i]), frame);
        optionen_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        optionen_[i]->setGeometry(twips(120), twips(270 + i * 330), twips(1500), twips(300));
    }
    optionen_[0]->setChecked(true);
    const char* checks[] = {"Fläche zeichnen", "KS zeichnen"};
    for (int i = 0; i < 2; ++i) {
        checks_[i] = new QCheckBox(QString::fromUtf8(checks[i]), frame);
        checks_[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        checks_[i]->setGeometry(twips(1740), twips(270 + i * 330), twips(1560), twips(300));
    }
    checks_[0]->setChecked(true);
    auto* c2 = werkzeugKnopf(frame, "Command2", QStringLiteral("OK"), 3360, 270, 885);

    // The list's starting height of 2585 twips, together with the button at 5385, fits the size
    // hint of 6110. resizeEvent recomputes both from the height.
    text3_ = werkzeugListe(this, "Text3", 120, 3120, 4365, 2585);
    text3_->setFont(QFont(QStringLiteral("Courier New"), 9));
    auto* c4 = werkzeugKnopf(this, "Command4", QStringLiteral("-"), 120, 5385, 4365, 285);
    command4_ = c4;

    connect(c3, &QPushButton::clicked, this, &Form82::zeichnen);
    connect(c1, &QPushButton::clicked, this, &Form82::schnittpunkte);
    connect(c2, &QPushButton::clicked, this, &Form82::flaeche);
    // Command4 empties both the list and inhalt_, which ends the accumulation done by flaeche.
    connect(c4, &QPushButton::clicked, this, [this] { text3Setzen({}); });
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (!aktiv)
            return;
        feldfarbeSetzen(text3_, shellZustand().farbeAnzeigefelder);
        for (int i : {0, 1, 3, 4, 5})
            feldfarbeSetzen(texte_[i], shellZustand().farbeEingabefelder);
    });
    setFocusProxy(texte_[1]);
}

QLineEdit* Form82::text(int n) const
{
    // Index 3 returns nullptr because that slot holds no line edit.
    return n >= 1 && n <= 6 && n != 3 ? texte_[n - 1] : nullptr;
}

QRadioButton* Form82::option(int n) const
{
    return n >= 1 && n <= 3 ? optionen_[n - 1] : nullptr;
}

QCheckBox* Form82::check(int n) const
{
    return n >= 1 && n <= 2 ? checks_[n - 1] : nullptr;
}

QSize Form82::sizeHint() const
{
    return QSize(twips(4725), twips(6110));
}

void Form82::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int h = height();
    // For the size hint's height of 6110 twips, the button moves to 6110 − 725 = 5385 and the list
    // gets 6110 − 3525 = 2585. Below 4125 twips the list stays at 600.
    command4_->move(command4_->x(), h - twips(725));
    text3_->resize(text3_->width(), std::max(twips(600), h - twips(3525)));
}

void Form82::text3Setzen(const QString& t)
{
    // inhalt_ keeps the text exactly as given, CR LF included, for text3Inhalt and for flaeche to
    // append to.
    inhalt_ = t;
    listeSetzen(text3_, t);
}

void Form82::zeichnen()
{
    if (zeichnungLaeuft())
        return;
    const Farbe& farbe = shellZustand().farbeGraph;
    Sanduhr sanduhr;
    // Each box is read in turn. When g fails to read, f has already been entered as a graph.
    for (QLineEdit* box : {texte_[0], texte_[1]}) {
        const std::optional<GelesenerTerm> e = eingabetermLesen(box->text(), lesarten::ohneKonstanten);
        if (!e)
            return;
        std::string term = e->term();
        GraphEintragen(term, e->beschriftung(), farbe.r, farbe.g, farbe.b);
    }
}

bool Form82::intervallLesen(double& a, double& b, double& h)
{
    // A box that holds no number is named in a message; the listing stays.
    return zahlfeldLesen(this, texte_[3], politik::zahl, a) && zahlfeldLesen(this, texte_[4], politik::zahl, b) && zahlfeldLesen(this, texte_[5], politik::zahl, h);
}

void Form82::schnittpunkte()
{
    double a = 0, b = 0, h = 0;
    if (!intervallLesen(a, b, h))
        return;
    std::optional<GelesenerTerm> f, g;
    if (!schrittPruefen(this, a, b, h, QStringLiteral("xmin, xmax, Step"))
        || !(f = eingabetermLesen(texte_[0]->text(), lesarten::ohneKonstanten))
        || !(g = eingabetermLesen(texte_[1]->text(), lesarten::ohneKonstanten))) {
        // The list is cleared so that a refused input leaves no listing from earlier terms.
        text3Setzen({}); // no points of the terms before beside the refused ones
        return;
    }
    Sanduhr sanduhr;
    // The parentheses subtract g as a whole. For f = x^2 and g = x+1, the term becomes x^2-(x+1),
    // whose zeros are the x values of the intersections.
    std::string t = f->term() + "-(" + g->term() + ")";
    // The scan uses sheet 1 and rounds to 3 places.
    nschnitt(t, g->term(), a, b, 1, h, 3);
}

void Form82::nschnitt(std::string& t, const std::string& g2, double min, double max, int blatt, double stepp,
                      int runden)
{
    // g has its own evaluator, so the scanned term stays prepared meanwhile.
    Renderterm g(g2);
    Nullstellenhaken haken;
    // At each zero the hook evaluates g, where f equals g, so the listed value is the common y of
    // the intersection under the heading "f(x)".
    haken.wert = [&g](double c) { return g.wert(c); };
    haken.kopfEnde = "  f(x) \r\n";
    haken.was = {"Schnittpunkte", "intersections"};
    const Suchergebnis e = NullstellenSuche(t, min, max, blatt, stepp, runden, {}, haken);
    // When the interval would take too many steps, the list is emptied before the warning so that
    // no partial listing remains.
    if (e.zuVieleSchritte) {
        text3Setzen({});
        warnen(this, windowTitle(), zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("xmin, xmax, Step")));
        return;
    }
    text3Setzen(e.text);
}

void Form82::flaeche()
{
    if (zeichnungLaeuft())
        return;
    double a = 0, b = 0, h = 0;
    if (!intervallLesen(a, b, h))
        return;
    std::optional<GelesenerTerm> gelesenF, gelesenG;
    if (!schrittPruefen(this, a, b, h, QStringLiteral("xmin, xmax, Step"))
        || !(gelesenF = eingabetermLesen(texte_[0]->text(), lesarten::ohneKonstanten))
        || !(gelesenG = eingabetermLesen(texte_[1]->text(), lesarten::ohneKonstanten)))
        return;
    // The terms as read, not normalised, as the sheet records them.
    struct {
        std::string term;
        QString beschriftung;
    } f{gelesenF->text(), gelesenF->beschriftung()}, g{gelesenG->text(), gelesenG->beschriftung()};
    // The digit in modus selects the sum: 0 for Untersumme, 1 for Obersumme, 9 for Trapez. Adding
    // 10 marks "area not drawn", so Trapez without drawing gives 19. modus % 10 selects the
    // headings, and modus < 10 decides whether graphs are entered.
    int modus = optionen_[1]->isChecked() ? 1 : optionen_[2]->isChecked() ? 9 : 0;
    if (!checks_[0]->isChecked())
        modus += 10;
    Form59* tafel = Form59::offen();
    // Without Form59 open there are no ticked sheets, and the method returns without a message.
    if (!tafel)
        return;
    const Farbe& farbe = shellZustand().farbeGraph;
    BlattZustand& z = blattZustand();
    const char* kopf[2] = {"Untersumme orientiert: ", "Untersumme absolut: "};
    if (modus % 10 == 1) {
        kopf[0] = "Obersumme orientiert:  ";
        kopf[1] = "Obersumme absolut:  ";
    } else if (modus % 10 == 9) {
        kopf[0] = "Trapezsumme orientiert:  ";
        kopf[1] = "Trapezsumme absolut: ";
    }
    Budgeteintrag eintrag;
    Sanduhr sanduhr;
    QString text = inhalt_;
    for (int s : tafel->angehakteBlaetter()) {
        // When drawing is on and z.offen reports sheet s as not open, f is entered before the area
        // object is added.
        if (modus < 10 && !z.offen(ganzText(s)))
            GraphEintragen(f.term, f.beschriftung, farbe.r, farbe.g, farbe.b);
        z.ausgabeZiel = s;
        // The callback stores the constant 9, g's text and modus into cells 13 to 15 of the new
        // object. These cells carry the second term and the mode alongside the interval data.
        const int k = intervallObjektAnhaengen(eintrag, s, Objektart::INTEGRALFG, f.term, a, b, h, [&](int k) {
            z.blattObjekte.setzen(s, k, 13, Zelle(9));
            z.blattObjekte.setzen(s, k, 14, Zelle(fromCp1252(g.term)));
            z.blattObjekte.setzen(s, k, 15, Zelle(modus));
        });
        // An index of 0 means no object was added. A refusal recorded by eintrag skips only this
        // sheet; any other failure stops the loop over the remaining sheets.
        if (k == 0) {
            if (eintrag.zuletztAbgewiesen())
                continue;
            break;
        }
        const Integralsummen summen = flaecheAufBlatt(s, f.term, &g.term, a, b, h, modus);
        if (modus < 10) {
            GraphEintragen(f.term, f.beschriftung, farbe.r, farbe.g, farbe.b);
            GraphEintragen(g.term, g.beschriftung, farbe.r, farbe.g, farbe.b);
        }
        if (checks_[1]->isChecked()) {
            // The sheet's own scale and shifts, not those last set by another sheet.
            const Blattsicht v = blattsicht(s);
            const Blattansicht& an = z.ansicht;
            double E = v.E, r = an.blattStreckungY[size_t(s)], x0 = v.X0, y0 = v.Y0;
            KoordinatensystemUeberzeichnen(E, r, x0, y0, an.blattErweiterungX[size_t(s)],
                                           an.blattErweiterungY[size_t(s)], s);
            if (BlattFenster* w = BlattFenster::offen(s))
                w->bild1()->update();
        }
        // Two lines per sheet are appended, the oriented sum and the absolute sum, each with three
        // decimals after the heading for the chosen mode.
        text += QString::fromUtf8(kopf[0]) + flaechenText(summen, summen.orientiert, "####0.000") + zeilenende;
        text += QString::fromUtf8(kopf[1]) + flaechenText(summen, summen.absolut, "####0.000") + zeilenende;
    }
    // The list is updated once, after all sheets have been handled. The budget entry then reports
    // any refusals it collected in a message.
    text3Setzen(text);
    eintrag.melden(this, windowTitle());
}

} // namespace kx
