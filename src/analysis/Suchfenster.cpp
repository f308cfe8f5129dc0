/*
 * Builds the four listing windows of function analysis on one shared widget, with a constant table
 * per window kind choosing object names, labels, decimal bound, step box and how the input-bar
 * term is read; each subclass adds only its search. A calculation reads the interval boxes, then
 * the term, then checks the bounds, runs suchen under an hourglass and shows the returned text.
 * liste_ keeps the text shown in the listing, so the HTML page and the "-" button work on the same
 * text. Positions are in twips and are converted to pixels; the listing and the "-" button follow
 * the window size in anordnen.
 */
#include "analysis/Suchfenster.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Ergebnisseite.h"
#include "analysis/Extrema.h"
#include "analysis/Nullstellen.h"
#include "analysis/Wendepunkte.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Wertetabelle.h"
#include "common/Zahlformat.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <string_view>

namespace kx {

namespace {

// Outer measures in twips (with the frame of a child window), and what the
// frame takes of them.
constexpr int kBreite = 4560;
constexpr int kHoehe = 5250;
constexpr int kMinHoehe = 3000;
// The frame is taken off the outer size to get the client area, e.g. 4560 - 120 = 4440 twips wide
// and 5250 - 405 = 4845 high.
constexpr int kFensterrahmenBreite = 120;
constexpr int kFensterrahmenHoehe = 405;
// The listing starts below the fixed controls and ends above "-".
constexpr int kListeOben = 1620;

// The zeros and table kinds have a step box; with nullptr the window has none and berechnen keeps
// its step of 1.0.
const Suchfensterart nullstellenArt = {
    "Form23", "NS", "Nullstellen:", "Zero Points:", "Command1", "Command2", "Command3", "&HTML", "0,1", 8,
    zeichenweisen::normiert, "<B><Font Size: +2> Nullstellen: ",
};
const Suchfensterart extremaArt = {
    "Form22", "EXTREM", "Extrema:", "Extrema:", "Befehl1", "Befehl2", "Command1", "&HTML", nullptr, 6,
    zeichenweisen::normiert, "<B><Font Size: +2> Extrema: ",
};
const Suchfensterart wendepunktArt = {
    "Form25", "WDP", "Wendepunkte:", "Inflection Points:", "Command1", "Command2", "Command3", "&HTML", nullptr, 4,
    zeichenweisen::normiert, "<B><Font Size: +2> Wendepunkte: ",
};
// The table takes the user constants, as the graph of the same term does.
const Suchfensterart wertetabelleArt = {
    "Form13", "WTB", "Wertetabelle:", "Value Table:", "Command1", "Command2", "Command3", "HTML", "1", 6,
    zeichenweisen::mitKonstanten, "<B><Font Size: +2> Wertetabelle: ",
};

// A button's object name with its tool tip in German and English.
struct Tipp {
    const char* name;
    const char* deutsch;
    const char* englisch;
};
// Befehl3 is the "-" button that empties the listing.
constexpr Tipp wertetabelleTipps[] = {
    {"Command1", "berechnet die Wertetabelle", "Calculates the table"},
    {"Command2", "schließt das Fenster", "Closes the window"},
    {"Command3", "zeigt die Wertetabelle als HTML-Datei an", "Shows the table in HTML "},
    {"Befehl3", "löscht Textfeld", " Deletes the text"},
};

} // namespace

Suchfenster::Suchfenster(const Suchfensterart& art, QWidget* parent) : QWidget(parent), art_(art)
{
    const bool en = englischeOberflaeche();
    setObjectName(QString::fromLatin1(art.name));
    setMinimumSize(twipsZuPixel(kBreite - kFensterrahmenBreite), twipsZuPixel(kMinHoehe - kFensterrahmenHoehe));
    resize(twipsZuPixel(kBreite - kFensterrahmenBreite), twipsZuPixel(kHoehe - kFensterrahmenHoehe));

    werkzeugLabel(this, "Label1", QStringLiteral("Xmin"), 120, 150, 480);
    text2_ = werkzeugZeile(this, "Text2", 600, 120, 780);
    werkzeugLabel(this, "Label2", QStringLiteral("Xmax"), 1500, 150, 480);
    text3_ = werkzeugZeile(this, "Text3", 1980, 120, 780);
    text2_->setText(QStringLiteral("-8"));
    text3_->setText(QStringLiteral("8"));
    alsZahlfeld(text2_, QStringLiteral("Xmin"));
    alsZahlfeld(text3_, QStringLiteral("Xmax"));
    // Without a step default text4_ stays nullptr; berechnen, text() and the colour loop all test
    // it.
    if (art.schrittVorgabe) {
        werkzeugLabel(this, "Label3", QStringLiteral("Step"), 2880, 150, 480);
        text4_ = werkzeugZeile(this, "Text4", 3360, 120, 900);
        text4_->setText(QString::fromLatin1(art.schrittVorgabe));
        alsZahlfeld(text4_, QStringLiteral("Step"));
    }

    werkzeugLabel(this, "Bezeichnung2", en ? QStringLiteral("Signs:") : QStringLiteral("Stellen:"), 120, 525, 720);
    hBildlauf1_ = new QScrollBar(Qt::Horizontal, this);
    hBildlauf1_->setObjectName(QStringLiteral("HBildlauf1"));
    hBildlauf1_->setGeometry(twips(840), twips(540), twips(1440), twips(255));
    // Decimals run from 1 to the kind's stellenMax and start at stellen_ (3).
    hBildlauf1_->setRange(1, art.stellenMax);
    hBildlauf1_->setPageStep(1);
    hBildlauf1_->setValue(stellen_);
    bezeichnung3_ = werkzeugLabel(this, "Bezeichnung3", ganzText(stellen_), 2400, 525, 300);
    // Only stellen_ and the label change; the listing keeps its decimals until the next
    // calculation.
    connect(hBildlauf1_, &QScrollBar::valueChanged, this, [this](int v) {
        stellen_ = v;
        bezeichnung3_->setText(ganzText(v));
    });

    berechnenKnopf_ = werkzeugKnopf(this, art.berechnenName,
                                    en ? QStringLiteral("&Calculate") : QStringLiteral("&Berechnen"), 120, 900, 1335);
    htmlKnopf_ = werkzeugKnopf(this, art.htmlName, QString::fromLatin1(art.htmlText), 1560, 900, 1320);
    schliessenKnopf_ = werkzeugKnopf(this, art.schliessenName,
                                     en ? QStringLiteral("&Exit") : QString::fromUtf8("&Schließen"), 2985, 900, 1275);

    werkzeugLabel(this, "Bezeichnung1", QString::fromUtf8(en ? art.listeEn : art.listeDe), 120, 1380, 2400);
    // The listing starts 2810 twips high (5250 - 2440); anordnen resizes it later.
    text1_ = werkzeugListe(this, "Text1", 120, kListeOben, kBreite - 405, kHoehe - 2440);
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont schrift(QStringLiteral("Courier New"), 10);
    schrift.setStyleHint(QFont::Monospace);
    text1_->setFont(schrift);
    befehl3_ = werkzeugKnopf(this, "Befehl3", QStringLiteral("-"), kBreite - 525, kHoehe - 760, 285, 285);

    connect(berechnenKnopf_, &QPushButton::clicked, this, &Suchfenster::berechnen);
    connect(htmlKnopf_, &QPushButton::clicked, this, &Suchfenster::alsHtml);
    connect(schliessenKnopf_, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    connect(befehl3_, &QPushButton::clicked, this, &Suchfenster::leeren);

    // On each activation the box colours are set first and aktiviert runs after them, so a
    // subclass sees the colours already applied.
    hilfethemaVerfolgen(this, QString::fromLatin1(art.thema), [this] {
        const ShellZustand& sh = shellZustand();
        feldfarbeSetzen(text1_, sh.farbeAnzeigefelder);
        for (QWidget* w : {static_cast<QWidget*>(text2_), static_cast<QWidget*>(text3_), static_cast<QWidget*>(text4_)})
            if (w)
                feldfarbeSetzen(w, sh.farbeEingabefelder);
        aktiviert();
    });
}

QLineEdit* Suchfenster::text(int n) const
{
    // Any other n gives nullptr, as does 4 in a window without a step box.
    return n == 2 ? text2_ : n == 3 ? text3_ : n == 4 ? text4_ : nullptr;
}

void Suchfenster::berechnen()
{
    // The boxes are read whole before anything else: one that holds no
    // number is named in a message and leaves the listing as it is.
    double xmin = 0, xmax = 0, schritt = 1.0;
    // Reading stops at the first box that fails; later boxes are not read and no message names
    // them.
    if (!zahlfeldLesen(this, text2_, politik::zahl, xmin) || !zahlfeldLesen(this, text3_, politik::zahl, xmax) ||
        (text4_ && !zahlfeldLesen(this, text4_, politik::zahl, schritt)))
        return;
    const QString eingabe = eingabeText();
    // The caption becomes the term and is used again as the HTML page's title.
    setWindowTitle(eingabe);
    // The caption names the new term: the listing of the last one goes,
    // also when the new one is refused.
    listeZeigen(QString());
    const std::optional<GelesenerTerm> e = eingabetermLesen(eingabe, *art_.weise.lesart);
    if (!e)
        return;
    // Each box the search reads: a number beyond the range is no bound, and
    // a step of 0 steps nowhere. The zeros are searched upwards; the table
    // counts down as well.
    const QString fehler = zahlfeldFehler({{QStringLiteral("Xmin"), xmin},
                                           {QStringLiteral("Xmax"), xmax},
                                           {QStringLiteral("Step"), schritt, true}},
                                          art_.name == std::string_view("Form23"));
    if (!fehler.isEmpty()) {
        warnen(this, QStringLiteral("Kurvanix"), fehler);
        return;
    }
    Suchergebnis erg;
    {
        // The hourglass is scoped to the search alone, so it is gone before any warning appears.
        Sanduhr sanduhr;
        // The term is passed by reference, so suchen may change it while preparing it.
        std::string term = gezeichneterTerm(*e, art_.weise);
        erg = suchen(term, xmin, xmax, schritt);
    }
    // The listing was already emptied above, so it stays empty after this warning.
    if (erg.zuVieleSchritte) {
        // Only the zeros are searched in the user's steps; extrema and
        // inflection points in steps of their own.
        warnen(this, QStringLiteral("Kurvanix"),
               text4_ ? zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("Xmin, Xmax, Step"))
                      : zuVieleSchritteText(Schrittmass::Bereich, QStringLiteral("Xmin, Xmax")));
        return;
    }
    listeZeigen(erg.text);
}

void Suchfenster::alsHtml()
{
    // Uses the stored text and the caption (the term of the last calculation), not the editor's
    // contents.
    ErgebnisseiteZeigen(liste_, QString::fromLatin1(art_.seitenkopf), windowTitle(), this);
}

void Suchfenster::leeren()
{
    listeZeigen(QString());
}

// The stored text and the box are always set together, so the HTML page shows what the box shows.
void Suchfenster::listeZeigen(const QString& text)
{
    liste_ = text;
    listeSetzen(text1_, text);
}

QSize Suchfenster::sizeHint() const
{
    return QSize(twipsZuPixel(kBreite - kFensterrahmenBreite), twipsZuPixel(kHoehe - kFensterrahmenHoehe));
}

void Suchfenster::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anordnen();
}

