/*
 * Carries out the commands of the menus and the icon bar: it shows or activates registered
 * windows, starts helper programs, opens shipped pages and composes new mails. To start a program,
 * menueProgrammSuchen first picks either a name for the launcher or an executable file in the work
 * folder, and starten then runs it. The "OderMelden" variants turn a failure into a warning in the
 * interface language. Pages and mails go through one replaceable opener, which is held in a
 * function-local static and set by setzeSeitenOeffner; while it is empty, the system defaults are
 * used. menuepunktAusfuehren sends each menu row's action to one of these functions.
 */
#include "shell/Befehle.h"

#include "common/Arbeitsordner.h"
#include "common/Programmstarter.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Hauptmenue.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

#include <optional>

namespace kx {

namespace {

// The opener is built on first use and starts out empty, and an empty opener means "use
// dateiOeffnen/adresseOeffnen".
std::function<bool(const QString&)>& oeffnerSpeicher()
{
    static std::function<bool(const QString&)> o;
    return o;
}

// An empty path fails here before any opener is called, so a recorder set by tests never receives
// "".
bool oeffnen(const QString& pfad)
{
    if (pfad.isEmpty())
        return false;
    if (const auto& o = oeffnerSpeicher())
        return o(pfad);
    return dateiOeffnen(pfad);
}

// The address reaches a set opener as text, so one recorder sees both page paths and "mailto:"
// addresses.
bool adresseAufrufen(const QUrl& adresse)
{
    if (const auto& o = oeffnerSpeicher())
        return o(adresse.toString());
    return adresseOeffnen(adresse);
}

// An empty path is rejected explicitly, since QFileInfo of "" says nothing useful.
bool ausfuehrbar(const QString& pfad)
{
    const QFileInfo fi(pfad);
    return !pfad.isEmpty() && fi.isFile() && fi.isExecutable();
}

// The comparison ignores case, so "CALC.EXE" and "calc" both count as the calculator.
bool istRechner(const QString& name)
{
    const QString n = name.toLower();
    return n == QLatin1String("calc.exe") || n == QLatin1String("calc");
}

bool istFormelsammlung(const QString& name)
{
    const QString n = name.toLower();
    return n == QLatin1String("lexiva.exe") || n == QLatin1String("lexiva");
}

// What a menu's program name starts: a program the launcher finds (name), or
// a file of the work folder started there (pfad). None when nothing is there.
struct Menueprogramm {
    QString name, pfad;
};

// For the calculator, the first candidate the launcher finds wins: if gnome-calculator is missing
// but kcalc is present, kcalc is started. If no candidate is found, the result is none, and "calc"
// itself is never tried. For the formula tables, "lexiva" and then "lexiva.exe" are matched in the
// work folder whatever their case. If neither is executable, the search falls through to the
// launcher with the name as given.
std::optional<Menueprogramm> menueProgrammSuchen(const QString& name)
{
    if (istRechner(name)) {
        for (const QString& r : rechnerKandidaten())
            if (!programmFinden(r).isEmpty())
                return Menueprogramm{r, {}};
        return std::nullopt;
    }
    if (istFormelsammlung(name)) {
        // The formula tables may lie in the work folder (the current directory).
        const QString ordner = arbeitsordner();
        for (const QString& datei : {QStringLiteral("lexiva"), QStringLiteral("lexiva.exe")}) {
            const QString pfad = dateiOhneGrossKlein(ordner, datei);
            if (ausfuehrbar(pfad))
                return Menueprogramm{{}, pfad};
        }
    }
    if (programmFinden(name).isEmpty())
        return std::nullopt;
    return Menueprogramm{name, {}};
}

// A work-folder file is started detached, with the work folder as its working directory; a name
// goes to the launcher instead.
bool starten(const Menueprogramm& p, const QStringList& argumente)
{
    if (!p.pfad.isEmpty())
        return QProcess::startDetached(p.pfad, argumente, arbeitsordner());
    return programmStarten(p.name, argumente);
}

// The name a message gives a program: as the launcher looks for it.
QString programmAnzeigename(const QString& name)
{
    // For example, " Lexiva.EXE " becomes "lexiva".
    QString n = name.trimmed().toLower();
    if (n.endsWith(QLatin1String(".exe")))
        n.chop(4);
    return n;
}

// With no parent given, the message appears over the main window.
QWidget* meldungsEltern(QWidget* eltern)
{
    return eltern ? eltern : hauptfenster();
}

} // namespace

bool fensterZeigen(const QString& name, const QString& fokus)
{
    auto& reg = Fensterregister::instanz();
    QWidget* w = reg.zeigen(name);
    // The focus control is only set after the registry has returned the window.
    if (!w)
        return false;
    if (!fokus.isEmpty())
        reg.fokusSetzen(name, fokus);
    return true;
}

bool fensterAktivieren(const QString& name, const QString& fokus)
{
    auto& reg = Fensterregister::instanz();
    QWidget* w = reg.aktivieren(name);
    if (!w)
        return false;
    if (!fokus.isEmpty())
        reg.fokusSetzen(name, fokus);
    return true;
}

QStringList rechnerKandidaten()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
            QStringLiteral("mate-calc"), QStringLiteral("xcalc"), QStringLiteral("qalculate-gtk")};
}

