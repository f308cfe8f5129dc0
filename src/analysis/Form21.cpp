/*
 * Shows the first and second derivative of a term as two read-only text boxes filled by
 * texteSetzen when a request made with berechnen is answered. A 1 ms timer started in the
 * constructor polls for the answer, and closing the window withdraws any request still waiting.
 * The boxes display plain line breaks, while every text read from them for copying or printing is
 * turned back into CR LF. kopieren puts both boxes on the clipboard, and drucken sends druckText,
 * which is the caption followed by both boxes, to the printer.
 */
#include "analysis/Form21.h"

#include "shell/Rueckfrage.h"
#include "shell/Textdruck.h"

#include "analysis/Ableitung.h"
#include "sheets/TexTextForm.h"
#include "shell/Hauptfenster.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace kx {

namespace {

const QString kForm21Name = QStringLiteral("Form21");

// Places in twips: the two boxes over the full width less 300, the check box
// and the buttons in a row below them.
constexpr int kForm21Links = 120;
// Each box is 540 twips high; Text1 spans 60 to 600 and Text2 660 to 1200, so the row at 1290
// clears both with a 90-twip gap.
constexpr int kBoxHoehe = 540;
constexpr int kText1Oben = 60;
constexpr int kText2Oben = 660;
constexpr int kReiheOben = 1290;
constexpr int kForm21KnopfHoehe = 375;
constexpr int kKnopfBreite = 1155;
constexpr int kKnopfAbstand = 90;
constexpr int kHakenBreite = 2400;

// The box shows a line end as a line break; its content keeps CR LF.
QString anzeige(QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// Every lone line feed becomes CR LF, so "a\r\nb" shown as "a\nb" reads back as "a\r\nb".
QString inhalt(QString t) { return t.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

// Builds one result box: bold monospace, no wrapping and a permanent horizontal scroll bar, so a
// long derivative scrolls sideways instead of breaking over the 540-twip height.
QPlainTextEdit* ergebnisbox(QWidget* eltern, const char* name, const QString& text)
{
    auto* box = new QPlainTextEdit(eltern);
    box->setObjectName(QString::fromLatin1(name));
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setStyleHint(QFont::Monospace);
    schrift.setBold(true);
    box->setFont(schrift);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setPlainText(text);
    return box;
}

} // namespace

Form21::Form21(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm21Name);
    text1_ = ergebnisbox(this, "Text1", QString::fromUtf8(" f\u00B4(x) =  "));
    text2_ = ergebnisbox(this, "Text2", QStringLiteral(" f\"(x) = "));

    check1_ = new QCheckBox(QStringLiteral("Terme vereinfachen"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setChecked(true);

    // Index 0 is a placeholder so that the numbers match Command1 to Command4; commands_[0] stays
    // null.
    const char* texte[] = {nullptr, "&Schlie\u00DFen", "&Kopieren", "&Drucken", "&Berechnen"};
    for (int n = 1; n <= 4; ++n) {
        commands_[n] = new QPushButton(QString::fromUtf8(texte[n]), this);
        commands_[n]->setObjectName(QStringLiteral("Command%1").arg(n));
        commands_[n]->setAutoDefault(false);
    }
    connect(commands_[1], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    connect(commands_[2], &QPushButton::clicked, this, &Form21::kopieren);
    connect(commands_[3], &QPushButton::clicked, this, &Form21::drucken);
    connect(commands_[4], &QPushButton::clicked, this, &Form21::berechnen);

    zeit1_ = new QTimer(this);
    zeit1_->setObjectName(QStringLiteral("zeit1"));
    zeit1_->setInterval(1);
    // Each tick asks for this window's answer; the interval of 1 means the poll runs whenever the
    // event loop is free.
    connect(zeit1_, &QTimer::timeout, this, [] { AbleitungAbholen(Ableitungsanforderer::Form21); });
    zeit1_->start();

    // Load: 8000 by 2220 twips; the height stays, the width may grow.
    setMinimumWidth(twips(kBreite));
    // The client height is 2220 less the 390 of the caption bar, 1830 twips, and it is fixed; the
    // 8000-twip minimum width keeps the button row inside the window.
    setFixedHeight(twips(kHoehe - kTitelleiste));
    resize(twips(kBreite), twips(kHoehe - kTitelleiste));
    anordnen();
    // A request still pending when the window is built shows the wait cursor until the answer
    // replaces the window's content.
    if (ableitungWartet(Ableitungsanforderer::Form21))
        setCursor(Qt::WaitCursor);

    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
    });
}

QPushButton* Form21::command(int n) const
{
    // Numbers outside 1 to 4, including 0, give nullptr rather than the unused first slot.
    return n >= 1 && n <= 4 ? commands_[n] : nullptr;
}

QString Form21::text1Inhalt() const
{
    return inhalt(text1_->toPlainText());
}

QString Form21::text2Inhalt() const
{
    return inhalt(text2_->toPlainText());
}

void Form21::texteSetzen(const Ableitungstexte& t)
{
    text1_->setPlainText(anzeige(t.text1));
    text2_->setPlainText(anzeige(t.text2));
}

void Form21::anordnen()
{
    const int w = pixelZuTwips(width());
    // At the load width of 8000 each box is 7700 twips wide and ends 180 twips short of the right
    // edge.
    const int boxBreite = w - 300;
    text1_->setGeometry(twips(kForm21Links), twips(kText1Oben), twips(boxBreite), twips(kBoxHoehe));
    text2_->setGeometry(twips(kForm21Links), twips(kText2Oben), twips(boxBreite), twips(kBoxHoehe));
    check1_->setGeometry(twips(kForm21Links), twips(kReiheOben), twips(kHakenBreite), twips(kForm21KnopfHoehe));
    // Berechnen, Kopieren, Drucken, Schließen from the left.
    const int reihenfolge[] = {4, 2, 3, 1};
    // The buttons start 120 twips past the check box, at 2640; with 1155 wide and 90 apart they
    // sit at 2640, 3885, 5130 and 6375, and the last ends at 7530.
    int x = kForm21Links + kHakenBreite + 120;
    for (int n : reihenfolge) {
        commands_[n]->setGeometry(twips(x), twips(kReiheOben), twips(kKnopfBreite), twips(kForm21KnopfHoehe));
        x += kKnopfBreite + kKnopfAbstand;
    }
}

void Form21::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Re-laying out on every resize is what lets the boxes follow a wider window while the buttons
    // keep their places.
    anordnen();
}

void Form21::beiAktivierung()
{
    // Repainted on each activation so that a display colour changed elsewhere while the window was
    // inactive shows when it comes back to the front.
    const QColor farbe = shellZustand().farbeAnzeigefelder.farbe();
    for (QPlainTextEdit* box : {text1_, text2_}) {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, farbe);
        box->setPalette(p);
    }
}

