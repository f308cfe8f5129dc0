// The window for arbitrary functions: what its drawing buttons hand to the
// plot procedures, the windows its tools open, its load and unload, and the
// texts it shows.
#include "analyse_testhilfe.h"

#include "analysis/Blattknoepfe.h"
#include "analysis/Form45.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Hauptfenster.h"
#include "shell/MDIForm1.h"
#include "shell/Rueckfrage.h"
#include "termui/Eingabeleiste.h"

#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace kx;
using namespace kxtest;

namespace {

// The placeholder byte of user-constant slot i.
std::string konstantenByte(int i) { return std::string(1, char(210 + i)); }

using Form10Test = AnalyseTest;

TEST_F(Form10Test, ZeichenknoepfeGebenTermBeschriftungUndFarbeWeiter)
{
    // The graph button replaces a name of a user constant by that slot's placeholder, so slot 1 is
    // named here; the case with "2ax" then expects konstantenByte(1) in place of the a, while the
    // a inside tan stays part of the function name.
    shellZustand().nutzerNamen[1] = QStringLiteral("a");
    struct Fall {
        const char* eingabe;
        int knopf;
        const char* art;
        std::string term;
        const char* beschriftung;
        Farbe farbe;
    };
    // Four distinct colours, so a button that hands on another kind's colour fails the comparison
    // with fall.farbe.
    const Farbe graph{10, 20, 30}, abl1{40, 50, 60}, abl2{70, 80, 90}, inv{100, 110, 120};
    const Fall faelle[] = {
        {" y = 2 \u00B7 x", 9, "FX", "2*X", "2\u00B7x", graph},
        {"x^2", 9, "FX", "X^2", "x^2", graph},
        {" y = ", 9, "FX", "0", "0", graph},
        // The graph button puts the constant's placeholder in; tan keeps its a.
        {" y = 2ax + tan(x)", 9, "FX", "2" + konstantenByte(1) + "X+TAN(X)", "2ax+tan(x)", graph},
        // The derivative buttons put no constant in (one named is refused).
        {" y = 2x + tan(x)", 10, "FX1", "2*X+TAN(X)", "2x+tan(x)", abl1},
        {" y = 2 \u00B7 x", 11, "FX2", "2*X", "2\u00B7x", abl2},
        {" y = ", 10, "FX1", "0", "0", abl1},
        {" y = 2 \u00B7 x", 18, "INV", "2*X", "2\u00B7x", inv},
        {" y = ", 18, "INV", "0", "0", inv},
    };
    Form10* f = form10Oeffnen();
    ASSERT_NE(f, nullptr);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.eingabe) + " / Command" + std::to_string(fall.knopf));
        // Emptied before each press, so the size check below sees only the call this case makes.
        plotaufrufe().clear();
        eingabeTextSetzen(QString::fromUtf8(fall.eingabe));
        // The inverse button is clicked; the other three get a left mouse press, since a right
        // press opens the palette instead (see the next test).
        if (fall.knopf == 18)
            f->command(18)->click();
        else
            mausKlick(f->command(fall.knopf), Qt::LeftButton);
        // ASSERT rather than EXPECT, so front() is never read from an empty list.
        ASSERT_EQ(plotaufrufe().size(), 1u);
        const Plotaufruf& a = plotaufrufe().front();
        EXPECT_EQ(a.art, fall.art);
        EXPECT_EQ(a.term, fall.term);
        EXPECT_EQ(a.beschriftung, QString::fromUtf8(fall.beschriftung));
        EXPECT_EQ(a.farbe, fall.farbe);
        // A left press draws only; the colour palette window must stay closed.
        EXPECT_FALSE(sichtbar(QStringLiteral("farbe")));
    }
}

// Each drawing button and the coordinate-system button open the palette on a right press, aimed at
// their own kind: button 9 at "f(x)", 10 at f´(x), 11 at f"(x), 8 at "KS".
TEST_F(Form10Test, RechteMaustasteOeffnetDiePaletteUndZeichnetNicht)
{
    Form10* f = form10Oeffnen();
    ASSERT_NE(f, nullptr);
    eingabeTextSetzen(QStringLiteral(" y = x"));
    const struct {
        int knopf;
        QString ziel;
    } faelle[] = {{9, "f(x)"}, {10, QString::fromUtf8("f\u00B4(x)")}, {11, "f\"(x)"}, {8, "KS"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        // The palette is closed before each press, so the check below proves that this press
        // opened it and not the one before.
        Fensterregister::instanz().schliessen(QStringLiteral("farbe"));
        mausKlick(f->command(fall.knopf), Qt::RightButton);
        EXPECT_TRUE(sichtbar(QStringLiteral("farbe")));
        EXPECT_EQ(farbpalettenZiel(), fall.ziel);
    }
    // After all four right presses: no plot call, no record on sheet 1 and no sheet window, so a
    // right press only chooses the colour.
    EXPECT_TRUE(plotaufrufe().empty());
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 0);
    EXPECT_FALSE(BlattFenster::offen(1));
}

