/*
 * Interpolates points taken on one of four sheets. The radio options pick the output sheet, and
 * "Punkte" puts the sheets into point mode. Each point handed to punktAufgenommen lands in Text1
 * and Text3, is listed in Kombi1 and raises the count in Text2; the change of that count stores
 * the point in xs_ and ys_. The three curve buttons check the points, add a record to the chosen
 * sheet within the budget, and draw the line, Newton or spline curve. The coefficients are listed
 * in Kombi2 and the formula goes to the input bar, while unloading releases the sheets' link to
 * this window once.
 */
#include "curves/Form66.h"

#include "analysis/Blattknoepfe.h"
#include "analysis/Themenfenster.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Zahlformat.h"
#include "curves/Fensterplatz.h"
#include "curves/Interpolation.h"
#include "curves/Scharfelder.h"
#include "sheets/Blattkosten.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattObjekte.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "sheets/Punktfeld.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kx {

namespace {

// Captions keyed by button number: label, tooltip and quick info. The constructor puts them on
// Command1 to Command5.
constexpr Knopfbeschriftung form66Knoepfe[] = {
    {2, "Punkte ", "Punkte im KS setzen", "setzt Modus Punkte eingeben"},
    {3, "&Gerade", "interpoliert mit einer Gerade", "zeichnet die Näherungsgerade durch Punkte"},
    {5, "&Newton", "Newton-Interpolation", "verbindet Punkte durch Newtoninterpolation"},
    {1, "&Spline", "Spline-Interpolation", "verbindet Punkte mit Spline - Interpolation"},
    {4, "&KS neu", "zeichnet das KS neu", "zeichnet ein neues Koordinatensystem"},
};

// A drop-down at the given twips position, 315 twips high.
QComboBox* kombi(QWidget* eltern, const char* name, int x, int y, int breite)
{
    auto* k = new QComboBox(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(twips(x), twips(y), twips(breite), twips(315));
    return k;
}

} // namespace

Form66::Form66(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form66"));
    setWindowTitle(QStringLiteral("Interpol"));
    setFixedSize(twips(4200), twips(5160));

    auto* frame2 = new QGroupBox(QStringLiteral("Zeichnen auf Blatt"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(twips(120), twips(60), twips(3960), twips(600));
    // The group makes the four options exclusive; each option's id and its slot in optionen_ equal
    // its sheet number.
    gruppe_ = new QButtonGroup(this);
    for (int n = 1; n <= 4; ++n) {
        auto* o = new QRadioButton(ganzText(n), frame2);
        o->setObjectName(QStringLiteral("Option%1").arg(n));
        o->setGeometry(twips(240 + (n - 1) * 930), twips(270), twips(700), twips(255));
        gruppe_->addButton(o, n);
        optionen_[size_t(n)] = o;
        // Only a real click selects a sheet and resets the points; setChecked elsewhere emits no
        // clicked signal.
        connect(o, &QRadioButton::clicked, this, [this, n] { blattWaehlen(n); });
    }

    auto* ssframe2 = new QFrame(this);
    ssframe2->setObjectName(QStringLiteral("SSFrame2"));
    ssframe2->setFrameShape(QFrame::StyledPanel);
    ssframe2->setGeometry(twips(120), twips(720), twips(3960), twips(1200));
    // Text2 is the read-only point count, starting at "0".
    commands_[2] = werkzeugKnopf(ssframe2, "Command2", QString(), 120, 120, 1200);
    text2_ = werkzeugZeile(ssframe2, "Text2", 1440, 165, 720);
    text2_->setReadOnly(true);
    text2_->setText(QStringLiteral("0"));
    werkzeugLabel(ssframe2, "Label4", QStringLiteral("Interpolation"), 120, 570, 1800, 240);
    kombi1_ = kombi(ssframe2, "Kombi1", 120, 810, 3720);

    auto* frame1 = new QGroupBox(QStringLiteral("Koordinaten"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twips(120), twips(1980), twips(3960), twips(1020));
    label1_ = werkzeugLabel(frame1, "Label1", QStringLiteral("x ="), 120, 270, 1800, 255);
    label2_ = werkzeugLabel(frame1, "Label2", QStringLiteral("y ="), 2040, 270, 1800, 255);
    // Text1 and Text3 hold x and y of the newest point; punktSpeichern reads them back when the
    // count changes.
    text1_ = werkzeugZeile(frame1, "Text1", 120, 600, 1800);
    text3_ = werkzeugZeile(frame1, "Text3", 2040, 600, 1800);
    text1_->setText(QStringLiteral("Text1"));
    text3_->setText(QStringLiteral("Text3"));

    commands_[3] = werkzeugKnopf(this, "Command3", QString(), 120, 3090, 930);
    commands_[5] = werkzeugKnopf(this, "Command5", QString(), 1130, 3090, 930);
    commands_[1] = werkzeugKnopf(this, "Command1", QString(), 2140, 3090, 930);
    commands_[4] = werkzeugKnopf(this, "Command4", QString(), 3150, 3090, 930);

    auto* koeffizienten = new QFrame(this);
    koeffizienten->setObjectName(QStringLiteral("Koeffizienten"));
    koeffizienten->setFrameShape(QFrame::StyledPanel);
    koeffizienten->setGeometry(twips(120), twips(3570), twips(3960), twips(900));
    werkzeugLabel(koeffizienten, "Label3", QStringLiteral("Koeffizienten"), 120, 90, 1800, 240);
    kombi2_ = kombi(koeffizienten, "Kombi2", 120, 420, 3720);

    werkzeugLabel(this, "Bezeichnung1", QStringLiteral("Gerade:    y = mx + n"), 120, 4560, 3960, 240);
    werkzeugLabel(this, "Bezeichnung2", QStringLiteral("Newton:                           y = aox^n+...+an "), 120,
                  4830, 3960, 240);

    for (const Knopfbeschriftung& k : form66Knoepfe) {
        QPushButton* b = commands_[size_t(k.n)];
        b->setText(QString::fromUtf8(k.text));
        b->setToolTip(QString::fromUtf8(k.tooltip));
        quickInfoAnbinden(b, QString::fromUtf8(k.quickInfo));
    }
    // Command3, Command5 and Command1 each pass their object kind, which kurveZeichnen maps to
    // line, Newton or spline.
    connect(commands_[2], &QPushButton::clicked, this, [this] { punkteStarten(); });
    connect(commands_[3], &QPushButton::clicked, this, [this] { kurveZeichnen(Objektart::INTERPOLG); });
    connect(commands_[5], &QPushButton::clicked, this, [this] { kurveZeichnen(Objektart::INTERPOLN); });
    connect(commands_[1], &QPushButton::clicked, this, [this] { kurveZeichnen(Objektart::INTERPOLS); });
    connect(commands_[4], &QPushButton::clicked, this, [this] { koordinatensystemNeu(); });
    // A change of the count stores the point from Text1 and Text3.
    connect(text2_, &QLineEdit::textChanged, this, [this] { punktSpeichern(); });

    // Load.
    themenfensterEinrichten(this, [this] { entladen(); });
    eingabefensterGeladen();
    // The sheet panel is brought up so that its ticks can be read below.
    fensterZeigen(QStringLiteral("Form59"));
    BlattZustand& z = blattZustand();
    // Each option is enabled only while its sheet is open.
    for (int n = 1; n <= 4; ++n)
        optionen_[size_t(n)]->setEnabled(z.offen(ganzText(n)));
    if (const Form59* tafel = Form59::offen()) {
        // Counting down from 4, the last ticked sheet to be checked is the lowest one, so it ends
        // selected and becomes the output target; setChecked fires no clicked, so no points are
        // reset.
        for (int n = 4; n >= 1; --n)
            if (tafel->angehakt(n)) {
                optionen_[size_t(n)]->setChecked(true);
                z.ausgabeZiel = n;
            }
    }
    eingabeleisteZeigen();
    // From here on, sheets pass their points to this window until entladen clears the link.
    z.punktaufnahme = this;

    hilfethemaVerfolgen(this, QStringLiteral("INTER"), [this] {
        // With the help topic "INTER", the options are brought in line with the open sheets
        // without selecting any.
        optionenPruefen(false);
        if (shellZustand().tooltipsAn == 0)
            for (int n = 1; n <= 5; ++n)
                commands_[size_t(n)]->setToolTip(QString());
        feldfarbeSetzen(text2_, shellZustand().farbeAnzeigefelder);
    });
}

Form66::~Form66()
{
    // entladen also runs from the topic window's unload callback; its flag makes the second call
    // do nothing.
    entladen();
}

void Form66::entladen()
{
    if (entladen_)
        return;
    entladen_ = true;
    BlattZustand& z = blattZustand();
    // The link is cleared only if it still points here, so another window's link is left alone.
    if (z.punktaufnahme == this)
        z.punktaufnahme = nullptr;
    z.modus = QStringLiteral("LEER");
    shellZustand().hilfeThema = QStringLiteral("LEER");
    eingabefensterEntladen();
}

// Each option is enabled while its sheet is open; a closed sheet's option is
// cleared. With waehlen, every open sheet's option is clicked from 4 down to
// 1, so the lowest open sheet ends selected.
void Form66::optionenPruefen(bool waehlen)
{
    const BlattZustand& z = blattZustand();
    for (int n = 4; n >= 1; --n) {
        QRadioButton* o = optionen_[size_t(n)];
        const bool offen = z.offen(ganzText(n));
        o->setEnabled(offen);
        if (!offen && o->isChecked()) {
            // An exclusive group will not uncheck its checked button, so exclusivity is lifted for
            // the uncheck and then restored.
            gruppe_->setExclusive(false);
            o->setChecked(false);
            gruppe_->setExclusive(true);
        }
        if (offen && waehlen) {
            o->setChecked(true);
            // Each blattWaehlen resets the points, and ausgabeZiel ends at the lowest open sheet.
            blattWaehlen(n);
        }
    }
}

int Form66::gewaehltesBlatt() const
{
    // The lowest checked sheet wins; 0 means none is checked.
    for (int n = 1; n <= 4; ++n)
        if (optionen_[size_t(n)]->isChecked())
            return n;
    return 0;
}

bool Form66::blattGewaehlt(int n) const
{
    return n >= 1 && n <= 4 && optionen_[size_t(n)]->isChecked();
}

bool Form66::punktNehmen()
{
    // True while fewer than maxPunkte points are held; at the limit it beeps and refuses.
    if (anzahl_ < maxPunkte)
        return true;
    piepen();
    return false;
}

void Form66::punktAufgenommen(double x, double y, const QString& eintrag)
{
    // The same limit holds here: a full list beeps and stays as it is.
    if (anzahl_ >= maxPunkte) {
        piepen();
        return;
    }
    // The clicked point is the node itself: the curve passes through
    // exactly these values, which the boxes keep for storing the point.
    ergebnisSetzen(text1_, Rechenwert::exakt(x), Ergebnismuster::schlicht());
    ergebnisSetzen(text3_, Rechenwert::exakt(y), Ergebnismuster::schlicht());
    // Text1 and Text3 must hold the point before Text2 changes below, because that change makes
    // punktSpeichern read them.
    kombi1_->addItem(eintrag);
    kombi1_->setCurrentIndex(kombi1_->count() - 1);
    // The count as the plain number text writes it, a blank where a sign
    // would stand; its change stores the point.
    text2_->setText(ganzTextMitBlank(static_cast<long long>(zahlLesenPunkt(text2_->text())) + 1));
}

void Form66::ablesungZeigen(const QString& textX, const QString& textY)
{
    // A readout goes into the two labels, never into the boxes that store points.
    ergebnisSetzen(label1_, textX);
    ergebnisSetzen(label2_, textY);
}

void Form66::punktSpeichern()
{
    // The count is read from Text2's text, so the count box decides which slot is written.
    const int n = int(zahlLesenPunkt(text2_->text()));
    // A count outside 1 to maxPunkte, such as the "0" a reset writes, stores no point and sets the
    // count to 0; the arrays keep their old entries, and anzahl_ bounds how many are used.
    if (n < 1 || n > maxPunkte) {
        anzahl_ = 0;
        return;
    }
    anzahl_ = n;
    // Resizing to n drops entries beyond the count; a count of 3 writes Text1 and Text3 into index
    // 2.
    xs_.resize(size_t(n));
    ys_.resize(size_t(n));
    xs_[size_t(n - 1)] = zahlLesenPunkt(ergebnisLesen(text1_));
    ys_[size_t(n - 1)] = zahlLesenPunkt(ergebnisLesen(text3_));
}

void Form66::markenLoeschen()
{
    // Marks are cleared on every open sheet, not only on the chosen one.
    for (int n = 1; n <= 4; ++n)
        if (BlattFenster* f = BlattFenster::offen(n))
            f->bild1()->markenLoeschen();
}

void Form66::punkteStarten()
{
    // Point mode "INTER" starts over with no points and empty lists.
    anzahl_ = 0;
    blattZustand().modus = QStringLiteral("INTER");
    kombi1_->clear();
    kombi2_->clear();
    text2_->setText(QStringLiteral("0"));
    markenLoeschen();
    const BlattZustand& z = blattZustand();
    for (int n = 4; n >= 1; --n) {
        const bool offen = z.offen(ganzText(n));
        optionen_[size_t(n)]->setEnabled(offen);
        // Open sheets show a cross pointer for placing points.
        if (BlattFenster* f = offen ? BlattFenster::offen(n) : nullptr)
            f->setzeMauszeiger(Mauszeiger::Kreuz);
    }
}

void Form66::blattWaehlen(int n)
{
    // Choosing a sheet discards the points taken so far and makes that sheet the output target.
    anzahl_ = 0;
    blattZustand().ausgabeZiel = n;
    text2_->setText(QStringLiteral("0"));
    kombi1_->clear();
    kombi2_->clear();
    markenLoeschen();
}

void Form66::kurveZeichnen(const QString& art)
{
    kombi2_->clear();
    BlattZustand& z = blattZustand();
    // Point mode ends with any drawing attempt, even one refused below.
    z.modus = QStringLiteral("0");
    const int s = gewaehltesBlatt();
    // With no sheet chosen, the call returns without a sound; with no points, it beeps.
    if (s == 0)
        return;
    if (anzahl_ < 1) {
        piepen();
        return;
    }
    // Any kind other than line or Newton is drawn as a spline.
    const QString methode = art == Objektart::INTERPOLG   ? QStringLiteral("GERADE")
                            : art == Objektart::INTERPOLN ? QStringLiteral("NEWTON")
                                                          : QStringLiteral("SPLINE");
    // Point sets that kurveMoeglich rejects, or whose coefficients kurveEndlich finds beyond the
    // number range, are refused before anything is written.
    if (!kurveMoeglich(methode, xs_, ys_, anzahl_)) {
        warnen(this, windowTitle(), gleichesXText());
        return;
    }
    if (!kurveEndlich(methode, xs_, ys_, anzahl_)) {
        warnen(this, windowTitle(), zahlZuGrossText(QStringLiteral("Koeffizienten")));
        return;
    }
    Sanduhr sanduhr;
    // The points are packed into a single value for column 19 of the record.
    const QString feld = punktfeldPacken(xs_, ys_, anzahl_);
    const Blattansicht& a = z.ansicht;
    const size_t i = size_t(s);
    Budgeteintrag eintrag(Budgetrat::Blatt);
    // The record is appended only within the sheet budget. The callback fills its columns with the
    // unit, shifts, point count, extensions, Y stretch and the packed points, and leaves columns 3
    // and 15 to 17 empty.
    const int k = eintrag.anhaengenWennImBudget(s, art, [&](int k) {
        BlattObjekte& t = z.blattObjekte;
        t.setzen(s, k, 3, Zelle(QString()));
        t.setzen(s, k, 4, a.blattEinheit[i]);
        t.setzen(s, k, 5, a.blattVerschiebungX[i]);
        t.setzen(s, k, 6, a.blattVerschiebungY[i]);
        t.setzen(s, k, 7, anzahl_);
        t.setzen(s, k, 8, a.blattErweiterungX[i]);
        t.setzen(s, k, 9, a.blattErweiterungY[i]);
        t.setzen(s, k, 12, a.blattStreckungY[i]);
        for (int f : {15, 16, 17})
            t.setzen(s, k, f, Zelle(QString()));
        t.setzen(s, k, 19, feld);
    });
    // The budget outcome is reported first; a k of 0 means no record was added, so nothing is
    // drawn.
    eintrag.melden(this, windowTitle());
    if (k == 0)
        return;

    const Blattsicht b = blattsicht(s);
    // The curve is drawn with the sheet's view values; the coefficients it returns fill Kombi2 at
    // the index to show, and a non-empty formula goes to the input bar.
    const Interpolationstext text =
        InterpolationZeichnen(b.E, a.blattStreckungY[i], b.X0, b.Y0, a.blattErweiterungX[i], a.blattErweiterungY[i],
                              s, xs_, ys_, methode, anzahl_, 0);
    if (!text.koeffizienten.isEmpty()) {
        kombi2_->addItems(text.koeffizienten);
        kombi2_->setCurrentIndex(text.angezeigt);
    }
    if (!text.formel.isEmpty())
        eingabeTextSetzen(text.formel);
}

void Form66::koordinatensystemNeu()
{
    // The kx:: prefix calls the free function, which this member's own name would otherwise hide.
    kx::koordinatensystemNeu(this, KsArt::L);
    // Afterwards the options follow the open sheets and the lowest open one is selected, which
    // resets the points.
    optionenPruefen(true);
}

} // namespace kx
