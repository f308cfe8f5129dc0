#include "complex/KomplexFunktionen.h"

#include "shell/Zahlfeld.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Zahlformat.h"
#include "complex/KomplexBilder.h"
#include "graph3d/Hoehenbilder.h"
#include "graph3d/Komplexterm.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattObjekte.h"
#include "sheets/BlattZustand.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "term/TermAuswerten.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace kx {

namespace {

void wertZeigen() { fensterZeigen(QStringLiteral("wertkomplex")); }
void extremaZeigen() { fensterZeigen(QStringLiteral("kextrem")); }

// The text a picture stores of the term read from the input, or nothing
// after the user was told why the term does not read.
std::optional<std::string> gespeicherterText(const QString& eingabe, std::string (Komplexterm::*text)() const)
{
    const std::optional<Komplexterm> t = komplexTermLesen(eingabe);
    if (!t)
        return std::nullopt;
    return (*t.*text)();
}

Kartenfenster karte()
{
    Kartenfenster a;
    a.name = QStringLiteral("funkomplex");
    a.titel = QStringLiteral("z = f(x+yi)");
    a.yminText = QStringLiteral("Ymin ");
    a.zmaxText = QStringLiteral("Zmax ");
    a.knopf3 = QStringLiteral("&f(z)");
    a.knopf3Aktion = wertZeigen;
    a.exAktion = extremaZeigen;
    a.modus = QStringLiteral("HKOMPLEX");
    a.hilfeThema = QStringLiteral("HKOMPLEX");
    a.objektart = Objektart::KLINIE;
    a.ablesung = &BlattZustand::komplexablesung;
    a.term = [](const QString& eingabe) { return gespeicherterText(eingabe, &Komplexterm::kartentext); };
    a.tipps = {{5, QStringLiteral("startet den Zeichenvorgang")},
               {4, QStringLiteral("bricht den Zeichenvorgang ab")},
               {2, QStringLiteral("sucht nach Extrema")},
               {1, QStringLiteral("zeichnet das KS neu")},
               {23, QStringLiteral("druckt die Grafik")}};
    return a;
}

DreiDFenster dreiD()
{
    DreiDFenster a;
    a.name = QStringLiteral("Dkomplex");
    a.titel = QStringLiteral("z=f(x+yi)");
    a.drahtmodellText = QStringLiteral("Ansicht als Drahtmodell");
    a.knopf3 = QStringLiteral("&f(x)");
    a.knopf3Aktion = wertZeigen;
    a.exAktion = extremaZeigen;
    a.drahtmodus = QStringLiteral("DDKOMPLEX");
    a.objektart = Objektart::DDKOMPLEX;
    a.term = [](const QString& eingabe) { return gespeicherterText(eingabe, &Komplexterm::bildtext); };
    a.tipps = {{5, QStringLiteral("3D-Grafik erzeugen")},
               {4, QStringLiteral("Zeichenvorgang abbrechen")},
               {0, QStringLiteral("Grafik als Drahtmodell erzeugen")},
               {3, QStringLiteral("Gleichung eingeben")},
               {2, QStringLiteral("Extrema berechnen")},
               {1, QStringLiteral("zeichnet das KS neu")},
               {20, QStringLiteral("kopiert die Grafik in die Zwischenablage")},
               {22, QStringLiteral("speichert Grafik")},
               {23, QStringLiteral("druckt Grafik")}};
    return a;
}

// The search's function: the modulus of the read term.
std::unique_ptr<Hoehenfunktion> suchfunktion(const QString& eingabe)
{
    const std::optional<Komplexterm> t = komplexTermLesen(eingabe);
    if (!t)
        return nullptr;
    return std::make_unique<KomplexBetragHoehe>(*t);
}

} // namespace

funkomplex::funkomplex(QWidget* parent) : Form78(karte(), parent) {}

Dkomplex::Dkomplex(QWidget* parent) : DDGRAF(dreiD(), parent)
{
    // The longer caption of the wire-model button takes more room.
    constexpr int mehr = 420;
    setFixedSize(width() + twips(mehr), height());
    QPushButton* d = drahtmodellKnopf();
    d->setGeometry(d->x(), d->y(), d->width() + twips(mehr), d->height());
}

kextrem::kextrem(QWidget* parent)
    : Form80(QStringLiteral("kextrem"), QStringLiteral("Extrema f(x+yi)"), suchfunktion, parent)
{
    richtungJeDurchlauf();
}

