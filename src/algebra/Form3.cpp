/*
 * Builds the two-tab equation window and carries each equation through the exchange protocol. On
 * the first tab the text of Kombi1 is checked by geprueft, turned into a task by glyphaSendung or
 * aequorSendung and handed to senden. The answer is announced by the protocol's ausgangBereit
 * signal and fetched by ausgangAbholen, which reads the task's kind back from the vermerk. On the
 * second tab listeBerechnen splits Text2 into lines and sends only the first; each answer appended
 * to Text4 sends the next line until listenZeile_ reaches listenAnzahl(). anordnen lays the
 * controls out in twips for every size, and closeEvent withdraws a task still waiting.
 */
#include "algebra/Form3.h"

#include "algebra/Algebrafelder.h"
#include "algebra/Gleichungsaufgaben.h"
#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "exchange/Austauschprotokoll.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Textdruck.h"
#include "shell/Textseite.h"
#include "sheets/Dateiabfrage.h"
#include "termui/TermFensterHilfe.h"

#include <QClipboard>
#include <QCloseEvent>
#include <algorithm>
#include <optional>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace kx {

namespace {

// The window's object name and also the key under which the exchange protocol files this window's
// tasks and answers; ausgangBereit, abholen and zuruecknehmen all go by it.
const QString kForm3Name = QStringLiteral("Form3");

// Places in twips inside the tab control.
constexpr int kForm3Links = 120;
constexpr int kForm3LabelOben = 480;
constexpr int kForm3KombiOben = 750;
constexpr int kText1Oben = 1140;
constexpr int kText1Hoehe = 2280;
// Also the top of the button column on tab 0, which begins level with Text3.
constexpr int kForm3Text3Oben = 3780;
constexpr int kText2Hoehe = 2100;
// Top of Text4 on tab 1, below Text2 (750 + 2100) and its clear button.
constexpr int kText4Oben = 3225;
constexpr int kForm3KnopfBreite = 1215;
constexpr int kForm3KnopfHoehe = 345;
constexpr int kKnopfSchritt = 390;
constexpr int kStrichBreite = 330;
constexpr int kStrichHoehe = 285;

} // namespace