void Suchfenster::anordnen()
{
    // Guards a resize event that arrives before the listing has been built.
    if (!text1_)
        return;
    // The layout never shrinks below the design size: a client width of 4000 twips gives 4000 +
    // 120 = 4120, so w stays 4560.
    const int w = std::max(pixelZuTwips(width()) + kFensterrahmenBreite, kBreite);
    const int h = std::max(pixelZuTwips(height()) + kFensterrahmenHoehe, kMinHoehe);
    // The listing keeps at least 285 twips of height however low the window gets.
    text1_->setGeometry(twips(120), twips(kListeOben), twips(w - 405), twips(std::max(h - 2440, 285)));
    befehl3_->move(twips(w - 525), twips(h - 760));
}

// ---- the four windows ----

Form23::Form23(QWidget* parent) : Suchfenster(nullstellenArt, parent) {}

Suchergebnis Form23::suchen(std::string& term, double xmin, double xmax, double schritt)
{
    // The output target is set to the window (1) in the shared sheet state before the search reads
    // it.
    blattZustand().ausgabeZiel = 1;
    return NullstellenSuche(term, xmin, xmax, blattZustand().ausgabeZiel, schritt, stellen());
}

Form22::Form22(QWidget* parent) : Suchfenster(extremaArt, parent) {}