wertkomplex::wertkomplex(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wertkomplex"));
    setWindowTitle(QStringLiteral("f(x+yi)"));
    setFixedSize(twips(4620), twips(2460));

    werkzeugLabel(this, "Label5", QStringLiteral("f(z)"), 120, 150, 600);
    texte_[5] = werkzeugZeile(this, "Text5", 720, 120, 3720, 315);
    werkzeugLabel(this, "Label1", QStringLiteral("z ="), 120, 570, 600);
    texte_[1] = werkzeugZeile(this, "Text1", 720, 540, 1500, 315);
    werkzeugLabel(this, "Label2", QStringLiteral("+"), 2280, 570, 240);
    texte_[2] = werkzeugZeile(this, "Text2", 2520, 540, 1500, 315);
    alsZahlfeld(texte_[1], QStringLiteral("Re(z)"));
    alsZahlfeld(texte_[2], QStringLiteral("Im(z)"));
    werkzeugLabel(this, "Label3", QStringLiteral("i"), 4080, 570, 240);
    werkzeugLabel(this, "Label4", QStringLiteral("f(z) ="), 120, 990, 600);
    texte_[3] = werkzeugZeile(this, "Text3", 720, 960, 3720, 315);
    werkzeugLabel(this, "Label6", QStringLiteral("N(z) ="), 120, 1410, 600);
    texte_[6] = werkzeugZeile(this, "Text6", 720, 1380, 3720, 315);
    texte_[3]->setReadOnly(true);
    texte_[6]->setReadOnly(true);
    QPushButton* rechnen = werkzeugKnopf(this, "Command1", QStringLiteral("&Berechnen"), 120, 1860, 1380);
    QPushButton* loeschen = werkzeugKnopf(this, "Command2", QString::fromUtf8("&Löschen"), 1620, 1860, 1380);
    QPushButton* schliessen = werkzeugKnopf(this, "Command3", QString::fromUtf8("&Schließen"), 3120, 1860, 1380);
    connect(rechnen, &QPushButton::clicked, this, [this] { berechnen(); });
    connect(loeschen, &QPushButton::clicked, this, [this] { this->loeschen(); });
    connect(schliessen, &QPushButton::clicked, this,
            [] { Fensterregister::instanz().schliessen(QStringLiteral("wertkomplex")); });

    // Load.
    texte_[5]->setText(eingabeText());
}

QLineEdit* wertkomplex::text(int n) const
{
    return n >= 1 && n <= 6 ? texte_[n] : nullptr;
}

void wertkomplex::berechnen()
{
    // No earlier value stands beside a term or a point that is refused.
    texte_[3]->clear();
    texte_[6]->clear();
    // Each part read whole ("1/2" is 0.5); an empty part is 0. A part that
    // is no number is named.
    double teile[2] = {0, 0};
    for (int n : {1, 2})
        if (!zahlfeldLesen(this, texte_[n], politik::leerIstNullBisUnendlich, teile[n - 1]))
            return;
    // A part beyond the range of numbers (1E999) is no point of the plane:
    // read as 0 it would show the value at another point.
    if (std::isinf(teile[0]) || std::isinf(teile[1])) {
        warnen(this, windowTitle(), zahlZuGrossText(QStringLiteral("z")));
        return;
    }
    double a = teile[0];
    const double b = teile[1];
    const std::optional<Komplexterm> t = komplexTermLesen(texte_[5]->text());
    if (!t)
        return;
    std::string term = t->kartentext();
    KomplexTermAuswerten(term, a, b, VorbereitenAuswertenGrad);
    if (termZustand().fehlerFlag != 0) {
        // No value at this point (a pole such as 1/z at 0): a modulus of 0
        // would pass for a zero of f.
        ergebnisSetzen(texte_[3], nichtDefiniertText());
        ergebnisSetzen(texte_[6], nichtDefiniertText());
        return;
    }
    ergebnisSetzen(texte_[3], QString::fromStdString(termZustand().komplexWertText));
    // The modulus of the same value, computed with its rounding from the
    // parts as typed.
    bool ohneWert = false;
    const KomplexRechenwert w =
        gemeinsameKomplexTermMaschine().rechenwert(Rechenwert::eingabe(teile[0]), Rechenwert::eingabe(b), ohneWert);
    ergebnisSetzen(texte_[6], hypot(w.re, w.im), Ergebnismuster::muster("####0.0##"));
}

void wertkomplex::loeschen()
{
    for (int n : {1, 2, 3, 6})
        texte_[n]->clear();
}

} // namespace kx
