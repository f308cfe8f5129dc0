/*
 * Runs the polynomial division window. The constructor builds and wires the boxes.
 * PolynomeEinlesen reads both input boxes, dividieren starts a Polynomdivision, and fortsetzen
 * drives its steps into the result box. In step mode fortsetzen returns after each step and weiter
 * resumes it. abschliessen appends the closing text and, when the check is wanted, sends it to
 * termix through Austauschprotokoll under the name "polydiv". ausgangAbholen appends termix's
 * answer once the protocol signals it. lauf_ is the shared state: while it is set, no new division
 * starts.
 */
#include "algebra/polydiv.h"

#include "algebra/Algebraaufgaben.h"
#include "algebra/Algebrafelder.h"
#include "algebra/Gauss.h"
#include "common/Cp1252.h"
#include "exchange/Austauschprotokoll.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Textseite.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kx {

namespace {

// The name under which check requests are filed, answers are matched and pending requests are
// withdrawn.
const QString kPolydivName = QStringLiteral("polydiv");

// Places in twips inside the window.
constexpr int kPolydivLinks = 120;
constexpr int kEingabeLinks = 1200;
constexpr int kEingabeBreite = 4800;
constexpr int kPolydivKnopfLinks = 6240;
constexpr int kPolydivKnopfBreite = 1935;
constexpr int kPolydivKnopfHoehe = 375;
constexpr int kText5Oben = 1500;

} // namespace

polydiv::polydiv(QWidget* parent) : QWidget(parent)
{
    setObjectName(kPolydivName);
    setWindowTitle(QStringLiteral("Polynomdivision"));

    label1_ = steuerelement<QLabel>(this, "Label1", kPolydivLinks, 150, 1000, 255, QStringLiteral("Dividend :"));
    text6_ = steuerelement<QLineEdit>(this, "Text6", kEingabeLinks, 120, kEingabeBreite, 315);
    label2_ = steuerelement<QLabel>(this, "Label2", kPolydivLinks, 570, 1000, 255, QStringLiteral("Divisor :"));
    text4_ = steuerelement<QLineEdit>(this, "Text4", kEingabeLinks, 540, kEingabeBreite, 315);
    label3_ = steuerelement<QLabel>(this, "Label3", kEingabeLinks, 960, kEingabeBreite, 255,
                                    QStringLiteral("anx^n+....+ao (Eingabe ohne Klammer, n<20)"));

    command7_ = steuerelement<QPushButton>(this, "Command7", kPolydivKnopfLinks, 90, kPolydivKnopfBreite,
                                           kPolydivKnopfHoehe, QStringLiteral("Polynomdivision"));
    command1_ = steuerelement<QPushButton>(this, "Command1", kPolydivKnopfLinks, 540, kPolydivKnopfBreite,
                                           kPolydivKnopfHoehe, QString::fromUtf8("Eingaben löschen"));
    check1_ = steuerelement<QCheckBox>(this, "Check1", kPolydivKnopfLinks + 2100, 150, 2700, 255,
                                       QString::fromUtf8("Division schrittweise ausführen"));
    command2_ = steuerelement<QPushButton>(this, "Command2", kPolydivKnopfLinks + 2100, 540, 1215, kPolydivKnopfHoehe,
                                           QStringLiteral("Weiter"));
    check2_ = steuerelement<QCheckBox>(this, "Check2", kPolydivKnopfLinks + 2100, 990, 2700, 255,
                                       QString::fromUtf8("Probe durchführen"));
    // "Weiter" stays disabled until a step-mode run waits for it.
    command2_->setEnabled(false);

    text5_ = steuerelement<QPlainTextEdit>(this, "Text5", kPolydivLinks, kText5Oben, 10000, 4000);
    // A monospaced font without wrapping keeps the columns of the division scheme aligned.
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    text5_->setFont(courier);
    text5_->setLineWrapMode(QPlainTextEdit::NoWrap);
    command3_ = steuerelement<QPushButton>(this, "Command3", kPolydivLinks, 6000, 1215, kPolydivKnopfHoehe,
                                           QStringLiteral("&Html"));

    for (QPushButton* k : {command1_, command2_, command3_, command7_})
        k->setAutoDefault(false);
    connect(command7_, &QPushButton::clicked, this, &polydiv::dividieren);
    connect(command2_, &QPushButton::clicked, this, &polydiv::weiter);
    // Clears only the two inputs; the result box and any waiting run are left as they are.
    connect(command1_, &QPushButton::clicked, this, [this] {
        text4_->clear();
        text6_->clear();
    });
    connect(command3_, &QPushButton::clicked, this, &polydiv::htmlZeigen);

    // The answers of termix to this window's checks.
    connect(&Austauschprotokoll::instanz(), &Austauschprotokoll::ausgangBereit, this, [this](const QString& wer) {
        // The signal reaches every listener, so only results filed under this window's name are
        // taken.
        if (wer == kPolydivName)
            ausgangAbholen();
    });

    // The minimum constants include the frame, so its share is subtracted: the client area is at
    // least 11130 × 6795 twips.
    setMinimumSize(twipsZuPixel(kMinBreite - kRahmenBreite), twipsZuPixel(kMinHoehe - kRahmenHoehe));
    resize(minimumSize());
    anordnen();
    // Colours are re-read on each activation, so changed shell colours show when the window comes
    // back to the front.
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
    });
    beiAktivierung();
}

