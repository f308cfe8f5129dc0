/*
 * Builds the "Kurzinfo" report window for the term in the input bar and fills it on request. The
 * constructor lays out a picture canvas, three check boxes for f, f´ and f", an Xmin/Xmax range,
 * read-only boxes for zero points, extrema, inflection points, derivatives, symmetry and
 * asymptotes, and the command buttons. "OK" reads the range and term, fills the boxes from
 * kurzinfoBerechnen and files a derivative request with AbleitungAnfordern. A 1 ms timer collects
 * the answer through AbleitungAbholen. Copy, print and HTML reuse the box contents through inhalt
 * and texte. The window registers its canvas as the ziel::bericht target and adds '6' to
 * offeneFenster; entladen undoes both exactly once.
 */
#include "analysis/Form20.h"

#include "render/Canvasansicht.h"

#include "analysis/Ableitung.h"
#include "analysis/Eingabeterm.h"
#include "analysis/Themenfenster.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "sheets/BlattZustand.h"
#include "sheets/Druckauftrag.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace kx {

namespace {

// The same name is used for setObjectName and for the register entry in form20Eintrag, so both
// refer to this window.
const QString kForm20Name = QStringLiteral("Form20");

// Creates a child of eltern and places it with every coordinate converted from twips by twips().
template <class T>
T* element(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    return w;
}

// Read-only box. waagrecht gives a single scrolling row: no wrap, horizontal bar always on,
// vertical bar off. courier alone gives a fixed-width 9 pt font, no wrap and a vertical bar always
// on. Boxes with neither flag wrap at the widget width.
QPlainTextEdit* box(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe, bool courier,
                    bool waagrecht)
{
    auto* t = element<QPlainTextEdit>(eltern, name, x, y, breite, hoehe);
    t->setReadOnly(true);
    if (courier) {
        QFont f(QStringLiteral("Courier New"), 9);
        f.setStyleHint(QFont::TypeWriter);
        t->setFont(f);
    }
    t->setLineWrapMode(waagrecht ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    if (waagrecht) {
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else if (courier) {
        // Overrides the WidgetWidth mode set just above, so long Courier lines scroll instead of
        // wrapping.
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    return t;
}

// Every command button here is 1215 twips wide; the tip text is given as UTF-8.
QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, int x, int y, const char* tipp)
{
    auto* k = werkzeugKnopf(eltern, name, text, x, y, 1215);
    k->setToolTip(QString::fromUtf8(tipp));
    return k;
}

// Order is close, start, copy, print, so kTipps[n-1] belongs to befehle_[n].
const char* const kTipps[] = {
    "Fenster schlie\u00DFen",
    "Berechnung starten",
    "Berechnungen  und Grafik in die Zwischenablage kopieren",
    "Kurzinfo drucken",
};

} // namespace

// ---- Form20 ----

Form20::Form20(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm20Name);
    const bool en = englischeOberflaeche();

    // The picture keeps the frame's proportions (511 by 421).
    const int bildBreite = 4950, bildHoehe = 4080;
    // The canvas is parented to the window so it is deleted with it. It is cleared in the
    // background colour before Canvasansicht shows it.
    canvas_ = new BildCanvas(QSize(twips(bildBreite), twips(bildHoehe)));
    canvas_->setParent(this);
    canvas_->hintergrundfarbeSetzen(shellZustand().farbeHintergrund.farbe());
    canvas_->loeschen();
    bild1_ = new Canvasansicht(canvas_, this);
    bild1_->setObjectName(QStringLiteral("Bild1"));
    bild1_->setGeometry(twips(120), twips(120), twips(bildBreite), twips(bildHoehe));

    const char* kontrollTexte[] = {"f(x)", "f\u00B4(x)", "f\"(x)"};
    const char* balkenNamen[] = {"Bild3", "Bild4", "Bild5"};
    const Farbe* balkenFarben[] = {&shellZustand().farbeGraph, &shellZustand().farbeAbleitung1,
                                   &shellZustand().farbeAbleitung2};
    // The three columns start 960 twips apart (x = 120, 1080, 2040). Under each box sits a bar in
    // the shell's colour for f, f´ or f". All three boxes start ticked.
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "Kontroll" + QByteArray::number(i + 1);
        kontroll_[i] = element<QCheckBox>(this, name.constData(), 120 + 960 * i, 4290, 900, 285);
        kontroll_[i]->setText(QString::fromUtf8(kontrollTexte[i]));
        kontroll_[i]->setChecked(true);
        farbbalken_[i] = element<QWidget>(this, balkenNamen[i], 120 + 960 * i, 4620, 700, 75);
        farbbalken_[i]->setAutoFillBackground(true);
        QPalette p = farbbalken_[i]->palette();
        p.setColor(QPalette::Window, balkenFarben[i]->farbe());
        farbbalken_[i]->setPalette(p);
    }

