#include "graph3d/Form80.h"
#include "shell/Hauptfenster.h"
#include "shell/Zahlfeld.h"

#include "analysis/Hoehenfunktion.h"
#include "analysis/Kompasssuche.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Zahlformat.h"
#include "graph3d/Hoehenbilder.h"
#include "graph3d/ZweiVariablenFenster.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Stoppknopf.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <span>

namespace kx {

namespace {

// The height z at (x, y), as far as the point is resolved: the heights of
// its eight neighbours at the point's resolution r lie within the ball
// (those with a value). The search goes on with its own evaluations
// afterwards: the floating-point flags it reads are left as they were.
Rechenwert suchhoehe(Hoehenfunktion& f, double x, double y, double z, double aufloesung)
{
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
    const double r = aufloesung / 10;
    double spanne = 0;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0)
                continue;
            f.linie(true, y + j * r);
            double v = x + i * r;
            f.werte(std::span<double>(&v, 1));
            if (std::isfinite(v))
                spanne = std::max(spanne, std::fabs(v - z));
        }
    std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
    return Rechenwert::mitFehler(z, spanne);
}

} // namespace

Form80::Form80(QWidget* parent)
    : Form80(QStringLiteral("Form80"), QStringLiteral("Extrema z(x,y)"),
             [](const QString& eingabe) -> std::unique_ptr<Hoehenfunktion> {
                 const std::optional<Hoehenterm> term = zweiVariablenTermLesen(eingabe);
                 if (!term)
                     return nullptr;
                 return std::make_unique<TermHoehe>(*term, Linienwerte::Genau);
             },
             parent, true)
{
}

Form80::Form80(const QString& name, const QString& titel, Suchfunktion funktion, QWidget* parent,
               bool englischMoeglich)
    : QWidget(parent), funktion_(std::move(funktion))
{
    setObjectName(name);
    setWindowTitle(titel);
    setFixedSize(twips(3540), twips(3360));

    option1_ = new QRadioButton(QStringLiteral("Minimum"), this);
    option1_->setObjectName(QStringLiteral("Option1"));
    option1_->setGeometry(twips(120), twips(90), twips(1500), twips(285));
    option2_ = new QRadioButton(QStringLiteral("Maximium"), this);
    option2_->setObjectName(QStringLiteral("Option2"));
    option2_->setGeometry(twips(1800), twips(90), twips(1500), twips(285));
    option1_->setChecked(true);

    const char* rahmen[] = {"", "Xstart", "Ystart", "Schritt"};
    for (int n = 1; n <= 3; ++n) {
        auto* f = new QGroupBox(QString::fromUtf8(rahmen[n]), this);
        f->setObjectName(QStringLiteral("Frame%1").arg(n));
        f->setGeometry(twips(120 + (n - 1) * 1140), twips(420), twips(1080), twips(660));
        frames_[n] = f;
        texte_[n] = werkzeugZeile(f, QStringLiteral("Text%1").arg(n).toLatin1().constData(), 60, 270, 960, 315);
    }
    const char* vorsatz[] = {"", "x = ", "y =", "z ="};
    for (int n = 1; n <= 3; ++n) {
        const int y = 1170 + (n - 1) * 330;
        werkzeugLabel(this, QStringLiteral("Label%1").arg(n).toLatin1().constData(), QString::fromUtf8(vorsatz[n]),
                      120, y, 450);
        QLabel* b = werkzeugLabel(this, QStringLiteral("Bezeichnung%1").arg(n).toLatin1().constData(), QString(),
                                  600, y, 2820);
        b->setFrameShape(QFrame::Panel);
        b->setFrameShadow(QFrame::Sunken);
        bezeichnungen_[n] = b;
    }
    // How the last search ended, when it found nothing.
    bezeichnungen_[4] = werkzeugLabel(this, "Bezeichnung4", QString(), 120, 2160, 3300, 480);
    bezeichnungen_[4]->setWordWrap(true);
    commands_[2] = werkzeugKnopf(this, "Command2", QStringLiteral("&Berechnen"), 120, 2790, 1020);
    commands_[1] = steuerelement<Stoppknopf>(this, "Command1", 1260, 2790, 1020, 375, QStringLiteral("S&top"));
    commands_[1]->setAutoDefault(false);
    commands_[3] = werkzeugKnopf(this, "Command3", QString::fromUtf8("&Schließen"), 2400, 2790, 1020);

    englisch_ = englischMoeglich && englischeOberflaeche();
    if (englisch_) {
        frames_[3]->setTitle(QStringLiteral("Step"));
        commands_[2]->setText(QStringLiteral("&Calculate"));
        commands_[3]->setText(QStringLiteral("&Exit"));
    }

    // The boxes start empty, which is 0 (see berechnen).
    for (int n = 1; n <= 3; ++n)
        alsZahlfeld(texte_[n], feldbeschriftung(frames_[n]->title()));

    connect(commands_[2], &QPushButton::clicked, this, [this] { berechnen(); });
    connect(commands_[3], &QPushButton::clicked, this,
            [this] { Fensterregister::instanz().schliessen(objectName()); });
}

