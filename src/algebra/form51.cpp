#include "algebra/form51.h"

#include "algebra/Algebraaufgaben.h"
#include "algebra/Algebrafelder.h"
#include "algebra/AlgebraZustand.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "common/Programmstarter.h"
#include "exchange/Austauschprotokoll.h"
#include "formelsatz/Seitenansicht.h"
#include "shell/Fensterhilfen.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Profil.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Textdruck.h"
#include "termui/Ordnerdatei.h"
#include "termui/TermFensterHilfe.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kx {

namespace {

// Tags this window's requests; answers meant for other windows are told apart by this name.
const QString kForm51Name = QStringLiteral("form51");

Form51Zustand& form51Zustand()
{
    return algebraZustand().form51;
}

// Places in twips inside the window.
constexpr int kForm51Links = 120;
constexpr int kForm51KombiOben = 60;
constexpr int kForm51LabelOben = 450;
constexpr int kForm51Text3Oben = 720;
constexpr int kForm51KnopfBreite = 1155;
constexpr int kForm51KnopfHoehe = 375;
constexpr int kForm51FrameHoehe = 825;
// Spacing of the five fixed-term boxes: they start at x = 120, 1620, 3120, 4620 and 6120, and
// Command5 takes the sixth place at 7620.
constexpr int kBoxAbstand = 1500;

} // namespace