TEST_F(Form10Test, TastaturLoestDenZeichenknopfAus)
{
    Form10* f = form10Oeffnen();
    eingabeTextSetzen(QStringLiteral(" y = x"));
    // click() activates the button without any mouse press, as a key does, and still yields
    // exactly one FX call.
    f->command(9)->click();
    ASSERT_EQ(plotaufrufe().size(), 1u);
    EXPECT_EQ(plotaufrufe().front().art, "FX");
}

TEST_F(Form10Test, LadenUndEntladen)
{
    Form10* f = form10Oeffnen();
    ASSERT_NE(f, nullptr);
    // Opening counts one input window, shows the sheet panel with sheet 1 ticked, sets output
    // target 1 and shows the input bar.
    EXPECT_EQ(analyseZustand().anzahlEingabefenster, 1);
    ASSERT_NE(Form59::offen(), nullptr);
    EXPECT_TRUE(Form59::offen()->isVisible());
    EXPECT_TRUE(Form59::offen()->angehakt(1));
    EXPECT_EQ(blattZustand().ausgabeZiel, 1);
    ASSERT_NE(eingabeleisteOffen(), nullptr);
    EXPECT_TRUE(eingabeleisteOffen()->isVisible());
    EXPECT_EQ(f->zeit1()->interval(), 3000);

    // Another window still uses the input bar: both stay.
    eingabefensterGeladen();
    // eingabefensterGeladen just above raised the count to 2, so closing Form10 leaves 1 and the
    // shared bar and panel stay; processEvents lets what the close queued run before the checks.
    Fensterregister::instanz().schliessen(QStringLiteral("Form10"));
    QApplication::processEvents();
    EXPECT_EQ(analyseZustand().anzahlEingabefenster, 1);
    EXPECT_NE(eingabeleisteOffen(), nullptr);
    EXPECT_NE(Form59::offen(), nullptr);
    EXPECT_EQ(shellZustand().hilfeThema, "LEER");

    // The last one closes the input bar and the sheet panel.
    form10Oeffnen();
    // The extra registration still counts, so the reopened form brings the count to 2;
    // eingabefensterEntladen takes it back, and closing Form10 then reaches 0.
    EXPECT_EQ(analyseZustand().anzahlEingabefenster, 2);
    eingabefensterEntladen();
    Fensterregister::instanz().schliessen(QStringLiteral("Form10"));
    QApplication::processEvents();
    // At zero the input bar and the sheet panel are both gone.
    EXPECT_EQ(analyseZustand().anzahlEingabefenster, 0);
    EXPECT_EQ(eingabeleisteOffen(), nullptr);
    EXPECT_EQ(Form59::offen(), nullptr);
}

TEST_F(Form10Test, EnglischeBeschriftungen)
{
    kxtest::spracheSetzen(QStringLiteral("english"));
    Form10* f = form10Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Arbitrary");
    EXPECT_EQ(f->sstab1()->tabText(0), "Drawing");
    EXPECT_EQ(f->sstab1()->tabText(1), "Characteristics");
    EXPECT_EQ(f->sstab1()->currentIndex(), 0);
    EXPECT_EQ(f->command(9)->text(), " Graph of f(x)");
    // The & in a caption marks the mnemonic letter, so it is part of the expected text.
    EXPECT_EQ(f->command(11)->text(), "2. Derivative f''&(x)");
    EXPECT_EQ(f->command(17)->text(), "&Tangent and      Normal");
    EXPECT_EQ(f->command(6)->text(), QString::fromUtf8("H\u00FClle"));
    EXPECT_EQ(f->command(21)->text(), "&Ablegen");
    EXPECT_EQ(f->command(26)->text(), "Wendepunkte");
    EXPECT_EQ(f->check1()->text(), "&Mark");
    EXPECT_EQ(f->bezeichnung2()->text(), "Graphic");
}

