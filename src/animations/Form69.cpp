/*
 * Builds the window for solving exercises. It keeps a formula collection from FORMEL.TXT in the
 * work folder, lists its topics in Kombi2 and the chosen topic's formulas in Kombi1, and takes
 * given values in Text1 to Text8 and wanted names in Text10 to Text17. The buttons change the
 * collection held in sammlung_ and refill the combo boxes from it, and "Speichern" writes it back.
 * Berechnen hands the boxes, the topic slot thema_, the digits from the scroll bar and the angle
 * unit to formelketteLoesen, then appends the protocol to Text9, which can be printed or written
 * as a page. An event filter types special signs for F1 to F6, and in Text18 it types a middle dot
 * for "*".
 */
#include "animations/Form69.h"
#include "common/Zahlformat.h"

#include "common/Arbeitsordner.h"
#include "common/Cp437.h"
#include "common/Dateizugriff.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Textdruck.h"
#include "shell/Textseite.h"
#include "termui/Ordnerdatei.h"
#include "common/Cp1252.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace kx {

namespace {

const QString kForm69Titel = QString::fromUtf8("Lösen von Aufgaben");

QString dateipfad() { return imArbeitsordner(QStringLiteral("FORMEL.TXT")); }

// The characters of the keys F1 to F6: √ α β Γ π ².
const char16_t kTasten[6] = {u'\u221A', u'\u03B1', u'\u03B2', u'\u0393', u'\u03C0', u'\u00B2'};

// A page line: the text escaped, then every character beyond Latin-1 as a
// numeric reference, so that the declared iso-8859-1 holds.
std::string seitenzeile(const QString& zeile)
{
    // Blanks become &nbsp; because a page collapses runs of blanks, and the protocol's columns
    // rest on them.
    const QString maskiert = seitentextMaskiert(zeile).replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    std::string s;
    for (QChar c : maskiert) {
        const char16_t u = c.unicode();
        // Below 0x80 and from 0xA0 to 0xFF the code unit equals its Latin-1 byte. Everything else,
        // 0x80 to 0x9F included, becomes a decimal reference: √ (0x221A) is written "&#8730;".
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            s.push_back(char(u));
        else
            s += "&#" + std::to_string(unsigned(u)) + ";";
    }
    return s;
}

} // namespace

