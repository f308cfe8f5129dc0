/*
 * A window for a system of two equations solved by the external program eqsolva through the
 * exchange protocol. Berechnen checks both lines, builds the task with eqsolvaSendung, and sends
 * it under the name Form16 with the system's two letters in the request's note. The answer arrives
 * later: ausgangBereit triggers ausgangAbholen, which fetches it and turns it into text with those
 * letters. Closing the window withdraws the window's request, and anordnen lays out the answer box
 * and the buttons from the current size.
 */
#include "algebra/Form16.h"

#include "algebra/Algebrafelder.h"
#include "algebra/Gleichungsaufgaben.h"
#include "exchange/Austauschprotokoll.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Textdruck.h"

#include <QCloseEvent>
#include <algorithm>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kx {

namespace {

// This single name is the object name and the key under which requests are sent and answers
// fetched, so both sides must use this constant.
const QString kForm16Name = QStringLiteral("Form16");

constexpr int kForm16Links = 120;
constexpr int kFrameOben = 30;
constexpr int kFrameBreite = 5160;
constexpr int kForm16FrameHoehe = 1035;
constexpr int kForm16Text3Oben = 1110;
constexpr int kForm16KnopfLinks = 5400;
constexpr int kForm16KnopfBreite = 1215;
constexpr int kForm16KnopfHoehe = 345;

// The letters the answer is read in: the first and the second of the system,
// carried with the task.
QString buchstabenVermerk(char erste, char zweite)
{
    QString v;
    v += erste ? QLatin1Char(erste) : QLatin1Char(' ');
    v += zweite ? QLatin1Char(zweite) : QLatin1Char(' ');
    return v;
}

char buchstabeAus(const QString& vermerk, int i)
{
    // This reverses buchstabenVermerk: a blank or a missing position gives 0, so "X " yields 'X'
    // for i = 0 and 0 for i = 1.
    const char c = vermerk.size() > i ? vermerk.at(i).toLatin1() : ' ';
    return c == ' ' ? 0 : c;
}

} // namespace

Form16::Form16(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm16Name);

    frame1_ = steuerelement<QGroupBox>(this, "Frame1", kForm16Links, kFrameOben, kFrameBreite, kForm16FrameHoehe,
                                       QStringLiteral("Gleichungen"));
    text1_ = steuerelement<QLineEdit>(frame1_, "Text1", 120, 270, kFrameBreite - 240, 315);
    text2_ = steuerelement<QLineEdit>(frame1_, "Text2", 120, 630, kFrameBreite - 240, 315);
    text3_ = steuerelement<QPlainTextEdit>(this, "Text3", kForm16Links, kForm16Text3Oben, 8000, 3000);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    text3_->setFont(courier);
    text3_->setLineWrapMode(QPlainTextEdit::NoWrap);

    const struct {
        int n;
        const char* text;
    } knoepfe[] = {{1, "&Schließen"}, {2, "&Drucken"}, {3, "&Berechnen"}, {4, "-"}};
    for (const auto& k : knoepfe) {
        const std::string name = "Command" + std::to_string(k.n);
        commands_[k.n] = steuerelement<QPushButton>(this, name.c_str(), 0, 0, kForm16KnopfBreite, kForm16KnopfHoehe,
                                                    QString::fromUtf8(k.text));
        // With auto default off, a focused button does not become the default button.
        commands_[k.n]->setAutoDefault(false);
    }
    commands_[3]->setToolTip(QStringLiteral("löst das lineare Gleichungssystem"));
    commands_[2]->setToolTip(QStringLiteral("druckt das untere Textfenster"));
    connect(commands_[3], &QPushButton::clicked, this, &Form16::berechnen);
    connect(commands_[2], &QPushButton::clicked, this, &Form16::drucken);
    // The "-" button empties the answer box directly, without going through a method of the
    // window.
    connect(commands_[4], &QPushButton::clicked, text3_, &QPlainTextEdit::clear);
    connect(commands_[1], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // The answers of eqsolva to this window's systems.
    connect(&Austauschprotokoll::instanz(), &Austauschprotokoll::ausgangBereit, this, [this](const QString& wer) {
        // Answers meant for other windows pass through here and are ignored.
        if (wer == kForm16Name)
            ausgangAbholen();
    });

    // The least and the load size are outer twips minus the frame; anordnen then places the
    // controls for that size.
    setMinimumSize(twipsZuPixel(kMinBreite - kRahmenBreite), twipsZuPixel(kMinHoehe - kRahmenHoehe));
    resize(twipsZuPixel(kLadeBreite - kRahmenBreite), twipsZuPixel(kLadeHoehe - kRahmenHoehe));
    anordnen();

    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
    });
}

Form16::~Form16() = default;

QPushButton* Form16::command(int n) const
{
    return n >= 1 && n <= 4 ? commands_[n] : nullptr;
}

QString Form16::text3Inhalt() const
{
    return boxInhalt(text3_);
}