form51::form51(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm51Name);
    setWindowTitle(QStringLiteral("Algebra"));
    setMouseTracking(true);

    kombi1_ = steuerelement<QComboBox>(this, "Kombi1", kForm51Links, kForm51KombiOben, 8000, 315);
    kombi1_->setEditable(true);
    kombi1_->setInsertPolicy(QComboBox::NoInsert);
    kombi1_->setFont(courier());
    // An editable combo box has the focus itself and hands the keys to its
    // line edit directly, past any filter there: the keys are taken here.
    kombi1_->installEventFilter(this);
    kombi1_->lineEdit()->installEventFilter(this);

    label1_ =
        steuerelement<QLabel>(this, "Label1", kForm51Links, kForm51LabelOben, 1500, 255, QStringLiteral("Aufgaben:"));
    text3_ = steuerelement<QPlainTextEdit>(this, "Text3", kForm51Links, kForm51Text3Oben, 8000, 1500);
    text3_->setFont(courier());
    text3_->setLineWrapMode(QPlainTextEdit::NoWrap);

    line1_ = steuerelement<QFrame>(this, "Line1", kForm51Links, 2310, 8000, 15);
    line1_->setFrameShape(QFrame::HLine);
    line1_->setFrameShadow(QFrame::Sunken);
    line1_->setAttribute(Qt::WA_TransparentForMouseEvents);

    ssTab1_ = steuerelement<QTabWidget>(this, "SSTab1", kForm51Links, 2400, 8000, 2000);
    auto* seite0 = new QWidget;
    auto* seite1 = new QWidget;
    // Tab 0 holds the text results and tab 1 the MathML page; tabGewaehlt relies on index 1 being
    // the page.
    ssTab1_->addTab(seite0, QString::fromUtf8("Lösungen (Text)"));
    ssTab1_->addTab(seite1, QString::fromUtf8("Lösungen (MathML)"));
    text2_ = steuerelement<QPlainTextEdit>(seite0, "Text2", 60, 60, 7000, 1400);
    text2_->setFont(courier());
    text2_->setLineWrapMode(QPlainTextEdit::NoWrap);
    picture1_ = steuerelement<QWidget>(seite1, "Picture1", 60, 60, 7000, 1400);
    webBrowser1_ = new Seitenansicht(picture1_);
    webBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));

    frame1_ = steuerelement<QGroupBox>(this, "Frame1", kForm51Links, 4000, 9000, kForm51FrameHoehe,
                                       QStringLiteral("feste Terme"));
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Text1(" + std::to_string(i) + ")";
        text1_[i] = steuerelement<QLineEdit>(frame1_, name.c_str(), 120 + i * kBoxAbstand, 330, 1400, 315);
        text1_[i]->setText(shellZustand().festeTerme[i]);
    }

    // commands_ is indexed by the button number, so command(n) and the connections below use the
    // same numbers.
    const struct {
        int n;
        const char* text;
    } knoepfe[] = {{1, "&Berechnen"}, {2, "&Schließen"}, {3, "&Drucken"}, {4, "&Html"},
                   {5, "Speichern"},  {6, "Html"},       {12, "Seite"}};
    for (const auto& k : knoepfe) {
        // Command5 sits in the frame of fixed terms; every other button goes into the window,
        // where anordnen places it.
        QWidget* eltern = k.n == 5 ? static_cast<QWidget*>(frame1_) : this;
        const std::string name = "Command" + std::to_string(k.n);
        commands_[k.n] = steuerelement<QPushButton>(eltern, name.c_str(), 0, 0, kForm51KnopfBreite, kForm51KnopfHoehe,
                                                    QString::fromUtf8(k.text));
        commands_[k.n]->setAutoDefault(false);
    }
    // This place, relative to the frame, is final: anordnen moves only the frame, not this button.
    twipsRechteck(commands_[5], 120 + 5 * kBoxAbstand, 300, kForm51KnopfBreite, kForm51KnopfHoehe);
    // Command6 and Command12 stay connected while hidden.
    commands_[6]->hide();
    commands_[12]->hide();
    connect(commands_[1], &QPushButton::clicked, this, &form51::berechnen);
    connect(commands_[2], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    connect(commands_[3], &QPushButton::clicked, this, &form51::drucken);
    connect(commands_[4], &QPushButton::clicked, this, &form51::htmlZeigen);
    connect(commands_[5], &QPushButton::clicked, this, &form51::speichern);
    connect(commands_[6], &QPushButton::clicked, this, &form51::htmlZeigen);
    connect(commands_[12], &QPushButton::clicked, this, &form51::seiteSchreiben);
    quickInfoAnbinden(commands_[1], QStringLiteral("vereinfacht den eingegebenen Ausdruck"));
    quickInfoAnbinden(commands_[2], QStringLiteral("beendet den Programmteil Algebra"));
    connect(ssTab1_, &QTabWidget::currentChanged, this, &form51::tabGewaehlt);

    // The answers of termix to this window's tasks.
    connect(&Austauschprotokoll::instanz(), &Austauschprotokoll::ausgangBereit, this, [this](const QString& wer) {
        if (wer == kForm51Name)
            ausgangAbholen();
    });

    // Load: an empty list and its page, the splitter in its place, the
    // fixed terms from the profile.
    Form51Zustand& z = form51Zustand();
    // A new window starts with an empty run, so the first page written is empty.
    z.zeilenAnzahl = 0;
    z.aktuelleZeile = 0;
    z.aufgabenZeilen.clear();
    z.ergebnisZeilen.clear();
    z.unterbrochen = false;
    // 2340 twips is the splitter line; senkrechtAnordnen derives the upper box and the tabs from
    // it.
    trennerPosition_ = 2340;
    // The size constants count the window frame, which is subtracted here to give the size of the
    // client area.
    setMinimumSize(twips(kMinBreite - kRahmenBreite), twips(kMinHoehe - kRahmenHoehe));
    resize(twips(kLadeBreite - kRahmenBreite), twips(kLadeHoehe - kRahmenHoehe));
    anordnen();
    // Reported when the user asks for the page, not while the window opens.
    seiteAktualisieren();
    hintergrundSetzen(text2_, shellZustand().farbeAnzeigefelder);

    // Each activation applies the current colours again and puts the focus on the task box.
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
    });
}

form51::~form51() = default;

