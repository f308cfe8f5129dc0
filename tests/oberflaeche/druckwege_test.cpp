// Every way the program prints, pressed as a user presses it: the report,
// the notes, the other text printouts, the construction board, the 3D,
// fractal and model windows. Each asks the print system for its printers as
// it starts: a printer set up after a first printout found none is used by
// the next one. While the print system does not answer, each says so,
// naming the question it left unanswered, and offers the PDF file.
#include "Fensteranmeldung.h"

#include "analysis/Form21.h"
#include "animations/Form69.h"
#include "common/Arbeitsordner.h"
#include "sheets/druck_testhilfe.h"
#include "shell/Druckausgabe.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "programmzustand.h"
#include "testhilfe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace kx;

namespace {

// Presses the window's print button: the first whose caption says
// "Drucken" or "Print".
bool druckknopfDruecken(QWidget* w)
{
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        const QString t = b->text().remove(QLatin1Char('&'));
        if (t.compare(QStringLiteral("Drucken"), Qt::CaseInsensitive) == 0
            || t.compare(QStringLiteral("Print"), Qt::CaseInsensitive) == 0) {
            b->click();
            return true;
        }
    }
    return false;
}

struct Druckweg {
    const char* fenster;
    std::function<bool(QWidget*)> drucken;
};

// The callers of the print layer: the windows that print a picture of
// their own (druckjobOderMeldung) and those that print a text
// (textAusdrucken), each with the press that prints.
const std::vector<Druckweg>& druckwege()
{
    static const std::vector<Druckweg> wege = {
        {"Form20", druckknopfDruecken},  // the report
        {"Form53", druckknopfDruecken},  // the construction board
        {"DreiD", druckknopfDruecken},   // the 3D graph
        {"Fraktalm", druckknopfDruecken},
        {"Berg", druckknopfDruecken},
        {"DreiF", druckknopfDruecken},
        {"form18", druckknopfDruecken},
        {"Form72", druckknopfDruecken},  // the notes
        {"Form69", [](QWidget* w) { qobject_cast<Form69*>(w)->drucken(); return true; }},
        {"Form21", [](QWidget* w) { qobject_cast<Form21*>(w)->drucken(); return true; }},
        {"TexTextForm", [](QWidget* w) {
             auto* b = w->findChild<QAbstractButton*>(QStringLiteral("Command3")); // "Text &Drucken"
             if (b)
                 b->click();
             return b != nullptr;
         }},
        {"Form12", druckknopfDruecken},
        {"Form16", druckknopfDruecken},
        {"form51", druckknopfDruecken},
        {"Form3", druckknopfDruecken},
        {"Form9", druckknopfDruecken},
        {"Form43", druckknopfDruecken},
        {"Form50", druckknopfDruecken},
    };
    return wege;
}

class Druckwege : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        arbeitsordnerEinrichten();
        QDir::setCurrent(ordner_.pfad());
        // A question is declined; every box's text is kept.
        setzeNachrichtenersatz([this](QMessageBox& box) {
            boxen_ << box.text();
            return box.standardButtons() & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        kxtest::programmZuruecksetzen();
        QDir::setCurrent(altesVerzeichnis_);
    }

    static void neuBeginnen(const char* sprache)
    {
        kxtest::programmZuruecksetzen();
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        alleFensterEintragen();
    }

    kxtest::Arbeitsordner ordner_;
    QString altesVerzeichnis_;
    QStringList boxen_;
};

// No printer at the first printout: the PDF file is asked for (and
// cancelled here). A printer set up before the second: that one goes to
// it, built by the print system, without the PDF file.
TEST_F(Druckwege, DruckerAbDemNaechstenDruck)
{
    neuBeginnen("german");
    for (const Druckweg& weg : druckwege()) {
        SCOPED_TRACE(weg.fenster);
        kxtest::OhneDrucker ohne;
        ohne.abbrechen = true;
        QWidget* w = Fensterregister::instanz().zeigen(QString::fromLatin1(weg.fenster));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(weg.drucken(w));
        QApplication::processEvents();
        EXPECT_EQ(ohne.vorschlaege.size(), 1) << "no printer: the PDF file is asked for";
        EXPECT_EQ(ohne.dienst().fragen(Druckfrage::Drucker), 0);

        ohne.dienst().mitDrucker(true);
        ASSERT_TRUE(weg.drucken(w));
        QApplication::processEvents();
        EXPECT_EQ(ohne.vorschlaege.size(), 1) << "the printer set up meanwhile is used";
        EXPECT_EQ(ohne.dienst().fragen(Druckfrage::Drucker), 1);
        EXPECT_GE(kxtest::pdfSeiten(kxtest::dateiBytes(ohne.dienst().druckerdatei(1))), 1);
        EXPECT_TRUE(ohne.meldungen.isEmpty()) << ohne.meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(boxen_.isEmpty()) << boxen_.join(QLatin1Char('\n')).toStdString();
        boxen_.clear();
    }
}

// A print system that does not answer the list, or does not build the
// printer it named: every printout says that the printer does not answer,
// naming that question, and offers the PDF file, in German and in English;
// declined, nothing more is said or written.
TEST_F(Druckwege, OhneAntwortWirdDiePdfDateiAngeboten)
{
    for (const char* sprache : {"german", "english"}) {
        neuBeginnen(sprache);
        for (const Druckfrage frage : {Druckfrage::Liste, Druckfrage::Drucker})
            for (const Druckweg& weg : druckwege()) {
                SCOPED_TRACE(testing::Message() << sprache << " " << weg.fenster << " " << int(frage));
                boxen_.clear();
                kxtest::OhneDrucker ohne(std::chrono::milliseconds(200));
                ohne.dienst().mitDrucker(true);
                ohne.dienst().stumm(frage);
                QWidget* w = Fensterregister::instanz().zeigen(QString::fromLatin1(weg.fenster));
                ASSERT_NE(w, nullptr);
                ASSERT_TRUE(weg.drucken(w));
                QApplication::processEvents();
                EXPECT_EQ(boxen_, QStringList{pdfAngebotText(frage)});
                EXPECT_TRUE(boxen_.value(0).startsWith(QString::fromLatin1(
                    std::string_view(sprache) == "english" ? "The printer does not answer: "
                                                            : "Der Drucker antwortet nicht: ")));
                EXPECT_TRUE(ohne.meldungen.isEmpty()) << ohne.meldungen.join(QLatin1Char('\n')).toStdString();
                EXPECT_TRUE(ohne.vorschlaege.isEmpty());
                EXPECT_TRUE(ohne.pdfDateien().isEmpty());
            }
    }
}

} // namespace
