// Every call in the program that writes a file through the safe writer, or
// through one of the writers built on it, is one of three: it asks before it
// replaces a file the user named (the overwrite question, or a save dialog
// that asks), it writes only files whose names the program gives, or it is a
// writer for others. Each call is judged by itself, not by its file: a new
// call has to be put here, and one that claims to ask has to ask in its own
// function, for its own path, in code that is not a comment.
#include "testhilfe.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The calls that write a file: the safe writer and the functions that wrap
// it (each of these is defined in a place marked Schreiber below), with the
// position of the path among their arguments.
struct Schreibaufruf {
    const char* muster;
    int pfadArgument;
};
const Schreibaufruf kSchreibaufrufe[] = {
    {R"(\bdateiSchreiben\()", 0},        {R"(\bwriteLines\()", 0},           {R"(\bwriteBytes\()", 0},
    {R"(\bdrahtdateiSchreiben\()", 0},   {R"(\bwertedateiSchreiben\()", 0},  {R"(\bblattdateiSchreiben\()", 0},
    {R"(\bblattBitmapSchreiben\()", 1},  {R"(\btexDateiSchreiben\()", 0},    {R"(\bsvgDateiSchreiben\()", 0},
    {R"(\bformellisteSchreiben\()", 0},  {R"(\bordnerSchreiben\()", 0},      {R"(\balgebraMathMLSchreiben\()", 0},
    {R"(\bProfilSchreiben\()", 0},       {R"(\bprofilzeigerSchreiben\()", 0}, {R"(\bFarbenSchreiben\()", 0},
    {R"(\bprofilSpeichern\()", 0},       {R"(\bseiteSchreiben\()", 0},       {R"(\bdatei_\.schreiben\()", 0},
    {R"(\bsammlung_\.speichern\()", 0},  {R"(\bdateifeld_->speichern\()", 0},
    // The safe writer's device and its stream, for a file written piece by piece.
    {R"(\bschreibgeraetFuer\()", 0},   {R"(\bDateistrom::oeffnen\()", 0},
};

enum class Schreibart {
    Fragt,          // asks before replacing a file the user named
    FragtDarunter,  // the dialog or the writer it calls asks (the system file panel)
    Programmdatei,  // writes only files the program names
    Schreiber,      // a writer for others, or a call inside one
};

