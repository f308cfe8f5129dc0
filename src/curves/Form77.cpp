/*
 * Builds the function-series window "Fkt.reihe". zeichnen reads the n range from Text4 to Text6
 * and checks it against bereichFehler and reihenGrenze. It then reads the input bar as a series
 * term, and reihenFehler must accept that term over the range. For each sheet ticked in Form59, it
 * appends a FREIHE record within the budget and draws it with FunktionsreiheZeichnen. That
 * function's per-curve callback fills tabelle_ and Kombi2, shows the label in Text1 and the curve
 * colour in Bild41. Text1 is visible only while the sheets are being drawn.
 */
#include "curves/Form77.h"

#include "analysis/Blattknoepfe.h"
#include "analysis/Eingabeterm.h"
#include "shell/Zahlfeld.h"
#include "analysis/Parameterterm.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Cp1252.h"
#include "curves/Scharfelder.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattObjekte.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace kx {

namespace {

// Captions and tips by button number; the layout order is passed separately to knopfreihen.
constexpr Knopfbeschriftung form77Knoepfe[] = {
    {2, "&Zeichnen", "startet den Zeichenvorgang"},
    {1, "&KS neu", "zeichnet das KS neu"},
    {20, "&Kopieren", "kopiert die Grafik in die Zwischenablage"},
    {21, "&Ablegen", "legt die Grafik intern ab"},
    {22, "&Speichern", "speichert die Grafik"},
    {23, "Drucken", "druckt die Grafik"},
};

// The inner width is 2580 - 2·60 = 2460 twips.
constexpr int kForm77Breite = 2580, kForm77Links = 60, kForm77Innen = kForm77Breite - 2 * kForm77Links;
constexpr int kForm77FeldX = 1110, kForm77FeldBreite = 660, kForm77Zeile = 330;

} // namespace

