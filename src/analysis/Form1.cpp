#include "analysis/Form1.h"

#include "analysis/Blattknoepfe.h"
#include "analysis/Funktionsfenster.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"
#include "shell/Rueckfrage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace kx {

namespace {
const QString kForm1Name = QStringLiteral("Form1");

} // namespace

QString linearTerm(const Termteil& m, const Termteil& n)
{
    QString nTeil = n.an(Termstelle::Summand);
    if (!n.leer() && !n.mitMinus())
        nTeil.insert(1, QLatin1Char(' '));
    return QStringLiteral(" y = ") + (m.leer() ? QStringLiteral("0") : m.an(Termstelle::Vorfaktor)) + QStringLiteral("x ")
           + nTeil;
}

QString linearNullstelle(const Feldzahl& m, const Feldzahl& n)
{
    // The boxes' values with their rounding: a typed number within half a
    // unit of its last place, a constant term as the value type computes it.
    const auto wert = [](const Feldzahl& f) { return konstantenwertImTyp(f.text()).value_or(Rechenwert::eingabe(f.wert())); };
    const Rechenwert mr = wert(m), nr = wert(n);
    // A slope of 0 has no zero; written as a fraction 0/q it is said so.
    if (mr.istNull())
        return m.text().contains(QLatin1Char('/'))
                   ? (englischeOberflaeche() ? QStringLiteral(" No zero") : QStringLiteral(" Keine NS"))
                   : (englischeOberflaeche() ? QStringLiteral("no zero") : QStringLiteral("keine Nullstelle"));
    const Rechenwert x = -nr / mr;
    // A zero beyond the range of numbers has no value.
    if (!x.endlich())
        return QStringLiteral(" xo = ") + nichtDefiniertText();
    const QString x0 = nr.istNull() ? QStringLiteral("0") : ergebnisText(x, Ergebnismuster::muster("####0.0##")).gezeigt;
    return QStringLiteral(" xo = ") + x0;
}

Form1::Form1(QWidget* parent) : Eingabefenster(parent)
{
    setObjectName(kForm1Name);
    setWindowTitle(QStringLiteral("linear"));
    constexpr int links = 120, breite = 3000;
    werkzeugLabel(this, "Label1", QStringLiteral("y = mx + n"), links, 120, 2700);
    werkzeugLabel(this, "Bezeichnung1", QStringLiteral("m ="), links, 540, 600);
    text6_ = werkzeugZeile(this, "Text6", 780, 510, 1500);
    werkzeugLabel(this, "Bezeichnung2", QStringLiteral("n = "), links, 930, 600);
    text8_ = werkzeugZeile(this, "Text8", 780, 900, 1500);
    alsZahlfeld(text6_, QStringLiteral("m"));
    alsZahlfeld(text8_, QStringLiteral("n"));

    constexpr int spalte = 1320, rechts = links + spalte + 120, oben = 1380, zeile = 420;
    auto k = [this](int n, const char* text, const char* tip, int x, int y) {
        commands_[n] = funktionsKnopf(this, n, QString::fromUtf8(text), QString::fromUtf8(tip), QString(), x, y, spalte);
    };
    k(2, "&f(x)", "zeichnet den Graf von f(x)", links, oben);
    k(3, "f\u00B4(x)", "zeichnet den Graf von f\u00B4(x)", rechts, oben);
    k(1, "&KS neu", "zeichnet das KS neu", links, oben + zeile);
    k(7, "&Nullstelle", "berechnet die NS von f(x)", rechts, oben + zeile);
    k(8, "&Wertetabelle", "berechnet Wertetabelle f\u00FCr f(x)", links, oben + 2 * zeile);
    k(6, "K&opieren", "kopiert Grafik in die Zwischenablage", rechts, oben + 2 * zeile);
    k(5, "&Speichern", "speichert Grafik", links, oben + 3 * zeile);
    k(4, "&Drucken", "druckt Grafik", rechts, oben + 3 * zeile);
    k(9, "&Ablegen", "legt Grafik intern ab", links, oben + 4 * zeile);
    setFixedSize(twips(breite), twips(oben + 5 * zeile + 60));

    connect(text6_, &QLineEdit::textChanged, this, [this] { termSchreiben(); });
    connect(text8_, &QLineEdit::textChanged, this, [this] { termSchreiben(); });
    // The buttons that take the line read both boxes when pressed: a box
    // that does not read is named, and nothing is drawn or listed.
    connect(commands_[2], &QPushButton::clicked, this, [this] {
        if (!boxenLesen())
            return;
        termZeichnen(Form10::aktivePlotprozeduren().graph, eingabeText(), zeichenweisen::gelesen, shellZustand().farbeGraph);
    });
    connect(commands_[3], &QPushButton::clicked, this, [this] {
        if (!boxenLesen())
            return;
        termZeichnen(Form10::aktivePlotprozeduren().ableitung, eingabeText(), zeichenweisen::normiert,
                     shellZustand().farbeAbleitung1);
        wiederZeigen(this, kForm1Name);
    });
    connect(commands_[7], &QPushButton::clicked, this, &Form1::nullstelle);
    connect(commands_[8], &QPushButton::clicked, this, [this] {
        if (boxenLesen())
            mitEingabetitelZeigen(QStringLiteral("Form13"));
    });
    blattknoepfe_ = new Blattknoepfe(this);
    blattknoepfe_->koordinatensystem(commands_[1], KsArt::L);
    blattknoepfe_->kopieren(commands_[6], Kopierart::B);
    blattknoepfe_->speichern(commands_[5], Dialogart::S);
    blattknoepfe_->drucken(commands_[4], Dialogart::S);
    blattknoepfe_->ablegen(commands_[9]);

    // Load.
    eingabefensterGeladen();
    const ShellZustand& sh = shellZustand();
    feldfarbeSetzen(text6_, sh.farbeEingabefelder);
    feldfarbeSetzen(text8_, sh.farbeEingabefelder);
    eingabeleisteZeigen();
    fensterZeigen(QStringLiteral("Form59"));
    eingabeleisteZeigen();
    // The input bar holds the line the boxes show, as after every edit.
    termSchreiben();
    hilfethemaVerfolgen(this, QStringLiteral("LINEAR"), [this] { beiAktivierung(); });
}

