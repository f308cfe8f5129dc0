// Message boxes and questions: their buttons speak the interface language
// whether or not Qt's translations are installed.
#include "hauptfenster_hilfe.h"

#include "shell/Rueckfrage.h"

#include <QAbstractButton>
#include <QPushButton>

using namespace kx;

namespace {

// What one replaced message box showed: its title, its text, its button labels with the '&' marks
// removed, and its default button's label, which stays empty when the box has no default button.
struct Gesehen {
    QString titel, text;
    QStringList knoepfe;     // without access-key marks, in the box's order
    QString standard;
};

// Answers every box with the given button and keeps what it showed.
class Boxen {
public:
    explicit Boxen(QMessageBox::StandardButton antwort = QMessageBox::Ok)
    {
        // The hook stands in for showing the box: it records what the box holds and returns the
        // constructor's answer as if that button had been pressed.
        setzeNachrichtenersatz([this, antwort](QMessageBox& box) {
            Gesehen g{box.windowTitle(), box.text(), {}, {}};
            for (QAbstractButton* b : box.buttons())
                g.knoepfe << b->text().remove(QLatin1Char('&'));
            // The labels are sorted alphabetically, so the expected lists compare sorted text,
            // e.g. English Yes|No gives {"No", "Yes"}.
            g.knoepfe.sort();
            if (box.defaultButton())
                g.standard = box.defaultButton()->text().remove(QLatin1Char('&'));
            gesehen.push_back(g);
            return antwort;
        });
    }
    // An empty function removes the hook, so boxes shown after this object is gone are no longer
    // answered by it.
    ~Boxen() { setzeNachrichtenersatz({}); }
    std::vector<Gesehen> gesehen;
};

TEST(Rueckfrage, KnoepfeInDerSpracheDerOberflaeche)
{
    struct Fall {
        const char* sprache;
        QMessageBox::StandardButtons knoepfe;
        QStringList texte;
    };
    const Fall faelle[] = {
        {"german", QMessageBox::Yes | QMessageBox::No, {"Ja", "Nein"}},
        {"english", QMessageBox::Yes | QMessageBox::No, {"No", "Yes"}},
        {"german", QMessageBox::Ok | QMessageBox::Cancel, {"Abbrechen", "OK"}},
        {"english", QMessageBox::Ok | QMessageBox::Cancel, {"Cancel", "OK"}},
        {"german", QMessageBox::Ok, {"OK"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        kxtest::spracheSetzen(QString::fromLatin1(f.sprache));
        // A new Boxen in each pass starts with an empty record, so the size check below counts
        // only this pass's box.
        Boxen b(QMessageBox::Cancel);
        // The box holds only the case's buttons, yet the hook's Cancel is what the call returns.
        EXPECT_EQ(nachricht(nullptr, QMessageBox::Question, "t", "x", f.knoepfe), QMessageBox::Cancel);
        ASSERT_EQ(b.gesehen.size(), 1u);
        EXPECT_EQ(b.gesehen[0].knoepfe, f.texte);
    }
    shellZustandZuruecksetzen();
}

TEST(Rueckfrage, FrageJaNeinMitStandardknopf)
{
    shellZustandZuruecksetzen();
    {
        Boxen b(QMessageBox::Yes);
        EXPECT_TRUE(frageJaNein(nullptr, "Titel", "Frage?"));
        // Passing false makes "Nein" the default button, as the check below shows.
        frageJaNein(nullptr, "Titel", "Frage?", false);
        ASSERT_EQ(b.gesehen.size(), 2u);
        EXPECT_EQ(b.gesehen[0].titel, "Titel");
        EXPECT_EQ(b.gesehen[0].text, "Frage?");
        EXPECT_EQ(b.gesehen[0].standard, "Ja");
        EXPECT_EQ(b.gesehen[1].standard, "Nein");
    }
    Boxen b(QMessageBox::No);
    EXPECT_FALSE(frageJaNein(nullptr, "Titel", "Frage?"));
}

using Beenden = kxtest::HauptfensterTest;

// The exit question of the main window, without the test's own answer.
TEST_F(Beenden, FrageMitJaUndNein)
{
    // The fixture's own answer is cleared, so closing the window really asks the question.
    fenster_->setzeBeendenFrage({});
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        Boxen b(QMessageBox::No);
        fenster_->show();
        fenster_->close(); // No cancels the exit
        EXPECT_TRUE(fenster_->isVisible());
        ASSERT_EQ(b.gesehen.size(), 1u);
        const QStringList erwartet = QLatin1String(sprache) == QLatin1String("german")
                                         ? QStringList{"Ja", "Nein"}
                                         : QStringList{"No", "Yes"};
        EXPECT_EQ(b.gesehen[0].knoepfe, erwartet) << sprache;
    }
}

} // namespace