// Each file's write calls, in the order they stand in it.
const std::map<QString, std::vector<Schreibart>>& schreibstellen()
{
    using enum Schreibart;
    static const std::map<QString, std::vector<Schreibart>> s{
        {"algebra/Algebraaufgaben.cpp", {Schreiber, Schreiber}},
        {"algebra/Form3.cpp", {Programmdatei}},
        {"algebra/Form35.cpp", {FragtDarunter}},
        {"algebra/Matrix.cpp", {FragtDarunter}},
        {"algebra/Systemdateifeld.cpp", {Fragt}},
        {"algebra/form51.cpp", {Programmdatei, Programmdatei, Programmdatei, Programmdatei, Programmdatei}},
        {"analysis/Kurzinfo.cpp", {Programmdatei}},
        {"animations/Form6.cpp", {Fragt}},
        {"animations/Form69.cpp", {Programmdatei}},
        {"animations/Formelsammlung.cpp", {Schreiber}},
        {"animations/Stamm.cpp", {Programmdatei, Programmdatei, Programmdatei, Programmdatei}},
        // The shipped files copied into the work folder at start.
        {"common/Arbeitsordner.cpp", {Programmdatei}},
        {"complex/Berg.cpp", {Fragt, Fragt}},
        {"complex/Fraktaldatei.cpp", {Schreiber}},
        {"complex/Fraktalm.cpp", {Programmdatei, Programmdatei, Programmdatei, Programmdatei}},
        {"curves/Wertedatei.cpp", {Schreiber, Schreiber}},
        {"curves/Wertefenster.cpp", {Fragt}},
        {"exchange/Austauschprotokoll.cpp", {Programmdatei}},
        // The writer, and its callers: the file chosen by the user, then the
        // program's own preview files.
        {"geometry/Form53.cpp", {Schreiber, Schreiber, Fragt, Fragt, Fragt, Programmdatei, Programmdatei}},
        {"geometry/Form5.cpp", {Programmdatei}},
        {"geometry/Geomet.cpp", {Fragt, Fragt}},
        {"graph3d/Drahtmodelldatei.cpp", {Schreiber, Schreiber}},
        {"graph3d/DreiDExportFenster.cpp", {Programmdatei, Programmdatei, Programmdatei}},
        {"graph3d/DreiDFlaechen.cpp", {Fragt, Fragt, Fragt}},
        // The program's settings, the file chosen by the user, the settings.
        {"models3d/Baukasten.cpp", {Programmdatei, Fragt, Programmdatei}},
        {"models3d/Modelldateien.cpp", {Fragt, Fragt, Fragt}},
        {"models3d/form18.cpp", {Programmdatei, Programmdatei}},
        // The profile in use, a profile the user names, the profile pointer.
        {"settings/nutzerprof.cpp", {Programmdatei, Fragt, Programmdatei}},
        {"settings/Konstante.cpp", {Programmdatei, Programmdatei}},
        {"settings/frmScrollBars.cpp", {Programmdatei}},
        {"sheets/Bilddateifeld.cpp", {Fragt}},
        {"sheets/Blattdatei.cpp",
         {Schreiber, Schreiber, Schreiber, Schreiber, Schreiber, Schreiber, Schreiber, Schreiber}},
        {"sheets/Blattdialoge.cpp", {Programmdatei}},
        {"sheets/Form70.cpp", {Programmdatei}},
        // Picture, sheet, TeX and SVG files the user names; the SVG preview
        // and the profile under the program's names.
        {"sheets/Speichneu.cpp", {Fragt, Fragt, Fragt, Fragt, Programmdatei, Programmdatei}},
        {"shell/Druckausgabe.cpp", {Fragt}},
        {"shell/Farben.cpp", {Programmdatei, Programmdatei, Programmdatei}},
        {"shell/Form56.cpp", {Programmdatei}},
        {"shell/Form7.cpp", {Programmdatei}},
        {"shell/Profil.cpp", {Schreiber, Schreiber, Schreiber, Schreiber, Schreiber, Schreiber}},
        {"shell/Textseite.cpp", {Programmdatei, Programmdatei}},
        {"shell/Willkommen.cpp", {Programmdatei}},
        {"termui/Bibliothek.cpp", {Programmdatei}},
        {"termui/Ordnerdatei.cpp", {Schreiber, Schreiber}},
        // The formula list's writer, the formula pages, the profile, the list
        // under the name from the save dialog, the XML file.
        {"termui/TexEdit.cpp",
         {Schreiber, Schreiber, Programmdatei, Programmdatei, Programmdatei, Programmdatei, FragtDarunter,
          Programmdatei}},
    };
    return s;
}

// The argument of the call whose opening bracket stands before pos, trimmed
// ("" when there is none).
QString argument(const QString& t, qsizetype pos, int nummer)
{
    int tiefe = 0;
    int index = 0;
    qsizetype anfang = pos;
    for (qsizetype i = pos; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++tiefe;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (tiefe == 0)
                return index == nummer ? t.mid(anfang, i - anfang).trimmed() : QString();
            --tiefe;
        } else if (c == QLatin1Char(',') && tiefe == 0) {
            if (index == nummer)
                return t.mid(anfang, i - anfang).trimmed();
            ++index;
            anfang = i + 1;
        }
    }
    return {};
}