Form77::Form77(QWidget* parent) : Kurvenfenster(parent)
{
    setObjectName(QStringLiteral("Form77"));
    setWindowTitle(QStringLiteral("Fkt.reihe"));

    werkzeugLabel(this, "Label1", QStringLiteral("y = Summe f(x,n)"), kForm77Links, 45, kForm77Innen, 240);
    auto* frame1 = new QGroupBox(QString::fromUtf8("ergänzende Zeichen"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twips(kForm77Links), twips(315), twips(kForm77Innen), twips(780));
    // Positions inside the frame are relative to the frame, not to the window.
    werkzeugLabel(frame1, "Bezeichnung2", QStringLiteral("n   (2n)      (2n+1)"), 60, 240, kForm77Innen - 120, 240);
    werkzeugLabel(frame1, "Bezeichnung5", QStringLiteral("n!    (2n)!     (2n+1)!"), 60, 480, kForm77Innen - 120, 240);

    werkzeugLabel(this, "Label2", QStringLiteral("Zeichnen"), kForm77Links, 1170, kForm77Innen, 240);
    const char* labels[] = {"Bezeichnung3", "Bezeichnung4", "Bezeichnung1"};
    const char* labelTexte[] = {"Anfang n =", "Ende    n = ", "Schritt  s = "};
    const char* vorgaben[] = {"0", "10", "1"};
    for (int i = 0; i < 3; ++i) {
        const int y = 1440 + i * kForm77Zeile;
        werkzeugLabel(this, labels[i], QString::fromUtf8(labelTexte[i]), kForm77Links, y + 30,
                      kForm77FeldX - kForm77Links);
        // texte_ is indexed by box number: 4 to 6 hold the range, 1 the display, and 2 and 3 stay
        // empty.
        QLineEdit*& t = texte_[4 + i];
        t = werkzeugZeile(this, QStringLiteral("Text%1").arg(4 + i).toLatin1().constData(), kForm77FeldX, y,
                          kForm77FeldBreite);
        t->setText(QString::fromLatin1(vorgaben[i]));
        alsZahlfeld(t, feldbeschriftung(QString::fromUtf8(labelTexte[i])));
    }
    werkzeugLabel(this, "Bezeichnung6", QStringLiteral("Farben:"), kForm77Links, 2490, 900, 240);
    // Bild1 and Bild2 show the minimum and maximum parameter colours; Bild41 shows the colour of
    // the current curve.
    bild1_ = farbfeld(this, "Bild1", 960, 2490);
    bild2_ = farbfeld(this, "Bild2", 1380, 2490);
    bild4_ = farbfeld(this, "Bild41", 2040, 2490);
    kombi2_ = new QComboBox(this);
    kombi2_->setObjectName(QStringLiteral("Kombi2"));
    kombi2_->setGeometry(twips(kForm77Links), twips(2820), twips(kForm77Innen), twips(315));
    // The display box is read-only and stays hidden until a drawing starts.
    texte_[1] = werkzeugZeile(this, "Text1", kForm77Links, 3180, kForm77Innen);
    texte_[1]->setReadOnly(true);
    texte_[1]->hide();

    // knopfreihen returns the bottom edge of the button rows, and the height adds a 30-twip
    // margin.
    const int unten =
        knopfreihen(this, commands_, {2, 1, 20, 21, 22, 23}, form77Knoepfe, kForm77Links, kForm77Innen, 3540);
    setFixedSize(twips(kForm77Breite), twips(unten + 30));

    connect(commands_[2], &QPushButton::clicked, this, [this] {
        if (!zeichnungLaeuft())
            zeichnen();
    });
    blattknoepfe_ = new Blattknoepfe(this);
    blattknoepfe_->koordinatensystem(commands_[1], KsArt::L);
    blattknoepfe_->kopieren(commands_[20], Kopierart::C);
    blattknoepfe_->ablegen(commands_[21]);
    blattknoepfe_->speichern(commands_[22], Dialogart::S);
    blattknoepfe_->drucken(commands_[23], Dialogart::S);
    // The combo box selects among the curves in tabelle_ and shows their colour in Bild41.
    scharlisteAnbinden(kombi2_, tabelle_, bild4_);

    // Load.
    farbenZeigen();
    eingabeTextSetzen(QStringLiteral(" f(x,n) = "));
    // Tips are cleared once, at construction, when switched off; beiAktivierung does not touch
    // them.
    if (shellZustand().tooltipsAn == 0)
        for (const Knopfbeschriftung& k : form77Knoepfe)
            commands_[k.n]->setToolTip(QString());
    // The window sets no help topic of its own.
    hilfethemaVerfolgen(this, QStringLiteral("LEER"), [this] { beiAktivierung(); });
}

QLineEdit* Form77::text(int n) const
{
    // Valid numbers are 1 and 4 to 6; any other number gives nullptr.
    return n == 1 || (n >= 4 && n <= 6) ? texte_[n] : nullptr;
}

QPushButton* Form77::command(int n) const
{
    return n >= 0 && n < 24 ? commands_[n] : nullptr;
}

void Form77::farbenZeigen()
{
    const ShellZustand& z = shellZustand();
    farbfeldSetzen(bild1_, farbeVon(z.farbeParameterMin));
    farbfeldSetzen(bild2_, farbeVon(z.farbeParameterMax));
}

void Form77::beiAktivierung()
{
    const ShellZustand& z = shellZustand();
    for (int n = 4; n <= 6; ++n)
        feldfarbeSetzen(texte_[n], z.farbeEingabefelder);
    feldfarbeSetzen(texte_[1], z.farbeAnzeigefelder);
}

void Form77::zeichnen()
{
    Reihenbereich b{};
    // The first box that fails stops the reading; its message has already been given.
    if (!zahlfeldLesen(this, texte_[4], politik::zuGrossImFenster, b.nVon) || !zahlfeldLesen(this, texte_[5], politik::zuGrossImFenster, b.nBis)
        || !zahlfeldLesen(this, texte_[6], politik::zuGrossImFenster, b.nSchritt))
        return;
    // The list and the colour fields are reset before the range checks, so a refused attempt still
    // clears the old curve list.
    kombi2_->clear();
    farbenZeigen();
    // The boxes by their labels: a refusal names the box it stands in.
    const QString fehler = bereichFehler({QStringLiteral("Anfang n"), b.nVon}, {QStringLiteral("Ende n"), b.nBis},
                                         {QStringLiteral("Schritt s"), b.nSchritt});
    if (!fehler.isEmpty()) {
        warnen(this, windowTitle(), fehler);
        return;
    }
    const auto anzahl = schrittAnzahl(b.nVon, b.nBis, b.nSchritt);
    // An empty count or a count above reihenGrenze is refused with the step message.
    if (!anzahl || *anzahl > reihenGrenze) {
        warnen(this, windowTitle(),
               zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("Anfang n, Ende n, Schritt s")));
        return;
    }
    // The table restarts only after the range has passed, ready for the curves of this run.
    tabelle_.neuBeginnen();
    BlattZustand& z = blattZustand();
    z.einheit = 1;
    const QString eingabe = eingabeText();
    // The check reads the text as typed (a refusal quotes it); every n's
    // term is made from what it read, and the evaluator must hold the
    // series at every n of the range before a curve is drawn.
    const std::optional<GelesenerTerm> g = eingabetermLesen(eingabe, lesarten::reihe);
    if (!g)
        return;
    if (const QString ablehnung = reihenFehler(*g, b); !ablehnung.isEmpty()) {
        warnen(this, windowTitle(), ablehnung);
        return;
    }
    // Without the panel nothing is drawn and nothing is reported.
    Form59* tafel = Form59::laden();
    if (!tafel)
        return;
    Sanduhr sanduhr;
    texte_[1]->show();
    const Blattansicht& a = z.ansicht;
    Budgeteintrag eintrag;
    for (int s = 1; s <= 4; ++s) {
        if (!tafel->angehakt(s))
            continue;
        // The output target is set to the sheet before its record and its drawing.
        z.ausgabeZiel = s;
        const size_t i = size_t(s);
        // The last argument, "(s)" followed by the typed input, is the text that goes with this
        // sheet's entry.
        const int k = eintrag.anhaengenWennImBudget(
            s, Objektart::FREIHE,
            [&](int k) {
                BlattObjekte& t = z.blattObjekte;
                // The stored term is the one rewritten by satztermSchreiben and converted from
                // Cp1252; the same text fills columns 3 and 14, while 15 to 20 get empty strings.
                const QString text = fromCp1252(satztermSchreiben(*g).text());
                t.setzen(s, k, 3, Zelle(text));
                t.setzen(s, k, 4, a.blattEinheit[i]);
                t.setzen(s, k, 5, a.blattVerschiebungX[i]);
                t.setzen(s, k, 6, a.blattVerschiebungY[i]);
                // Column 7 holds the sheet number, not the y stretch, which goes to column 13.
                t.setzen(s, k, 7, s);
                t.setzen(s, k, 8, a.blattErweiterungX[i]);
                t.setzen(s, k, 9, a.blattErweiterungY[i]);
                t.setzen(s, k, 10, b.nVon);
                t.setzen(s, k, 11, b.nBis);
                t.setzen(s, k, 12, b.nSchritt);
                t.setzen(s, k, 13, a.blattStreckungY[i]);
                t.setzen(s, k, 14, Zelle(text));
                for (int f = 15; f <= 20; ++f)
                    t.setzen(s, k, f, Zelle(QString()));
            },
            {QStringLiteral("(%1)").arg(s) + eingabe});
        // A refused record skips this sheet, and the loop goes on with the next one.
        if (k == 0)
            continue;
        const Blattsicht sicht = blattsicht(s);
        // The extensions are truncated to int for the series drawing.
        FunktionsreiheZeichnen(*g, sicht.E, a.blattStreckungY[i], sicht.X0, sicht.Y0, b,
                               int(a.blattErweiterungX[i]), int(a.blattErweiterungY[i]), s);
        // The sheet's picture is repainted after each sheet instead of waiting for the loop to
        // end.
        if (BlattFenster* f = BlattFenster::offen(s))
            f->bild1()->update();
    }
    texte_[1]->hide();
    eintrag.melden(this, windowTitle());
    // Re-shows the window only when the register's open Form77 is this instance.
    if (Fensterregister::instanz().offen(objectName()) == this)
        fensterZeigen(objectName());
}

void Form77::FunktionsreiheZeichnen(const GelesenerTerm& g, double s, double r, double ox, double oy,
                                    const Reihenbereich& b, int ex, int ey, Zeichenziel ziel)
{
    // Runs once per drawn curve: it records the curve, selects it as the last combo entry and
    // shows its label and colour; repaint paints Text1 at once while the drawing is still in
    // progress.
    reiheZeichnen(g, s, r, ox, oy, b, ex, ey, ziel, [this](const Reihenkurve& k) {
        tabelle_.anhaengen(k.label, k.farbe);
        kombi2_->addItem(k.label);
        kombi2_->setCurrentIndex(kombi2_->count() - 1);
        texte_[1]->setText(k.label);
        farbfeldSetzen(bild4_, k.farbe.rund());
        texte_[1]->repaint();
    });
}

} // namespace kx