QPushButton* form51::command(int n) const
{
    // Any number outside 1 to 12 gives nullptr.
    return n >= 1 && n <= 12 ? commands_[n] : nullptr;
}

QString form51::text2Inhalt() const
{
    return boxInhalt(text2_);
}

std::array<QString, 5> form51::festeTermeAusBoxen() const
{
    std::array<QString, 5> t;
    for (int i = 0; i < 5; ++i)
        t[i] = text1_[i]->text();
    return t;
}

void form51::text2Anhaengen(const QString& text)
{
    // The cursor goes to the end first, so the text is appended wherever the user clicked, and
    // again afterwards, so the view follows the new text.
    text2_->moveCursor(QTextCursor::End);
    text2_->insertPlainText(boxAnzeige(text));
    text2_->moveCursor(QTextCursor::End);
}

void form51::berechnen()
{
    // No run starts while the exchange status is 4.
    if (austauschZustand().austauschStatus == 4)
        return;
    const QStringList zeilen = algebraZeilen(text3_->toPlainText());
    if (zeilen.isEmpty())
        return;
    Form51Zustand& z = form51Zustand();
    z.aufgabenZeilen = zeilen;
    z.ergebnisZeilen = QStringList();
    // One empty result per task, so that ausgangAbholen can fill each one by its line number.
    for (int i = 0; i < zeilen.size(); ++i)
        z.ergebnisZeilen.push_back(QString());
    z.zeilenAnzahl = static_cast<int>(zeilen.size());
    z.unterbrochen = false;
    setCursor(Qt::WaitCursor);
    // The run is 1-based: aktuelleZeile 1 is aufgabenZeilen[0]. Only the first line is sent here;
    // ausgangAbholen sends the rest.
    z.aktuelleZeile = 1;
    termSenden(1);
}

void form51::termSenden(int k)
{
    Form51Zustand& z = form51Zustand();
    // The fixed terms as the boxes hold them now.
    ShellZustand& shell = shellZustand();
    // The answer is later rewritten with these same terms, so the terms are taken from the boxes
    // at the moment of sending.
    shell.festeTerme = festeTermeAusBoxen();
    // value(k - 1) gives an empty line when k is out of range, rather than failing.
    const Algebrasendung s = algebraSendung(z.aufgabenZeilen.value(k - 1), shell.festeTerme);
    kombi1_->setEditText(s.kombiText);
    if (s.abgelehnt) {
        text2Anhaengen(QStringLiteral(" ") + s.term + kCrLf + QString::fromUtf8(kKlammernSetzen) + kCrLf + kCrLf);
        // The run ends here: the lines before have their answers, this one
        // and those after it none.
        z.zeilenAnzahl = k - 1;
        laufBeenden();
        return;
    }
    // The replacement letters of this task are kept until its answer is converted.
    z.ersatzBuchstaben = s.ersatz;
    Austauschprotokoll::instanz().anfordern(einfacherAuftrag(kForm51Name, QStringLiteral("termix.exe"),
                                                             QStringLiteral("variable.txt"), {s.aufgabe},
                                                             QStringLiteral("losunga.txt"), 4));
}

