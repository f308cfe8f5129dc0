// Every place in the program that writes a file through the safe writer, or
// through one of the writers built on it, is one of three: it asks before it
// replaces a file the user named (the overwrite question, or a save dialog
// that asks), it writes only files whose names the program gives, or it is a
// writer for others. A new place that writes has to be put here, and one
// that claims to ask has to ask.
#include "testhilfe.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

// The calls that write a file: the safe writer and the functions that wrap
// it (each of these is defined in a file marked Schreiber below).
const char* const kSchreibaufrufe[] = {
    R"(\bdateiSchreiben\()",        R"(\bwriteLines\()",           R"(\bwriteBytes\()",
    R"(\bdrahtdateiSchreiben\()",   R"(\bwertedateiSchreiben\()",  R"(\bblattdateiSchreiben\()",
    R"(\bblattBitmapSchreiben\()",  R"(\btexDateiSchreiben\()",    R"(\bsvgDateiSchreiben\()",
    R"(\bformellisteSchreiben\()",  R"(\bordnerSchreiben\()",      R"(\balgebraMathMLSchreiben\()",
    R"(\bProfilSchreiben\()",       R"(\bprofilzeigerSchreiben\()", R"(\bFarbenSchreiben\()",
    R"(\bprofilSpeichern\()",       R"(\bseiteSchreiben\()",       R"(\bdatei_\.schreiben\()",
    R"(\bsammlung_\.speichern\()",  R"(\bdateifeld_->speichern\()",
};

enum class Schreibart {
    Fragt,          // asks before replacing a file the user named
    FragtDarunter,  // the writer it calls asks (the system file panel)
    Programmdatei,  // writes only files the program names
    Schreiber,      // a writer for others
};

const std::map<QString, Schreibart>& schreibstellen()
{
    using enum Schreibart;
    static const std::map<QString, Schreibart> s{
        // Files the user names.
        {"algebra/Systemdateifeld.cpp", Fragt},
        {"animations/Form6.cpp", Fragt},
        {"complex/Berg.cpp", Fragt},
        {"curves/Wertefenster.cpp", Fragt},
        {"geometry/Form53.cpp", Fragt},
        {"geometry/Geomet.cpp", Fragt},
        {"graph3d/DreiDFlaechen.cpp", Fragt},
        {"models3d/Baukasten.cpp", Fragt},
        {"models3d/Modelldateien.cpp", Fragt},
        {"settings/nutzerprof.cpp", Fragt},
        {"sheets/Bilddateifeld.cpp", Fragt},
        {"sheets/Speichneu.cpp", Fragt},
        {"shell/Druckausgabe.cpp", Fragt},
        {"termui/TexEdit.cpp", Fragt},
        {"algebra/Matrix.cpp", FragtDarunter},
        {"algebra/Form35.cpp", FragtDarunter},
        // Pages, scenes, exchange files, settings and lists under names of
        // the program's own.
        {"algebra/Form3.cpp", Programmdatei},
        {"algebra/form51.cpp", Programmdatei},
        {"analysis/Kurzinfo.cpp", Programmdatei},
        {"animations/Form69.cpp", Programmdatei},
        {"animations/Stamm.cpp", Programmdatei},
        {"complex/Fraktalm.cpp", Programmdatei},
        {"exchange/Austauschprotokoll.cpp", Programmdatei},
        {"geometry/Form5.cpp", Programmdatei},
        {"graph3d/DreiDExportFenster.cpp", Programmdatei},
        {"models3d/form18.cpp", Programmdatei},
        {"settings/Konstante.cpp", Programmdatei},
        {"settings/frmScrollBars.cpp", Programmdatei},
        {"sheets/Blattdialoge.cpp", Programmdatei},
        {"sheets/Form70.cpp", Programmdatei},
        {"shell/Farben.cpp", Programmdatei},
        {"shell/Form56.cpp", Programmdatei},
        {"shell/Form7.cpp", Programmdatei},
        {"shell/Textseite.cpp", Programmdatei},
        {"shell/Willkommen.cpp", Programmdatei},
        {"termui/Bibliothek.cpp", Programmdatei},
        // Writers of file formats.
        {"algebra/Algebraaufgaben.cpp", Schreiber},
        {"animations/Formelsammlung.cpp", Schreiber},
        {"complex/Fraktaldatei.cpp", Schreiber},
        {"curves/Wertedatei.cpp", Schreiber},
        {"graph3d/Drahtmodelldatei.cpp", Schreiber},
        {"sheets/Blattdatei.cpp", Schreiber},
        {"shell/Profil.cpp", Schreiber},
        {"termui/Ordnerdatei.cpp", Schreiber},
    };
    return s;
}

} // namespace

TEST(Schreibstellen, WerDateienDesNutzersErsetztFragtVorher)
{
    const QString src = kxtest::quelle() + QStringLiteral("/src/");
    QStringList muster;
    for (const char* a : kSchreibaufrufe)
        muster << QString::fromLatin1(a);
    const QRegularExpression aufruf(muster.join(QLatin1Char('|')));
    const QRegularExpression frage(QStringLiteral(R"(\bueberschreibenErlaubt\(|QFileDialog::AcceptSave)"));
    // The writer itself.
    const QStringList eigene{QStringLiteral("common/Dateizugriff.cpp"), QStringLiteral("common/Cp1252.cpp")};

    int gefunden = 0;
    QDirIterator it(src, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString rel = pfad.mid(src.size());
        if (eigene.contains(rel))
            continue;
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        if (!aufruf.match(text).hasMatch())
            continue;
        ++gefunden;
        const auto stelle = schreibstellen().find(rel);
        ASSERT_NE(stelle, schreibstellen().end())
            << rel.toStdString() << " writes a file (" << aufruf.match(text).captured(0).toStdString()
            << "): does it ask before replacing a file the user named?";
        if (stelle->second == Schreibart::Fragt)
            EXPECT_TRUE(frage.match(text).hasMatch()) << rel.toStdString() << " replaces files without asking";
    }
    // The scan found the source.
    EXPECT_GT(gefunden, 0);
}