bool menueProgrammStarten(const QString& name, const QStringList& argumente)
{
    const std::optional<Menueprogramm> p = menueProgrammSuchen(name);
    return p && starten(*p, argumente);
}

bool programmStartenOderMelden(const QString& name, const QStringList& argumente, QWidget* eltern)
{
    const std::optional<Menueprogramm> p = menueProgrammSuchen(name);
    if (p && starten(*p, argumente))
        return true;
    // A value here means the program was found but did not start, which chooses "could not be
    // started" over "was not found".
    const bool vorhanden = p.has_value();
    const bool englisch = englischeOberflaeche();
    QString text;
    // Only a calculator that was not found lists the candidates; a calculator that was found but
    // failed to start falls to the general message, shown as "calc".
    if (istRechner(name) && !vorhanden) {
        const QString gesucht = rechnerKandidaten().join(QStringLiteral(", "));
        text = englisch ? QStringLiteral("The calculator was not found (looked for %1).").arg(gesucht)
                        : QStringLiteral("Der Rechner wurde nicht gefunden (gesucht: %1).").arg(gesucht);
    } else {
        const QString n = programmAnzeigename(name);
        if (vorhanden)
            text = englisch ? QStringLiteral("The program '%1' could not be started.").arg(n)
                            : QStringLiteral("Das Programm '%1' konnte nicht gestartet werden.").arg(n);
        else
            text = englisch ? QStringLiteral("The program '%1' was not found.").arg(n)
                            : QStringLiteral("Das Programm '%1' wurde nicht gefunden.").arg(n);
    }
    shellMeldung(meldungsEltern(eltern), QMessageBox::Warning, QStringLiteral("Kurvanix"), text);
    return false;
}

// The path is resolved one part at a time under the work folder, each part matched whatever its
// case. A "." or ".." part, an empty path, or any part that is not found gives "". The last part
// must be a file: "HTML" alone, naming a folder, gives "".
QString mitgelieferteSeite(const QString& relativerPfad)
{
    QString ordner = arbeitsordner();
    // Backslashes become slashes, and doubled separators leave no empty parts, so
    // "HTML\\handbuch.htm" splits into two parts.
    const QStringList teile = QDir::fromNativeSeparators(relativerPfad).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (teile.isEmpty())
        return QString();
    for (const QString& teil : teile) {
        if (teil == QLatin1String("..") || teil == QLatin1String("."))
            return QString();
        ordner = dateiOhneGrossKlein(ordner, teil);
        if (ordner.isEmpty())
            return QString();
    }
    return QFileInfo(ordner).isFile() ? ordner : QString();
}

bool seiteOeffnen(const QString& relativerPfad)
{
    const QString pfad = mitgelieferteSeite(relativerPfad);
    if (pfad.isEmpty())
        return false;
    return oeffnen(pfad);
}