// Called for every answer that becomes ready; nullopt, when nothing is waiting for this window,
// changes nothing.
void form51::ausgangAbholen()
{
    const std::optional<Austauschergebnis> e = Austauschprotokoll::instanz().abholen(kForm51Name);
    if (!e)
        return;
    Form51Zustand& z = form51Zustand();
    if (e->ausgang != Austauschausgang::Antwort) {
        text2Anhaengen(QStringLiteral(" ") + austauschFehlertext(*e, englischeOberflaeche()) + kCrLf);
        z.zeilenAnzahl = std::max(0, z.aktuelleZeile - 1);
        laufBeenden();
        return;
    }
    // Only the first answer line is used, converted from Windows-1252; with no answer the text
    // starts empty.
    QString antwort = e->antworten.empty() ? QString() : fromCp1252(e->antworten.front());
    antwort = algebraAntwort(antwort, shellZustand().festeTerme, z.ersatzBuchstaben);
    // A result is stored only during an uninterrupted run and within the list, with its trailing
    // CR and LF removed, so that the page gets bare lines.
    if (!z.unterbrochen && z.aktuelleZeile >= 1 && z.aktuelleZeile <= z.ergebnisZeilen.size()) {
        QString ergebnis = antwort;
        while (ergebnis.endsWith(QLatin1Char('\n')) || ergebnis.endsWith(QLatin1Char('\r')))
            ergebnis.chop(1);
        z.ergebnisZeilen[z.aktuelleZeile - 1] = ergebnis;
    }
    if (!antwort.endsWith(kCrLf))
        antwort += kCrLf;
    // The combo box still shows the term that termSenden put there, so the line reads as term =
    // answer.
    text2Anhaengen(QStringLiteral(" ") + kombi1_->currentText() + QStringLiteral(" = ") + antwort);
    kombi1_->setEditText(QString());
    kombi1_->setFocus();
    if (!z.unterbrochen && z.aktuelleZeile < z.zeilenAnzahl) {
        ++z.aktuelleZeile;
        termSenden(z.aktuelleZeile);
        return;
    }
    laufBeenden();
}

void form51::laufBeenden()
{
    Form51Zustand& z = form51Zustand();
    setCursor(Qt::ArrowCursor);
    text3_->setFocus();
    if (z.unterbrochen) {
        // The results were read back while the run went on: the page shows
        // the text results as they stand now.
        const Algebraergebnisse e = algebraErgebnisseLesen(text2Inhalt());
        z.aufgabenZeilen = e.aufgaben;
        z.ergebnisZeilen = e.ergebnisse;
        z.zeilenAnzahl = static_cast<int>(e.aufgaben.size());
        z.aktuelleZeile = z.zeilenAnzahl;
        z.unterbrochen = false;
    }
    // A run with no answered line, such as one whose first line was refused, leaves the page as it
    // was.
    if (z.zeilenAnzahl > 0)
        seiteSchreiben();
}

// A tab change during a pending request marks the run as interrupted, and the counters go to 0, so
// the answer still arriving is displayed but neither stored nor followed by the next line.
void form51::tabGewaehlt(int tab)
{
    Form51Zustand& z = form51Zustand();
    if (Austauschprotokoll::instanz().wartet(kForm51Name))
        z.unterbrochen = true;
    z.aktuelleZeile = 0;
    z.zeilenAnzahl = 0;
    if (tab != 1)
        return;
    // On the MathML tab the tasks and results are read back from the text box, so the page also
    // shows text typed or changed there.
    const Algebraergebnisse e = algebraErgebnisseLesen(text2Inhalt());
    z.aufgabenZeilen = e.aufgaben;
    z.ergebnisZeilen = e.ergebnisse;
    z.zeilenAnzahl = static_cast<int>(e.aufgaben.size());
    z.aktuelleZeile = z.zeilenAnzahl;
    seiteSchreiben();
}

void form51::seiteSchreiben()
{
    if (!seiteAktualisieren())
        seitenfehlerMelden();
}

bool form51::seiteAktualisieren()
{
    const Form51Zustand& z = form51Zustand();
    // Only the lines of the run count: a run cut short at 2 lines leaves the later, empty results
    // off the page.
    return seiteSchreibenAus(z.aufgabenZeilen.mid(0, z.zeilenAnzahl), z.ergebnisZeilen.mid(0, z.zeilenAnzahl));
}