void Form21::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // A close the base handler or a filter refused leaves the help topic and the pending request
    // untouched.
    if (!e->isAccepted())
        return;
    shellZustand().hilfeThema = QStringLiteral("LEER");
    // Only an answer opens this window again, so the answer to its own
    // request would come back later over another term's derivatives: the
    // request goes with the window.
    AbleitungZuruecknehmen(Ableitungsanforderer::Form21);
}

void Form21::berechnen()
{
    // The flag is 1 when "Terme vereinfachen" is ticked and 0 otherwise; the answer later arrives
    // through the timer poll.
    AbleitungAnfordern(Ableitungsanforderer::Form21, eingabeText(), formelfensterLesart(),
                       check1_->isChecked() ? 1 : 0, this);
}

void Form21::kopieren()
{
    QClipboard* ablage = QGuiApplication::clipboard();
    // Clearing first drops any other format still on the clipboard before the plain text is set.
    ablage->clear();
    ablage->setText(text1Inhalt() + QStringLiteral("\r\n") + text2Inhalt());
}

QString Form21::druckText() const
{
    QString t = windowTitle() + QStringLiteral("\r\n") + text1Inhalt() + QStringLiteral("\r\n") + text2Inhalt();
    // Appends CR LF only when the last box does not already end with one, so the printout never
    // ends with an empty extra line.
    if (!t.endsWith(QStringLiteral("\r\n")))
        t += QStringLiteral("\r\n");
    return t;
}

void Form21::drucken()
{
    QString grund;
    // Only a failed print is reported; the printer's reason, when given, follows on its own line.
    if (textAusdrucken(this, windowTitle(), druckText(), nullptr, &grund) == Textdruck::Fehlgeschlagen)
        warnen(this, windowTitle(),
               (englischeOberflaeche() ? QStringLiteral("The text could not be printed.")
                                       : QStringLiteral("Der Text konnte nicht gedruckt werden."))
                   + (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund));
}

Fenstereintrag form21Eintrag()
{
    Fenstereintrag e;
    e.name = kForm21Name;
    // Left empty because the caption is set to the term when the derivatives arrive.
    e.titelDe = {}; // the caption is the term, set when the derivatives arrive
    // Berechnen takes the focus when the registry opens the window.
    e.fokus = QStringLiteral("Command4");
    e.fabrik = [] { return new Form21; };
    return e;
}

} // namespace kx