polydiv::~polydiv() = default;

QPushButton* polydiv::command(int n) const
{
    switch (n) {
    case 1: return command1_;
    case 2: return command2_;
    case 3: return command3_;
    case 7: return command7_;
    default: return nullptr;
    }
}

QString polydiv::text5Inhalt() const
{
    return boxInhalt(text5_);
}

void polydiv::text5Setzen(const QString& text)
{
    text5_->setPlainText(boxAnzeige(text));
    text5_->moveCursor(QTextCursor::End);
}

void polydiv::text5Anhaengen(const QString& text)
{
    // The whole text is rebuilt from its CR LF form, so appended text must use CR LF line ends as
    // well.
    text5Setzen(text5Inhalt() + text);
}

bool polydiv::PolynomeEinlesen()
{
    // The dividend first, as the window shows it first: the first box that
    // does not read is named.
    std::variant<GelesenesPolynom, QString> dividend = polynomLesen(QStringLiteral("Dividend"), text6_->text());
    if (const QString* fehler = std::get_if<QString>(&dividend)) {
        text5Setzen(*fehler);
        return false;
    }
    std::variant<GelesenesPolynom, QString> divisor = polynomLesen(QStringLiteral("Divisor"), text4_->text());
    if (const QString* fehler = std::get_if<QString>(&divisor)) {
        text5Setzen(*fehler);
        return false;
    }
    // Both polynomials are stored only after both have read, so a refused input leaves the
    // previous dividend_ and divisor_ intact.
    dividend_.emplace(std::get<GelesenesPolynom>(std::move(dividend)));
    divisor_.emplace(std::get<GelesenesPolynom>(std::move(divisor)));
    dividendKoeffizienten_ = dividend_->werte();
    divisorKoeffizienten_ = divisor_->werte();
    return true;
}

void polydiv::dividieren()
{
    if (lauf_)
        return;
    if (!PolynomeEinlesen())
        return;
    weiterGedrueckt_ = 0;
    auto lauf = std::make_unique<Polynomdivision>(*dividend_, *divisor_);
    // An input answered without steps is shown on its own and keeps no run, so "Weiter" stays
    // disabled.
    if (const std::optional<QString> sofort = lauf->sofortErgebnis()) {
        text5Setzen(*sofort);
        return;
    }
    text5Setzen(lauf->kopf() + kCrLf);
    lauf_ = std::move(lauf);
    fortsetzen();
}

void polydiv::fortsetzen()
{
    while (lauf_ && !lauf_->fertig()) {
        weiterGedrueckt_ = 0;
        const QString schritt = lauf_->schritt();
        // On overflow the loop stops without printing that step; lauf_ stays set, so abschliessen
        // reports the overflow.
        if (lauf_->ueberlauf())
            break;
        // After the step is appended, the first line (up to the first CR LF, or the whole text if
        // there is none) is replaced by ersteZeile(); for example, "ab\r\nc" with ersteZeile "xy"
        // becomes "xy\r\nc".
        QString t = text5Inhalt() + schritt;
        const int zeilenende = t.indexOf(kCrLf);
        t.replace(0, zeilenende < 0 ? t.size() : zeilenende, lauf_->ersteZeile());
        text5Setzen(t);
        // The box is read for each step, so switching step mode during a wait takes effect at the
        // next step.
        if (check1_->isChecked()) {
            // Wait for "Weiter"; the window goes on taking events meanwhile.
            command7_->setEnabled(false);
            command2_->setEnabled(true);
            return;
        }
    }
    if (lauf_)
        abschliessen();
}