bool form51::seiteSchreibenAus(const QStringList& aufgaben, const QStringList& ergebnisse)
{
    const ShellZustand& shell = shellZustand();
    // Kept so that htmlZeigen can write the same page again after a failure.
    seitenAufgaben_ = aufgaben;
    seitenErgebnisse_ = ergebnisse;
    QString grund;
    if (algebraMathMLSchreiben(aufgaben, ergebnisse, shell.farbeAnzeigefelder.farbe(), shell.farbeErgebnisse.farbe(),
                               &grund)) {
        seitenfehler_.clear();
        webBrowser1_->seiteLaden(algebraMathMLPfad());
        return true;
    }
    // An old page would pass for the new results, here and in the viewer.
    seitenfehler_ = grund.isEmpty() ? dateigrundText(Dateigrund::SchreibfehlerAnderer) : grund;
    webBrowser1_->clear();
    return false;
}

void form51::seitenfehlerMelden()
{
    const Dateimeldung m =
        speichernFehlerMeldung(QFileInfo(algebraMathMLPfad()).fileName(), seitenfehler_, englischeOberflaeche());
    warnen(this, m.titel, m.text);
}

void form51::speichern()
{
    ShellZustand& shell = shellZustand();
    const std::array<QString, 5> terme = festeTermeAusBoxen();
    // The profile holds Windows-1252 text: a term with a character beyond it
    // would come back with "?" in its place, so the profile keeps its terms.
    QString fremd;
    for (const QString& t : terme)
        fremd += nichtSpeicherbareZeichen(t);
    // If any box holds such a character, the profile is not written at all, and the message names
    // the characters.
    fremd = nichtSpeicherbareZeichen(fremd);
    if (!fremd.isEmpty()) {
        warnen(this, QStringLiteral("Kurvanix"),
               profilSpeichernMeldung(shell.profilPfad, nichtSpeicherbarGrund(fremd, englischeOberflaeche())));
        return;
    }
    shell.festeTerme = terme;
    // A profile that cannot be written is reported, never passed over.
    profilSpeichern(this);
}

void form51::drucken()
{
    const QFont schrift(QStringLiteral("Courier New"), 12);
    QString grund;
    // A message follows only when printing fails; any other result of textAusdrucken passes
    // without one.
    if (textAusdrucken(this, windowTitle(), text2Inhalt(), &schrift, &grund) == Textdruck::Fehlgeschlagen)
        warnen(this, windowTitle(),
               (englischeOberflaeche() ? QStringLiteral("The text could not be printed.")
                                       : QStringLiteral("Der Text konnte nicht gedruckt werden."))
                   + (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund));
}

void form51::htmlZeigen()
{
    // The page on disk is older than the results: it is written again
    // first, and the viewer gets nothing while it cannot be.
    if (!seitenfehler_.isEmpty() && !seiteSchreibenAus(seitenAufgaben_, seitenErgebnisse_)) {
        seitenfehlerMelden();
        return;
    }
    // vistrel receives the page as an absolute path.
    if (!programmStarten(QStringLiteral("vistrel"), {QFileInfo(algebraMathMLPfad()).absoluteFilePath()}))
        warnen(this, windowTitle(),
               englischeOberflaeche() ? QStringLiteral("The program vistrel could not be started.")
                                      : QStringLiteral("Das Programm vistrel konnte nicht gestartet werden."));
}

void form51::beiAktivierung()
{
    const ShellZustand& shell = shellZustand();
    hintergrundSetzen(text2_, shell.farbeAnzeigefelder);
    hintergrundSetzen(kombi1_, shell.farbeEingabefelder);
    text3_->setFocus();
}

void form51::anordnen()
{
    // The width and height in twips include the window frame, matching the twip offsets below; the
    // Close button stays 1610 twips from the right edge and all buttons stay 820 twips from the
    // bottom.
    const int w = pixelZuTwips(width()) + kRahmenBreite;
    const int h = pixelZuTwips(height()) + kRahmenHoehe;
    const int tabBreite = w - 405;
    twipsRechteck(kombi1_, kForm51Links, kForm51KombiOben, w - 555, 315);
    twipsRechteck(frame1_, kForm51Links, h - 1705, tabBreite, kForm51FrameHoehe);
    twipsRechteck(commands_[1], kForm51Links, h - 820, kForm51KnopfBreite, kForm51KnopfHoehe);
    twipsRechteck(commands_[3], kForm51Links + 1275, h - 820, kForm51KnopfBreite, kForm51KnopfHoehe);
    twipsRechteck(commands_[4], kForm51Links + 2550, h - 820, kForm51KnopfBreite, kForm51KnopfHoehe);
    twipsRechteck(commands_[2], w - 1610, h - 820, kForm51KnopfBreite, kForm51KnopfHoehe);
    senkrechtAnordnen();
}

