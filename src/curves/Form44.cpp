/*
 * Draws the input-bar term, with its parameter t, as a family of graphs on the ticked sheets. The
 * automatic path reads start, end and step and turns them into a list of t values. For each value
 * it puts t into the term, which is read only once, enters the graph in a colour taken along a
 * ramp from the minimum to the maximum colour, and lists its label in Kombi2. The manual path does
 * the same for the single t of Text7, in the manual colour, and lists it in Kombi1. Both colour
 * tables restart on each automatic run, and a timer collects a requested derivative.
 */
#include "curves/Form44.h"

#include "analysis/Ableitung.h"
#include "analysis/Blattknoepfe.h"
#include "analysis/Eingabeterm.h"
#include "shell/Zahlfeld.h"
#include "analysis/Parameterterm.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Cp1252.h"
#include "curves/Kurvenschar.h"
#include "curves/Scharfelder.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattObjekte.h"
#include "sheets/BlattZustand.h"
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
#include <QTimer>

#include <cmath>

namespace kx {

namespace {

// Captions keyed by button number: the label, the tooltip and the quick-info text. knopfreihen
// lays out the buttons whose numbers it is given.
constexpr Knopfbeschriftung form44Knoepfe[] = {
    {1, "&OK", "startet Zeichenvorgang", "Start zum Zeichnen der Kurvenschar"},
    {2, "O&K", "startet das Zeichnen", "zeichnet f(x) für den Parameter"},
    {3, "&Animation", "öffnet Fenster zur Farbwahl", "Farbwahl für den Grafen (Parameter manuell)"},
    {8, "&Ableitung", "", ""},
    {4, "KS neu", "zeichnet das KS neu", "zeichnet das Koordinatensystem neu"},
    {5, "Speichern", "öffnet Fenster zum Speichern der Grafik", "speichert die Grafik"},
    {6, "Drucken", "druckt die Grafik", "druckt die Grafik"},
    {7, "Kopieren", "kopiert die Grafik", "kopiert den Graf und die Gleichung in die Zwischenablage"},
};

// Sizes are in twips: the inner width leaves a 60-twip margin on both sides, 2700 - 2 * 60 = 2580.
constexpr int kForm44Breite = 2700, kForm44Links = 60, kForm44Innen = kForm44Breite - 2 * kForm44Links;
// Columns shared by both frames: labels stand left of x 1110, number boxes start at 1110, buttons
// at 1860, and rows are 330 twips apart.
constexpr int kForm44FeldX = 1110, kForm44FeldBreite = 660, kForm44KnopfX = 1860, kForm44KnopfBreite = 660,
              kForm44Zeile = 330;

// A drop-down spanning the frame's inner width with 60 twips spare on each side (2580 - 120 = 2460
// twips), placed at height y.
QComboBox* liste(QWidget* eltern, const char* name, int y)
{
    auto* k = new QComboBox(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(twips(60), twips(y), twips(kForm44Innen - 120), twips(315));
    return k;
}

// The input-bar term as the check reads it, in t; a refusal is told once
// and nothing comes back.
std::optional<GelesenerTerm> scharLesen()
{
    return eingabetermLesen(eingabeText(), lesarten::schar);
}

// True while a ticked sheet can take another record; a family whose sheets
// are all full stops (the sheet has told the user).
bool platzAufBlaettern()
{
    // Without the sheet panel open, no sheet counts as ticked, so the answer is false.
    const Form59* tafel = Form59::offen();
    const BlattObjekte& t = blattZustand().blattObjekte;
    // Sheets 1 to 4 are tried in turn; one ticked sheet with fewer than BlattObjekte::maxObjekt
    // records is enough.
    for (int s = 1; s <= 4; ++s)
        if (tafel && tafel->angehakt(s) && t.anzahl(s) < BlattObjekte::maxObjekt)
            return true;
    return false;
}

// The term goes in twice: as its CP1252 bytes, and decoded as the text to show. The colour goes in
// as its red, green and blue parts.
void grafEintragen(std::string term, const QColor& c)
{
    const QString text = fromCp1252(term);
    GraphEintragen(term, text, c.red(), c.green(), c.blue());
}

} // namespace

Form44::Form44(QWidget* parent) : Kurvenfenster(parent)
{
    setObjectName(QStringLiteral("Form44"));
    setWindowTitle(QStringLiteral("y = f(t,x)"));

    // The "Automatisch" frame: Text4 to Text6 hold the start, end and step of t, with defaults 1,
    // 10 and 1.
    auto* frame1 = new QGroupBox(QStringLiteral("Automatisch"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twips(kForm44Links), twips(45), twips(kForm44Innen), twips(2340));
    const char* labels[] = {"Bezeichnung3", "Bezeichnung4", "Bezeichnung1"};
    const char* labelTexte[] = {"Anfang t =", "Ende   t = ", "Schritt s = "};
    const char* vorgaben[] = {"1", "10", "1"};
    for (int i = 0; i < 3; ++i) {
        werkzeugLabel(frame1, labels[i], QString::fromUtf8(labelTexte[i]), 60, 300 + i * kForm44Zeile,
                      kForm44FeldX - 60);
        // Each row's box is named Text4 to Text6 and kept at texte_[4 + i], so box numbers and
        // array indices agree; the label text, through feldbeschriftung, becomes the number box's
        // caption.
        QLineEdit*& t = texte_[4 + i];
        t = werkzeugZeile(frame1, QStringLiteral("Text%1").arg(4 + i).toLatin1().constData(), kForm44FeldX,
                          270 + i * kForm44Zeile, kForm44FeldBreite);
        t->setText(QString::fromLatin1(vorgaben[i]));
        alsZahlfeld(t, feldbeschriftung(QString::fromUtf8(labelTexte[i])));
    }
    commands_[1] = werkzeugKnopf(frame1, "Command1", QString(), kForm44KnopfX, 270, kForm44KnopfBreite - 120, 330);
    kombi2_ = liste(frame1, "Kombi2", 1320);
    werkzeugLabel(frame1, "Bezeichnung6", QStringLiteral("Farben:"), 60, 1710, 900, 240);
    // Bild1 and Bild2 show the ramp's end colours; Bild41 takes each graph's colour while an
    // automatic run draws.
    bild1_ = farbfeld(frame1, "Bild1", 960, 1710);
    bild2_ = farbfeld(frame1, "Bild2", 1380, 1710);
    bild4_[1] = farbfeld(frame1, "Bild41", 2040, 1710);
    // Text8 is shown only while an automatic run draws, and it carries the current label.
    texte_[8] = werkzeugZeile(frame1, "Text8", 60, 1980, kForm44Innen - 120);
    texte_[8]->setReadOnly(true);
    texte_[8]->hide();

    auto* frame2 = new QGroupBox(QStringLiteral("Manuell"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(twips(kForm44Links), twips(2445), twips(kForm44Innen), twips(1410));
    werkzeugLabel(frame2, "Bezeichnung2", QStringLiteral("t = "), 60, 300, kForm44FeldX - 60);
    // Text7 is the single t of the manual frame, read as a number box captioned "t".
    texte_[7] = werkzeugZeile(frame2, "Text7", kForm44FeldX, 270, kForm44FeldBreite);
    texte_[7]->setText(QStringLiteral("1"));
    alsZahlfeld(texte_[7], QStringLiteral("t"));
    commands_[2] = werkzeugKnopf(frame2, "Command2", QString(), kForm44KnopfX, 270, kForm44KnopfBreite - 120, 330);
    kombi1_ = liste(frame2, "Kombi1", 660);
    werkzeugLabel(frame2, "Bezeichnung5", QStringLiteral("Farben:"), 60, 1050, 900, 240);
    bild3_ = farbfeld(frame2, "Bild3", 960, 1050);
    // Bild3 shows the manual colour; Bild40 takes the colour of the manual graph last added.
    bild4_[0] = farbfeld(frame2, "Bild40", 2040, 1050);

    // Command1 and Command2 are placed above; their texts come with the others.
    for (int n : {1, 2})
        commands_[n]->setAutoDefault(false);
    // The other buttons are laid out in rows from y 3945 down; the window's height follows from
    // where the last row ends.
    const int unten = knopfreihen(this, commands_, {3, 8, 4, 5, 6, 7}, form44Knoepfe, kForm44Links, kForm44Innen, 3945);
    setFixedSize(twips(kForm44Breite), twips(unten + 30));

    connect(commands_[1], &QPushButton::clicked, this, [this] {
        // A click while a drawing is running is dropped, not queued.
        if (!zeichnungLaeuft())
            automatischZeichnen();
    });
    connect(commands_[2], &QPushButton::clicked, this, [this] {
        if (!zeichnungLaeuft())
            manuellZeichnen();
    });
    connect(commands_[3], &QPushButton::clicked, this, [] { fensterZeigen(QStringLiteral("anit")); });
    // The timer fires every 10 ms for the window's whole life and collects a derivative that
    // Command8 requested for this window.
    zeit1_ = new QTimer(this);
    zeit1_->setObjectName(QStringLiteral("zeit1"));
    zeit1_->setInterval(10);
    connect(commands_[8], &QPushButton::clicked, this, [this] {
        // Command8 asks for the first derivative of the input-bar term, read as a family term.
        AbleitungAnfordern(Ableitungsanforderer::Form44, eingabeText(), lesarten::schar, 1, this);
    });
    connect(zeit1_, &QTimer::timeout, this, [] { AbleitungAbholen(Ableitungsanforderer::Form44); });
    zeit1_->start();
    // A derivative still pending from earlier shows the wait cursor at once.
    if (ableitungWartet(Ableitungsanforderer::Form44))
        setCursor(Qt::WaitCursor);

    // Commands 4 to 7 become the shared sheet buttons: new coordinate system, save, print and
    // copy.
    blattknoepfe_ = new Blattknoepfe(this);
    blattknoepfe_->koordinatensystem(commands_[4], KsArt::L);
    blattknoepfe_->speichern(commands_[5], Dialogart::S);
    blattknoepfe_->drucken(commands_[6], Dialogart::S);
    blattknoepfe_->kopieren(commands_[7], Kopierart::C);

    scharlisteAnbinden(kombi2_, automatisch_, bild4_[1]);
    scharlisteAnbinden(kombi1_, manuell_, bild4_[0]);

    farbenZeigen();
    // beiAktivierung runs with the help topic "PARA".
    hilfethemaVerfolgen(this, QStringLiteral("PARA"), [this] { beiAktivierung(); });
}

QLineEdit* Form44::text(int n) const
{
    // Only Text4 to Text8 exist; any other number, 0 to 3 included, gives null.
    return n >= 4 && n <= 8 ? texte_[n] : nullptr;
}

QLabel* Form44::bild(const char* name) const
{
    const QString n = QString::fromLatin1(name);
    // The search goes by object name, so a name outside these five gives null.
    for (QLabel* l : {bild1_, bild2_, bild3_, bild4_[0], bild4_[1]})
        if (l->objectName() == n)
            return l;
    return nullptr;
}

QPushButton* Form44::command(int n) const
{
    // Slot 0 stays unused; numbers outside 1 to 8 give null.
    return n >= 1 && n <= 8 ? commands_[n] : nullptr;
}

void Form44::farbenZeigen()
{
    const ShellZustand& z = shellZustand();
    farbfeldSetzen(bild1_, farbeVon(z.farbeParameterMin));
    farbfeldSetzen(bild2_, farbeVon(z.farbeParameterMax));
    farbfeldSetzen(bild3_, farbeVon(z.farbeParameterManuell));
}

void Form44::beiAktivierung()
{
    const ShellZustand& z = shellZustand();
    // With tooltips off, Command1 to Command7 lose theirs; Command8 is left as it is.
    if (z.tooltipsAn == 0)
        for (int n = 1; n <= 7; ++n)
            commands_[n]->setToolTip(QString());
    farbenZeigen();
    // Text4 to Text7 take the input colour; the display-only Text8 takes the display colour.
    for (int n = 4; n <= 7; ++n)
        feldfarbeSetzen(texte_[n], z.farbeEingabefelder);
    feldfarbeSetzen(texte_[8], z.farbeAnzeigefelder);
}

void Form44::automatischZeichnen()
{
    double a = 0, e = 0, s = 0;
    // The boxes are read in order, and the first that fails stops the run before anything is
    // cleared.
    if (!zahlfeldLesen(this, texte_[4], politik::zuGrossImFenster, a) || !zahlfeldLesen(this, texte_[5], politik::zuGrossImFenster, e) || !zahlfeldLesen(this, texte_[6], politik::zuGrossImFenster, s))
        return;
    // From here on Kombi2 is emptied, even if the range is refused below.
    kombi2_->clear();
    farbenZeigen();
    const QString fehler =
        bereichFehler({QStringLiteral("Anfang t"), a}, {QStringLiteral("Ende t"), e}, {QStringLiteral("Schritt s"), s});
    if (!fehler.isEmpty()) {
        warnen(this, windowTitle(), fehler);
        return;
    }
    // No value list means the range needs too many steps; an empty list still clears both colour
    // tables before returning.
    const auto werte = scharWerte(a, e, s);
    if (!werte) {
        warnen(this, windowTitle(),
               zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("Anfang t, Ende t, Schritt s")));
        return;
    }
    // Both tables restart, so earlier manual entries are dropped as well.
    automatisch_.neuBeginnen();
    manuell_.neuBeginnen();
    if (werte->empty())
        return;
    const std::optional<GelesenerTerm> g = scharLesen();
    if (!g)
        return;
    const ShellZustand& z = shellZustand();
    // n spaces the ramp: the value at index i takes colour i of n between the minimum and maximum
    // colours.
    const double n = verlaufsSchritte(a, e, s);
    Sanduhr sanduhr;
    texte_[8]->show();
    for (size_t i = 0; i < werte->size(); ++i) {
        // The first graph is always drawn; later ones stop as soon as no ticked sheet can take
        // another record.
        if (i > 0 && !platzAufBlaettern())
            break;
        const double t = (*werte)[i];
        const Verlaufsfarbe f = Farbverlauf(z.farbeParameterMin, z.farbeParameterMax, double(i), n);
        const QString label = scharLabel("t", t);
        // The label and colour are recorded even when putting t into the term fails and no graph
        // is entered.
        automatisch_.anhaengen(label, f);
        // The value goes into the read term; the label shows it as the list
        // does.
        if (const std::optional<std::string> term = g->eingesetzt({{'t', Einsetzwert::zahl(t)}}))
            grafEintragen(*term, f.rund());
        kombi2_->addItem(label);
        kombi2_->setCurrentIndex(kombi2_->count() - 1);
        texte_[8]->setText(label);
        farbfeldSetzen(bild4_[1], f.rund());
        // repaint paints Text8 at once, because the loop does not return to the event loop between
        // graphs.
        texte_[8]->repaint();
    }
    texte_[8]->hide();
    vorneZeigen();
}

void Form44::manuellZeichnen()
{
    const Farbe& m = shellZustand().farbeParameterManuell;
    double schritt = 0;
    // The t goes into the term written from the value the box reader read,
    // so the box and the curve cannot disagree ("e", "1E3", "-1/2").
    const Feldzahl t = feldzahl(texte_[7], politik::zuGrossImFenster);
    // A value the box reader refuses is reported, and nothing is listed.
    if (!t.gelesen()) {
        t.melden(this);
        return;
    }
    // The label uses the text as typed, while the graph uses the value read from it.
    const QString label = QStringLiteral("t = ") + texte_[7]->text();
    kombi1_->addItem(label);
    kombi1_->setCurrentIndex(kombi1_->count() - 1);
    // The manual colour enters the table as a ramp colour built from its integer parts.
    manuell_.anhaengen(label, Verlaufsfarbe{double(m.r), double(m.g), double(m.b)});
    farbfeldSetzen(bild4_[0], farbeVon(m));
    farbfeldSetzen(bild3_, farbeVon(m));
    // The step box must read, and must not be 0, even here, although the manual graph uses only t.
    if (!zahlfeldLesen(this, texte_[6], politik::zuGrossImFenster, schritt))
        return;
    if (schritt == 0) {
        warnen(this, windowTitle(), schrittweiteText(QStringLiteral("Schritt s"), false));
        return;
    }
    const std::optional<GelesenerTerm> g = scharLesen();
    if (!g)
        return;
    // The value the box reader read goes into the read term, so the box and
    // the curve cannot disagree ("e", "1E3", "-1/2").
    const std::optional<std::string> term = g->eingesetzt({{'t', Einsetzwert::zahl(t.wert())}});
    if (!term)
        return;
    {
        // The hourglass scope closes before vorneZeigen, so it covers only entering the graph.
        Sanduhr sanduhr;
        grafEintragen(*term, farbeVon(m));
    }
    vorneZeigen();
}

// A sheet opened by the drawing lies over the window: it comes to the front.
void Form44::vorneZeigen()
{
    // Only the window the registry holds open under this name is raised.
    if (Fensterregister::instanz().offen(objectName()) == this)
        fensterZeigen(objectName());
}

} // namespace kx