Form3::Form3(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm3Name);

    // These and the other places given to steuerelement are only first values; anordnen sets every
    // control's final place.
    ssTab1_ = steuerelement<QTabWidget>(this, "SSTab1", 15, 15, 9000, 6000);
    seite0_ = new QWidget;
    seite1_ = new QWidget;
    ssTab1_->addTab(seite0_, QStringLiteral("Einzelgleichung"));
    ssTab1_->addTab(seite1_, QStringLiteral("&mehrere Gleichungen"));

    // Tab 0: one equation.
    bezeichnung2_ = steuerelement<QLabel>(seite0_, "Bezeichnung2", 0, 0, 1500, 255, QStringLiteral("Gleichung :"));
    // The zero places here and below are filled in by anordnen.
    kombi1_ = steuerelement<QComboBox>(seite0_, "Kombi1", 0, 0, 8000, 315);
    kombi1_->setEditable(true);
    kombi1_->setInsertPolicy(QComboBox::NoInsert);
    kombi1_->setFont(courier());
    // An editable combo box has the focus itself and hands the keys to its
    // line edit directly, past any filter there: the keys are taken here.
    kombi1_->installEventFilter(this);
    kombi1_->lineEdit()->installEventFilter(this);
    text1_ = steuerelement<QPlainTextEdit>(seite0_, "Text1", 0, 0, 8000, kText1Hoehe);
    text3_ = steuerelement<QPlainTextEdit>(seite0_, "Text3", 0, 0, 6000, 2000);

    // Tab 1: the list.
    label1_ = steuerelement<QLabel>(seite1_, "Label1", 0, 0, 1500, 255, QStringLiteral("Gleichungen:"));
    text2_ = steuerelement<QPlainTextEdit>(seite1_, "Text2", 0, 0, 6000, kText2Hoehe);
    text4_ = steuerelement<QPlainTextEdit>(seite1_, "Text4", 0, 0, 8000, 2000);
    // Every result box uses the same monospaced font and never wraps lines.
    for (QPlainTextEdit* t : {text1_, text2_, text3_, text4_}) {
        t->setFont(courier());
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
    }

    // n is used directly as the index into befehle_, so slot 0 stays empty and befehl() accepts
    // only 1 to 8.
    const struct {
        int n;
        const char* text;
    } befehle[] = {{1, "&Berechnen"}, {2, "&numerisch"}, {3, "&Drucken"}, {4, "S&chließen"},
                   {5, "S&ammeln"},   {6, "&Kopieren"},  {7, "-"},        {8, "-"}};
    for (const auto& b : befehle) {
        const std::string name = "Befehl" + std::to_string(b.n);
        befehle_[b.n] = steuerelement<QPushButton>(seite0_, name.c_str(), 0, 0, kForm3KnopfBreite, kForm3KnopfHoehe,
                                                   QString::fromUtf8(b.text));
        befehle_[b.n]->setAutoDefault(false);
    }
    const struct {
        int n;
        const char* text;
    } commands[] = {{1, "&Berechnen"}, {2, "&Kopieren"}, {3, "-"}, {4, "-"},
                    {5, "&Drucken"},   {6, "&Html"},     {7, "&Html"}};
    for (const auto& c : commands) {
        const std::string name = "Command" + std::to_string(c.n);
        // Command6 (Html of the collected solutions) is the only Command on tab 0; every other
        // Command lives on tab 1.
        QWidget* seite = c.n == 6 ? seite0_ : seite1_;
        commands_[c.n] = steuerelement<QPushButton>(seite, name.c_str(), 0, 0, kForm3KnopfBreite, kForm3KnopfHoehe,
                                                    QString::fromUtf8(c.text));
        commands_[c.n]->setAutoDefault(false);
    }

    connect(befehle_[1], &QPushButton::clicked, this, &Form3::berechnen);
    connect(befehle_[2], &QPushButton::clicked, this, &Form3::numerisch);
    // Befehl3 prints the collected solutions of Text3, while Command5 prints the list's solutions
    // in Text4.
    connect(befehle_[3], &QPushButton::clicked, this, [this] { drucken(text3_); });
    connect(befehle_[4], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    connect(befehle_[5], &QPushButton::clicked, this, &Form3::sammeln);
    connect(befehle_[6], &QPushButton::clicked, this, &Form3::kopieren);
    // The two "-" buttons of tab 0 clear the solution box and the collected box respectively.
    connect(befehle_[7], &QPushButton::clicked, text1_, &QPlainTextEdit::clear);
    connect(befehle_[8], &QPushButton::clicked, text3_, &QPlainTextEdit::clear);
    connect(commands_[1], &QPushButton::clicked, this, &Form3::listeBerechnen);
    connect(commands_[3], &QPushButton::clicked, text2_, &QPlainTextEdit::clear);
    connect(commands_[4], &QPushButton::clicked, text4_, &QPlainTextEdit::clear);
    connect(commands_[5], &QPushButton::clicked, this, [this] { drucken(text4_); });
    // Both Html buttons show a box's CR LF text, Command6 that of Text3 and Command7 that of
    // Text4.
    connect(commands_[6], &QPushButton::clicked, this, [this] { TextAlsHtmlZeigen(inhalt(text3_), this); });
    connect(commands_[7], &QPushButton::clicked, this, [this] { TextAlsHtmlZeigen(inhalt(text4_), this); });
    connect(ssTab1_, &QTabWidget::currentChanged, this, &Form3::tabGewaehlt);

    const struct {
        int n;
        const char* text;
    } quickInfos[] = {{1, "berechnet Gleichung mit Umformungen"},
                      {2, "ermittelt Lösung der Gleichung"},
                      {3, "druckt das untere Textfeld"},
                      {4, "beendet den Programmteil Gleichungen"},
                      {5, "sammelt Lösungen im unteren Textfeld"},
                      {6, "kopiert unteren Text in die Zwischenablage"}};
    // Only Befehl1 to Befehl6 get a quick info; the two "-" buttons get none.
    for (const auto& q : quickInfos)
        quickInfoAnbinden(befehle_[q.n], QString::fromUtf8(q.text));

    // The answers of glypha and aequor to this window's tasks.
    connect(&Austauschprotokoll::instanz(), &Austauschprotokoll::ausgangBereit, this, [this](const QString& wer) {
        // The signal reaches every window that listens, so answers for other windows are ignored
        // here.
        if (wer == kForm3Name)
            ausgangAbholen();
    });

    // Load.
    if (englischeOberflaeche())
        englischBeschriften();
    // Called after the English labels so the tooltip language follows the same setting.
    tooltipsSetzen();
    // Sizes are in twips with the frame's share taken off before converting; the load width 10200
    // becomes 10080 twips of client area.
    setMinimumSize(twipsZuPixel(kMinBreite - kRahmenBreite), twipsZuPixel(kMinHoehe - kRahmenHoehe));
    resize(twipsZuPixel(kLadeBreite - kRahmenBreite), twipsZuPixel(kLadeHoehe - kRahmenHoehe));
    // Places the controls now for the size just set; later sizes reach anordnen through
    // resizeEvent.
    anordnen();

    // Each activation re-reads tooltips and colours from the shell state, so settings changed
    // elsewhere apply when the window is activated again.
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
    });
}