    auto* rahmen4 = element<QGroupBox>(this, "Rahmen4", 3120, 4200, 960, 645);
    rahmen4->setTitle(QStringLiteral("Xmin"));
    text6_ = element<QLineEdit>(rahmen4, "Text6", 90, 270, 780, 285);
    text6_->setText(QStringLiteral("-8"));
    alsZahlfeld(text6_, QStringLiteral("Xmin"));
    auto* rahmen5 = element<QGroupBox>(this, "Rahmen5", 4110, 4200, 960, 645);
    rahmen5->setTitle(QStringLiteral("Xmax"));
    text7_ = element<QLineEdit>(rahmen5, "Text7", 90, 270, 780, 285);
    text7_->setText(QStringLiteral("8"));
    alsZahlfeld(text7_, QStringLiteral("Xmax"));

    const int rechts = 5220, spaltenBreite = 4380;
    werkzeugLabel(this, "Bezeichnung1", en ? QStringLiteral("Zero Points:") : QStringLiteral("Nullstellen:"),
                  rechts, 120, 2400, 240);
    // texte_ is indexed by box number. Entries 1–5, 8 and 9 are set here; 6 and 7 are not assigned
    // in the constructor.
    texte_[1] = box(this, "Text1", rechts, 360, spaltenBreite, 1170, true, false);
    werkzeugLabel(this, "Bezeichnung2", QStringLiteral("Extrema:"), rechts, 1590, 2400, 240);
    texte_[2] = box(this, "Text2", rechts, 1830, spaltenBreite, 1170, true, false);
    werkzeugLabel(this, "Bezeichnung3",
                  en ? QStringLiteral(" Inflection Points:") : QStringLiteral("Wendepunkte:"), rechts, 3060,
                  2400, 240);
    texte_[3] = box(this, "Text3", rechts, 3300, spaltenBreite, 1170, true, false);

    auto* rahmen1 = element<QGroupBox>(this, "Rahmen1", 120, 4920, 9480, 1470);
    rahmen1->setTitle(QStringLiteral("Ableitungen"));
    texte_[4] = box(rahmen1, "Text4", 120, 240, 9240, 540, true, true);
    texte_[5] = box(rahmen1, "Text5", 120, 810, 9240, 540, true, true);
    texte_[4]->setPlainText(QString::fromUtf8("f\u00B4(x) =  "));
    texte_[5]->setPlainText(QStringLiteral("f\"(x) =  "));

    auto* rahmen3 = element<QGroupBox>(this, "Rahmen3", 120, 6480, 3000, 1035);
    rahmen3->setTitle(en ? QStringLiteral("Symmetry") : QStringLiteral("Symmetrie"));
    texte_[8] = box(rahmen3, "Text8", 120, 240, 2760, 675, false, false);
    auto* rahmen2 = element<QGroupBox>(this, "Rahmen2", 3240, 6480, 6360, 1035);
    rahmen2->setTitle(en ? QStringLiteral("Asymptots") : QStringLiteral("Asymptoten"));
    texte_[9] = box(rahmen2, "Text9", 120, 240, 6120, 675, false, false);
    // The symmetry and asymptote boxes take the button colour as their base. beiAktivierung does
    // not recolour them.
    for (QPlainTextEdit* t : {texte_[8], texte_[9]}) {
        QPalette p = t->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        t->setPalette(p);
    }

