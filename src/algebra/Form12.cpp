/*
 * Builds the window for one arbitrary equation: the equation box, the Xmin, Xmax and Step boxes, a
 * scroll bar for the digits 1 to 8 mirrored in a label, and a listing box. Berechnen reads and
 * checks the range and the equation, turns the equation into one term in one letter, and runs the
 * zero search from Xmin to Xmax. It shows the search's listing with the user's letter put in for
 * x. The text shown is kept in liste_ for printing. anordnen() places the listing and the clear
 * button after each resize. beiAktivierung() applies tooltips and colours from the shell state; it
 * runs once on construction and is also handed to hilfethemaVerfolgen.
 */
#include "algebra/Form12.h"

#include "algebra/Gleichungsaufgaben.h"
#include "analysis/Eingabeterm.h"
#include "analysis/Nullstellen.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Textdruck.h"
#include "shell/Zahlfeld.h"
#include "term/TermAuswerten.h"
#include "termui/TermFensterHilfe.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace kx {

namespace {

// What the frame of a child window takes of its outer size (twips).
constexpr int kRahmenBreite = 120;
// Outer sizes minus these frame sizes give the client size, for example 5000 - 405 = 4595 twips of
// least client height.
constexpr int kRahmenHoehe = 405;
// The listing starts below the fixed controls.
constexpr int kListeOben = 1800;

// knopf indexes commands_. The German text is set at construction, and the English one replaces it
// in beiAktivierung; a "" leaves buttons 1 and 2 without a German tooltip.
struct Tipp {
    int knopf;
    const char* deutsch;  // "" when the button has none in German
    const char* englisch;
};
constexpr Tipp tipps[] = {
    {1, "", "Close the window"},
    {3, "löst die Gleichung", "Solve the equation"},
    {4, "druckt unteres Textfeld", "Print the equation"},
    {2, "", "Delete the text"},
};

} // namespace

// The text up to the first CR LF stays as it is; every lower-case x after it becomes the letter.
// For example, "x^2=4\r\nx = 2" with t gives "x^2=4\r\nt = 2". A text without CR LF is returned
// unchanged.
QString buchstabeEinsetzen(const QString& liste, QChar variable)
{
    const qsizetype ende = liste.indexOf(QStringLiteral("\r\n"));
    if (ende < 0)
        return liste;
    QString rest = liste.mid(ende);
    rest.replace(QLatin1Char('x'), variable);
    return liste.left(ende) + rest;
}