Form3::~Form3() = default;

QPushButton* Form3::befehl(int n) const
{
    // Slot 0 is never filled, and any n outside 1 to 8 gives nullptr rather than reading past the
    // array.
    return n >= 1 && n <= 8 ? befehle_[n] : nullptr;
}

QPushButton* Form3::command(int n) const
{
    return n >= 1 && n <= 7 ? commands_[n] : nullptr;
}

QString Form3::inhalt(const QPlainTextEdit* box)
{
    return boxInhalt(box);
}

// Only these texts change; Befehl2, the "-" buttons and the Html buttons keep their labels.
void Form3::englischBeschriften()
{
    ssTab1_->setTabText(0, QStringLiteral("Single Equation"));
    ssTab1_->setTabText(1, QStringLiteral("Equations"));
    bezeichnung2_->setText(QStringLiteral("Equation:"));
    label1_->setText(QStringLiteral("Equations:"));
    befehle_[1]->setText(QStringLiteral("&Solve"));
    befehle_[5]->setText(QStringLiteral("&Add"));
    befehle_[3]->setText(QStringLiteral("&Print"));
    befehle_[6]->setText(QStringLiteral("&Copy"));
    befehle_[4]->setText(QStringLiteral("&Exit"));
    commands_[1]->setText(QStringLiteral("&Solve"));
    commands_[2]->setText(QStringLiteral("&Copy"));
    commands_[5]->setText(QStringLiteral("&Print"));
}