QPushButton* Form1::command(int n) const
{
    return n >= 1 && n <= 9 ? commands_[n] : nullptr;
}

void Form1::termSchreiben()
{
    // The line is built from the values the boxes read (an empty box as 0),
    // as the buttons read them; while a box holds no number (a text half
    // typed) the line stays the one read last.
    const std::optional<Termteil> m = feldzahl(text6_, politik::leerIstNull).termteil(),
                                  n = feldzahl(text8_, politik::leerIstNull).termteil();
    if (m && n)
        eingabeTextSetzen(linearTerm(*m, *n));
    wiederZeigen(this, kForm1Name);
}

std::optional<std::pair<Feldzahl, Feldzahl>> Form1::boxenLesen()
{
    const Feldzahl m = feldzahl(text6_, politik::leerIstNull), n = feldzahl(text8_, politik::leerIstNull);
    for (const Feldzahl& f : {m, n})
        if (!f.gelesen()) {
            f.melden(this);
            return std::nullopt;
        }
    return std::pair{m, n};
}

void Form1::nullstelle()
{
    // An empty box counts as 0, as in the term; one that holds no number is
    // named in a message and no zero is shown.
    const std::optional<std::pair<Feldzahl, Feldzahl>> mn = boxenLesen();
    if (!mn)
        return;
    QWidget* box = Fensterregister::instanz().zeigen(QStringLiteral("Form24"));
    auto* f = qobject_cast<Form24*>(box);
    if (!f)
        return;
    f->setWindowTitle(QStringLiteral("y=") + mn->first.text() + QStringLiteral("x + ") + mn->second.text());
    ergebnisSetzen(f->text1(), linearNullstelle(mn->first, mn->second));
}

void Form1::beiAktivierung()
{
    tooltipsLeerenWennAus({commands_[1], commands_[2], commands_[3], commands_[4], commands_[5], commands_[6],
                           commands_[7], commands_[8], commands_[9]});
}

Form24::Form24(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form24"));
    auto* rahmen = new QGroupBox(QStringLiteral("Nullstelle"), this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    rahmen->setGeometry(twips(120), twips(60), twips(3000), twips(780));
    text1_ = werkzeugZeile(rahmen, "Text1", 120, 300, 2760);
    text1_->setReadOnly(true);
    auto* schliessen = werkzeugKnopf(this, "Command1", QStringLiteral("&Schlie\u00DFen"), 1620, 960, 1500);
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    setFixedSize(twips(3240), twips(1440));
    shellZustand().hilfeThema = QStringLiteral("LEER");
}

} // namespace kx