Form12::Form12(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Beliebige Gleichungen"));

    label4_ = werkzeugLabel(this, "Label4", QStringLiteral("Gleichung:"), 120, 135, 1000);
    text1_ = werkzeugZeile(this, "Text1", 1200, 105, 6180, 315);
    // The filter routes Text1's key presses through malpunktEinsetzen in eventFilter.
    text1_->installEventFilter(this);

    frame2_ = steuerelement<QGroupBox>(this, "Frame2", 120, 480, 4380, 1020, QStringLiteral("Einstellungen"));
    werkzeugLabel(frame2_, "Label1", QStringLiteral("Xmin"), 120, 300, 480);
    text3_ = werkzeugZeile(frame2_, "Text3", 600, 270, 780);
    werkzeugLabel(frame2_, "Label2", QStringLiteral("Xmax"), 1500, 300, 480);
    text4_ = werkzeugZeile(frame2_, "Text4", 1980, 270, 780);
    werkzeugLabel(frame2_, "Label3", QStringLiteral("Step"), 2880, 300, 480);
    text5_ = werkzeugZeile(frame2_, "Text5", 3360, 270, 900);
    alsZahlfeld(text3_, QStringLiteral("Xmin"));
    alsZahlfeld(text4_, QStringLiteral("Xmax"));
    alsZahlfeld(text5_, QStringLiteral("Step"));
    text3_->setText(QStringLiteral("-10"));
    text4_->setText(QStringLiteral("10"));
    text5_->setText(QStringLiteral("0,1"));
    bezeichnung2_ = werkzeugLabel(frame2_, "Bezeichnung2", QStringLiteral("Stellen:"), 120, 660, 720);
    hBildlauf1_ = new QScrollBar(Qt::Horizontal, frame2_);
    hBildlauf1_->setObjectName(QStringLiteral("HBildlauf1"));
    twipsRechteck(hBildlauf1_, 840, 675, 1440, 255);
    // The digits range from 1 to 8, one per click; berechnen reads them back from the label
    // Bezeichnung3, not from the scroll bar.
    hBildlauf1_->setRange(1, 8);
    hBildlauf1_->setPageStep(1);
    hBildlauf1_->setValue(1);
    bezeichnung3_ = werkzeugLabel(frame2_, "Bezeichnung3", QStringLiteral("1"), 2400, 660, 300);
    connect(hBildlauf1_, &QScrollBar::valueChanged, this,
            [this](int v) { bezeichnung3_->setText(ganzText(v)); });

    commands_[3] = werkzeugKnopf(this, "Command3", QStringLiteral("&Berechnen"), 4620, 570, 1335);
    commands_[4] = werkzeugKnopf(this, "Command4", QStringLiteral("&Drucken"), 4620, 1050, 1335);
    commands_[1] = werkzeugKnopf(this, "Command1", QString::fromUtf8("&Schließen"), 6060, 570, 1335);
    label5_ = werkzeugLabel(this, "Label5", QString::fromUtf8("Lösungen:"), 120, 1560, 1500);
    // The height is the load height minus 2685 twips here; anordnen recomputes it from the current
    // height.
    text2_ = steuerelement<QPlainTextEdit>(this, "Text2", 120, kListeOben, kBreite - 360, kHoehe - 2685);
    text2_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    text2_->setFont(courier);
    commands_[2] = werkzeugKnopf(this, "Command2", QStringLiteral("-"), kBreite - 525, kHoehe - 750, 285, 285);
    for (const Tipp& t : tipps)
        commands_[t.knopf]->setToolTip(QString::fromUtf8(t.deutsch));

    connect(commands_[3], &QPushButton::clicked, this, &Form12::berechnen);
    connect(commands_[4], &QPushButton::clicked, this, &Form12::drucken);
    connect(commands_[2], &QPushButton::clicked, this, &Form12::leeren);
    connect(commands_[1], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // Load.
    if (englischeOberflaeche()) {
        setWindowTitle(QStringLiteral("Arbitrary Equations"));
        frame2_->setTitle(QStringLiteral("Setup"));
        label4_->setText(QStringLiteral("Equation:"));
        label5_->setText(QStringLiteral("Result:"));
        bezeichnung2_->setText(QStringLiteral("Signs:"));
        commands_[1]->setText(QStringLiteral("&Exit"));
        commands_[4]->setText(QStringLiteral("&Print"));
        commands_[3]->setText(QStringLiteral("&Solve"));
    }
    // Only the height can change; the width stays 7740 - 120 = 7620 twips.
    setFixedWidth(twipsZuPixel(kBreite - kRahmenBreite));
    setMinimumHeight(twipsZuPixel(kMinHoehe - kRahmenHoehe));
    resize(twipsZuPixel(kBreite - kRahmenBreite), twipsZuPixel(kHoehe - kRahmenHoehe));
    anordnen();

    hilfethemaVerfolgen(this, QStringLiteral("GLbeliebig"), [this] { beiAktivierung(); });
    // Called once here, so that colours and tooltips hold before the first activation.
    beiAktivierung();
}

QLineEdit* Form12::text(int n) const
{
    // Any other number gives nullptr.
    return n == 1 ? text1_ : n == 3 ? text3_ : n == 4 ? text4_ : n == 5 ? text5_ : nullptr;
}

QPushButton* Form12::command(int n) const
{
    return n >= 1 && n <= 4 ? commands_[n] : nullptr;
}

void Form12::berechnen()
{
    // The boxes are read whole, so that the checks below see the typed
    // values (a step pi/4 is no step of 0); a number beyond the range comes
    // through as infinite, for the check to call it too large.
    double xmin = 0, xmax = 0, schritt = 0;
    // The check stops at the first box that cannot be read, and the later boxes are not read.
    if (!zahlfeldLesen(this, text3_, politik::bisUnendlich, xmin) || !zahlfeldLesen(this, text4_, politik::bisUnendlich, xmax) ||
        !zahlfeldLesen(this, text5_, politik::bisUnendlich, schritt))
        return;
    // A label text that is not a number gives 0 from toInt, which the clamp turns into 1.
    const int stellen = std::clamp(bezeichnung3_->text().toInt(), 1, 8);
    const QString gleichung = text1_->text();
    // The zeros are searched upwards from Xmin.
    if (const QString fehler = zahlfeldFehler({{QStringLiteral("Xmin"), xmin},
                                               {QStringLiteral("Xmax"), xmax},
                                               {QStringLiteral("Step"), schritt, true}},
                                              true);
        !fehler.isEmpty()) {
        listeZeigen(fehler, true);
        return;
    }
    // An empty box holds no equation to solve.
    if (const QString fehlt = fehlendeGleichung(gleichung); !fehlt.isEmpty()) {
        listeZeigen(fehlt, true);
        return;
    }
    // Read by the one check first: a word the language does not know, a
    // number typed with a blank, a blank where a "*" is missing, a term the
    // evaluator cannot read, each named as typed (the search would find
    // nothing in a term it cannot read, and the bare equation line would
    // look like an equation without solution). The search gets the equation
    // as the check read it.
    const Gleichungslesung gelesen = gleichungLesen(gleichung, lesarten::gleichungMitE);
    if (gelesen.ablehnung) {
        listeZeigen(gelesen.ablehnung->text(englischeOberflaeche()), true);
        return;
    }
    // With neither a refusal nor an equation, nothing is shown and the listing stays as it was.
    if (!gelesen.gleichung)
        return;
    const Gleichungsterm g = gleichungAlsTerm(*gelesen.gleichung);
    // The search runs in one letter only, so a term in two letters or more is refused here.
    if (g.buchstaben > 1) {
        listeZeigen(QString::fromUtf8(kMehrereVariable), true);
        return;
    }
    std::string term = g.term;
    // TermNormieren changes the term in place before it reaches the search.
    TermNormieren(term);
    Suchergebnis erg;
    {
        // The hourglass lives only in this block, so it ends as soon as the search returns.
        Sanduhr sanduhr;
        erg = NullstellenSuche(term, xmin, xmax, SuchzielGleichung, schritt, stellen, gleichung);
    }
    if (erg.zuVieleSchritte) {
        listeZeigen(zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("Xmin, Xmax, Step")), true);
        return;
    }
    // Only on success is the equation box cleared and focused for the next equation; each refusal
    // above keeps the typed equation.
    listeZeigen(buchstabeEinsetzen(erg.text, g.variable));
    text1_->clear();
    text1_->setFocus(Qt::OtherFocusReason);
}