bool webseiteOeffnen(const QString& seite)
{
    return seiteOeffnen(QStringLiteral("online/") + seite);
}

bool seiteOeffnenOderMelden(const QString& relativerPfad, QWidget* eltern)
{
    const QString pfad = mitgelieferteSeite(relativerPfad);
    if (!pfad.isEmpty() && oeffnen(pfad))
        return true;
    const bool englisch = englischeOberflaeche();
    // When the page is missing, the message shows the path as asked for under the work folder;
    // otherwise it shows the resolved path that failed to open.
    const QString gezeigt =
        QDir::toNativeSeparators(pfad.isEmpty() ? QDir(arbeitsordner()).filePath(relativerPfad) : pfad);
    QString text;
    if (pfad.isEmpty())
        text = englisch ? QStringLiteral("The page '%1' was not found.").arg(gezeigt)
                        : QStringLiteral("Die Seite '%1' wurde nicht gefunden.").arg(gezeigt);
    else
        text = englisch ? QStringLiteral("The page '%1' could not be opened.").arg(gezeigt)
                        : QString::fromUtf8("Die Seite '%1' konnte nicht geöffnet werden.").arg(gezeigt);
    shellMeldung(meldungsEltern(eltern), QMessageBox::Warning, QStringLiteral("Kurvanix"), text);
    return false;
}

bool dokumentOeffnen(const QString& pfad)
{
    return oeffnen(pfad);
}

bool mailSchreiben(const QString& betreff)
{
    // QUrlQuery encodes the subject, and no recipient is set, so the mail program opens with an
    // empty "To".
    QUrl adresse(QStringLiteral("mailto:"));
    QUrlQuery anfrage;
    anfrage.addQueryItem(QStringLiteral("subject"), betreff);
    adresse.setQuery(anfrage);
    return adresseAufrufen(adresse);
}

bool mailSchreibenOderMelden(const QString& betreff, QWidget* eltern)
{
    if (mailSchreiben(betreff))
        return true;
    shellMeldung(meldungsEltern(eltern), QMessageBox::Warning, QStringLiteral("Kurvanix"),
                 englischeOberflaeche()
                     ? QStringLiteral("No new mail could be opened: the system has no program for mails.")
                     : QString::fromUtf8("Es konnte keine neue E-Mail geöffnet werden: "
                                         "Das System hat kein Programm für E-Mails."));
    return false;
}

void setzeSeitenOeffner(std::function<bool(const QString&)> oeffner)
{
    // Moving in an empty function restores the defaults for both pages and mails.
    oeffnerSpeicher() = std::move(oeffner);
}

void menuepunktAusfuehren(const Menuepunkt& p)
{
    // The row's target and focus are UTF-8 byte strings and are converted once here.
    const QString ziel = QString::fromUtf8(p.ziel);
    const QString fokus = QString::fromUtf8(p.fokus);
    switch (p.aktion) {
    case Menueaktion::Zeigen:
        fensterZeigen(ziel, fokus);
        break;
    case Menueaktion::Aktivieren:
    // Both activating actions take the same path, so ZeigenAktivieren behaves exactly like
    // Aktivieren.
    case Menueaktion::ZeigenAktivieren:
        fensterAktivieren(ziel, fokus);
        break;
    case Menueaktion::Starten:
        // Menu starts use the reporting variants with no parent, so their failures appear over the
        // main window.
        programmStartenOderMelden(ziel);
        break;
    case Menueaktion::Oeffnen:
        seiteOeffnenOderMelden(ziel);
        break;
    case Menueaktion::Webseite:
        seiteOeffnenOderMelden(QStringLiteral("online/") + ziel);
        break;
    case Menueaktion::Hilfe:
        // Help always opens the topic held in the shell state, not a topic of the row.
        kontextHilfe(shellZustand().hilfeThema);
        break;
    case Menueaktion::Untermenue:
    // Rows that only structure the menu run nothing.
    case Menueaktion::Trenner:
    case Menueaktion::Keine:
        break;
    }
}

} // namespace kx