// With tooltips off, fourteen controls lose their tooltip and five keep their German one;
// otherwise all German texts are set and, for an English surface, the English table overrides the
// entries it lists.
void Form3::tooltipsSetzen()
{
    const ShellZustand& shell = shellZustand();
    // The controls' own texts.
    const struct {
        QWidget* w;
        const char* text;
    } deutsch[] = {
        {kombi1_, "Textfeld zur Eingabe der Gleichung"},
        {text1_, "Textfeld für die Lösung der Gleichung"},
        {text3_, "Textfeld zum Sammeln der Lösungen"},
        {befehle_[1], "löst die eingegebene Gleichung"},
        {befehle_[3], "druckt den Inhalt des unteren Textfeldes"},
        {commands_[5], "druckt den Inhalt des unteren Textfeldes"},
        {befehle_[4], "schließt das Fenster Gleichungen"},
        {befehle_[5], "sammelt die Lösungen im unteren Textfeld"},
        {befehle_[6], "kopiert den Inhalt des untersten Textfeldes in die Zwischenablage"},
        {befehle_[7], "löscht das Textfeld"},
        {befehle_[8], "löscht das Textfeld"},
        {commands_[3], "löscht das Textfeld"},
        {commands_[4], "löscht das Textfeld"},
        {text2_, "Textfeld für Gleichungen"},
        {text4_, "Textfeld für Lösungen"},
        {commands_[1], "löst alle im oberen Textfenster eingegebenen Gleichungen "},
        {commands_[6], "zeigt Gleichungen in HTML an"},
        {commands_[7], "Anzeige der Lösungen in HTML"},
    };
    if (shell.tooltipsAn == 0) {
        // Only these are emptied; the others keep their texts.
        for (QWidget* w : {static_cast<QWidget*>(kombi1_), static_cast<QWidget*>(text1_),
                           static_cast<QWidget*>(text3_), static_cast<QWidget*>(befehle_[1]),
                           static_cast<QWidget*>(befehle_[3]), static_cast<QWidget*>(befehle_[4]),
                           static_cast<QWidget*>(befehle_[5]), static_cast<QWidget*>(befehle_[6]),
                           static_cast<QWidget*>(commands_[6]), static_cast<QWidget*>(commands_[1]),
                           static_cast<QWidget*>(commands_[2]), static_cast<QWidget*>(commands_[5]),
                           static_cast<QWidget*>(text2_), static_cast<QWidget*>(text4_)})
            w->setToolTip(QString());
        // These five get their German text even with tooltips off, found by looking each one up in
        // the deutsch table.
        for (QWidget* w : {static_cast<QWidget*>(befehle_[7]), static_cast<QWidget*>(befehle_[8]),
                           static_cast<QWidget*>(commands_[3]), static_cast<QWidget*>(commands_[4]),
                           static_cast<QWidget*>(commands_[7])})
            for (const auto& d : deutsch)
                if (d.w == w)
                    w->setToolTip(QString::fromUtf8(d.text));
        return;
    }
    // Befehl2 and Command2 have no entry here, so this leaves them as they were.
    for (const auto& d : deutsch)
        d.w->setToolTip(QString::fromUtf8(d.text));
    if (!englischeOberflaeche())
        return;
    // Entries missing here, such as Befehl7 and Command3, keep the German text just set; Befehl4
    // is given an empty tooltip.
    const struct {
        QWidget* w;
        const char* text;
    } englisch[] = {
        {kombi1_, "Input Equation"},
        {text1_, "Solution"},
        {text3_, "Solutions"},
        {befehle_[1], "Solves the equation"},
        {befehle_[3], "Prints the upper text"},
        {commands_[5], "Prints the upper text"},
        {befehle_[4], ""},
        {befehle_[5], "Adds the solution to the upper text"},
        {befehle_[6], "Coppys the upper text in the clipboard"},
        {commands_[1], "Solves the equations"},
        {commands_[2], "Copys the upper text in the clipboard"},
        {befehle_[8], "Deletes the text"},
        {commands_[4], "Deletes the text"},
        {text2_, "Input equations"},
        {text4_, "Output solutions"},
        {commands_[6], "Shows text in HTML"},
        {commands_[7], "Shows text in HTML"},
    };
    for (const auto& e : englisch)
        e.w->setToolTip(QString::fromUtf8(e.text));
}

void Form3::beiAktivierung()
{
    tooltipsSetzen();
    const ShellZustand& shell = shellZustand();
    // The two input controls and the three display boxes take different colours from the shell
    // state.
    hintergrundSetzen(kombi1_, shell.farbeEingabefelder);
    hintergrundSetzen(text2_, shell.farbeEingabefelder);
    for (QPlainTextEdit* t : {text1_, text3_, text4_})
        hintergrundSetzen(t, shell.farbeAnzeigefelder);
    // Focus moves only on tab 0; on tab 1 it stays where it was.
    if (ssTab1_->currentIndex() == 0)
        kombi1_->setFocus();
}

namespace {

// A refused equation still leaves its line in the task file, unless a task
// of the equation programs is open: that one's file stays as it was sent.
// A write that fails is reported.
void abgelehnteAufgabeSchreiben(QWidget* fenster, const std::string& zeile)
{
    const Austauschprotokoll& p = Austauschprotokoll::instanz();
    // While a task of either window is waiting its gleichun.txt must not be overwritten; the
    // literal here has to stay equal to kForm3Name.
    if (p.wartet(QStringLiteral("Form3")) || p.wartet(QStringLiteral("Form16")))
        return;
    const QString name = QStringLiteral("gleichun.txt");
    QString grund;
    // Writes the single refused line into gleichun.txt in the work folder; on failure grund
    // carries the reason shown in the warning.
    if (!writeLines(imArbeitsordner(name), {zeile}, &grund)) {
        const Dateimeldung m = speichernFehlerMeldung(name, grund, englischeOberflaeche());
        warnen(fenster, m.titel, m.text);
    }
}

// The equation as the check read it, which the senders write for the
// programs (nothing in it for a blank box or line); a refusal is told in a
// message box, and nothing is sent or written.
std::optional<Gleichungslesung> geprueft(QWidget* fenster, const QString& gleichung)
{
    Gleichungslesung l = gleichungLesen(gleichung, lesarten::gleichung);
    if (l.ablehnung) {
        // The message box uses the window's own title; the caller gets nullopt and stops.
        warnen(fenster, fenster->windowTitle(), l.ablehnung->text(englischeOberflaeche()));
        return std::nullopt;
    }
    return l;
}

} // namespace

