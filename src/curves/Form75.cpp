/*
 * Builds the "WMS" window, which draws a probability distribution. Each kind button stores its
 * kind word in art_ through artWaehlen, which relabels the three parameter boxes. zeichnen reads
 * only the boxes that have a caption and checks the values with verteilungParameterFehler. For
 * every sheet ticked in the open Form59 panel, it then appends a WMS record within the budget and
 * draws the distribution with VerteilungZeichnen. The theme setup receives entladen as its unload
 * step, and the destructor calls entladen too; the entladen_ flag makes the second call do
 * nothing.
 */
#include "curves/Form75.h"

#include "analysis/Blattknoepfe.h"
#include "shell/Zahlfeld.h"
#include "analysis/Themenfenster.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Zahlformat.h"
#include "curves/Fensterplatz.h"
#include "curves/Kurvenfenster.h"
#include "curves/Verteilung.h"
#include "sheets/Blattkosten.h"
#include "sheets/BlattObjekte.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace kx {

namespace {

// One kind button: number, caption, the kind word stored in art_, quick info, and position in
// twips.
struct Artknopf {
    int n;
    const char* text;
    const char* art;
    const char* quickInfo;
    const char* label1;
    int x, y;
};

// The numbers are not consecutive; buttons 9, 3 and 7 form the continuous column at x = 2640.
constexpr Artknopf artknoepfe[] = {
    {1, "G&leich", "GLEICHD", "Gleichverteilung", "Gleichverteilung", 120, 330},
    {8, "&Hyperg.", "HYPER", "Hypergeometrische Verteilung", "hypergeometrisch", 1320, 330},
    {2, "&Poisson", "POISSON", "Poisson-Verteilung", "Poisson", 120, 750},
    {4, "&Binomial", "BINOMIAL", "Binomialverteilung", "Binomial", 1320, 750},
    {9, "&Gleichmäßig", "GLEICHS", "Gleichverteilung", "Gleichmäßig", 2640, 330},
    {3, "&Exponent.", "EXPONENTIAL", "Exponentialverteilung", "Eponential", 2640, 750},
    {7, "&Normal", "NORMAL", "Normalverteilung", "Normal", 2640, 1170},
};

// A sheet button: number, caption, quick info and position; the actions are attached afterwards.
struct Blattknopf {
    int n;
    const char* text;
    const char* quickInfo;
    int x, y;
};

constexpr Blattknopf blattKnoepfe[] = {
    {6, "Ze&ichnen", "zeichnet die Verteilungsfunktion", 120, 3300},
    {5, "KS ne&u", "zeichnet das Koordinatensystem neu", 1440, 3300},
    {23, "&Drucken", "druckt die Grafik", 2760, 3300},
    {20, "&Kopieren", "kopiert in die Zwischenablage", 120, 3720},
    {21, "&Ablegen", "legt f(x) intern in Speicher ab", 1440, 3720},
    {22, "&Speichern", "speichert Grafik als BMP oder intern", 2760, 3720},
};

} // namespace

// The Greek letters μ, σ and α, written as Unicode escapes.
QString Form75::mu() { return QStringLiteral("\u03BC"); }
QString Form75::sigma() { return QStringLiteral("\u03C3"); }
QString Form75::alpha() { return QStringLiteral("\u03B1"); }