// True when the overwrite question for pfad is asked, as the condition of
// an if, in the function that holds pos and before it. A member written
// later (the file chosen when the printout starts) counts as asked where it
// is set from a path that was asked about.
bool gefragt(const QString& t, qsizetype pos, const QString& pfad, int tiefe = 0)
{
    // A function of the source starts with "{" and ends with "}" at the
    // start of a line.
    const qsizetype anfang = t.lastIndexOf(QLatin1String("\n{"), pos);
    if (anfang < 0)
        return false;
    const QString koerper = t.mid(anfang, pos - anfang);
    if (koerper.contains(QLatin1String("\n}")))
        return false;
    const QRegularExpression frage(QStringLiteral(R"(\bif\s*\(\s*!?\s*(?:\w+::)*ueberschreibenErlaubt\(\s*)")
                                   + QRegularExpression::escape(pfad) + QStringLiteral(R"(\s*[,)])"));
    if (frage.match(koerper).hasMatch())
        return true;
    if (tiefe > 0 || !pfad.endsWith(QLatin1Char('_')))
        return false;
    const QRegularExpression setzen(QStringLiteral(R"(\b)") + QRegularExpression::escape(pfad)
                                    + QStringLiteral(R"(\s*=\s*(\w+)\s*;)"));
    bool gesetzt = false;
    for (auto it = setzen.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!gefragt(t, m.capturedStart(), m.captured(1), tiefe + 1))
            return false;
        gesetzt = true;
    }
    return gesetzt;
}

// The write calls of a source with what each writes to.
struct Fund {
    qsizetype pos;      // where the call begins
    QString aufruf;     // the call's name as written
    QString pfad;       // its path argument
};

std::vector<Fund> schreibaufrufe(const QString& text)
{
    std::vector<Fund> funde;
    for (const Schreibaufruf& a : kSchreibaufrufe) {
        const QRegularExpression muster(QString::fromLatin1(a.muster));
        for (auto it = muster.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            funde.push_back({m.capturedStart(), m.captured(0), argument(text, m.capturedEnd(), a.pfadArgument)});
        }
    }
    std::sort(funde.begin(), funde.end(), [](const Fund& a, const Fund& b) { return a.pos < b.pos; });
    return funde;
}

} // namespace

TEST(Schreibstellen, WerDateienDesNutzersErsetztFragtVorher)
{
    const QString src = kxtest::quelle() + QStringLiteral("/src/");
    // The writer itself.
    const QStringList eigene{QStringLiteral("common/Dateizugriff.cpp"), QStringLiteral("common/Cp1252.cpp")};

    QStringList gesehen;
    QDirIterator it(src, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString rel = pfad.mid(src.size());
        if (eigene.contains(rel))
            continue;
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
        const QString text = kxtest::quellcode(QString::fromUtf8(f.readAll()));
        const std::vector<Fund> funde = schreibaufrufe(text);
        if (funde.empty())
            continue;
        gesehen << rel;
        const auto stelle = schreibstellen().find(rel);
        ASSERT_NE(stelle, schreibstellen().end())
            << rel.toStdString() << " writes a file (" << funde.front().aufruf.toStdString()
            << "): does it ask before replacing a file the user named?";
        const std::vector<Schreibart>& arten = stelle->second;
        EXPECT_EQ(funde.size(), arten.size())
            << rel.toStdString() << " has another number of write calls than listed: does each new one ask?";
        for (size_t i = 0; i < std::min(funde.size(), arten.size()); ++i) {
            const Fund& fund = funde[i];
            const int zeile = int(text.left(fund.pos).count(QLatin1Char('\n'))) + 1;
            if (arten[i] == Schreibart::Fragt) {
                EXPECT_TRUE(gefragt(text, fund.pos, fund.pfad))
                    << rel.toStdString() << ":" << zeile << " " << fund.aufruf.toStdString()
                    << fund.pfad.toStdString() << ") replaces a file without asking";
            }
        }
    }
    // Every listed file still writes.
    for (const auto& [datei, arten] : schreibstellen())
        EXPECT_TRUE(gesehen.contains(datei)) << datei.toStdString() << " no longer writes: take it off the list";
}