// The German captions are compared with their blanks exactly as the form sets them, leading and
// trailing included.
TEST_F(Form10Test, DeutscheBeschriftungenMitIhrenLeerzeichen)
{
    Form10* f = form10Oeffnen();
    EXPECT_EQ(f->windowTitle(), "beliebig");
    EXPECT_EQ(f->sstab1()->tabText(0), "IIII  ");
    EXPECT_EQ(f->sstab1()->tabText(1), "weitere  Eigenschaften");
    EXPECT_EQ(f->command(10)->text(), QString::fromUtf8(" f\u00B4(&x)"));
    EXPECT_EQ(f->command(11)->text(), " f\"&(x)");
    EXPECT_EQ(f->command(8)->text(), " &Koordinatensystem ");
    EXPECT_EQ(f->command(18)->text(), "   Umkehrfunktion   ");
    EXPECT_EQ(f->command(17)->text(), "&Tangente/ Normale ");
    EXPECT_EQ(f->command(23)->text(), "Drucken");
}

TEST_F(Form10Test, OhneTooltipsBleibtDieQuickinfo)
{
    // A main window is shown and made active before the form opens; the quick-info text is read
    // later in this test.
    MDIForm1 haupt;
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    // With tooltipsAn at -1 the buttons get their tool tips when the form opens.
    shellZustand().tooltipsAn = -1;
    Form10* f = form10Oeffnen();
    QApplication::processEvents();
    EXPECT_EQ(f->command(13)->toolTip(), "berechnet die Nullstellen");

    // Activated again without tool tips.
    shellZustand().tooltipsAn = 0;
    shellZustand().hilfeThema = QStringLiteral("LEER");
    // Activating another window and then Form10 runs Form10's activation again; the help topic was
    // set to "LEER" first, so "BELIEB" proves that activation wrote it.
    Fensterregister::instanz().aktivieren(QStringLiteral("Form59"));
    QApplication::processEvents();
    Fensterregister::instanz().aktivieren(QStringLiteral("Form10"));
    QApplication::processEvents();
    EXPECT_EQ(shellZustand().hilfeThema, "BELIEB");
    // With tooltipsAn at 0 these buttons lose their tool tips on activation, while check1 keeps
    // its own, as the next check requires.
    for (int n : {1, 8, 9, 13, 20, 23})
        EXPECT_TRUE(f->command(n)->toolTip().isEmpty()) << n;
    EXPECT_EQ(f->check1()->toolTip(), QString::fromUtf8("erm\u00F6glicht einen Auschnitt im Zeichenfenster festzulegen"));

    // The quick-info line is written all the same, and cleared over the free surface.
    QEvent rein(QEvent::Enter);
    // An Enter event on button 13 writes its text to the quick-info line even though the tool tip
    // is gone.
    QApplication::sendEvent(f->command(13), &rein);
    EXPECT_EQ(quickInfoText(), "berechnet die Nullstellen");
    // A move at (2, 2) of the form itself, on no child, clears the quick-info line.
    QMouseEvent bewegt(QEvent::MouseMove, QPointF(2, 2), f->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f, &bewegt);
    EXPECT_EQ(quickInfoText(), "");
    // The registry is reset so the windows opened here do not carry into the next test.
    Fensterregister::instanz().zuruecksetzen();
}

// Each tool button opens its window; for the four marked true the window title is the input text
// as typed, " y = x^2 - 4" with its blanks.
TEST_F(Form10Test, WerkzeugknoepfeOeffnenIhreFenster)
{
    Form10* f = form10Oeffnen();
    eingabeTextSetzen(QStringLiteral(" y = x^2 - 4"));
    const struct {
        int knopf;
        const char* fenster;
        bool titelIstTerm;
    } faelle[] = {
        {1, "Form20", false}, {13, "Form23", true}, {16, "Form22", true}, {26, "Form25", true},
        {14, "Form13", true}, {12, "Form27", false}, {19, "Form58", false}, {2, "Form71", false},
        {7, "Form85", false}, {5, "Form26", false}, {25, "Form82", false}, {17, "Form38", false},
        {6, "Form28", false}, {3, "Form73", false}, {27, "Stamm", false},
        {4, "Form55", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fenster);
        const QString name = QString::fromUtf8(fall.fenster);
        // Each window is closed again after its check, so each case opens its own window afresh.
        f->command(fall.knopf)->click();
        ASSERT_TRUE(sichtbar(name));
        if (fall.titelIstTerm) {
            EXPECT_EQ(Fensterregister::instanz().offen(name)->windowTitle(), " y = x^2 - 4");
        }
        Fensterregister::instanz().schliessen(name);
    }
    // No tool button hands anything to the plot procedures.
    EXPECT_TRUE(plotaufrufe().empty());
}