void Form3::berechnen()
{
    // The mode is set before the check, so it reads 1 even when the equation is then refused.
    eingabeArt_ = 1;
    const std::optional<Gleichungslesung> g = geprueft(this, kombi1_->currentText());
    if (!g)
        return;
    const Gleichungssendung s = glyphaSendung(g->gleichung);
    if (!s.gesendet()) {
        // A task that is not sent shows its message in the solution box; only when
        // aufgabeSchreiben is set is the task line still written.
        text1_->setPlainText(s.meldung);
        if (s.aufgabeSchreiben)
            abgelehnteAufgabeSchreiben(this, s.aufgabe);
        return;
    }
    senden(s.aufgabe, Art::Einzeln, s.variable);
}

void Form3::numerisch()
{
    const std::optional<Gleichungslesung> g = geprueft(this, kombi1_->currentText());
    if (!g)
        return;
    const Gleichungssendung s = aequorSendung(g->gleichung);
    if (!s.gesendet()) {
        text1_->setPlainText(s.meldung);
        // Here the refused task is written whatever aufgabeSchreiben says.
        abgelehnteAufgabeSchreiben(this, s.aufgabe);
        return;
    }
    senden(s.aufgabe, Art::Numerisch, s.variable);
}

void Form3::listeBerechnen()
{
    eingabeArt_ = 2;
    // listenZeile_ counts from 1, so line n of the list is listenGleichungen_ at n - 1.
    listenGleichungen_ = listenGleichungen(inhalt(text2_));
    listenZeile_ = 1;
    // Only the first line goes out here; each further line is sent from ausgangAbholen once the
    // previous answer has arrived.
    listengleichungSenden();
}

void Form3::listengleichungSenden()
{
    // QStringList::value gives an empty string for an index past the end, so an empty list does
    // not read out of range.
    const std::optional<Gleichungslesung> g = geprueft(this, listenGleichungen_.value(listenZeile_ - 1));
    if (!g) {
        // The list ends with the refused line.
        listenZeile_ = listenAnzahl();
        return;
    }
    const Gleichungssendung s = glyphaSendung(g->gleichung);
    if (!s.gesendet()) {
        text1_->setPlainText(s.meldung);
        if (s.aufgabeSchreiben)
            abgelehnteAufgabeSchreiben(this, s.aufgabe);
        // The list ends with the refused line.
        listenZeile_ = listenAnzahl();
        return;
    }
    senden(s.aufgabe, Art::Liste, s.variable);
}

void Form3::senden(const std::string& aufgabe, Art art, char variable)
{
    const bool numerisch = art == Art::Numerisch;
    // Numeric tasks go to aequor, the rest to glypha; both use gleichun.txt for the task line and
    // losung.txt for the answer, and the last argument differs between the two programs.
    Austauschauftrag a = einfacherAuftrag(kForm3Name, numerisch ? QStringLiteral("aequor") : QStringLiteral("glypha"),
                                          QStringLiteral("gleichun.txt"), {aufgabe}, QStringLiteral("losung.txt"),
                                          numerisch ? 1 : 3);
    // The kind of task and its letter come back with the answer.
    const char art_ = art == Art::Einzeln ? 'E' : art == Art::Numerisch ? 'N' : 'L';
    // For a single task in the letter x the vermerk becomes "Ex"; a list line without a letter
    // gives just "L".
    a.vermerk = QString(QLatin1Char(art_));
    // A letter of 0 means none, and the vermerk holds only the kind.
    if (variable)
        a.vermerk += QLatin1Char(variable);
    // The wait cursor stays until ausgangAbholen fetches this window's answer.
    setCursor(Qt::WaitCursor);
    Austauschprotokoll::instanz().anfordern(a);
}

