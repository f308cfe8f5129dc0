#include "sheets/TexTextForm.h"
#include "shell/Textdruck.h"

#include "shell/Fensterregister.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using kx::TexTextForm;

namespace {

const QString texBeispiel = QStringLiteral(
    "\\setlength{\\unitlength}{1mm}\r\n"
    "\\begin{picture}(170,140)\r\n"
    "\\put(85,70){\\line(1,0){80}}\r\n"
    "\\end{picture}\r\n");

// The page numbers that a PDF file's page tree holds.
int pdfSeiten(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression count(QStringLiteral("/Type\\s*/Pages.*?/Count\\s+(\\d+)"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const auto m = count.match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

TEST(TexTextForm, SteuerelementeTragenIhreTexte)
{
    TexTextForm f;
    EXPECT_EQ(f.objectName(), "TexTextForm");
    EXPECT_EQ(f.windowTitle(), "TEX - Script");
    EXPECT_EQ(f.text2()->toolTip(), QStringLiteral("Textfeld Für TEX Script"));
    EXPECT_EQ(f.label1()->text(),
              QStringLiteral("Eventuell müssen die Befehle noch an Ihre Wünsche bzw.TEX-Version angepaßt werden."));
    const struct {
        QPushButton* knopf;
        const char* name;
        const char* text;
        const char* tipp;
    } knoepfe[] = {
        {f.command2(), "Command2", "Text &Kopieren", "kopiert Text in die Zwischenablage"},
        {f.command3(), "Command3", "Text &Drucken", "zeigt TEX Script an"},
        {f.command1(), "Command1", "&Schließen", "schließt das Fenster"},
        {f.command4(), "Command4", "-", "löscht aktuellen Text"},
    };
    for (const auto& k : knoepfe) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.knopf->objectName(), QString::fromUtf8(k.name));
        EXPECT_EQ(k.knopf->text(), QString::fromUtf8(k.text));
        EXPECT_EQ(k.knopf->toolTip(), QString::fromUtf8(k.tipp));
    }
}

TEST(TexTextForm, GroesseUndAnordnung)
{
    TexTextForm f;
    // 6975 x 6135 twips at 15 twips to the pixel.
    EXPECT_EQ(f.size(), QSize(465, 409));
    f.show(); // a hidden widget gets its resize events only when shown

    // Requested size (pixels) -> the size the window keeps.
    const struct {
        QSize verlangt;
        QSize ergebnis;
    } faelle[] = {
        {QSize(267, 200), QSize(465, 409)}, // 4000 x 3000 twips: back to the minimum
        {QSize(300, 700), QSize(465, 700)}, // only the width is raised
        {QSize(465, 409), QSize(465, 409)},
        {QSize(900, 650), QSize(900, 650)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.verlangt.width() << "x" << fall.verlangt.height());
        f.resize(fall.verlangt);
        ASSERT_EQ(f.size(), fall.ergebnis);
        const int w = fall.ergebnis.width();
        const int h = fall.ergebnis.height();

        // The text box grows with the window: width W - 360, height H - 1515 twips.
        const QRect text = f.text2()->geometry();
        EXPECT_EQ(text.size(), QSize(w - 24, h - 101));

        // "-" fills the text box's bottom right corner (Command4 at W - 500, H - 1650).
        const QRect minus = f.command4()->geometry();
        EXPECT_EQ(minus.topLeft(), QPoint(w - 33, h - 110));
        EXPECT_TRUE(text.contains(minus.topLeft()));
        EXPECT_LE(std::abs(minus.right() - text.right()), 1);
        EXPECT_LE(std::abs(minus.bottom() - text.bottom()), 1);

        // The buttons and the note stay below the text box and inside the window.
        for (QWidget* c : {static_cast<QWidget*>(f.command2()), static_cast<QWidget*>(f.command3()),
                           static_cast<QWidget*>(f.label1()), static_cast<QWidget*>(f.command1())}) {
            SCOPED_TRACE(c->objectName().toStdString());
            EXPECT_GT(c->geometry().top(), text.bottom());
            EXPECT_TRUE(f.rect().contains(c->geometry()));
        }
        EXPECT_EQ(f.command2()->y(), h - 84);
        EXPECT_EQ(f.command1()->y(), h - 56);
    }
}

TEST(TexTextForm, KopierenLegtDenGanzenTextInDieZwischenablage)
{
    QClipboard* ablage = QGuiApplication::clipboard();
    for (const QString& text : {texBeispiel, QString()}) {
        SCOPED_TRACE(text.toStdString());
        ablage->setText(QStringLiteral("alter Inhalt"));
        TexTextForm f;
        f.text2()->setPlainText(text);
        f.command2()->click();
        // The box holds lines ended by LF; what the user sees is what is copied.
        EXPECT_EQ(ablage->text(), f.text2()->toPlainText());
        EXPECT_EQ(ablage->text().isEmpty(), text.isEmpty());
    }
}

TEST(TexTextForm, MinusLeertDasTextfeld)
{
    TexTextForm f;
    f.text2()->setPlainText(texBeispiel);
    f.command4()->click();
    EXPECT_TRUE(f.text2()->toPlainText().isEmpty());
}

TEST(TexTextForm, SchliessenSchliesstAuchDenRahmen)
{
    {
        TexTextForm f;
        f.show();
        f.command1()->click();
        EXPECT_FALSE(f.isVisible());
    }
    // As a child window of the main window the frame goes with it.
    QMdiArea bereich;
    auto* f = new TexTextForm;
    f->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> rahmen = bereich.addSubWindow(f);
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    bereich.show();
    rahmen->show();
    f->command1()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rahmen.isNull());
    EXPECT_TRUE(bereich.subWindowList().isEmpty());
}

TEST(TexTextForm, AnzeigenUeberDasFensterregister)
{
    kx::Fensterregister& reg = kx::Fensterregister::instanz();
    reg.zuruecksetzen();
    EXPECT_EQ(kx::texTextZeigen(texBeispiel), nullptr); // not entered: nothing to show

    reg.eintragen(kx::texTextFormEintrag());
    TexTextForm* erst = kx::texTextZeigen(texBeispiel);
    ASSERT_NE(erst, nullptr);
    EXPECT_TRUE(erst->isVisible());
    EXPECT_EQ(erst->text2()->toPlainText(), QString(texBeispiel).replace("\r\n", "\n"));

    // A second caller replaces the text in the same window.
    TexTextForm* zweit = kx::texTextZeigen(QStringLiteral("\\begin{picture}(1,1)\n\\end{picture}"));
    EXPECT_EQ(zweit, erst);
    EXPECT_EQ(zweit->text2()->toPlainText(), "\\begin{picture}(1,1)\n\\end{picture}");

    // Closing discards the text: the next caller gets a fresh window.
    QPointer<TexTextForm> alt = zweit;
    alt->command1()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull());
    TexTextForm* neu = kx::texTextZeigen(QStringLiteral("x"));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->text2()->toPlainText(), "x");
    reg.zuruecksetzen();
}

