#include "analysis/Form71.h"

#include "analysis/Werkzeugfenster.h"
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/TermFensterHilfe.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kx {

Form71::Form71(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form71"));
    setWindowTitle(QStringLiteral("Definitionsbereich"));
    setFixedSize(twips(3000), twips(1600));
    werkzeugLabel(this, "Bezeichnung1", QStringLiteral("Xmin ="), 120, 180, 900);
    text1_ = werkzeugZeile(this, "Text1", 1080, 150, 1700);
    werkzeugLabel(this, "Bezeichnung2", QStringLiteral("Xmax ="), 120, 600, 900);
    text2_ = werkzeugZeile(this, "Text2", 1080, 570, 1700);
    auto* schliessen = werkzeugKnopf(this, "Command1", QStringLiteral("&Schließen"), 720, 1080, 1560);
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    alsZahlfeld(text1_, QStringLiteral("Xmin"));
    alsZahlfeld(text2_, QStringLiteral("Xmax"));

    BlattZustand& z = blattZustand();
    // Each bound holds as soon as its box reads as a number; while the box
    // holds something else (a text half typed) the bound read last stays,
    // and when the user leaves the box or presses Return a message names it.
    connect(text1_, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> v = grenzeLesen(ergebnisLesen(text1_)))
            blattZustand().bereichVon = *v;
    });
    connect(text2_, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> v = grenzeLesen(ergebnisLesen(text2_)))
            blattZustand().bereichBis = *v;
    });
    tippzahlPruefen(this, text1_, politik::zahl);
    tippzahlPruefen(this, text2_, politik::zahl);
    // Load: the present range as plain number texts; both handlers run once.
    bereichZeigen(z.bereichVon, z.bereichBis);
    z.offeneFenster += QStringLiteral("DB");
    z.bereichsanzeige = this;

    aktivierungVerfolgen(this, [this](bool aktiv) {
        shellZustand().hilfeThema = aktiv ? QStringLiteral("DB") : QStringLiteral("LEER");
        if (aktiv) {
            feldfarbeSetzen(text1_, shellZustand().farbeEingabefelder);
            feldfarbeSetzen(text2_, shellZustand().farbeEingabefelder);
        }
    });
}

Form71::~Form71()
{
    entladen();
}

void Form71::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        entladen();
}

// Unload: the domain no longer applies.
void Form71::entladen()
{
    BlattZustand& z = blattZustand();
    z.offeneFenster.remove(QStringLiteral("DB"));
    if (z.bereichsanzeige == this)
        z.bereichsanzeige = nullptr;
}

void Form71::bereichZeigen(double von, double bis)
{
    // The stored bounds shown back in the plain form, the whole value kept.
    ergebnisSetzen(text1_, Rechenwert::eingabe(von), Ergebnismuster::schlicht());
    ergebnisSetzen(text2_, Rechenwert::eingabe(bis), Ergebnismuster::schlicht());
}

std::optional<double> Form71::grenzeLesen(const QString& text)
{
    const Feldzahl f = feldzahl(QString(), text, politik::zahl);
    if (!f.gelesen())
        return std::nullopt;
    return f.wert();
}

} // namespace kx