    const int reihe = 7620;
    // befehle_ is indexed by button number 1–4; slot 0 is not used.
    befehle_[2] = knopf(this, "Befehl2", QStringLiteral("OK"), 120, reihe, kTipps[1]);
    befehle_[3] = knopf(this, "Befehl3", en ? QStringLiteral("&Copy") : QStringLiteral("Kopieren"), 1425, reihe,
                        kTipps[2]);
    befehle_[4] = knopf(this, "Befehl4", en ? QStringLiteral("&Print") : QStringLiteral("Drucken"), 2730, reihe,
                        kTipps[3]);
    command1_ = knopf(this, "Command1", QStringLiteral("HTML"), 4035, reihe, "Kurvendiskussion als HTML-Datei");
    // HTML stays disabled until an "OK" run gets past the scale check.
    command1_->setEnabled(false);
    check1_ = element<QCheckBox>(this, "Check1", 5340, reihe + 45, 1200, 285);
    check1_->setText(QStringLiteral("MathML"));
    befehle_[1] = knopf(this, "Befehl1", en ? QStringLiteral("&Exit") : QString::fromUtf8("&Schlie\u00DFen"), 8385,
                        reihe, kTipps[0]);

    connect(befehle_[2], &QPushButton::clicked, this, &Form20::ok);
    connect(befehle_[3], &QPushButton::clicked, this, &Form20::kopieren);
    connect(befehle_[4], &QPushButton::clicked, this, &Form20::drucken);
    connect(command1_, &QPushButton::clicked, this, &Form20::html);
    connect(befehle_[1], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // Polls every 1 ms for as long as the window exists. The derivative texts requested in ok
    // arrive through this timer.
    zeit1_ = new QTimer(this);
    zeit1_->setObjectName(QStringLiteral("zeit1"));
    zeit1_->setInterval(1);
    connect(zeit1_, &QTimer::timeout, this, [] { AbleitungAbholen(Ableitungsanforderer::Form20); });
    zeit1_->start();

    setFixedSize(twips(kBreite), twips(kHoehe - kTitelleiste));
    setWindowTitle(eingabeText());
    BlattZustand& z = blattZustand();
    // '6' in offeneFenster marks this window as open; entladen removes it.
    z.offeneFenster += QLatin1Char('6');
    // From here on, drawing aimed at ziel::bericht goes to this window's canvas.
    renderZustand().ziele.anmelden(ziel::bericht, canvas_);

    // Each activation reapplies the tooltip setting and the field colours.
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
    });
}

// Covers destruction without a close event. The entladen_ flag turns the second call into a no-op.
Form20::~Form20()
{
    entladen();
}

void Form20::entladen()
{
    if (entladen_)
        return;
    entladen_ = true;
    AbleitungZuruecknehmen(Ableitungsanforderer::Form20);
    blattZustand().offeneFenster.remove(QLatin1Char('6'));
    // Deregisters only if the target still points at this canvas, so a target registered later by
    // someone else is left in place.
    if (renderZustand().ziele.canvas(ziel::bericht) == canvas_)
        renderZustand().ziele.abmelden(ziel::bericht);
}

// Any n outside 1–9 yields nullptr, and so does any box number the constructor left unassigned.
QPlainTextEdit* Form20::text(int n) const
{
    return n >= 1 && n <= 9 ? texte_[n] : nullptr;
}

QCheckBox* Form20::kontroll(int n) const
{
    // Maps the 1-based number to the 0-based array: kontroll(1) is kontroll_[0].
    return n >= 1 && n <= 3 ? kontroll_[n - 1] : nullptr;
}

