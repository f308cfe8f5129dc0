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
#include "shell/ShellZustand.h"
#include "termui/TermFensterHilfe.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kx {

namespace {

// Places in twips.
constexpr int kRand = 120;
constexpr int kFrameBreite = 2895;
constexpr int kZeile = 390;
constexpr int kBildLinks = kRand + kFrameBreite + 120;
constexpr int kBildBreite = 6300;  // 14 : 9, the proportions of the drawing's scale
constexpr int kBildHoehe = 4050;
constexpr int kUnten = kRand + kBildHoehe + 120;
constexpr int kFensterBreite = kBildLinks + kBildBreite + kRand;
constexpr int kFensterHoehe = 5760;

} // namespace

Form43::Form43(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form43"));
    setWindowTitle(QStringLiteral("Rechtwinklige Dreiecke"));
    setFixedSize(twips(kFensterBreite), twips(kFensterHoehe));

    frame1_ = new QGroupBox(QString::fromUtf8("gegebene Größen"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(twips(kRand), twips(60), twips(kFrameBreite), twips(3840));
    static const char* const namen[] = {"a =", "b =", "c =", "p =", "q =", "h ="};
    for (int i = 1; i <= 6; ++i) {
        const int y = 300 + (i - 1) * kZeile;
        const QByteArray ln = "Label" + QByteArray::number(2 + i);
        steuerelement<QLabel>(frame1_, ln.constData(), 120, y + 15, 480, 255, QString::fromLatin1(namen[i - 1]));
        const QByteArray tn = "Text" + QByteArray::number(i);
        texte_[size_t(i)] = steuerelement<QLineEdit>(frame1_, tn.constData(), 600, y, 1000, 285);
    }
    const int winkelOben = 300 + 6 * kZeile + 60;
    steuerelement<QLabel>(frame1_, "Label9", 120, winkelOben, 720, 255, QStringLiteral("alfa ="));
    label1_ = steuerelement<QLabel>(frame1_, "Label1", 840, winkelOben, 1000, 255);
    steuerelement<QLabel>(frame1_, "Label10", 120, winkelOben + 330, 720, 255, QStringLiteral("beta ="));
    label2_ = steuerelement<QLabel>(frame1_, "Label2", 840, winkelOben + 330, 1000, 255);
    steuerelement<QLabel>(frame1_, "Label19", 120, winkelOben + 660, 720, 255, QStringLiteral("gamma="));
    steuerelement<QLabel>(frame1_, "Label20", 840, winkelOben + 660, 1000, 255, QString::fromUtf8("90°"));
    commands_[1] = steuerelement<QPushButton>(frame1_, "Command1", 1740, 300, 1035, 375, QStringLiteral("&Berechnen"));
    commands_[2] = steuerelement<QPushButton>(frame1_, "Command2", 1740, 780, 1035, 375, QStringLiteral("CE"));
    commands_[2]->setToolTip(QString::fromUtf8("löscht alle Werte"));

    auto* picture2 = steuerelement<Dreieckskizze>(this, "Picture2", kRand, 4020, kFrameBreite, 1620);
    picture2->setAutoFillBackground(false);

    canvas_ = new BildCanvas(QSize(twips(kBildBreite), twips(kBildHoehe)));
    canvas_->setParent(this);
    canvas_->loeschen();
    picture1_ = new Canvasansicht(canvas_, this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(twips(kBildLinks), twips(kRand), twips(kBildBreite), twips(kBildHoehe));
    text7_ = tabellenfeld(this, kBildLinks, kRand, kBildBreite, kBildHoehe);

    frame2_ = new QGroupBox(QStringLiteral("Anzeige"), this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setGeometry(twips(kBildLinks), twips(kUnten), twips(1800), twips(1140));
    option1_ = steuerelement<QRadioButton>(frame2_, "Option1", 150, 300, 1500, 285, QStringLiteral("Grafik"));
    option2_ = steuerelement<QRadioButton>(frame2_, "Option2", 150, 660, 1500, 285, QStringLiteral("Text"));
    option1_->setChecked(true);

    const int rechts = kBildLinks + 1920;
    label21_ = steuerelement<QLabel>(this, "Label21", rechts, kUnten + 90, kFensterBreite - kRand - rechts, 495);
    label21_->setWordWrap(true);
    static const struct {
        int n;
        const char* text;
    } knoepfe[] = {{4, "&Drucken"}, {6, "Formeln"}, {5, "Animation"}, {3, "&Schließen"}};
    const int knopfBreite = (kFensterBreite - kRand - rechts - 3 * 90) / 4;
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "Command" + QByteArray::number(knoepfe[i].n);
        commands_[size_t(knoepfe[i].n)] = steuerelement<QPushButton>(
            this, name.constData(), rechts + i * (knopfBreite + 90), kUnten + 765, knopfBreite, 375,
            QString::fromUtf8(knoepfe[i].text));
    }
    for (QPushButton* b : commands_)
        if (b)
            b->setAutoDefault(false);

    connect(commands_[1], &QPushButton::clicked, this, [this] { berechnen(); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { leeren(); });
    connect(commands_[4], &QPushButton::clicked, this, [this] { drucken(); });
    connect(commands_[6], &QPushButton::clicked, this, [this] { formeln(); });
    connect(commands_[5], &QPushButton::clicked, this, [this] { animation(); });
    connect(commands_[3], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    connect(option1_, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            anzeigeWaehlen(true);
    });
    connect(option2_, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            anzeigeWaehlen(false);
    });

    // Load.
    if (englischGewaehlt())
        englischSetzen();
    for (int i = 1; i <= 6; ++i)
        texte_[size_t(i)]->clear();
    label1_->clear();
    label2_->clear();
    tabelleAnhaengen(text7_, rechtwinkligKopf());
    picture1_->show();
    text7_->hide();
    aktivierungVerfolgen(this, [this](bool aktiv) { beiAktivierung(aktiv); });
    beiAktivierung(true);
}

void Form43::englischSetzen()
{
    setWindowTitle(QStringLiteral("Rectangular Triangles"));
    frame1_->setTitle(QStringLiteral("Input"));
    frame2_->setTitle(QStringLiteral("Output"));
    option1_->setText(QStringLiteral("Graphic"));
    commands_[1]->setText(QStringLiteral("&Calculate"));
    commands_[4]->setText(QStringLiteral("&Print"));
    commands_[3]->setText(QStringLiteral("&Exit"));
}

void Form43::beiAktivierung(bool aktiv)
{
    ShellZustand& s = shellZustand();
    if (!aktiv) {
        s.hilfeThema = QStringLiteral("LEER");
        return;
    }
    s.hilfeThema = QStringLiteral("Pythagoras");
    if (s.tooltipsAn == 0)
        commands_[2]->setToolTip(QString());
}

void Form43::berechnen()
{
    meldungszeileLeeren(label21_);
    Rechtwinkelmasse m;
    double* werte[] = {&m.a, &m.b, &m.c, &m.p, &m.q, &m.h};
    for (int i = 1; i <= 6; ++i)
        *werte[i - 1] = zahlLesenKomma(ergebnisLesen(texte_[size_t(i)]));
    if (gegebeneLaengen(m) != 2) {
        piepen();
        meldungszeileSetzen(label21_, meldungZweiWerte());
        return;
    }
    if (!rechtwinkligLoesen(m)) {
        piepen();
        meldungszeileSetzen(label21_, meldungUnloesbar());
        return;
    }
    for (int i = 1; i <= 6; ++i)
        ergebnisSetzen(texte_[size_t(i)], dreieckWert(*werte[i - 1]));
    ergebnisSetzen(label1_, dreieckWert(m.alfa) + QString::fromUtf8("°"));
    ergebnisSetzen(label2_, dreieckWert(m.beta) + QString::fromUtf8("°"));
    tabelleAnhaengen(text7_, rechtwinkligZeile(m));
    rechtwinkligZeichnen(*canvas_, m);
}

void Form43::leeren()
{
    for (int i = 1; i <= 6; ++i)
        texte_[size_t(i)]->clear();
    label1_->clear();
    label2_->clear();
    texte_[1]->setFocus(Qt::OtherFocusReason);
}

void Form43::drucken()
{
    tabelleDrucken(this, text7_);
}

void Form43::formeln()
{
    menueProgrammStarten(QStringLiteral("lexiva.exe"), {formeladresse(Formelthema::RechtwinkligesDreieck)});
}

void Form43::animation()
{
    seiteOeffnen(animationRechtwinklig());
}

void Form43::anzeigeWaehlen(bool grafik)
{
    picture1_->setVisible(grafik);
    text7_->setVisible(!grafik);
}

} // namespace kx