Form75::Form75(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form75"));
    setWindowTitle(QStringLiteral("WMS"));
    setFixedSize(twips(4320), twips(4260));

    werkzeugLabel(this, "Label2", QStringLiteral("diskret"), 120, 60, 2400, 240);
    werkzeugLabel(this, "Label3", QStringLiteral("stetig"), 2640, 60, 1560, 240);
    for (const Artknopf& k : artknoepfe) {
        // The continuous kinds get the width 1560, the same as the "stetig" heading, while the
        // discrete ones get 1140.
        QPushButton* b = werkzeugKnopf(this, "", QString::fromUtf8(k.text), k.x, k.y, k.n == 9 || k.n == 3 || k.n == 7 ? 1560 : 1140);
        b->setObjectName(QStringLiteral("Command%1").arg(k.n));
        commands_[size_t(k.n)] = b;
        quickInfoAnbinden(b, QString::fromUtf8(k.quickInfo));
        const QString art = QString::fromLatin1(k.art);
        // The kind word is captured by value, so each button keeps its own word.
        connect(b, &QPushButton::clicked, this, [this, art] { artWaehlen(art); });
    }
    label1_ = werkzeugLabel(this, "Label1", QStringLiteral("Eingaben:"), 120, 1650, 4080, 255);
    // Index 0 is never read because the loop starts at 1; box 3 starts without a caption.
    const char* vorgaben[] = {"", "k =", "n = ", ""};
    for (int n = 1; n <= 3; ++n) {
        // Rows are 390 twips apart (labels at 2010, 2400 and 2790), with each box placed 30 twips
        // above its label.
        bezeichnungen_[size_t(n)] = werkzeugLabel(this, QStringLiteral("Bezeichnung%1").arg(n).toLatin1().constData(),
                                                  QString::fromLatin1(vorgaben[n]), 120, 2010 + (n - 1) * 390, 900);
        texte_[size_t(n)] = werkzeugZeile(this, QStringLiteral("Text%1").arg(n).toLatin1().constData(), 1080,
                                          1980 + (n - 1) * 390, 1800);
        alsZahlfeld(texte_[size_t(n)], feldbeschriftung(bezeichnungen_[size_t(n)]->text()));
    }
    werkzeugLabel(this, "Bezeichnung5", QStringLiteral("Grafik:"), 120, 3060, 1800, 240);
    for (const Blattknopf& k : blattKnoepfe) {
        QPushButton* b = werkzeugKnopf(this, "", QString::fromUtf8(k.text), k.x, k.y, 1260);
        b->setObjectName(QStringLiteral("Command%1").arg(k.n));
        commands_[size_t(k.n)] = b;
        quickInfoAnbinden(b, QString::fromUtf8(k.quickInfo));
    }
    // Only Ze&ichnen is connected here; KS neu, Kopieren, Ablegen, Speichern and Drucken go
    // through Blattknoepfe.
    connect(commands_[6], &QPushButton::clicked, this, [this] { zeichnen(); });
    blattknoepfe_ = new Blattknoepfe(this);
    blattknoepfe_->koordinatensystem(commands_[5], KsArt::L);
    blattknoepfe_->kopieren(commands_[20], Kopierart::C);
    blattknoepfe_->ablegen(commands_[21]);
    blattknoepfe_->speichern(commands_[22], Dialogart::S);
    blattknoepfe_->drucken(commands_[23], Dialogart::S);

    // Load.
    themenfensterEinrichten(this, [this] { entladen(); });
    eingabefensterGeladen();
    eingabeleisteZeigen();
    // Opens the sheet panel Form59; zeichnen later draws only while that panel is open.
    fensterZeigen(QStringLiteral("Form59"));

    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            for (int n = 1; n <= 3; ++n)
                feldfarbeSetzen(texte_[size_t(n)], shellZustand().farbeEingabefelder);
    });
}

Form75::~Form75()
{
    entladen();
}

void Form75::entladen()
{
    // The guard makes the unload run once, whether the theme closes the window first or the
    // destructor does.
    if (entladen_)
        return;
    entladen_ = true;
    eingabefensterEntladen();
}

void Form75::artWaehlen(const QString& art)
{
    // art_ is set even when no row below matches; the captions then stay as they were.
    art_ = art;
    struct Beschriftung {
        const char* art;
        const char* label1;
        QString b1, b2, b3;
    };
    const Beschriftung beschriftungen[] = {
        {"GLEICHD", "Gleichverteilung", QStringLiteral("n ="), {}, {}},
        {"POISSON", "Poisson", QStringLiteral("l ="), {}, {}},
        {"BINOMIAL", "Binomial", QStringLiteral("n ="), QStringLiteral("p ="), {}},
        {"HYPER", "hypergeometrisch", QStringLiteral("n ="), QStringLiteral("N ="), QStringLiteral("M =")},
        {"GLEICHS", "Gleichmäßig", QStringLiteral("Xmin"), QStringLiteral("Xmax"), {}},
        {"EXPONENTIAL", "Eponential", alpha() + QStringLiteral(" ="), {}, {}},
        {"NORMAL", "Normal", mu() + QStringLiteral(" ="), sigma() + QStringLiteral(" ="), {}},
    };
    // A matching row rewrites all three captions, and an empty b2 or b3 clears that caption, which
    // makes zeichnen skip the box.
    for (const Beschriftung& b : beschriftungen) {
        if (art != QLatin1String(b.art))
            continue;
        label1_->setText(QString::fromUtf8(b.label1));
        bezeichnungen_[1]->setText(b.b1);
        bezeichnungen_[2]->setText(b.b2);
        bezeichnungen_[3]->setText(b.b3);
        for (int n = 1; n <= 3; ++n)
            alsZahlfeld(texte_[size_t(n)], feldbeschriftung(bezeichnungen_[size_t(n)]->text()));
    }
}