Suchergebnis Form22::suchen(std::string& term, double xmin, double xmax, double)
{
    // The step is ignored here, because extrema are searched in steps of their own.
    return ExtremaSuche(term, xmin, xmax, SuchzielFenster, stellen());
}

Form25::Form25(QWidget* parent) : Suchfenster(wendepunktArt, parent) {}

Suchergebnis Form25::suchen(std::string& term, double xmin, double xmax, double)
{
    return WendepunktSuche(term, xmin, xmax, SuchzielFenster, stellen());
}

Form13::Form13(QWidget* parent) : Suchfenster(wertetabelleArt, parent)
{
    // German tips are set at construction; aktiviert replaces them with English ones or clears
    // them.
    for (const Tipp& t : wertetabelleTipps)
        if (auto* k = findChild<QPushButton*>(QString::fromLatin1(t.name)))
            k->setToolTip(QString::fromUtf8(t.deutsch));
}

Suchergebnis Form13::suchen(std::string& term, double xmin, double xmax, double schritt)
{
    return WertetabelleRechnen(term, xmin, xmax, schritt, stellen());
}

void Form13::aktiviert()
{
    const bool aus = shellZustand().tooltipsAn == 0;
    const bool en = englischeOberflaeche();
    for (const Tipp& t : wertetabelleTipps) {
        auto* k = findChild<QPushButton*>(QString::fromLatin1(t.name));
        if (!k)
            continue;
        // When tips are on and the interface is German, the tips from construction stay as they
        // are.
        if (aus)
            k->setToolTip(QString());
        else if (en)
            k->setToolTip(QString::fromUtf8(t.englisch));
    }
}

} // namespace kx