// Lays out around the splitter t: with t = 2340 the task box runs from 720 to 2220 (height 1500)
// and the tabs start at 2400, the places set in the constructor.
void form51::senkrechtAnordnen()
{
    const int w = pixelZuTwips(width()) + kRahmenBreite;
    const int h = pixelZuTwips(height()) + kRahmenHoehe;
    const int t = static_cast<int>(trennerPosition_);
    const int tabBreite = w - 405;
    const int tabHoehe = h - t - 1880;
    const int innenBreite = tabBreite - 260;
    const int innenHoehe = tabHoehe - 580;
    twipsRechteck(text3_, kForm51Links, kForm51Text3Oben, tabBreite, t - 120 - kForm51Text3Oben);
    twipsRechteck(line1_, kForm51Links, t - 30, innenBreite + 240, 15);
    twipsRechteck(ssTab1_, kForm51Links, t + 60, tabBreite, tabHoehe);
    twipsRechteck(text2_, 60, 60, innenBreite, innenHoehe);
    twipsRechteck(picture1_, 60, 60, innenBreite, innenHoehe);
    // The page view fills its holder in pixels, not twips.
    webBrowser1_->setGeometry(0, 0, picture1_->width(), picture1_->height());
}

void form51::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!isMinimized())
        anordnen();
}

void form51::mouseMoveEvent(QMouseEvent* e)
{
    const double y = pixelZuTwips(e->position().y());
    // While dragging, the splitter moves only for y between 1400 and h - 3700 twips and lands 60
    // twips below the pointer.
    if (trennerZiehen_ == 1) {
        const int h = pixelZuTwips(height()) + kRahmenHoehe;
        if (y > 1400 && y < h - 3700) {
            trennerPosition_ = y + 60;
            senkrechtAnordnen();
        }
    }
    // The grab band is the 200 twips above the splitter: at 2340 it is 2140 to 2340.
    const bool imBand = trennerPosition_ - 200 < y && y < trennerPosition_;
    setCursor(imBand || trennerZiehen_ == 1 ? Qt::SizeVerCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(e);
}

void form51::mousePressEvent(QMouseEvent* e)
{
    const double y = pixelZuTwips(e->position().y());
    // A press inside the band starts a drag, and the release ends it.
    if (trennerPosition_ - 200 < y && y < trennerPosition_)
        trennerZiehen_ = 1;
    QWidget::mousePressEvent(e);
}

void form51::mouseReleaseEvent(QMouseEvent* e)
{
    trennerZiehen_ = 0;
    QWidget::mouseReleaseEvent(e);
}

bool form51::eventFilter(QObject* o, QEvent* e)
{
    // The combo box and its line edit both pass their keys here: the list keys and the
    // multiplication dot are taken, and every other key goes on.
    if ((o == kombi1_ || o == kombi1_->lineEdit()) && e->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(e);
        if (kombiListentaste(taste, kombi1_))
            return true;
        if (malpunktEinsetzen(taste, kombi1_->lineEdit()))
            return true;
    }
    return QWidget::eventFilter(o, e);
}

void form51::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // A refused close keeps the pending request.
    if (!e->isAccepted())
        return;
    // An answer arriving after the window is gone would have no list to go to.
    Austauschprotokoll::instanz().zuruecknehmen(kForm51Name);
}

} // namespace kx