QLineEdit* Form80::text(int n) const { return n >= 1 && n <= 3 ? texte_[n] : nullptr; }
QLabel* Form80::bezeichnung(int n) const { return n >= 1 && n <= 4 ? bezeichnungen_[n] : nullptr; }
QPushButton* Form80::command(int n) const { return n >= 1 && n <= 3 ? commands_[n] : nullptr; }
QGroupBox* Form80::frame(int n) const { return n >= 1 && n <= 3 ? frames_[n] : nullptr; }

void Form80::closeEvent(QCloseEvent* e)
{
    // The running search shows its points here.
    if (sucht_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void Form80::berechnen()
{
    if (sucht_)
        return;
    // No point of an earlier search stands beside a term or a number that
    // is refused, nor beside this search's points.
    for (int n = 1; n <= 4; ++n)
        bezeichnungen_[n]->clear();
    const std::unique_ptr<Hoehenfunktion> f = funktion_(eingabeText());
    if (!f)
        return;
    // The start point and the step, each read once; an empty box is 0, as
    // the window opens.
    double x = 0, y = 0, schritt = 0;
    if (!zahlfeldLesen(hauptfenster(), texte_[1], politik::leerIstNull, x)
        || !zahlfeldLesen(hauptfenster(), texte_[2], politik::leerIstNull, y)
        || !zahlfeldLesen(hauptfenster(), texte_[3], politik::leerIstNull, schritt))
        return;
    // The step box shows the current step while the search runs; once it
    // has ended, the box holds the step as typed again, so that the same
    // boxes pressed again give the same search.
    const QString getippterSchritt = texte_[3]->text();
    Stopplauf stopp;
    sucht_ = true;
    QPointer<Form80> selbst(this);
    // The boxes show x and y with six decimals.
    const Kompassgrenzen grenzen{.durchlaeufe = 100, .verfeinerungen = 6, .aufloesung = 1e-6};
    const Ergebnismuster punktform = Ergebnismuster::muster("####0.000000");
    Kompassmelder m;
    m.punkt = [this, &f, &grenzen, punktform](const Kompassstand& st) {
        ergebnisSetzen(bezeichnungen_[3], suchhoehe(*f, st.x, st.y, st.z, grenzen.aufloesung), punktform);
        ergebnisSetzen(bezeichnungen_[1], suchkoordinate(st.x, grenzen.aufloesung), punktform);
        ergebnisSetzen(bezeichnungen_[2], suchkoordinate(st.y, grenzen.aufloesung), punktform);
    };
    // Each refinement divides the typed step by ten; a step below the six
    // decimals of the box shows its own digits (1E-07), so that it never
    // reads 0.
    m.schritt = [this, schritt](double s) {
        const Rechenwert teiler = Rechenwert::exakt(std::round(schritt / s));
        ergebnisSetzen(texte_[3], Rechenwert::eingabe(schritt) / teiler, Ergebnismuster::muster("##0.000000"));
    };
    m.weiter = [selbst, &stopp] {
        QApplication::processEvents();
        if (!selbst)
            return false;
        return !stopp.gestoppt();
    };
    if (richtungJeDurchlauf_)
        m.maximum = [this] { return option2_->isChecked(); };
    const Kompassstand st =
        kompassSuchen(*f, x, y, schritt, option2_->isChecked(), grenzen, m);
    if (!selbst)
        return;
    texte_[3]->setText(getippterSchritt);
    texte_[3]->setCursorPosition(0);
    if (st.ende == Kompassende::OhneWert) {
        // The start point has no value: say so, rather than leave the
        // point of an earlier search standing as this one's result.
        ergebnisSetzen(bezeichnungen_[1], Rechenwert::eingabe(x), punktform);
        ergebnisSetzen(bezeichnungen_[2], Rechenwert::eingabe(y), punktform);
        bezeichnungen_[3]->setText(nichtDefiniertText());
    }
    // Where the point is no extremum, the last values stand as where the
    // search stopped, and the reason beside them; a step that moves nowhere
    // leaves the start point with its height, and names the step's box.
    const Kompassziel ziel = option2_->isChecked() ? Kompassziel::Maximum : Kompassziel::Minimum;
    bezeichnungen_[4]->setText(kompassendeText(st, grenzen, ziel, frames_[3]->title(), englischeOberflaeche()));
    sucht_ = false;
    durchlaeufe_ = st.durchlaeufe;
}

} // namespace kx