TEST_F(Form10Test, SymmetrieReichtDenGanzenTextWeiter)
{
    // A copy of the registered Form55 entry, so only its factory changes; eintragen then registers
    // the changed copy.
    Fenstereintrag e = *Fensterregister::instanz().eintrag(QStringLiteral("Form55"));
    // A bare widget holding only a line edit with the name the symmetry button looks for.
    e.fabrik = [] {
        auto* w = new QWidget;
        auto* t = new QLineEdit(w);
        t->setObjectName(QStringLiteral("Text1(1)"));
        return w;
    };
    Fensterregister::instanz().eintragen(e);
    Form10* f = form10Oeffnen();
    eingabeTextSetzen(QStringLiteral(" y = x^2"));
    // Button 4 must write the whole input text, " y = " included, into that box.
    f->command(4)->click();
    QWidget* w = Fensterregister::instanz().offen(QStringLiteral("Form55"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Text1(1)"))->text(), " y = x^2");
}

TEST_F(Form10Test, MarkierenGibtDemLetztenOffenenBlattDenFokus)
{
    // A visible and active MDI area, so the sheets become sub-windows and can take the focus.
    QMdiArea bereich;
    bereich.resize(1200, 900);
    bereich.show();
    QApplication::setActiveWindow(&bereich);
    Fensterregister::instanz().setzeMdiBereich(&bereich);
    KoordinatensystemAnlegen(1);
    KoordinatensystemAnlegen(3);
    Form10* f = form10Oeffnen();
    QApplication::processEvents();
    ASSERT_TRUE(blattZustand().offen("1") && blattZustand().offen("3"));

    // Ticking check1 sets marking mode 1 and focuses the picture of sheet 3, the sheet opened last
    // of the two; a second click sets the mode back to 0.
    f->check1()->click();
    QApplication::processEvents();
    EXPECT_EQ(blattZustand().markierModus, 1);
    EXPECT_EQ(QApplication::focusWidget(), BlattFenster::offen(3)->bild1());

    f->check1()->click();
    EXPECT_EQ(blattZustand().markierModus, 0);
    // The registry is reset and the MDI area detached before the local area is destroyed at the
    // end of the scope.
    Fensterregister::instanz().zuruecksetzen();
    Fensterregister::instanz().setzeMdiBereich(nullptr);
}

// Closing a result window hands the activation back to the window that
// opened it, not to whichever window stood behind (the sheet panel would
// cover the polynomial window's buttons).
TEST_F(Form10Test, ErgebnisfensterGibtDieAktivierungZurueck)
{
    QMdiArea bereich;
    bereich.resize(1200, 900);
    bereich.show();
    QApplication::setActiveWindow(&bereich);
    auto& reg = Fensterregister::instanz();
    reg.setzeMdiBereich(&bereich);
    auto* f = qobject_cast<Form45*>(reg.aktivieren(QStringLiteral("Form45")));
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    // Buttons 8, 2 and 1 of the polynomial window open the result windows Form46, Form49 and
    // Form47.
    for (const auto& [knopf, ergebnis] : {std::pair{8, "Form46"}, std::pair{2, "Form49"}, std::pair{1, "Form47"}}) {
        SCOPED_TRACE(ergebnis);
        // Form45 is activated again each round, so every result window is opened from it.
        reg.aktivieren(QStringLiteral("Form45"));
        f->command(knopf)->click();
        QApplication::processEvents();
        QWidget* w = reg.offen(QString::fromLatin1(ergebnis));
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(bereich.activeSubWindow(), reg.rahmen(QString::fromLatin1(ergebnis)));
        // The user clicks into the sheet panel and back into the result.
        ASSERT_NE(reg.rahmen(QStringLiteral("Form59")), nullptr);
        // The panel is activated and then the result again, so the sub-window that stood last
        // behind the result is the panel, not Form45.
        bereich.setActiveSubWindow(reg.rahmen(QStringLiteral("Form59")));
        bereich.setActiveSubWindow(reg.rahmen(QString::fromLatin1(ergebnis)));
        // Command1 of the result window closes it.
        w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // The close finishes only through the event loop, so the test waits until the registry no
        // longer lists the window; the init-capture copies ergebnis, because a name bound by a
        // structured binding cannot be captured directly before C++20.
        ASSERT_TRUE(warteBis([&reg, ergebnis = ergebnis] { return reg.offen(QString::fromLatin1(ergebnis)) == nullptr; }));
        QApplication::processEvents();
        // Activation goes back to the window that opened the result, although the panel stood
        // behind it last.
        EXPECT_EQ(bereich.activeSubWindow(), reg.rahmen(QStringLiteral("Form45")));
    }
    reg.zuruecksetzen();
    reg.setzeMdiBereich(nullptr);
}

// Button 21 shows the object store and leaves marking mode at 0.
TEST_F(Form10Test, AblegenZeigtDenObjektspeicher)
{
    Form10* f = form10Oeffnen();
    f->command(21)->click();
    EXPECT_TRUE(sichtbar(QStringLiteral("ablage")));
    EXPECT_EQ(blattZustand().markierModus, 0);
}

} // namespace

// With the real plot procedures: the records and the pictures of the sheets.
class Form10Blatt : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        // Replaces the recording procedures with the standard ones, so a press writes sheet
        // records and paints the sheet picture.
        Form10::setzePlotprozeduren(Form10::standardPlotprozeduren());
    }

    // True when the sheet picture shows the colour at the point (x, y) of a
    // base sheet with unit 1 and no shift (pixel column 380 + 30x, row
    // 240 - 30y), allowing for the rounding of the join by two rows.
    static bool linieBei(int blatt, double x, double y, const QColor& farbe)
    {
        const QImage& b = BlattFenster::offen(blatt)->canvas()->bild();
        // For x = 1, y = 2: column lround(380 + 30) - 125 = 285 and row lround(240 - 60) - 30 =
        // 150, so rows 148 to 152 of column 285 are searched.
        const int spalte = int(std::lround(380 + 30 * x)) - 125;
        const int zeile = int(std::lround(240 - 30 * y)) - 30;
        // valid() guards the pixel read for points that fall outside the picture.
        for (int r = zeile - 2; r <= zeile + 2; ++r)
            if (b.valid(spalte, r) && b.pixelColor(spalte, r) == farbe)
                return true;
        return false;
    }
};

