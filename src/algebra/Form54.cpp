/*
 * Window that reads ten number boxes and shows their greatest common divisor or least common
 * multiple in a result box. Both buttons first run zahlen, which reads all ten boxes or stops at
 * the first one that holds no number. The numbers then go to ggT or kgV, and ergebnisZeigen picks
 * the text by the kind of outcome.
 */
#include "algebra/Form54.h"

#include "algebra/Algebrafelder.h"
#include "algebra/Primfaktoren.h"
#include "common/Zahlformat.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterhilfen.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace kx {

namespace {

constexpr int kForm54BoxBreite = 1035;
constexpr int kBoxHoehe = 315;
constexpr int kForm54KnopfHoehe = 375;

} // namespace

// Box n lies in column (n − 1) / 5 and row (n − 1) % 5 of the input frame, so box 7 sits at column
// 1, row 1, at x = 1260 and y = 660 twips. Each box is named "Zahl n" or "Number n" for messages.
Form54::Form54(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form54"));
    setWindowTitle(QStringLiteral("ggT/kgV"));
    kleinfensterEinrichten(this, 4830, 2295);

    frame1_ = steuerelement<QGroupBox>(this, "Frame1", 120, 60, 2415, 2115, QStringLiteral("Eingabe"));
    for (int n = 1; n <= 10; ++n) {
        const std::string name = "Text" + std::to_string(n);
        const int spalte = (n - 1) / 5;
        const int zeile = (n - 1) % 5;
        texte_[size_t(n)] = steuerelement<QLineEdit>(frame1_, name.c_str(), 120 + spalte * 1140, 300 + zeile * 360,
                                                     kForm54BoxBreite, kBoxHoehe);
        alsZahlfeld(texte_[size_t(n)],
                    (englischeOberflaeche() ? QStringLiteral("Number %1") : QStringLiteral("Zahl %1")).arg(n));
    }
    frame2_ = steuerelement<QGroupBox>(this, "Frame2", 2655, 60, 2055, 735, QStringLiteral("Ergebnis"));
    texte_[11] = steuerelement<QLineEdit>(frame2_, "Text11", 120, 300, 1815, kBoxHoehe);
    commands_[3] =
        steuerelement<QPushButton>(this, "Command3", 2655, 960, 975, kForm54KnopfHoehe, QStringLiteral("&ggT"));
    commands_[2] =
        steuerelement<QPushButton>(this, "Command2", 3735, 960, 975, kForm54KnopfHoehe, QStringLiteral("&kgV"));
    commands_[1] = steuerelement<QPushButton>(this, "Command1", 2655, 1800, 2055, kForm54KnopfHoehe,
                                              QString::fromUtf8("&Schließen"));
    for (int n = 1; n <= 3; ++n)
        commands_[size_t(n)]->setAutoDefault(false);
    connect(commands_[3], &QPushButton::clicked, this, &Form54::ggTBerechnen);
    connect(commands_[2], &QPushButton::clicked, this, &Form54::kgVBerechnen);
    connect(commands_[1], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // Load: the colours of the boxes.
    const ShellZustand& shell = shellZustand();
    for (int n = 1; n <= 10; ++n)
        hintergrundSetzen(texte_[size_t(n)], shell.farbeEingabefelder);
    hintergrundSetzen(texte_[11], shell.farbeAnzeigefelder);

    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            texte_[1]->setFocus();
    });
}

// All ten values are collected before z is replaced, so a failure leaves z as it was; an empty box
// counts as 0.
bool Form54::zahlen(std::vector<double>& z)
{
    std::vector<double> gelesen;
    for (int n = 1; n <= 10; ++n) {
        double w = 0;
        if (!zahlfeldLesen(this, texte_[size_t(n)], politik::leerIstNullBisUnendlich, w))
            return false;
        gelesen.push_back(w);
    }
    z = std::move(gelesen);
    return true;
}

// Only a value sets the result frame's caption to name. The other kinds write their text into the
// result box under the old caption, and ZahlZuGross names the input frame's title.
void Form54::ergebnisZeigen(const Teilerergebnis& e, const QString& name)
{
    switch (e.art) {
    case Teilerergebnis::Wert:
        frame2_->setTitle(name);
        ergebnisSetzen(texte_[11], teilerText(e.wert));
        return;
    case Teilerergebnis::NichtBerechenbar:
        texte_[11]->setText(name + (englischeOberflaeche() ? QStringLiteral(" not computable")
                                                           : QStringLiteral(" nicht berechenbar")));
        return;
    case Teilerergebnis::ZahlZuGross:
        texte_[11]->setText(zahlZuGrossText(frame1_->title()));
        return;
    case Teilerergebnis::ErgebnisZuGross:
        texte_[11]->setText(name + (englischeOberflaeche() ? QStringLiteral(" too large")
                                                           : QString::fromUtf8(" zu gro\u00DF")));
        return;
    }
}

// Nothing is computed or shown when a box fails to read.
void Form54::ggTBerechnen()
{
    std::vector<double> z;
    if (zahlen(z))
        ergebnisZeigen(ggT(z), QStringLiteral("ggT"));
}

void Form54::kgVBerechnen()
{
    std::vector<double> z;
    if (zahlen(z))
        ergebnisZeigen(kgV(z), QStringLiteral("kgV"));
}

} // namespace kx