void Form3::ausgangAbholen()
{
    const std::optional<Austauschergebnis> e = Austauschprotokoll::instanz().abholen(kForm3Name);
    // Nothing to fetch leaves every box and the cursor unchanged.
    if (!e)
        return;
    setCursor(Qt::ArrowCursor);
    // An empty vermerk is read as a single task, and a vermerk without a second character gives
    // letter 0.
    const QChar art = e->vermerk.isEmpty() ? QLatin1Char('E') : e->vermerk.at(0);
    const char variable = e->vermerk.size() > 1 ? e->vermerk.at(1).toLatin1() : 0;
    // Only the first answer line is used; no answer line gives an empty string.
    const std::string roh = e->antworten.empty() ? std::string() : e->antworten.front();
    const bool antwort = e->ausgang == Austauschausgang::Antwort;

    if (art == QLatin1Char('L')) {
        QString text = antwort ? glyphaAntwort(roh, variable, false) : austauschFehlertext(*e, englischeOberflaeche());
        // Each list result ends with CR LF and a line of 80 dashes; "x = 2" becomes "x = 2", CR
        // LF, 80 dashes, CR LF, while an empty text leaves only the dash line.
        if (!text.isEmpty() && !text.endsWith(kCrLf))
            text += kCrLf;
        text += QString(80, QLatin1Char('-')) + kCrLf;
        // The cursor goes to the end first because insertPlainText inserts at the cursor, which
        // the user may have moved.
        text4_->moveCursor(QTextCursor::End);
        text4_->insertPlainText(boxAnzeige(text));
        text4_->moveCursor(QTextCursor::End);
        if (!antwort) {
            listenZeile_ = listenAnzahl();  // a program that fails ends the list
            return;
        }
        if (listenZeile_ < listenAnzahl()) {
            ++listenZeile_;
            listengleichungSenden();
        }
        return;
    }
    QString text;
    bool geloest = false;
    // A failed exchange shows the protocol's error text, and the equation is then never counted as
    // solved.
    if (!antwort) {
        text = austauschFehlertext(*e, englischeOberflaeche());
    } else if (art == QLatin1Char('N')) {
        text = aequorAntwort(roh, variable);
        geloest = aequorGeloest(roh);
    } else {
        text = glyphaAntwort(roh, variable, true);
        geloest = glyphaGeloest(roh);
    }
    text1_->setPlainText(boxAnzeige(text));
    // An equation that was not solved stays, to be mended rather than typed again.
    if (geloest)
        kombi1_->setEditText(QString());
    // Focus returns to the equation box whether or not it was emptied.
    kombi1_->setFocus();
}

void Form3::sammeln()
{
    const QString alt = inhalt(text3_);
    // The new solution goes on top: the solution box, CR LF, then the old collection, so an empty
    // collection leaves a trailing CR LF.
    text3_->setPlainText(boxAnzeige(inhalt(text1_) + kCrLf + alt));
    kombi1_->setFocus();
}

void Form3::kopieren()
{
    QClipboard* c = QGuiApplication::clipboard();
    // The clipboard is emptied before the collected solutions are set.
    c->clear();
    c->setText(inhalt(text3_));
}

void Form3::drucken(const QPlainTextEdit* box)
{
    // Printing uses Courier New at 12 points, with three empty lines placed before the box's text.
    const QFont schrift(QStringLiteral("Courier New"), 12);
    QString grund;
    const QString text = kCrLf + kCrLf + kCrLf + inhalt(box);
    // Only a failed print is reported; any other outcome returns silently.
    if (textAusdrucken(this, windowTitle(), text, &schrift, &grund) == Textdruck::Fehlgeschlagen)
        warnen(this, windowTitle(),
               (englischeOberflaeche() ? QStringLiteral("The text could not be printed.")
                                       : QStringLiteral("Der Text konnte nicht gedruckt werden."))
                   + (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund));
}

void Form3::tabGewaehlt(int tab)
{
    if (tab == 0)
        kombi1_->setFocus();
    else
        text2_->setFocus();
}

void Form3::imReiter(QWidget* w, int x, int y, int breite, int hoehe)
{
    // The places are the tab control's; the pages begin below the tab row.
    const int oben = pixelZuTwips(ssTab1_->tabBar()->sizeHint().height()) + 30;
    twipsRechteck(w, x - 30, y - oben, breite, hoehe);
}

