#include "shell/Befehle.h"

#include "common/Arbeitsordner.h"
#include "common/Programmstarter.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Hauptmenue.h"
#include "shell/ShellZustand.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

namespace kx {

namespace {

std::function<bool(const QString&)>& oeffnerSpeicher()
{
    static std::function<bool(const QString&)> o;
    return o;
}

bool oeffnen(const QString& pfad)
{
    if (pfad.isEmpty())
        return false;
    if (const auto& o = oeffnerSpeicher())
        return o(pfad);
    return dateiOeffnen(pfad);
}

bool adresseAufrufen(const QUrl& adresse)
{
    if (const auto& o = oeffnerSpeicher())
        return o(adresse.toString());
    return adresseOeffnen(adresse);
}

bool ausfuehrbar(const QString& pfad)
{
    const QFileInfo fi(pfad);
    return !pfad.isEmpty() && fi.isFile() && fi.isExecutable();
}

} // namespace

bool fensterZeigen(const QString& name, const QString& fokus)
{
    auto& reg = Fensterregister::instanz();
    QWidget* w = reg.zeigen(name);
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
    const QString n = name.toLower();
    if (n == QLatin1String("calc.exe") || n == QLatin1String("calc")) {
        for (const QString& r : rechnerKandidaten())
            if (!programmFinden(r).isEmpty())
                return programmStarten(r, argumente);
        return false;
    }
    if (n == QLatin1String("lexiva.exe") || n == QLatin1String("lexiva")) {
        // The formula tables may lie in the work folder (the current directory).
        const QString ordner = arbeitsordner();
        for (const QString& datei : {QStringLiteral("lexiva"), QStringLiteral("lexiva.exe")}) {
            const QString pfad = dateiOhneGrossKlein(ordner, datei);
            if (ausfuehrbar(pfad))
                return QProcess::startDetached(pfad, argumente, ordner);
        }
    }
    return programmStarten(name, argumente);
}

QString mitgelieferteSeite(const QString& relativerPfad)
{
    QString ordner = arbeitsordner();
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

bool dokumentOeffnen(const QString& pfad)
{
    return oeffnen(pfad);
}

bool mailSchreiben(const QString& betreff)
{
    QUrl adresse(QStringLiteral("mailto:"));
    QUrlQuery anfrage;
    anfrage.addQueryItem(QStringLiteral("subject"), betreff);
    adresse.setQuery(anfrage);
    return adresseAufrufen(adresse);
}

void setzeSeitenOeffner(std::function<bool(const QString&)> oeffner)
{
    oeffnerSpeicher() = std::move(oeffner);
}

void menuepunktAusfuehren(const Menuepunkt& p)
{
    const QString ziel = QString::fromUtf8(p.ziel);
    const QString fokus = QString::fromUtf8(p.fokus);
    switch (p.aktion) {
    case Menueaktion::Zeigen:
        fensterZeigen(ziel, fokus);
        break;
    case Menueaktion::Aktivieren:
    case Menueaktion::ZeigenAktivieren:
        fensterAktivieren(ziel, fokus);
        break;
    case Menueaktion::Starten:
        menueProgrammStarten(ziel);
        break;
    case Menueaktion::Oeffnen:
        seiteOeffnen(ziel);
        break;
    case Menueaktion::Webseite:
        webseiteOeffnen(ziel);
        break;
    case Menueaktion::Hilfe:
        kontextHilfe(shellZustand().hilfeThema);
        break;
    case Menueaktion::Untermenue:
    case Menueaktion::Trenner:
    case Menueaktion::Keine:
        break;
    }
}

} // namespace kx