TEST(TexTextForm, DruckseitenVerlierenNichtsUndPassenAufDieSeite)
{
    QImage geraet(10, 10, QImage::Format_RGB32);
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSize(10);
    const QSizeF seite(300, 120);
    const QFontMetricsF masse(schrift, &geraet);
    const int jeSeite = int(seite.height() / masse.lineSpacing());
    ASSERT_GE(jeSeite, 2);

    QString langeZeile;
    for (int i = 0; i < 60; ++i)
        langeZeile += QStringLiteral("\\put(%1,%1){\\circle*{1}}").arg(i);
    const struct {
        const char* name;
        QString text;
        int quellzeilen;
    } faelle[] = {
        {"leer", QString(), 1},
        {"skript", texBeispiel, 5},
        {"lange zeile ohne blank", langeZeile, 1},
        {"lange zeile mit blanks", QString(langeZeile).replace("}{", "} {"), 1},
        {"gemischte zeilenenden und leerzeilen", QStringLiteral("a\n\nb\r\rc\r\n\r\nd"), 7},
        {"viele zeilen", QStringLiteral("\\line(1,0){10}\r\n").repeated(40), 41},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QList<QStringList> seiten = kx::textDruckseiten(fall.text, schrift, &geraet, seite);
        ASSERT_FALSE(seiten.isEmpty());
        QString zusammen;
        qsizetype zeilen = 0;
        for (const QStringList& s : seiten) {
            EXPECT_LE(s.size(), jeSeite);
            for (const QString& z : s) {
                zusammen += z;
                // Trailing blanks of a broken line may reach past the edge.
                EXPECT_LE(masse.horizontalAdvance(QString(z).remove(QRegularExpression("\\s+$"))),
                          seite.width() + 0.5)
                    << z.toStdString();
            }
            zeilen += s.size();
        }
        // Every character of the text is printed, in order.
        EXPECT_EQ(zusammen, QString(fall.text).remove(QRegularExpression("[\r\n]")));
        EXPECT_GE(zeilen, fall.quellzeilen);
        // Only the last page may be partly filled.
        for (qsizetype i = 0; i + 1 < seiten.size(); ++i)
            EXPECT_EQ(seiten[i].size(), jeSeite);
    }
}

TEST(TexTextForm, DruckenAufEinGeraet)
{
    QTemporaryDir ordner;
    {
        const QString pfad = ordner.filePath("kurz.pdf");
        QPdfWriter pdf(pfad);
        EXPECT_EQ(kx::textDrucken(pdf, texBeispiel), 1);
        EXPECT_EQ(pdfSeiten(pfad), 1);
    }
    {
        const QString pfad = ordner.filePath("lang.pdf");
        QPdfWriter pdf(pfad);
        const int seiten = kx::textDrucken(pdf, QStringLiteral("\\put(1,1){\\line(1,0){10}}\r\n").repeated(400));
        EXPECT_GT(seiten, 1);
        EXPECT_EQ(pdfSeiten(pfad), seiten);
    }
    {
        // A device that cannot be painted on is reported, not printed.
        QPdfWriter pdf(ordner.filePath("fehlt/nicht/da.pdf"));
        EXPECT_EQ(kx::textDrucken(pdf, texBeispiel), 0);
    }
}