TEST_F(Form10Blatt, GraphUndAbleitungAufBlatt1)
{
    shellZustand().farbeAbleitung1 = {0, 160, 0};
    Form10* f = form10Oeffnen();
    eingabeTextSetzen(QString::fromUtf8(" y = 2 \u00B7 x"));
    mausKlick(f->command(9), Qt::LeftButton);

    // One graph press leaves two records on sheet 1; the graph is record 2.
    const BlattObjekte& t = blattZustand().blattObjekte;
    ASSERT_EQ(t.anzahl(1), 2);
    EXPECT_EQ(t.art(1, 2), "FX");
    EXPECT_EQ(t.feld(1, 2, 3).text(), "2*X");
    // Fields 15 to 17 hold the colour's components, here the graph colour 10, 20, 30.
    EXPECT_EQ(t.feld(1, 2, 15).zahl(), 10);
    EXPECT_EQ(t.feld(1, 2, 16).zahl(), 20);
    EXPECT_EQ(t.feld(1, 2, 17).zahl(), 30);
    BlattFenster* b = BlattFenster::offen(1);
    ASSERT_NE(b, nullptr);
    // The title is "(" plus the sheet number plus ") ", then the input with the blanks around the
    // dot removed.
    EXPECT_EQ(b->windowTitle(), QString::fromUtf8("(1) y = 2\u00B7x"));
    // The line through the origin with slope 2.
    for (double x : {-2.0, 0.0, 1.0, 3.0})
        EXPECT_TRUE(linieBei(1, x, 2 * x, QColor(10, 20, 30))) << x;
    // A point off the line, so linieBei is shown not to hold everywhere.
    EXPECT_FALSE(linieBei(1, 1, -2, QColor(10, 20, 30)));

    // f' of 2x is the constant 2.
    mausKlick(f->command(10), Qt::LeftButton);
    ASSERT_EQ(t.anzahl(1), 3);
    EXPECT_EQ(t.art(1, 3), "FX1");
    // The derivative's record keeps the term of f, 2*X, not its derivative; the line drawn is
    // still y = 2.
    EXPECT_EQ(t.feld(1, 3, 3).text(), "2*X");
    for (double x : {-4.0, 2.5, 5.0})
        EXPECT_TRUE(linieBei(1, x, 2, QColor(0, 160, 0))) << x;
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Form10Blatt, KeinBlattAngehaktZeichnetNichts)
{
    Form10* f = form10Oeffnen();
    // With sheet 1 unticked in the panel, neither the graph button nor the inverse button writes a
    // record or opens sheet 1.
    Form59::offen()->setzeAngehakt(1, false);
    eingabeTextSetzen(QStringLiteral(" y = x"));
    mausKlick(f->command(9), Qt::LeftButton);
    f->command(18)->click();
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 0);
    EXPECT_EQ(BlattFenster::offen(1), nullptr);
}

