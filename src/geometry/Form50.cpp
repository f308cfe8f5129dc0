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
#include "shell/ShellZustand.h"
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

// Places in twips.
constexpr int kRand = 120;
constexpr int kFrameBreite = 2895;
constexpr int kZeile = 390;
constexpr int kBildLinks = kRand + kFrameBreite + 120;
constexpr int kBildBreite = 6300;  // 7 : 5, the proportions of the drawing's scale
constexpr int kBildHoehe = 4500;
constexpr int kUnten = kRand + kBildHoehe + 120;
constexpr int kFensterBreite = kBildLinks + kBildBreite + kRand;
constexpr int kFensterHoehe = 6180;

} // namespace

Form50::Form50(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form50"));
    setWindowTitle(QStringLiteral("Beliebige Dreiecke"));
    setFixedSize(twips(kFensterBreite), twips(kFensterHoehe));

    frame1_ = new QGroupBox(QString::fromUtf8("gegebene Größen"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(twips(kRand), twips(60), twips(kFrameBreite), twips(5280));
    static const char* const namen[] = {"a =", "b =", "c =", "alfa =", "beta =", "gamma ="};
    for (int i = 1; i <= 6; ++i) {
        const int y = 300 + (i - 1) * kZeile;
        const QByteArray ln = "Label" + QByteArray::number(1 + i);
        steuerelement<QLabel>(frame1_, ln.constData(), 120, y + 15, 780, 255, QString::fromLatin1(namen[i - 1]));
        const QByteArray tn = "Text" + QByteArray::number(i);
        texte_[size_t(i)] = steuerelement<QLineEdit>(frame1_, tn.constData(), 900, y, 840, 285);
    }
    commands_[1] = steuerelement<QPushButton>(frame1_, "Command1", 1800, 300, 975, 375, QStringLiteral("&Berechnen"));
    commands_[2] = steuerelement<QPushButton>(frame1_, "Command2", 1800, 780, 975, 375, QStringLiteral("CE"));
    commands_[2]->setToolTip(QString::fromUtf8("löscht alle Werte"));

    const int checkOben = 300 + 6 * kZeile + 90;
    check1_ = steuerelement<QCheckBox>(frame1_, "Check1", 120, checkOben, 2655, 285,
                                       QString::fromUtf8("Fläche/Umfang/Höhen"));
    picture2_ = steuerelement<QWidget>(frame1_, "Picture2", 60, checkOben + 360, kFrameBreite - 120, 5 * kZeile + 60);
    static const char* const ergebnisse[] = {"A =", "u =", "ha =", "hb =", "hc ="};
    for (int i = 8; i <= 12; ++i) {
        const int y = 30 + (i - 8) * kZeile;
        const QByteArray ln = "Label" + QByteArray::number(i);
        steuerelement<QLabel>(picture2_, ln.constData(), 60, y + 15, 660, 255, QString::fromLatin1(ergebnisse[i - 8]));
        const QByteArray tn = "Text" + QByteArray::number(i);
        texte_[size_t(i)] = steuerelement<QLineEdit>(picture2_, tn.constData(), 720, y, 900, 285);
        texte_[size_t(i)]->setReadOnly(true);
    }
    picture2_->hide();

    canvas_ = new BildCanvas(QSize(twips(kBildBreite), twips(kBildHoehe)));
    canvas_->setParent(this);
    canvas_->loeschen();
    picture1_ = new Canvasansicht(canvas_, this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(twips(kBildLinks), twips(kRand), twips(kBildBreite), twips(kBildHoehe));
    text7_ = tabellenfeld(this, kBildLinks, kRand, kBildBreite, kBildHoehe);

    frame2_ = new QGroupBox(QStringLiteral("Anzeige"), this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setGeometry(twips(kBildLinks), twips(kUnten), twips(2400), twips(1320));
    static const char* const optionen[] = {"Grafik", "Text", "Text+Grafik (HTML/SVG)"};
    for (int i = 1; i <= 3; ++i) {
        const QByteArray name = "Option" + QByteArray::number(i);
        options_[size_t(i)] = steuerelement<QRadioButton>(frame2_, name.constData(), 150, 270 + (i - 1) * 330, 2160,
                                                          285, QString::fromLatin1(optionen[i - 1]));
    }
    options_[1]->setChecked(true);
    // Offered, but it does nothing yet.
    options_[3]->setEnabled(false);

    const int rechts = kBildLinks + 2520;
    label1_ = steuerelement<QLabel>(this, "Label1", rechts, kUnten + 90, kFensterBreite - kRand - rechts, 495);
    label1_->setWordWrap(true);
    static const struct {
        int n;
        const char* text;
    } knoepfe[] = {{4, "&Drucken"}, {6, "Formeln"}, {5, "Animation"}, {3, "&Schließen"}};
    const int knopfBreite = (kFensterBreite - kRand - rechts - 3 * 60) / 4;
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "Command" + QByteArray::number(knoepfe[i].n);
        commands_[size_t(knoepfe[i].n)] = steuerelement<QPushButton>(
            this, name.constData(), rechts + i * (knopfBreite + 60), kUnten + 945, knopfBreite, 375,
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
    connect(check1_, &QCheckBox::toggled, this, [this](bool an) { picture2_->setVisible(an); });
    connect(options_[1], &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            anzeigeWaehlen(true);
    });
    connect(options_[2], &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            anzeigeWaehlen(false);
    });

    // Load.
    if (englischGewaehlt())
        englischSetzen();
    {
        QPalette p = label1_->palette();
        p.setColor(QPalette::Window, shellZustand().farbeAnzeigefelder.farbe());
        label1_->setPalette(p);
        label1_->setAutoFillBackground(true);
    }
    label1_->clear();
    for (int i = 1; i <= 6; ++i)
        texte_[size_t(i)]->clear();
    picture1_->show();
    text7_->hide();
    tabelleAnhaengen(text7_, beliebigKopf());
    aktivierungVerfolgen(this, [this](bool aktiv) { beiAktivierung(aktiv); });
    beiAktivierung(true);
}

void Form50::englischSetzen()
{
    setWindowTitle(QStringLiteral("Arbitrary Triangles"));
    commands_[1]->setText(QStringLiteral("&Calculate"));
    commands_[4]->setText(QStringLiteral("&Print"));
    commands_[3]->setText(QStringLiteral("&Exit"));
    frame1_->setTitle(QStringLiteral("Input"));
    frame2_->setTitle(QStringLiteral("Output"));
    options_[1]->setText(QStringLiteral("Graphic"));
}

void Form50::beiAktivierung(bool aktiv)
{
    ShellZustand& s = shellZustand();
    if (!aktiv) {
        s.hilfeThema = QStringLiteral("LEER");
        return;
    }
    s.hilfeThema = QStringLiteral("Dreiecke");
    if (s.tooltipsAn == 0)
        commands_[2]->setToolTip(QString());
}

void Form50::berechnen()
{
    canvas_->loeschen();
    meldungszeileLeeren(label1_);
    Dreieckteile g;
    double* werte[] = {&g.a, &g.b, &g.c, &g.alfa, &g.beta, &g.gamma};
    for (int i = 1; i <= 6; ++i)
        *werte[i - 1] = zahlLesenKomma(ergebnisLesen(texte_[size_t(i)]));
    const Dreiecksloesung l = beliebigLoesen(g);
    if (l.fall != Dreiecksfall::Geloest) {
        piepen();
        meldungszeileSetzen(label1_, l.fall == Dreiecksfall::NichtDreiWerte ? meldungDreiWerte() : meldungUnloesbar());
        return;
    }
    const double ergebnis[] = {l.teile.a, l.teile.b, l.teile.c, l.teile.alfa, l.teile.beta, l.teile.gamma};
    for (int i = 1; i <= 6; ++i)
        ergebnisSetzen(texte_[size_t(i)], dreieckWert(ergebnis[i - 1]));
    const double masse[] = {l.flaeche, l.umfang, l.ha, l.hb, l.hc};
    for (int i = 8; i <= 12; ++i)
        ergebnisSetzen(texte_[size_t(i)], dreieckWert(masse[i - 8]));
    tabelleAnhaengen(text7_, beliebigZeile(l.teile));
    beliebigZeichnen(*canvas_, l.teile);
}

void Form50::leeren()
{
    for (int i = 1; i <= 6; ++i)
        texte_[size_t(i)]->clear();
    for (int i = 8; i <= 12; ++i)
        texte_[size_t(i)]->clear();
    texte_[1]->setFocus(Qt::OtherFocusReason);
}

void Form50::drucken()
{
    tabelleDrucken(this, text7_);
}

void Form50::formeln()
{
    menueProgrammStarten(QStringLiteral("lexiva.exe"), {formeladresse(Formelthema::BeliebigesDreieck)});
}

void Form50::animation()
{
    seiteOeffnen(animationBeliebig());
}

void Form50::anzeigeWaehlen(bool grafik)
{
    picture1_->setVisible(grafik);
    text7_->setVisible(!grafik);
}

} // namespace kx
