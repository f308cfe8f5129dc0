/*
 * Holds the one shared sheet state and produces the texts that windows show when they refuse
 * input, in English or German according to the interface language. The number-box checks look at
 * all boxes for one kind of fault before the next kind, so the kind of fault decides which message
 * wins, not the order of the boxes.
 */
#include "sheets/BlattZustand.h"

#include "shell/Zahlfeld.h"

#include "render/Zeichenlauf.h"
#include "shell/ShellZustand.h"
#include "common/Oberflaechensprache.h"
#include "common/Zahlformat.h"
#include <QLocale>

#include <cmath>

namespace kx {

BlattZustand& blattZustand()
{
    // Created on first call and shared by every caller for the rest of the run.
    static BlattZustand z;
    return z;
}

void blattZustandZuruecksetzen()
{
    BlattZustand& z = blattZustand();
    // The hook is moved out before the assignment, because assigning a fresh state would replace
    // it with an empty function.
    auto meldung = std::move(z.blattObjekte.vollMeldung);
    z = BlattZustand();
    z.blattObjekte.vollMeldung = std::move(meldung);
}

QString blattVollText()
{
    if (englischeOberflaeche())
        return QStringLiteral("The sheet is full: it holds at most 500 objects.");
    return QStringLiteral("Das Blatt ist voll: es kann höchstens 500 Objekte aufnehmen.");
}

bool zuVieleSchritte(double von, double bis, double schritt)
{
    // An interval without an end ("1E999" in a field) is never stepped
    // through, and a step beyond the number range cannot be stored with the
    // object (its sheet file could not be loaded again).
    if (std::isinf(von) || std::isinf(bis) || std::isinf(schritt))
        return true;
    // A missing count from schrittAnzahl means the loop would pass its bound.
    return !schrittAnzahl(von, bis, schritt).has_value();
}

QString zuVieleSchritteText()
{
    if (englischeOberflaeche())
        return QStringLiteral("Too many steps: the interval is too large or the step too small.");
    return QStringLiteral("Zu viele Schritte: Das Intervall ist zu groß oder die Schrittweite zu klein.");
}

QString zuVieleSchritteText(Schrittmass mass, const QString& felder, long long hoechstens)
{
    const bool en = englischeOberflaeche();
    // Formatted up front, though only the Glieder and Anzahl texts use it.
    const QString zahl = anzahlText(hoechstens);
    switch (mass) {
    case Schrittmass::Intervall:
        return en ? QStringLiteral("Too many steps: the interval is too large or the step too small (%1).").arg(felder)
                  : QString::fromUtf8("Zu viele Schritte: Das Intervall ist zu groß oder die Schrittweite zu klein "
                                      "(%1).")
                        .arg(felder);
    case Schrittmass::Bereich:
        return en ? QStringLiteral("Too many steps: the interval (%1) is too large.").arg(felder)
                  : QString::fromUtf8("Zu viele Schritte: Das Intervall (%1) ist zu groß.").arg(felder);
    case Schrittmass::Glieder:
        return en ? QStringLiteral("%1 is too large: at most %2 terms.").arg(felder, zahl)
                  : QString::fromUtf8("%1 ist zu groß: höchstens %2 Glieder.").arg(felder, zahl);
    case Schrittmass::Anzahl:
        return en ? QStringLiteral("%1 is too large: at most %2.").arg(felder, zahl)
                  : QString::fromUtf8("%1 ist zu groß: höchstens %2.").arg(felder, zahl);
    case Schrittmass::Restklassen:
        return en ? QStringLiteral("Modulus and degree are too large (%1): the factorisation would take more than "
                                   "%2 steps.")
                        .arg(felder, zahl)
                  : QString::fromUtf8("Modul und Grad sind zu groß (%1): Die Zerlegung bräuchte mehr als %2 "
                                      "Schritte.")
                        .arg(felder, zahl);
    }
    // Reached only for a value outside the listed enumerators.
    return zuVieleSchritteText();
}

QString zahlZuGrossText(const QString& feld)
{
    return zahlZuGrossMeldung(feld);
}

QString anzahlText(long long n)
{
    if (englischeOberflaeche())
        return QLocale().toString(n);
    // The German locale groups with dots, so 1000000 gives "1.000.000" whatever the system locale
    // is.
    return QLocale(QLocale::German, QLocale::Germany).toString(n);
}

QString zahlGrenzenText(const QString& feld, double min, double max)
{
    // The casts cut toward zero, so a bound of 2.9 is shown as "2".
    const QString von = anzahlText((long long)min), bis = anzahlText((long long)max);
    if (englischeOberflaeche())
        return QStringLiteral("The number in the box \"%1\" must lie between %2 and %3.").arg(feld, von, bis);
    return QString::fromUtf8("Die Zahl im Feld \u201E%1\u201C muss zwischen %2 und %3 liegen.").arg(feld, von, bis);
}

QString zahlfeldFehler(std::initializer_list<Zahlfeld> felder, bool nurAufwaerts)
{
    // First pass: a box with an infinite or NaN value anywhere in the list wins over any other
    // fault, even one in an earlier box.
    for (const Zahlfeld& f : felder)
        if (!std::isfinite(f.wert))
            return zahlZuGrossText(f.name);
    for (const Zahlfeld& f : felder)
        if (!(f.wert >= f.min && f.wert <= f.max))
            return zahlGrenzenText(f.name, f.min, f.max);
    for (const Zahlfeld& f : felder)
        if (f.schritt && (nurAufwaerts ? !(f.wert > 0) : f.wert == 0))
            return schrittweiteText(f.name, nurAufwaerts);
    return QString();
}

QString bereichFehler(const Zahlfeld& von, const Zahlfeld& bis, const Zahlfeld& schritt)
{
    // The step box is rebuilt with its step flag set and default, unlimited bounds, so any bounds
    // the caller gave it are not checked. With nurAufwaerts false, a negative step passes here.
    const QString fehler = zahlfeldFehler({von, bis, {schritt.name, schritt.wert, true}}, false);
    if (!fehler.isEmpty())
        return fehler;
    // The step must point from von toward bis. For von 0, bis 10 and step -1 the product is -10,
    // so the range is refused; von equal to bis gives 0 and is accepted.
    if ((bis.wert - von.wert) * schritt.wert < 0)
        return schrittRichtungText(schritt.name, von.name, bis.name);
    return QString();
}

QString schrittweiteText(const QString& feld, bool nurPositiv)
{
    if (englischeOberflaeche())
        return nurPositiv ? QStringLiteral("The step \"%1\" must be greater than 0.").arg(feld)
                          : QStringLiteral("The step \"%1\" must not be 0.").arg(feld);
    // The German texts put the box name in German quotation marks („…“), as in the other messages.
    return nurPositiv ? QString::fromUtf8("Die Schrittweite \u201E%1\u201C muss größer als 0 sein.").arg(feld)
                      : QString::fromUtf8("Die Schrittweite \u201E%1\u201C darf nicht 0 sein.").arg(feld);
}

QString schrittRichtungText(const QString& schritt, const QString& von, const QString& bis)
{
    if (englischeOberflaeche())
        return QStringLiteral("The step \"%1\" does not lead from \"%2\" to \"%3\".").arg(schritt, von, bis);
    return QString::fromUtf8("Die Schrittweite \u201E%1\u201C f\u00FChrt nicht von \u201E%2\u201C zu \u201E%3\u201C.")
        .arg(schritt, von, bis);
}

} // namespace kx
