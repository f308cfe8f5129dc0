/*
 * Sets up the general-triangle window on Dreieckfensterbasis: boxes for three sides and three
 * angles, and a checkbox that shows a read-only panel of area, perimeter and the three heights.
 * The output area offers three choices, and the third is disabled. berechnen needs exactly three
 * given values and clears the drawing and message line before checking them. It solves with
 * beliebigLoesen, writes the six parts and five measures, appends a table row and draws. leeren
 * empties both the inputs and the measures.
 */
#include "geometry/Form50.h"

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

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kx {

namespace {

// Places in twips: the drawing 7 : 5, the proportions of its scale.
constexpr int kForm50BildHoehe = 4500;
// Window height in twips; the width comes from the base's ausgabe_.fensterBreite.
constexpr int kForm50FensterHoehe = 6180;

} // namespace

// Three output choices are offered, the last for HTML/SVG, and "Label1" names the message line
// meldung_.
Form50::Form50(QWidget* parent)
    : Dreieckfensterbasis(parent, {kForm50BildHoehe, kBildLinks + kBildBreite + kRand, 2400, 1320,
                                   {QStringLiteral("Grafik"), QStringLiteral("Text"),
                                    QStringLiteral("Text+Grafik (HTML/SVG)")},
                                   270, 330, 2160, "Label1", 2520, 60, 945, Formelthema::BeliebigesDreieck,
                                   animationBeliebig, "Dreiecke"})
{
    const int kFensterBreite = ausgabe_.fensterBreite;
    setObjectName(QStringLiteral("Form50"));
    setWindowTitle(QStringLiteral("Beliebige Dreiecke"));
    setFixedSize(twips(kFensterBreite), twips(kForm50FensterHoehe));

    frame1_ = new QGroupBox(QString::fromUtf8("gegebene Größen"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(twips(kRand), twips(60), twips(kFrameBreite), twips(5280));
    static const char* const namen[] = {"a =", "b =", "c =", "alfa =", "beta =", "gamma ="};
    // Labels Label2 to Label7 and boxes Text1 to Text6, one kZeile apart; index 7 of texte_ is not
    // filled here.
    for (int i = 1; i <= 6; ++i) {
        const int y = 300 + (i - 1) * kZeile;
        const QByteArray ln = "Label" + QByteArray::number(1 + i);
        steuerelement<QLabel>(frame1_, ln.constData(), 120, y + 15, 780, 255, QString::fromLatin1(namen[i - 1]));
        const QByteArray tn = "Text" + QByteArray::number(i);
        texte_[size_t(i)] = steuerelement<QLineEdit>(frame1_, tn.constData(), 900, y, 840, 285);
        // Named as its label without " =" ("a", "alfa").
        alsZahlfeld(texte_[size_t(i)], QString::fromLatin1(namen[i - 1]).chopped(2));
    }
    commands_[1] = steuerelement<QPushButton>(frame1_, "Command1", 1800, 300, 975, 375, QStringLiteral("&Berechnen"));
    commands_[2] = steuerelement<QPushButton>(frame1_, "Command2", 1800, 780, 975, 375, QStringLiteral("CE"));
    commands_[2]->setToolTip(QString::fromUtf8("löscht alle Werte"));

    // The checkbox sits 90 twips below the row after the sixth box.
    const int checkOben = 300 + 6 * kZeile + 90;
    check1_ = steuerelement<QCheckBox>(frame1_, "Check1", 120, checkOben, 2655, 285,
                                       QString::fromUtf8("Fläche/Umfang/Höhen"));
    // The panel is 5·kZeile + 60 twips high, which holds the five result rows that start at y =
    // 30.
    picture2_ = steuerelement<QWidget>(frame1_, "Picture2", 60, checkOben + 360, kFrameBreite - 120, 5 * kZeile + 60);
    static const char* const ergebnisse[] = {"A =", "u =", "ha =", "hb =", "hc ="};
    // Labels and boxes Label8 to Label12 and Text8 to Text12 hold A, u, ha, hb and hc; they are
    // read-only because berechnen fills them.
    for (int i = 8; i <= 12; ++i) {
        const int y = 30 + (i - 8) * kZeile;
        const QByteArray ln = "Label" + QByteArray::number(i);
        steuerelement<QLabel>(picture2_, ln.constData(), 60, y + 15, 660, 255, QString::fromLatin1(ergebnisse[i - 8]));
        const QByteArray tn = "Text" + QByteArray::number(i);
        texte_[size_t(i)] = steuerelement<QLineEdit>(picture2_, tn.constData(), 720, y, 900, 285);
        texte_[size_t(i)]->setReadOnly(true);
    }
    // Hidden until check1_ is turned on.
    picture2_->hide();

    ausgabeAufbauen();
    // Offered, but it does nothing yet.
    options_[3]->setEnabled(false);

    connect(commands_[1], &QPushButton::clicked, this, [this] { berechnen(); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { leeren(); });
    // The toggle only shows or hides the panel; its values are kept and are refilled by every
    // calculation.
    connect(check1_, &QCheckBox::toggled, this, [this](bool an) { picture2_->setVisible(an); });

    // Load.
    if (englischeOberflaeche())
        englischSetzen();
    {
        // The message line gets the display-field color of the shell state; setAutoFillBackground
        // is needed for the Window color to be painted.
        QPalette p = meldung_->palette();
        p.setColor(QPalette::Window, shellZustand().farbeAnzeigefelder.farbe());
        meldung_->setPalette(p);
        meldung_->setAutoFillBackground(true);
    }
    meldung_->clear();
    for (int i = 1; i <= 6; ++i)
        texte_[size_t(i)]->clear();
    ausgabeLaden(beliebigKopf());
}

void Form50::englischSetzen()
{
    setWindowTitle(QStringLiteral("Arbitrary Triangles"));
    commands_[1]->setText(QStringLiteral("&Calculate"));
    frame1_->setTitle(QStringLiteral("Input"));
    ausgabeEnglisch();
}

void Form50::berechnen()
{
    // A box that is empty is not given; a box that holds a number is, 0
    // and below included (they make no triangle). A box that holds no
    // number stops the calculation before anything is cleared.
    Dreieckteile g;
    // Angles are read with politik::grad, sides with politik::zahl, and each filled box counts
    // toward gelesen.
    const std::optional<int> gelesen =
        gegebeneWerteLesen(this, {{texte_[1], &politik::zahl, &g.a},
                               {texte_[2], &politik::zahl, &g.b},
                               {texte_[3], &politik::zahl, &g.c},
                               {texte_[4], &politik::grad, &g.alfa},
                               {texte_[5], &politik::grad, &g.beta},
                               {texte_[6], &politik::grad, &g.gamma}});
    if (!gelesen)
        return;
    const int gegeben = *gelesen;
    // Cleared before the count is checked, so a wrong count or an unsolvable triangle leaves an
    // empty drawing.
    canvas_->loeschen();
    meldungszeileLeeren(meldung_);
    // a, b and gamma give 3 and go on; two values or four values stop here with a beep and the
    // message for three values.
    if (gegeben != 3) {
        piepen();
        meldungszeileSetzen(meldung_, meldungDreiWerte());
        return;
    }
    const Dreiecksloesung l = beliebigLoesen(g);
    // Any outcome other than Geloest counts as unsolvable, and the boxes keep what was typed.
    if (l.fall != Dreiecksfall::Geloest) {
        piepen();
        meldungszeileSetzen(meldung_, meldungUnloesbar());
        return;
    }
    const Rechenwert ergebnis[] = {l.teile.a, l.teile.b, l.teile.c, l.teile.alfa, l.teile.beta, l.teile.gamma};
    for (int i = 1; i <= 6; ++i)
        dreieckWertSetzen(texte_[size_t(i)], ergebnis[i - 1]);
    // The five measures are written whether the panel is shown or not.
    const Rechenwert masse[] = {l.flaeche, l.umfang, l.ha, l.hb, l.hc};
    for (int i = 8; i <= 12; ++i)
        dreieckWertSetzen(texte_[size_t(i)], masse[i - 8]);
    tabelleAnhaengen(text7_, beliebigZeile(l.teile));
    beliebigZeichnen(*canvas_, l.teile);
}

// Clears the six inputs and the five measures but not the message line, drawing or table; focus
// returns to box a.
void Form50::leeren()
{
    for (int i = 1; i <= 6; ++i)
        texte_[size_t(i)]->clear();
    for (int i = 8; i <= 12; ++i)
        texte_[size_t(i)]->clear();
    texte_[1]->setFocus(Qt::OtherFocusReason);
}

} // namespace kx