void Form3::anordnen()
{
    // The frame's share is added back so the layout numbers match the window sizes of the
    // constants; at load 10080 + 120 gives w = 10200.
    const int w = pixelZuTwips(width()) + kRahmenBreite;
    const int h = pixelZuTwips(height()) + kRahmenHoehe;
    // s and sh are the tab control's size; at load s = 10065 and sh = 6495 - 435 = 6060.
    const int s = w - 135;
    const int sh = h - 435;
    twipsRechteck(ssTab1_, 15, 15, s, sh);

    // Tab 0.
    imReiter(bezeichnung2_, kForm3Links, kForm3LabelOben, 1500, 255);
    imReiter(kombi1_, kForm3Links, kForm3KombiOben, w - 330, 315);
    imReiter(text1_, kForm3Links, kText1Oben, w - 330, kText1Hoehe);
    imReiter(befehle_[7], w - 540, kText1Oben + kText1Hoehe + 15, kStrichBreite, kStrichHoehe);
    // Text3 grows with the window height; at load it is 6495 - 4700 = 1795 twips high, and its
    // width leaves room for the button column at w - 1530.
    imReiter(text3_, kForm3Links, kForm3Text3Oben, w - 1680, h - 4700);
    // The clear button for Text3 sits at Text3's lower right corner.
    imReiter(befehle_[8], w - 1890, h - 765, kStrichBreite, kStrichHoehe);
    int y = kForm3Text3Oben;
    // Seven buttons stacked 390 twips apart from Text3's top: 3780, 4170 and so on, down to
    // Befehl4 at 3780 + 6 × 390 = 6120.
    for (QPushButton* b : {befehle_[1], befehle_[2], befehle_[5], befehle_[6], befehle_[3], commands_[6],
                           befehle_[4]}) {
        imReiter(b, w - 1530, y, kForm3KnopfBreite, kForm3KnopfHoehe);
        y += kKnopfSchritt;
    }

    // Tab 1.
    imReiter(label1_, kForm3Links, kForm3LabelOben, 1500, 255);
    imReiter(text2_, kForm3Links, kForm3KombiOben, s - 1620, kText2Hoehe);
    imReiter(commands_[3], s - 1755, kForm3KombiOben + kText2Hoehe + 30, 255, kStrichHoehe);
    // Text4 takes the rest of the page; at load its height is 6060 - 3660 = 2400 twips.
    imReiter(text4_, kForm3Links, kText4Oben, s - 240, sh - 3660);
    imReiter(commands_[4], s - 395, sh - 375, 275, kStrichHoehe);
    y = kForm3KombiOben;
    // Four buttons beside Text2 at 750, 1140, 1530 and 1920 twips.
    for (QPushButton* b : {commands_[1], commands_[2], commands_[5], commands_[7]}) {
        imReiter(b, s - 1400, y, kForm3KnopfBreite, kForm3KnopfHoehe);
        y += kKnopfSchritt;
    }
}

QSize Form3::sizeHint() const
{
    // Each side takes the larger of load and least size: width max(10200, 4000) = 10200, but
    // height max(6495, 6995) = 6995, so the hint height is the least height minus 420.
    return QSize(twipsZuPixel(std::max(kLadeBreite, kMinBreite) - kRahmenBreite),
                 twipsZuPixel(std::max(kLadeHoehe, kMinHoehe) - kRahmenHoehe));
}

void Form3::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The layout is left alone while the window is minimized.
    if (!isMinimized())
        anordnen();
}

void Form3::mousePressEvent(QMouseEvent* e)
{
    // Only the window's own area beeps, not a control that let the press through.
    if (!childAt(e->position().toPoint()))
        piepen();
    QWidget::mousePressEvent(e);
}

bool Form3::eventFilter(QObject* o, QEvent* e)
{
    // Both the combo box and its line edit are watched, as set up in the constructor.
    if ((o == kombi1_ || o == kombi1_->lineEdit()) && e->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(e);
        // A key handled by kombiListentaste is consumed and goes no further.
        if (kombiListentaste(taste, kombi1_))
            return true;
        // A typed "*" is swallowed: a space is inserted in its place and the window beeps.
        if (taste->text() == QLatin1String("*")) {
            kombi1_->lineEdit()->insert(QStringLiteral(" "));
            piepen();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Form3::closeEvent(QCloseEvent* e)
{
    // The withdrawal happens only when the close goes through; a refused close keeps the waiting
    // task.
    QWidget::closeEvent(e);
    if (!e->isAccepted())
        return;
    // An answer arriving after the window is gone would have no box to go to.
    Austauschprotokoll::instanz().zuruecknehmen(kForm3Name);
}

} // namespace kx