Form69::Form69(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form69"));
    setWindowTitle(kForm69Titel);
    kleinfensterEinrichten(this, 10740, 7830);

    steuerelement<QLabel>(this, "Bezeichnung4", 120, 150, 720, 255)->setText(QStringLiteral("Thema:"));
    kombi2_ = steuerelement<QComboBox>(this, "Kombi2", 840, 90, 3675, 315);
    steuerelement<QLabel>(this, "Bezeichnung3", 4680, 150, 840, 255)->setText(QStringLiteral("Formeln:"));
    kombi1_ = steuerelement<QComboBox>(this, "Kombi1", 5520, 90, 5100, 315);

    steuerelement<QLabel>(this, "Bezeichnung1", 120, 540, 1200, 255)->setText(QStringLiteral("gegeben:"));
    steuerelement<QLabel>(this, "Bezeichnung2", 2640, 540, 1200, 255)->setText(QStringLiteral("gesucht:"));
    auto* panel2 = steuerelement<QWidget>(this, "SSPanel2", 120, 810, 2400, 2820);
    auto* panel4 = steuerelement<QWidget>(this, "SSPanel4", 2640, 810, 1800, 2820);
    // texte_ is indexed by the box's own number, so slots 0 and 9 stay null, and Text9 is the
    // separate QPlainTextEdit. Rows lie 350 apart: for i = 2 the boxes sit at y = 715.
    for (int i = 0; i < 8; ++i) {
        const QByteArray n1 = "Text" + QByteArray::number(i + 1);
        texte_[i + 1] = steuerelement<QLineEdit>(panel2, n1.constData(), 0, 15 + 350 * i, 2400, 315);
        const QByteArray n2 = "Text" + QByteArray::number(i + 10);
        texte_[i + 10] = steuerelement<QLineEdit>(panel4, n2.constData(), 0, 15 + 350 * i, 1800, 315);
    }
    // Each label names a key and its sign from kTasten, e.g. "F1 - √".
    for (int i = 0; i < 6; ++i) {
        const QByteArray n = "Label" + QByteArray::number(i + 1);
        steuerelement<QLabel>(this, n.constData(), 4620, 840 + 300 * i, 900, 255)
            ->setText(QStringLiteral("F%1 - ").arg(i + 1) + QChar(kTasten[i]));
    }

    auto* frame2 = steuerelement<QGroupBox>(this, "Frame2", 5640, 780, 1500, 975);
    frame2->setTitle(QStringLiteral("Winkel"));
    option1_ = steuerelement<QRadioButton>(frame2, "Option1", 120, 300, 1200, 255);
    option1_->setText(QStringLiteral("Grad"));
    option2_ = steuerelement<QRadioButton>(frame2, "Option2", 120, 600, 1200, 255);
    option2_->setText(QStringLiteral("Rad"));
    option1_->setChecked(true);

    auto* frame3 = steuerelement<QGroupBox>(this, "Frame3", 7260, 780, 3360, 975);
    frame3->setTitle(QStringLiteral("Runden"));
    hbildlauf1_ = steuerelement<QScrollBar>(frame3, "HBildlauf1", 120, 420, 1800, 255, Qt::Horizontal);
    // Rounding runs from 1 to 6 digits. The label starts at "1" to match the start value, and
    // valueChanged keeps it in step afterwards.
    hbildlauf1_->setRange(1, 6);
    hbildlauf1_->setValue(1);
    steuerelement<QLabel>(frame3, "Bezeichnung6", 2040, 420, 720, 255)->setText(QStringLiteral("Stellen:"));
    bezeichnung5_ = steuerelement<QLabel>(frame3, "Bezeichnung5", 2820, 420, 420, 255);
    bezeichnung5_->setText(QStringLiteral("1"));

    auto* frame1 = steuerelement<QGroupBox>(this, "Frame1", 5640, 1860, 4980, 1410);
    frame1->setTitle(QStringLiteral("Neue Formel/Neues Thema"));
    texte_[18] = steuerelement<QLineEdit>(frame1, "Text18", 120, 330, 4740, 315);
    // Command8 "Neue Formel", Command9 "Neues Thema", Command10 "Speichern".
    static const char* const rahmenKnoepfe[3] = {"Neue Formel", "Neues Thema", "Speichern"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray n = "Command" + QByteArray::number(8 + i);
        // commands_ holds each button at its number minus one: Command8 sits at index 7 and x =
        // 120, Command10 at index 9 and x = 3300.
        commands_[7 + i] = steuerelement<QPushButton>(frame1, n.constData(), 120 + 1590 * i, 900, 1500, 375);
        commands_[7 + i]->setText(QString::fromUtf8(rahmenKnoepfe[i]));
    }

    text9_ = steuerelement<QPlainTextEdit>(this, "Text9", 120, 3780, 8760, 3930);
    text9_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fest = text9_->font();
    fest.setFamily(QStringLiteral("Monospace"));
    fest.setStyleHint(QFont::TypeWriter);
    text9_->setFont(fest);

    // The column of buttons beside the protocol.
    static const struct {
        int nummer;
        const char* text;
    } knoepfe[] = {{6, "&Berechnen"},      {5, "Eingabe löschen"}, {4, "Lösung löschen"}, {3, "Formel löschen"},
                   {2, "&Thema löschen"},  {1, "&Drucken"},        {11, "&Html"},         {7, "&Schließen"}};
    // The column starts at y = 3780, and each button sits 450 below the one before, so the eighth,
    // Command7, lands at 6930.
    int y = 3780;
    for (const auto& k : knoepfe) {
        const QByteArray n = "Command" + QByteArray::number(k.nummer);
        commands_[k.nummer - 1] = steuerelement<QPushButton>(this, n.constData(), 9000, y, 1620, 375);
        commands_[k.nummer - 1]->setText(QString::fromUtf8(k.text));
        y += 450;
    }

    // The language choice: the menu entry for it stays hidden, so this is
    // where English captions are switched on.
    commands_[11] = steuerelement<QPushButton>(this, "Command12", 9000, 3330, 1620, 375);
    commands_[11]->setText(QStringLiteral("Sprache/Language"));
    connect(commands_[11], &QPushButton::clicked, this, [] { fensterZeigen(QStringLiteral("Form74")); });

    // commands_[0] is Command1 "&Drucken", and commands_[9] is Command10 "Speichern".
    quickInfoAnbinden(commands_[0], QStringLiteral("druckt die Lösung"));
    quickInfoAnbinden(commands_[9], QStringLiteral("speichert die Formelsammlung"));
    quickInfoAnbinden(commands_[1], QString::fromUtf8("löscht das angezeigte Thema"));
    quickInfoAnbinden(commands_[2], QString::fromUtf8("löscht die angezeigte Formel"));
    quickInfoAnbinden(commands_[7], QString::fromUtf8("übernimmt obigen Text als neue Formel"));
    quickInfoAnbinden(commands_[8], QString::fromUtf8("übernimmt obigen Text als neues Thema"));

    // activated comes only from a choice by the user, not from setCurrentIndex, so code that
    // changes Kombi2 calls themaWaehlen itself.
    connect(kombi2_, &QComboBox::activated, this, [this] { themaWaehlen(); });
    connect(hbildlauf1_, &QScrollBar::valueChanged, this,
            [this](int v) { bezeichnung5_->setText(ganzText(v)); });
    connect(commands_[7], &QPushButton::clicked, this, [this] { neueFormel(); });
    connect(commands_[8], &QPushButton::clicked, this, [this] { neuesThema(); });
    connect(commands_[9], &QPushButton::clicked, this, [this] { speichern(); });
    connect(commands_[5], &QPushButton::clicked, this, [this] { berechnen(); });
    connect(commands_[4], &QPushButton::clicked, this, [this] {
        // These are the given and wanted boxes. Index 9 has no line edit, and Text18, the entry
        // for new formulas and topics, keeps its text.
        for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17})
            texte_[i]->clear();
    });
    connect(commands_[3], &QPushButton::clicked, this, [this] { text9_->clear(); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { formelLoeschen(); });
    connect(commands_[1], &QPushButton::clicked, this, [this] { themaLoeschen(); });
    connect(commands_[0], &QPushButton::clicked, this, [this] { drucken(); });
    connect(commands_[10], &QPushButton::clicked, this, [this] { html(); });
    connect(commands_[6], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // Text18 gets the filter too, since "*" and F5/F6 are handled there, but it is left out of the
    // input colour below.
    for (int i = 1; i <= 18; ++i)
        if (texte_[i])
            texte_[i]->installEventFilter(this);
    text9_->installEventFilter(this);

    const ShellZustand& sh = shellZustand();
    for (int i = 1; i <= 17; ++i)
        if (texte_[i]) {
            QPalette p = texte_[i]->palette();
            p.setColor(QPalette::Base, sh.farbeEingabefelder.farbe());
            texte_[i]->setPalette(p);
        }
    {
        QPalette p = text9_->palette();
        p.setColor(QPalette::Base, sh.farbeAnzeigefelder.farbe());
        text9_->setPalette(p);
    }

    QString grund;
    // laden starts from an empty collection, so on failure the window shows none. nichtGelesen_
    // then makes speichern ask before the file is overwritten. A missing file counts as read, with
    // no message.
    if (!sammlung_.laden(dateipfad(), &grund)) {
        nichtGelesen_ = true;
        warnen(this, kForm69Titel,
               (englischeOberflaeche() ? QStringLiteral("The formula collection FORMEL.TXT could not be read.\n")
                                   : QStringLiteral("Die Formelsammlung FORMEL.TXT konnte nicht gelesen werden.\n"))
                   + grund);
    }
    // kombi2Fuellen selects the last topic, and themaWaehlen then loads that topic's formulas and
    // sets thema_.
    kombi2Fuellen();
    themaWaehlen();
    aktivierungVerfolgen(this, [this](bool aktiv) { beiAktivierung(aktiv); });
}

QLineEdit* Form69::text(int n) const
{
    // Index 9 gives nullptr, because texte_[9] is never set.
    return n >= 1 && n <= 18 ? texte_[n] : nullptr;
}

void Form69::beiAktivierung(bool aktiv)
{
    if (aktiv)
        texte_[1]->setFocus(Qt::OtherFocusReason);
}

void Form69::kombi2Fuellen()
{
    kombi2_->clear();
    // Topics are listed in slot order, and empty names are skipped. With no topic the current
    // index becomes -1 and currentText is empty.
    for (int t = 1; t <= Formelsammlung::themen; ++t)
        if (!sammlung_.name(t).isEmpty())
            kombi2_->addItem(sammlung_.name(t));
    kombi2_->setCurrentIndex(kombi2_->count() - 1);
}

void Form69::themaWaehlen()
{
    const QString name = kombi2_->currentText();
    kombi1_->clear();
    // When no slot carries the name, for example with an empty Kombi2, thema_ falls back to slot
    // 1. With duplicate names, the first slot wins.
    thema_ = 1;
    for (int t = 1; t <= Formelsammlung::themen; ++t)
        if (sammlung_.name(t) == name) {
            thema_ = t;
            break;
        }
    int anzahl = 0;
    // Formulas are taken in slot order, and empty slots are passed over.
    for (int i = 1; i <= Formelsammlung::formeln; ++i) {
        const QString& f = sammlung_.formel(thema_, i);
        if (f.isEmpty())
            continue;
        if (++anzahl >= Formelsammlung::formeln)
            break;
        kombi1_->addItem(f);
    }
    // The last entry is selected, so a formula just appended is the one shown.
    kombi1_->setCurrentIndex(kombi1_->count() - 1);
}

void Form69::voll()
{
    warnen(this, kForm69Titel,
           englischeOberflaeche() ? QStringLiteral("The formula collection is full.")
                              : QStringLiteral("Die Formelsammlung ist voll."));
}

bool Form69::aufnehmbar(const QString& text)
{
    // Refused here rather than at "Speichern", where the only way out would
    // be to delete the topic with its formulas. The text stays in the box.
    const QString fremd = nichtSpeicherbareZeichen437(text);
    if (fremd.isEmpty())
        return true;
    const bool englisch = englischeOberflaeche();
    warnen(this, kForm69Titel,
           (englisch ? QStringLiteral("The formula collection does not take this text.\n")
                     : QStringLiteral("Die Formelsammlung nimmt diesen Text nicht auf.\n"))
               + nichtSpeicherbarGrund(fremd, englisch));
    return false;
}

void Form69::neueFormel()
{
    const QString f = texte_[18]->text();
    if (f.isEmpty())
        return;
    if (kombi2_->count() == 0) {
        // A formula belongs to a topic: there is none yet.
        piepen();
        return;
    }
    if (!aufnehmbar(f))
        return;
    // A formula the solver could not read is named, and not stored.
    if (const QString fehler = formelFehler(f); !fehler.isEmpty()) {
        warnen(this, kForm69Titel, fehler);
        return;
    }
    // formelAnhaengen writes into the slot after the topic's last formula, and it fails when the
    // topic already holds Formelsammlung::formeln formulas.
    if (!sammlung_.formelAnhaengen(thema_, f)) {
        voll();
        return;
    }
    // The combo box is extended directly instead of being rebuilt by themaWaehlen, which keeps the
    // current topic.
    kombi1_->addItem(f);
    kombi1_->setCurrentIndex(kombi1_->count() - 1);
}

void Form69::neuesThema()
{
    const QString name = texte_[18]->text();
    if (name.isEmpty() || !aufnehmbar(name))
        return;
    // themaAnhaengen places the name after the last used topic and does not refuse a name already
    // present.
    if (!sammlung_.themaAnhaengen(name)) {
        voll();
        return;
    }
    kombi2_->addItem(name);
    kombi2_->setCurrentIndex(kombi2_->count() - 1);
    themaWaehlen();
}

void Form69::formelLoeschen()
{
    // Every formula of the topic whose text matches is removed, and one beep sounds for each. An
    // empty Kombi1 gives an empty text, which removes nothing and stays silent.
    const int n = sammlung_.formelLoeschen(thema_, kombi1_->currentText());
    for (int i = 0; i < n; ++i)
        piepen();
    themaWaehlen();
}

void Form69::themaLoeschen()
{
    // Later topics move up one slot, so Kombi2 and thema_ must be rebuilt from the collection
    // afterwards.
    const int n = sammlung_.themaLoeschen(kombi2_->currentText());
    for (int i = 0; i < n; ++i)
        piepen();
    kombi1_->clear();
    kombi2Fuellen();
    themaWaehlen();
}

void Form69::speichern()
{
    // The collection shown does not hold what the unread file holds.
    if (nichtGelesen_ && QFileInfo::exists(dateipfad())
        && !frageJaNein(this, kForm69Titel,
                        englischeOberflaeche()
                            ? QStringLiteral("The formula collection FORMEL.TXT could not be read when the window "
                                             "was opened. Shall it be replaced by the collection shown?")
                            : QString::fromUtf8("Die Formelsammlung FORMEL.TXT konnte beim Öffnen nicht gelesen "
                                                "werden. Soll sie durch die angezeigte Sammlung ersetzt werden?"),
                        false))
        return;
    QString grund;
    // Formelsammlung::speichern also refuses a collection with characters code page 437 cannot
    // hold, and grund then names them.
    if (!sammlung_.speichern(dateipfad(), &grund)) {
        warnen(this, kForm69Titel,
               (englischeOberflaeche() ? QStringLiteral("The formula collection could not be saved:\n")
                                   : QStringLiteral("Die Formelsammlung konnte nicht gespeichert werden:\n"))
                   + dateipfad() + QStringLiteral("\n") + grund);
        return;
    }
    // After a successful write the file holds the shown collection, so later saves no longer ask.
    nichtGelesen_ = false;
}

void Form69::berechnen()
{
    QStringList gegeben, gesucht;
    // All eight given and eight wanted texts are passed, empty ones included. The solver skips
    // given texts without "=" and wanted names that are blank.
    for (int i = 1; i <= 8; ++i)
        gegeben << texte_[i]->text();
    for (int i = 10; i <= 17; ++i)
        gesucht << texte_[i]->text();
    // A given value that is no number is named, and nothing is solved.
    if (const QString fehler = gegebenFehler(gegeben); !fehler.isEmpty()) {
        warnen(this, kForm69Titel, fehler);
        return;
    }
    // The scroll bar supplies 1 to 6 digits, and a checked "Grad" means angles in degrees.
    const Formelkette k =
        formelketteLoesen(sammlung_, thema_, gegeben, gesucht, hbildlauf1_->value(), option1_->isChecked());
    QString anzeige = k.protokoll;
    // The protocol ends its lines with "\r\n", and Text9 is given plain "\n" line ends instead.
    anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString alt = text9_->toPlainText();
    // Each solution is appended after a line break, so earlier ones stay until "Lösung löschen"
    // clears Text9.
    text9_->setPlainText(alt.isEmpty() ? anzeige : alt + QLatin1Char('\n') + anzeige);
}

void Form69::drucken()
{
    QFont schrift(QStringLiteral("Monospace"), 12);
    schrift.setStyleHint(QFont::TypeWriter);
    QString grund;
    // Only a failed print gives a message; any other result of textAusdrucken stays silent.
    if (textAusdrucken(this, kForm69Titel, text9_->toPlainText(), &schrift, &grund) == Textdruck::Fehlgeschlagen)
        warnen(this, kForm69Titel,
               (englischeOberflaeche() ? QStringLiteral("The solution could not be printed.")
                                   : QString::fromUtf8("Die Lösung konnte nicht gedruckt werden.")) +
                   (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund));
}

std::vector<std::string> Form69::seitenZeilen(const QString& text)
{
    // The page opens with the header lines in the page background colour, and the tags opened here
    // are closed in reverse order below.
    std::vector<std::string> z = seitenkopfZeilen(shellZustand().farbeHtmlHintergrund);
    z.push_back("<span style=\"mso-spacerun: yes\">");
    z.push_back("<FONT FACE=\"LotusLineDraw\">");
    for (const QString& zeile : seitenTextzeilen(text)) {
        // A protocol line starting with "--" becomes a horizontal rule instead of text.
        if (zeile.startsWith(QLatin1String("--")))
            z.push_back("<HR><BR>");
        else
            z.push_back(seitenzeile(zeile) + "<BR>");
    }
    z.push_back("</FONT>");
    z.push_back("</SPAN>");
    z.push_back("</BODY>");
    z.push_back("</HTML>");
    z.push_back("");
    return z;
}

void Form69::html()
{
    seiteSchreibenUndZeigen(seitenZeilen(text9_->toPlainText()), this);
}

bool Form69::eventFilter(QObject* o, QEvent* e)
{
    // Only key presses are handled here; every other event goes to the base class.
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    int nummer = 0;
    // nummer stays 0 for Text9 and any other object, so the F keys act only in the line edits.
    for (int i = 1; i <= 18; ++i)
        if (o == texte_[i])
            nummer = i;
    if (nummer > 0 && k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F6) {
        const int taste = k->key() - Qt::Key_F1;
        // F1 to F4 in every box, F5 and F6 in the wanted boxes and Text18.
        const bool erlaubt = taste < 4 ? nummer != 9 : nummer >= 10;
        if (erlaubt) {
            // The sign goes at the end of the text, wherever the cursor was, and the cursor then
            // moves behind it.
            texte_[nummer]->setText(texte_[nummer]->text() + QChar(kTasten[taste]));
            texte_[nummer]->setCursorPosition(int(texte_[nummer]->text().size()));
            return true;
        }
    }
    if (nummer == 18 && k->text() == QLatin1String("*")) {
        // The middle dot is inserted at the cursor. The solver turns it back into "*" when it
        // reads the formula.
        texte_[18]->insert(QString(QChar(u'\u00B7')));
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace kx