void Form16::berechnen()
{
    // The program answers one equation alone; without any it is not asked.
    if (text1_->text().trimmed().isEmpty() && text2_->text().trimmed().isEmpty()) {
        warnen(this, windowTitle(), fehlendeGleichung(text1_->text(), text2_->text()));
        return;
    }
    // Both equations checked as the equation windows read them, before
    // anything is sent; a refusal is told in a message box and the answer
    // box keeps what it shows.
    const Gleichungslesung g[2] = {gleichungLesen(text1_->text(), lesarten::gleichung),
                                   gleichungLesen(text2_->text(), lesarten::gleichung)};
    for (const Gleichungslesung& l : g)
        if (l.ablehnung) {
            warnen(this, windowTitle(), l.ablehnung->text(englischeOberflaeche()));
            return;
        }
    // The number of variables is kept even when the system is not sent.
    const Systemsendung s = eqsolvaSendung(g[0].gleichung, g[1].gleichung);
    variablenAnzahl_ = s.variablenAnzahl;
    // A message from eqsolvaSendung takes the place of sending: it is shown and nothing goes to
    // eqsolva.
    if (!s.meldung.isEmpty()) {
        text3_->setPlainText(s.meldung);
        return;
    }
    Austauschauftrag a = einfacherAuftrag(kForm16Name, QStringLiteral("eqsolva"), QStringLiteral("gleichun.txt"),
                                          s.aufgabe, QStringLiteral("losung.txt"), 1);
    // The note travels with the request, so the answer can be read in this system's letters even
    // after the boxes have changed.
    a.vermerk = buchstabenVermerk(s.erste, s.zweite);
    // The wait cursor lasts until ausgangAbholen finds a result for this window.
    setCursor(Qt::WaitCursor);
    Austauschprotokoll::instanz().anfordern(a);
}

void Form16::ausgangAbholen()
{
    const std::optional<Austauschergebnis> e = Austauschprotokoll::instanz().abholen(kForm16Name);
    // With nothing to fetch, the wait cursor stays.
    if (!e)
        return;
    setCursor(Qt::ArrowCursor);
    // Only the first answer is used; without any answer, an empty text is handed on.
    const std::string roh = e->antworten.empty() ? std::string() : e->antworten.front();
    const bool antwort = e->ausgang == Austauschausgang::Antwort;
    // Any outcome other than an answer is shown as the exchange error text.
    const QString text = antwort ? eqsolvaAntwort(roh, buchstabeAus(e->vermerk, 0), buchstabeAus(e->vermerk, 1))
                                 : austauschFehlertext(*e, englischeOberflaeche());
    // The answer text uses CR LF line ends, which the box shows as line breaks.
    text3_->setPlainText(boxAnzeige(text));
    // Equations that were not solved stay, to be mended rather than typed again.
    if (antwort && eqsolvaGeloest(roh)) {
        text1_->clear();
        text2_->clear();
    }
    text1_->setFocus();
}

void Form16::drucken()
{
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setPointSizeF(9.75);
    QString grund;
    // Three empty lines precede the box's content in the print.
    if (textAusdrucken(this, windowTitle(), kCrLf + kCrLf + kCrLf + text3Inhalt(), &schrift, &grund)
        == Textdruck::Fehlgeschlagen)
        warnen(this, windowTitle(),
               (englischeOberflaeche() ? QStringLiteral("The text could not be printed.")
                                       : QStringLiteral("Der Text konnte nicht gedruckt werden."))
                   + (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund));
}

void Form16::beiAktivierung()
{
    const ShellZustand& shell = shellZustand();
    // Tooltips are only cleared here; they are set just once, in the constructor.
    if (shell.tooltipsAn == 0) {
        commands_[2]->setToolTip(QString());
        commands_[3]->setToolTip(QString());
    }
    hintergrundSetzen(text1_, shell.farbeEingabefelder);
    hintergrundSetzen(text2_, shell.farbeEingabefelder);
    hintergrundSetzen(text3_, shell.farbeAnzeigefelder);
}

void Form16::anordnen()
{
    // Width and height in outer twips. For example, w = 8500 and h = 5000 give an answer box 8155
    // by 2990 twips, with the bottom buttons at 4175.
    const int w = pixelZuTwips(width()) + kRahmenBreite;
    const int h = pixelZuTwips(height()) + kRahmenHoehe;
    twipsRechteck(text3_, kForm16Links, kForm16Text3Oben, w - 345, h - 2010);
    twipsRechteck(commands_[3], kForm16KnopfLinks, 120, kForm16KnopfBreite, kForm16KnopfHoehe);
    twipsRechteck(commands_[2], kForm16KnopfLinks, 540, kForm16KnopfBreite, kForm16KnopfHoehe);
    twipsRechteck(commands_[1], kForm16Links, h - 825, kForm16KnopfBreite, kForm16KnopfHoehe);
    twipsRechteck(commands_[4], w - 510, h - 825, 285, 285);
}

QSize Form16::sizeHint() const
{
    return QSize(twipsZuPixel(std::max(kLadeBreite, kMinBreite) - kRahmenBreite),
                 twipsZuPixel(std::max(kLadeHoehe, kMinHoehe) - kRahmenHoehe));
}

void Form16::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Layout is skipped while the window is minimized.
    if (!isMinimized())
        anordnen();
}

void Form16::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // A refused close keeps the request; an accepted one withdraws this window's request from the
    // protocol.
    if (!e->isAccepted())
        return;
    Austauschprotokoll::instanz().zuruecknehmen(kForm16Name);
}

} // namespace kx