TEST_F(Form10Blatt, GraphMitNutzerkonstante)
{
    shellZustand().nutzerNamen[1] = QStringLiteral("a");
    // With a = 0.5, "2ax" is drawn as y = x, while the title keeps the a as typed.
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("0.5");
    Form10* f = form10Oeffnen();
    eingabeTextSetzen(QString::fromUtf8(" y = 2ax"));
    mausKlick(f->command(9), Qt::LeftButton);
    ASSERT_EQ(blattZustand().blattObjekte.anzahl(1), 2);
    EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), "(1) y = 2ax");
    for (double x : {-3.0, 1.5, 4.0})
        EXPECT_TRUE(linieBei(1, x, x, QColor(10, 20, 30))) << x;
}

namespace {

// The message boxes shown while the object lives: their texts, answered with OK.
class Nachrichten {
public:
    // Collects the text of every message box shown while the object lives and answers each with
    // OK, so no box waits for input.
    Nachrichten()
    {
        setzeNachrichtenersatz([this](QMessageBox& box) {
            texte.push_back(box.text());
            return QMessageBox::Ok;
        });
    }
    // Clears the replacement when the object ends.
    ~Nachrichten() { setzeNachrichtenersatz({}); }
    std::vector<QString> texte;
};

// A term the evaluator cannot read is not handed on by any drawing button:
// one message per press, in the interface language.
TEST_F(Form10Test, UnlesbarerTermWirdGemeldetUndNichtGezeichnet)
{
    shellZustand().nutzerNamen[1] = QStringLiteral("a");
    Form10* f = form10Oeffnen();
    ASSERT_NE(f, nullptr);
    struct Fall {
        const char* eingabe;
        bool lesbar;       // for f', f'' and the inverse
        bool graphLesbar;  // the graph button also puts the constant's value in
    };
    const Fall faelle[] = {
        {" y = 2+\u00B73", false, false}, {" y = 2^-x", false, false}, {" y = sin", false, false},
        {" y = x(", false, false},        {" y = 2^(-x)", true, true},  {" y = sqr(-1)", true, true},
        {" y = xa", false, true},         {" y = a(x+1)", false, true},
    };
    for (const Fall& fall : faelle) {
        for (int knopf : {9, 10, 11, 18}) {
            // Only the graph button puts in the constant's value, so "xa" and "a(x+1)" can be read
            // there alone and draw only with button 9.
            const bool lesbar = knopf == 9 ? fall.graphLesbar : fall.lesbar;
            SCOPED_TRACE(std::string(fall.eingabe) + " / Command" + std::to_string(knopf));
            // A fresh collector per press, so the count below belongs to this press alone.
            Nachrichten n;
            plotaufrufe().clear();
            eingabeTextSetzen(QString::fromUtf8(fall.eingabe));
            if (knopf == 18)
                f->command(18)->click();
            else
                mausKlick(f->command(knopf), Qt::LeftButton);
            // Each press gives either exactly one plot call or exactly one message, never both.
            EXPECT_EQ(plotaufrufe().size(), lesbar ? 1u : 0u);
            EXPECT_EQ(n.texte.size(), lesbar ? 0u : 1u);
        }
    }

    // The loop's collectors have ended, so this one sees only the two presses below.
    Nachrichten n;
    eingabeTextSetzen(QString::fromUtf8(" y = 2+\u00B73"));
    mausKlick(f->command(9), Qt::LeftButton);
    // The language is switched between the two presses: texts[0] is German, texts[1] English; both
    // show the dot as "*".
    kxtest::spracheSetzen(QStringLiteral("english"));
    mausKlick(f->command(9), Qt::LeftButton);
    ASSERT_EQ(n.texte.size(), 2u);
    EXPECT_EQ(n.texte[0], QString::fromUtf8("Der Term \u201E2+*3\u201C kann nicht ausgewertet werden. Bitte "
                                            "prüfen Sie Rechenzeichen und Klammern, z. B. 2^(-x) statt 2^-x."));
    EXPECT_EQ(n.texte[1], QStringLiteral("The term \"2+*3\" cannot be evaluated. Please check operators and "
                                         "brackets, e.g. 2^(-x) instead of 2^-x."));

    // A sound term too long for the evaluator is told so, not blamed on its
    // operators.
    QString polynom;
    // Thirty terms k*x^k: 29 plus signs, 30 "*" and 30 "^" with 60 numbers are 149 items, above
    // the 104 the message names.
    for (int k = 1; k <= 30; ++k)
        polynom += (k > 1 ? QStringLiteral("+") : QString()) + QStringLiteral("%1*x^%1").arg(k);
    // x followed by 105 times "+x": its 105 plus signs alone exceed 104.
    QString summe = QStringLiteral("x");
    for (int k = 2; k <= 106; ++k)
        summe += QStringLiteral("+x");
    for (const QString& term : {polynom, summe}) {
        n.texte.clear();
        plotaufrufe().clear();
        // Each long term is pressed once in German and once in English, so the two texts come in
        // that order.
        for (const char* sprache : {"deutsch", "english"}) {
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            eingabeTextSetzen(QStringLiteral(" y = ") + term);
            mausKlick(f->command(9), Qt::LeftButton);
        }
        EXPECT_TRUE(plotaufrufe().empty());
        ASSERT_EQ(n.texte.size(), 2u);
        EXPECT_EQ(n.texte[0], QString::fromUtf8("Der Term \u201E") + term +
                                  QString::fromUtf8("\u201C ist zu lang, um ausgewertet zu werden: Er darf höchstens "
                                                    "104 Zahlen, Rechenzeichen und Funktionen zusammen enthalten."));
        EXPECT_EQ(n.texte[1], QStringLiteral("The term \"") + term +
                                  QStringLiteral("\" is too long to be evaluated: it may hold at most 104 numbers, "
                                                 "operators and functions together."));
    }
}

// On the sheets: the message comes once for two ticked sheets, and both keep
// their records and captions; a readable term undefined on the whole sheet
// is recorded and draws nothing, without a message.
TEST_F(Form10Blatt, UnlesbarerTermLaesstDieBlaetterUnveraendert)
{
    Form10* f = form10Oeffnen();
    // Sheet 2 ticked as well, so one graph press writes two records on each sheet.
    Form59::offen()->setzeAngehakt(2, true);
    eingabeTextSetzen(QStringLiteral(" y = x"));
    mausKlick(f->command(9), Qt::LeftButton);
    const BlattObjekte& t = blattZustand().blattObjekte;
    ASSERT_EQ(t.anzahl(1), 2);
    ASSERT_EQ(t.anzahl(2), 2);

    Nachrichten n;
    eingabeTextSetzen(QString::fromUtf8(" y = 2+\u00B73"));
    for (int knopf : {9, 10, 11})
        mausKlick(f->command(knopf), Qt::LeftButton);
    f->command(18)->click();
    // Four presses on two ticked sheets give four messages: one per press, not one per sheet.
    EXPECT_EQ(n.texte.size(), 4u);
    for (int s : {1, 2}) {
        EXPECT_EQ(t.anzahl(s), 2) << s;
        EXPECT_EQ(BlattFenster::offen(s)->windowTitle(), QStringLiteral("(%1) y = x").arg(s));
    }

    // A readable term that the test expects to be undefined on the whole sheet: it adds a record
    // and a new title on sheet 1, with no message.
    eingabeTextSetzen(QStringLiteral(" y = sqr(x-20)"));
    mausKlick(f->command(9), Qt::LeftButton);
    EXPECT_EQ(n.texte.size(), 4u);
    EXPECT_EQ(t.anzahl(1), 3);
    EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), QStringLiteral("(1) y = sqr(x-20)"));
}

} // namespace