void polydiv::weiter()
{
    // The loop in fortsetzen sets this back to 0 once it takes another step, so it stays 1 only
    // when no step follows.
    weiterGedrueckt_ = 1;
    if (lauf_)
        fortsetzen();
}

void polydiv::abschliessen()
{
    // Ownership is taken first because laufBeenden resets lauf_, and schluss and probe still need
    // the run.
    const std::unique_ptr<Polynomdivision> lauf = std::move(lauf_);
    if (lauf->ueberlauf()) {
        // No remainder and no check of a division that could not be ended.
        text5Anhaengen(QStringLiteral(" ") + QString::fromUtf8(gaussUeberlaufText) + kCrLf);
        laufBeenden();
        return;
    }
    text5Anhaengen(lauf->schluss());
    laufBeenden();
    if (!check2_->isChecked())
        return;
    text5Anhaengen(kCrLf + QStringLiteral("Probe:") + kCrLf + kCrLf);
    const std::optional<QString> probe = lauf->probe();
    if (!probe) {
        // A check of the rounded quotient would disprove a correct division.
        text5Anhaengen(QStringLiteral(" ") + QString::fromUtf8(kProbeNichtExakt) + kCrLf);
        return;
    }
    text5Anhaengen(*probe);
    // The check text is shown first; ausgangAbholen later appends termix's expansion after it.
    probeSenden(*probe);
}

void polydiv::laufBeenden()
{
    lauf_.reset();
    command7_->setEnabled(true);
    command2_->setEnabled(false);
}

void polydiv::probeSenden(const QString& probe)
{
    setCursor(Qt::WaitCursor);
    Austauschprotokoll::instanz().anfordern(einfacherAuftrag(kPolydivName, QStringLiteral("termix.exe"),
                                                             QStringLiteral("variable.txt"), {probeAufgabe(probe)},
                                                             QStringLiteral("losunga.txt"), 4));
}

void polydiv::ausgangAbholen()
{
    // With no result filed under this name, neither the box nor the cursor changes.
    const std::optional<Austauschergebnis> e = Austauschprotokoll::instanz().abholen(kPolydivName);
    if (!e)
        return;
    setCursor(Qt::ArrowCursor);
    if (e->ausgang != Austauschausgang::Antwort) {
        text5Anhaengen(QStringLiteral(" ") + kCrLf + QStringLiteral(" ") + austauschFehlertext(*e, englischeOberflaeche())
                       + kCrLf);
        return;
    }
    // An empty answer list still yields a closing CR LF, so the " = " line ends properly.
    QString antwort = e->antworten.empty() ? QString() : fromCp1252(e->antworten.front());
    if (!antwort.endsWith(kCrLf))
        antwort += kCrLf;
    text5Anhaengen(QStringLiteral(" ") + kCrLf + QStringLiteral(" = ") + antwort);
}

void polydiv::htmlZeigen()
{
    TextAlsHtmlZeigen(text5Inhalt(), this);
}

void polydiv::beiAktivierung()
{
    const ShellZustand& shell = shellZustand();
    hintergrundSetzen(text5_, shell.farbeAnzeigefelder);
    hintergrundSetzen(text4_, shell.farbeEingabefelder);
    hintergrundSetzen(text6_, shell.farbeEingabefelder);
}

void polydiv::anordnen()
{
    // Window coordinates with the frame added, matching the constants; at the minimum size (11250
    // × 7215), the result box is 10995 × 4575 twips and "&Html" starts at 6195.
    const int w = pixelZuTwips(width()) + kRahmenBreite;
    const int h = pixelZuTwips(height()) + kRahmenHoehe;
    twipsRechteck(text5_, kPolydivLinks, kText5Oben, w - 255, h - 2640);
    twipsRechteck(command3_, kPolydivLinks, kText5Oben + h - 2640 + 120, 1215, kPolydivKnopfHoehe);
}

void polydiv::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Layout is skipped while minimized, where the sizes would make no sense for it.
    if (!isMinimized())
        anordnen();
    text6_->setFocus();
}

void polydiv::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // A refused close keeps the run and any pending request.
    if (!e->isAccepted())
        return;
    // A division waiting for "Weiter" ends with the window, and a check
    // answer would have no text to go to.
    laufBeenden();
    setCursor(Qt::ArrowCursor);
    Austauschprotokoll::instanz().zuruecknehmen(kPolydivName);
}

} // namespace kx