QPushButton* Form20::befehl(int n) const
{
    return n >= 1 && n <= 4 ? befehle_[n] : nullptr;
}

// Returns the box text with newlines turned into CRLF, e.g. "a\nb" becomes "a\r\nb". A number
// without a box gives an empty string.
QString Form20::inhalt(int n) const
{
    const QPlainTextEdit* t = text(n);
    if (!t)
        return {};
    QString s = t->toPlainText();
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}

// Numbers without a box are ignored silently.
void Form20::boxSetzen(int n, const QString& text)
{
    if (QPlainTextEdit* t = this->text(n))
        listeSetzen(t, text);
}

void Form20::beiAktivierung()
{
    const ShellZustand& sh = shellZustand();
    // With tooltips switched off, the tips of all four buttons are cleared.
    if (sh.tooltipsAn == 0)
        for (int n = 1; n <= 4; ++n)
            befehle_[n]->setToolTip(QString());
    // Only the display boxes 1–5 take the display-field colour; the range fields take the
    // input-field colour.
    for (int n : {4, 5, 1, 2, 3})
        feldfarbeSetzen(texte_[n], sh.farbeAnzeigefelder);
    feldfarbeSetzen(text6_, sh.farbeEingabefelder);
    feldfarbeSetzen(text7_, sh.farbeEingabefelder);
}

void Form20::closeEvent(QCloseEvent* e)
{
    // The base handler runs first, and entladen only runs when the close was accepted.
    QWidget::closeEvent(e);
    if (e->isAccepted())
        entladen();
}

void Form20::ok()
{
    // The range is read whole first: a box that holds no number is named in
    // a message and the report of the last term stays as it is.
    double xmin = 0, xmax = 0;
    if (!zahlfeldLesen(this, text6_, politik::zahl, xmin) || !zahlfeldLesen(this, text7_, politik::zahl, xmax))
        return;
    BlattZustand& z = blattZustand();
    AnalyseZustand& a = analyseZustand();
    // A request of an earlier "OK" that has not been answered is withdrawn
    // first, so ausgabeZielAlt keeps the target from before the report.
    AbleitungZuruecknehmen(Ableitungsanforderer::Form20);

    // Saves the target so the scale failure below can restore it.
    a.ausgabeZielAlt = z.ausgabeZiel;
    const QString eingabe = eingabeText();
    // The picture and all boxes are emptied before the term is read, so a refused term leaves an
    // empty report.
    canvas_->loeschen();
    for (int n : {4, 5, 8, 9, 1, 2, 3})
        boxSetzen(n, QString());
    // The term as the one check read it, blanks and all, as the input bar's
    // own drawing reads it: a term it refuses is told before anything is
    // drawn, and the report analyses, draws and sends nothing else.
    const std::optional<GelesenerTerm> gelesen = kurzinfoTermLesen(eingabe);
    if (!gelesen)
        return;
    kurzinfoTerm_ = gelesen->term();
    setWindowTitle(QStringLiteral("y = ") + gelesen->beschriftung());
    z.ausgabeZiel = ziel::bericht;

    // If no scale can be made from the range, the window beeps, restores the previous target and
    // returns. The boxes stay empty and the HTML button keeps its state.
    const std::optional<Kurzinfomassstab> m = kurzinfoMassstab(xmin, xmax);
    if (!m) {
        piepen();
        z.ausgabeZiel = a.ausgabeZielAlt;
        return;
    }

    bool zuViele = false;
    {
        // The Sanduhr lives only for this block, so it ends before the warning below is shown.
        Sanduhr sanduhr;
        // Kept for drucken, which prints with this scale instead of the sheet's.
        massstab_ = m;
        // The three ticks decide which of f, f´ and f" the computation includes.
        const Kurzinfoergebnis e =
            kurzinfoBerechnen(kurzinfoTerm_, xmin, xmax, *m, kontroll_[0]->isChecked(), kontroll_[1]->isChecked(),
                              kontroll_[2]->isChecked());
        boxSetzen(1, e.nullstellen);
        boxSetzen(2, e.extrema);
        boxSetzen(3, e.wendepunkte);
        boxSetzen(8, e.symmetrie);
        boxSetzen(9, e.asymptoten);
        zuViele = e.zuVieleSchritte;

        // The term as the report read it, without constants.
        AbleitungAnfordern(Ableitungsanforderer::Form20, auftragstermAus(*gelesen), 1, this);
    }
    command1_->setEnabled(true);
    if (zuViele)
        warnen(this, QStringLiteral("Kurvanix"),
               zuVieleSchritteText(Schrittmass::Bereich, QStringLiteral("Xmin, Xmax")));
}