void Form12::drucken()
{
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setPointSizeF(9.75);
    QString grund;
    // Prints liste_, the text last given to listeZeigen; on failure the reason, when given,
    // follows the message on a new line.
    if (textAusdrucken(this, windowTitle(), liste_, &schrift, &grund) == Textdruck::Fehlgeschlagen)
        warnen(this, windowTitle(),
               (englischeOberflaeche() ? QStringLiteral("The text could not be printed.")
                                       : QStringLiteral("Der Text konnte nicht gedruckt werden."))
                   + (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund));
}

void Form12::leeren()
{
    // The empty text goes in as a listing, so the box returns to no wrapping.
    listeZeigen(QString());
}

void Form12::listeZeigen(const QString& text, bool meldung)
{
    liste_ = text;
    // A listing keeps its columns; a message is broken to the box's width.
    text2_->setLineWrapMode(meldung ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    listeSetzen(text2_, text);
}

void Form12::beiAktivierung()
{
    const ShellZustand& s = shellZustand();
    for (const Tipp& t : tipps) {
        // With tooltips off, every button of the table loses its tooltip; in German the texts of
        // the constructor are left as they are.
        if (s.tooltipsAn == 0)
            commands_[t.knopf]->setToolTip(QString());
        else if (englischeOberflaeche())
            commands_[t.knopf]->setToolTip(QString::fromUtf8(t.englisch));
    }
    feldfarbeSetzen(text2_, s.farbeAnzeigefelder);
    for (QWidget* w : {text1_, text3_, text4_, text5_})
        feldfarbeSetzen(w, s.farbeEingabefelder);
}

void Form12::anordnen()
{
    // The guard keeps anordnen from placing controls before the clear button exists.
    if (!commands_[2])
        return;
    // The client height in twips plus the frame, never below kMinHoehe. For example, a client of
    // 4595 twips gives h = 5000, a listing 2315 twips high and the button's top at 4250.
    const int h = std::max(pixelZuTwips(height()) + kRahmenHoehe, kMinHoehe);
    twipsRechteck(text2_, 120, kListeOben, kBreite - 360, h - 2685);
    twipsRechteck(commands_[2], kBreite - 525, h - 750, 285, 285);
}

void Form12::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anordnen();
}

bool Form12::eventFilter(QObject* o, QEvent* e)
{
    // The key press is consumed only when malpunktEinsetzen handled it; otherwise it goes on to
    // the base class.
    if (o == text1_ && e->type() == QEvent::KeyPress && malpunktEinsetzen(static_cast<QKeyEvent*>(e), text1_))
        return true;
    return QWidget::eventFilter(o, e);
}

} // namespace kx
