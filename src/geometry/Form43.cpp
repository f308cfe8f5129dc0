/*
 * Sets up the right-triangle window on Dreieckfensterbasis: six number boxes for a, b, c, p, q and
 * h, labels for alfa and beta, a fixed gamma of 90°, two buttons and a sketch, then the output
 * area through ausgabeAufbauen. berechnen reads the boxes and needs exactly two given lengths. It
 * then solves, writes all six lengths and both angles back, appends a table row and draws to
 * scale. leeren only empties the inputs. Both are wired to Command1 and Command2 after the output
 * area exists, and the boxes are emptied last in the constructor.
 */
#include "geometry/Form43.h"

#include "common/Formelsammlung.h"
#include "common/Zahlformat.h"
#include "geometry/Dreieckhilfen.h"
#include "render/Canvas.h"
#include "render/Canvasansicht.h"
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Fensterhilfen.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/TermFensterHilfe.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kx {

namespace {

// Places in twips: the drawing 14 : 9, the proportions of its scale.
constexpr int kForm43BildHoehe = 4050;
// Window height in twips; the width is taken from the base's ausgabe_.fensterBreite.
constexpr int kForm43FensterHoehe = 5760;

} // namespace

// The output choices offered are Grafik and Text, and "Label21" names the message line that
// label21() returns as meldung_.
Form43::Form43(QWidget* parent)
    : Dreieckfensterbasis(parent, {kForm43BildHoehe, kBildLinks + kBildBreite + kRand, 1800, 1140,
                                   {QStringLiteral("Grafik"), QStringLiteral("Text")}, 300, 360, 1500, "Label21",
                                   1920, 90, 765, Formelthema::RechtwinkligesDreieck, animationRechtwinklig,
                                   "Pythagoras"})
{
    const int kFensterBreite = ausgabe_.fensterBreite;
    setObjectName(QStringLiteral("Form43"));
    setWindowTitle(QStringLiteral("Rechtwinklige Dreiecke"));
    setFixedSize(twips(kFensterBreite), twips(kForm43FensterHoehe));

    frame1_ = new QGroupBox(QString::fromUtf8("gegebene Größen"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(twips(kRand), twips(60), twips(kFrameBreite), twips(3840));
    static const char* const namen[] = {"a =", "b =", "c =", "p =", "q =", "h ="};
    // Counts from 1 so that texte_[n] is box Text n and slot 0 stays null; the loop makes Label3
    // to Label8 and Text1 to Text6, one kZeile apart.
    for (int i = 1; i <= 6; ++i) {
        const int y = 300 + (i - 1) * kZeile;
        const QByteArray ln = "Label" + QByteArray::number(2 + i);
        steuerelement<QLabel>(frame1_, ln.constData(), 120, y + 15, 480, 255, QString::fromLatin1(namen[i - 1]));
        const QByteArray tn = "Text" + QByteArray::number(i);
        texte_[size_t(i)] = steuerelement<QLineEdit>(frame1_, tn.constData(), 600, y, 1000, 285);
        // chopped(2) drops the trailing " =", so the boxes are named "a" to "h" in their messages.
        alsZahlfeld(texte_[size_t(i)], QString::fromLatin1(namen[i - 1]).chopped(2));
    }
    // One row below the sixth box (row 7 starts at 300 + 6·kZeile), plus 60 twips of gap; the
    // three angle rows are 330 twips apart.
    const int winkelOben = 300 + 6 * kZeile + 60;
    steuerelement<QLabel>(frame1_, "Label9", 120, winkelOben, 720, 255, QStringLiteral("alfa ="));
    label1_ = steuerelement<QLabel>(frame1_, "Label1", 840, winkelOben, 1000, 255);
    steuerelement<QLabel>(frame1_, "Label10", 120, winkelOben + 330, 720, 255, QStringLiteral("beta ="));
    label2_ = steuerelement<QLabel>(frame1_, "Label2", 840, winkelOben + 330, 1000, 255);
    steuerelement<QLabel>(frame1_, "Label19", 120, winkelOben + 660, 720, 255, QStringLiteral("gamma="));
    // gamma is never computed or read; it stays 90° for every triangle of this window.
    steuerelement<QLabel>(frame1_, "Label20", 840, winkelOben + 660, 1000, 255, QString::fromUtf8("90°"));
    commands_[1] = steuerelement<QPushButton>(frame1_, "Command1", 1740, 300, 1035, 375, QStringLiteral("&Berechnen"));
    commands_[2] = steuerelement<QPushButton>(frame1_, "Command2", 1740, 780, 1035, 375, QStringLiteral("CE"));
    commands_[2]->setToolTip(QString::fromUtf8("löscht alle Werte"));

    // The sketch sits below the frame, with no background fill of its own.
    auto* picture2 = steuerelement<Dreieckskizze>(this, "Picture2", kRand, 4020, kFrameBreite, 1620);
    picture2->setAutoFillBackground(false);

    ausgabeAufbauen();

    connect(commands_[1], &QPushButton::clicked, this, [this] { berechnen(); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { leeren(); });

    // Load.
    if (englischeOberflaeche())
        englischSetzen();
    // Emptied after any switch to English, so the window opens with blank boxes and angles before
    // ausgabeLaden gets the right-triangle header.
    for (int i = 1; i <= 6; ++i)
        texte_[size_t(i)]->clear();
    label1_->clear();
    label2_->clear();
    ausgabeLaden(rechtwinkligKopf());
}

// Only the title, the frame and the calculate button change here; "CE" keeps its text, and the
// output area is switched by ausgabeEnglisch.
void Form43::englischSetzen()
{
    setWindowTitle(QStringLiteral("Rectangular Triangles"));
    frame1_->setTitle(QStringLiteral("Input"));
    commands_[1]->setText(QStringLiteral("&Calculate"));
    ausgabeEnglisch();
}

void Form43::berechnen()
{
    // A box holding no number stops here. Of the lengths read, those
    // greater than 0 are given; an empty box, 0 and below are not, and the
    // solution overwrites them (a box that a first calculation filled with
    // its -1 or 0 is computed again).
    Rechtwinkelmasse m;
    // Only whether every box read is used; gegebeneLaengen below counts the given lengths by the
    // rule above.
    const std::optional<int> gelesen =
        gegebeneWerteLesen(this, {{texte_[1], &politik::zahl, &m.a},
                               {texte_[2], &politik::zahl, &m.b},
                               {texte_[3], &politik::zahl, &m.c},
                               {texte_[4], &politik::zahl, &m.p},
                               {texte_[5], &politik::zahl, &m.q},
                               {texte_[6], &politik::zahl, &m.h}});
    if (!gelesen)
        return;
    // Cleared only after a successful read, so a box that holds no number leaves the last message
    // standing.
    meldungszeileLeeren(meldung_);
    // One given length, or three or more (a, b and c all filled), both end here with a beep and
    // the boxes as typed.
    if (gegebeneLaengen(m) != 2) {
        piepen();
        meldungszeileSetzen(meldung_, meldungZweiWerte());
        return;
    }
    // On failure nothing is written back, so the boxes keep what the user typed.
    if (!rechtwinkligLoesen(m)) {
        piepen();
        meldungszeileSetzen(meldung_, meldungUnloesbar());
        return;
    }
    // Same order as texte_[1] to texte_[6], so values and boxes pair by index.
    const Rechenwert werte[] = {m.a, m.b, m.c, m.p, m.q, m.h};
    for (int i = 1; i <= 6; ++i)
        dreieckWertSetzen(texte_[size_t(i)], werte[i - 1]);
    dreieckWinkelSetzen(label1_, m.alfa);
    dreieckWinkelSetzen(label2_, m.beta);
    // The table row is appended and the drawing replaced only for a solved triangle.
    tabelleAnhaengen(text7_, rechtwinkligZeile(m));
    rechtwinkligZeichnen(*canvas_, m);
}

// Leaves the table, drawing and message line as they are; focus returns to box a.
void Form43::leeren()
{
    for (int i = 1; i <= 6; ++i)
        texte_[size_t(i)]->clear();
    label1_->clear();
    label2_->clear();
    texte_[1]->setFocus(Qt::OtherFocusReason);
}

} // namespace kx