// Sets the normal captions and values but leaves art_ unchanged; zeichnen recognises this case by
// label1 reading "Normal".
void Form75::normalVorgeben(const Ergebnistext& m, const Ergebnistext& s)
{
    label1_->setText(QStringLiteral("Normal"));
    bezeichnungen_[1]->setText(mu() + QStringLiteral(" ="));
    bezeichnungen_[2]->setText(sigma() + QStringLiteral(" ="));
    bezeichnungen_[3]->setText(QString());
    for (int n = 1; n <= 3; ++n)
        alsZahlfeld(texte_[size_t(n)], feldbeschriftung(bezeichnungen_[size_t(n)]->text()));
    ergebnisSetzen(texte_[1], m);
    ergebnisSetzen(texte_[2], s);
}

void Form75::zeichnen()
{
    // Covers the normalVorgeben path, where no kind button was pressed.
    if (label1_->text() == QLatin1String("Normal"))
        art_ = QStringLiteral("NORMAL");
    // p[0] is unused; a skipped box leaves its slot at 0.
    double p[4] = {};
    // The boxes the kind labels are read whole; an empty one counts 0, as a
    // box the kind leaves without a label.
    for (int n = 1; n <= 3; ++n) {
        const QString name = feldbeschriftung(bezeichnungen_[size_t(n)]->text());
        const QString text = ergebnisLesen(texte_[size_t(n)]);
        // Example: after "&Poisson" only box 1 has a caption, so boxes 2 and 3 are skipped and
        // p[2] = p[3] = 0.
        if (name.isEmpty() || text.trimmed().isEmpty())
            continue;
        // A box that holds no readable number stops the whole drawing.
        if (!zahlfeldLesen(this, name, text, politik::zuGrossImFenster, p[n]))
            return;
    }
    if (const QString fehler = verteilungParameterFehler(art_, p[1], p[2], p[3]); !fehler.isEmpty()) {
        warnen(this, windowTitle(), fehler);
        return;
    }
    const Form59* tafel = Form59::offen();
    // Without an open panel nothing is drawn and nothing is reported.
    if (!tafel)
        return;
    const Farbe farbe = shellZustand().farbeStab;
    Budgeteintrag eintrag(Budgetrat::Intervall);
    // Sheets 1 to 4; all records are collected in one budget entry, which is reported once at the
    // end.
    for (int s = 1; s <= 4; ++s) {
        if (!tafel->angehakt(s))
            continue;
        Sanduhr sanduhr;
        BlattZustand& z = blattZustand();
        const Blattansicht& a = z.ansicht;
        const size_t i = size_t(s);
        // Fills the record's columns: 3 kind, 4 unit, 5 and 6 shifts, 7 y stretch, 8 and 9
        // extensions, 10 to 12 the parameters, and 15 to 17 the colour.
        const int k = eintrag.anhaengenWennImBudget(s, Objektart::WMS, [&](int k) {
            BlattObjekte& t = z.blattObjekte;
            t.setzen(s, k, 3, Zelle(art_));
            t.setzen(s, k, 4, a.blattEinheit[i]);
            t.setzen(s, k, 5, a.blattVerschiebungX[i]);
            t.setzen(s, k, 6, a.blattVerschiebungY[i]);
            t.setzen(s, k, 7, a.blattStreckungY[i]);
            t.setzen(s, k, 8, a.blattErweiterungX[i]);
            t.setzen(s, k, 9, a.blattErweiterungY[i]);
            for (int n = 1; n <= 3; ++n)
                t.setzen(s, k, 9 + n, p[n]);
            t.setzen(s, k, 15, farbe.r);
            t.setzen(s, k, 16, farbe.g);
            t.setzen(s, k, 17, farbe.b);
        });
        // k is 0 when the budget refuses the record; that sheet is skipped and the others are
        // still tried.
        if (k == 0)
            continue;
        const Blattsicht b = blattsicht(s);
        // Draws with the sheet's current view, the same values that were just stored in the
        // record.
        VerteilungZeichnen(QString(), b.E, a.blattStreckungY[i], b.X0, b.Y0, a.blattErweiterungX[i],
                           a.blattErweiterungY[i], p[1], p[2], p[3], art_, s, farbe.r, farbe.g, farbe.b);
    }
    eintrag.melden(this, windowTitle());
}

} // namespace kx