QString Form20::kopierText() const
{
    const QString crlf = QStringLiteral("\r\n");
    return eingabeText() + crlf + inhalt(4) + inhalt(5) + QStringLiteral("Nullstellen:") + crlf + inhalt(1)
           + QStringLiteral("Extrema:") + crlf + inhalt(2) + QStringLiteral("Wendepunkte:") + crlf + inhalt(3);
}

void Form20::kopieren()
{
    // Text and picture go to the clipboard in one QMimeData, which the clipboard then owns.
    auto* daten = new QMimeData;
    daten->setText(kopierText());
    daten->setImageData(canvas_->bild());
    QGuiApplication::clipboard()->setMimeData(daten);
}

Kurzinfotexte Form20::texte() const
{
    // Snapshot of the title, box contents and ticks, shared by html and drucken.
    Kurzinfotexte b;
    b.titel = windowTitle();
    b.text1 = inhalt(1);
    b.text2 = inhalt(2);
    b.text3 = inhalt(3);
    b.text4 = inhalt(4);
    b.text5 = inhalt(5);
    b.text8 = inhalt(8);
    b.text9 = inhalt(9);
    b.kontroll1 = kontroll_[0]->isChecked();
    b.kontroll2 = kontroll_[1]->isChecked();
    b.kontroll3 = kontroll_[2]->isChecked();
    b.mathml = check1_->isChecked();
    return b;
}

void Form20::html()
{
    // The term is read again from the input bar, while the boxes still hold the results of the
    // last "OK". The two can therefore describe different terms.
    const std::optional<GelesenerTerm> gelesen = kurzinfoTermLesen(eingabeText());
    if (!gelesen)
        return;
    setWindowTitle(QStringLiteral("y = ") + gelesen->beschriftung());
    kurzinfoTerm_ = gelesen->term();
    Sanduhr sanduhr;
    kurzinfoSeiteSchreibenUndZeigen(kurzinfoTerm_, texte(), this);
}

void Form20::drucken()
{
    std::unique_ptr<Druckjob> job = druckjobOderMeldung(this);
    if (!job)
        return;
    const BlattZustand& z = blattZustand();
    // Before any "OK" has produced a scale, the sheet's unit and shifts are used. After one, its
    // unit and X shift are used with a Y shift of 0.
    Kurzinfobild bild{z.einheit, z.verschiebungX, z.verschiebungY};
    if (massstab_)
        bild = {massstab_->einheit, massstab_->verschiebungX, 0};
    Sanduhr sanduhr;
    kurzinfoSeiteDrucken(job->canvas(), kurzinfoTerm_, bild, texte(), eingabeText(),
                         analyseZustand().kurzinfoZeilen);
}

// Register entry giving the name, the German title and a factory that creates a fresh Form20 on
// each call.
Fenstereintrag form20Eintrag()
{
    Fenstereintrag e;
    e.name = kForm20Name;
    e.titelDe = QStringLiteral("Kurzinfo");
    e.fabrik = [] { return new Form20; };
    return e;
}

} // namespace kx
