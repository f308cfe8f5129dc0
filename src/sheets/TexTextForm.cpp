/*
 * Shows a TeX script in a fixed-layout window with a text box that does not wrap lines, plus
 * buttons to copy the text to the clipboard, print it, clear it or close the window. Positions are
 * written in twips and converted to pixels, and they are placed again on every resize unless the
 * MDI frame is minimised. texTextFormEintrag registers the window with a factory, and
 * texTextZeigen gets the window through the registry, fills the text box and shows it.
 */
#include "sheets/TexTextForm.h"
#include "shell/Rueckfrage.h"

#include "shell/Fensterregister.h"
#include "shell/Textdruck.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextLayout>

#include <cmath>

namespace kx {

namespace {

// The window is laid out in twips, 15 to a pixel.
constexpr int texTextTwipsProPixel = 15;
// Minimum window size in twips: 6975 / 15 gives 465 pixels of width and 6135 / 15 gives 409 pixels
// of height.
constexpr int breiteTwips = 6975;
constexpr int hoeheTwips = 6135;

// Rounds to the nearest pixel, so 120 twips become 8 px and 375 twips become 25 px.
int px(int twips)
{
    return static_cast<int>(std::lround(double(twips) / texTextTwipsProPixel));
}

QRect rechteck(int links, int oben, int breite, int hoehe)
{
    return QRect(px(links), px(oben), px(breite), px(hoehe));
}

const QString texTextFormName = QStringLiteral("TexTextForm");
const QString texTextFormTitel = QStringLiteral("TEX - Script");

} // namespace

TexTextForm::TexTextForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(texTextFormName);
    setWindowTitle(texTextFormTitel);

    text2_ = new QPlainTextEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setToolTip(QStringLiteral("Textfeld Für TEX Script"));
    // A script is read line by line as written, with both scroll bars.
    text2_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    label1_ = new QLabel(
        QStringLiteral("Eventuell müssen die Befehle noch an Ihre Wünsche bzw.TEX-Version angepaßt werden."), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto knopf = [this](const char* name, const QString& text, const QString& tipp) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(name));
        k->setToolTip(tipp);
        return k;
    };
    command2_ = knopf("Command2", QStringLiteral("Text &Kopieren"), QStringLiteral("kopiert Text in die Zwischenablage"));
    command3_ = knopf("Command3", QStringLiteral("Text &Drucken"), QStringLiteral("zeigt TEX Script an"));
    command1_ = knopf("Command1", QStringLiteral("&Schließen"), QStringLiteral("schließt das Fenster"));
    // The small button sits in the corner between the text box's scroll bars.
    command4_ = knopf("Command4", QStringLiteral("-"), QStringLiteral("löscht aktuellen Text"));
    command4_->raise();

    connect(command2_, &QPushButton::clicked, this, &TexTextForm::kopieren);
    connect(command3_, &QPushButton::clicked, this, &TexTextForm::drucken);
    connect(command1_, &QPushButton::clicked, this, &TexTextForm::schliessen);
    // The clear button empties only the text box, without asking first.
    connect(command4_, &QPushButton::clicked, text2_, &QPlainTextEdit::clear);

    setMinimumSize(mindestgroesse());
    resize(mindestgroesse());
    anordnen();
}

QSize TexTextForm::mindestgroesse()
{
    return QSize(px(breiteTwips), px(hoeheTwips));
}

void TexTextForm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A minimised frame keeps its layout; the minimum size keeps the window at
    // 6975 x 6135 twips or more.
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget()); rahmen && rahmen->isMinimized())
        return;
    anordnen();
}

void TexTextForm::anordnen()
{
    // Converts the pixel size back to twips so that the offsets below can stay in twips. At
    // minimum size w = 6975 and h = 6135, so the text box is 6615 x 4620 twips (441 x 308 px) and
    // the button row starts at 4875 twips.
    const int w = width() * texTextTwipsProPixel;
    const int h = height() * texTextTwipsProPixel;
    text2_->setGeometry(rechteck(120, 120, w - 360, h - 1515));
    command2_->setGeometry(rechteck(120, h - 1260, 1455, 375));
    command3_->setGeometry(rechteck(1695, h - 1260, 1455, 375));
    label1_->setGeometry(rechteck(3270, h - 1260, 3465, 735));
    command1_->setGeometry(rechteck(120, h - 840, 1455, 375));
    // The clear button keeps to the right and bottom edges: 500 twips in from the right, 1650 up
    // from the bottom, and 255 twips (17 px) square.
    command4_->setGeometry(rechteck(w - 500, h - 1650, 255, 255));
}

void TexTextForm::kopieren()
{
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    ablage->setText(text2_->toPlainText());
}

void TexTextForm::drucken()
{
    // The job is ended after the text, so the page comes out at once.
    QString grund;
    // Only the Fehlgeschlagen result brings up a warning. When a reason comes back, it is added on
    // a second line of that warning.
    if (textAusdrucken(this, texTextFormTitel, text2_->toPlainText(), nullptr, &grund) == Textdruck::Fehlgeschlagen)
        warnen(this, texTextFormTitel,
               (englischeOberflaeche() ? QStringLiteral("The text could not be printed.")
                                       : QStringLiteral("Der Text konnte nicht gedruckt werden."))
                   + (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund));
}

void TexTextForm::schliessen()
{
    fensterSchliessen(this);
}

Fenstereintrag texTextFormEintrag()
{
    Fenstereintrag e;
    e.name = texTextFormName;
    e.titelDe = texTextFormTitel;
    e.titelEn = {}; // the window has no English captions
    e.fokus = QStringLiteral("Text2");
    e.hilfeThema = {}; // the window sets no help topic
    // Each call of the factory builds a new window without a parent.
    e.fabrik = [] { return new TexTextForm; };
    return e;
}

TexTextForm* texTextZeigen(const QString& text)
{
    Fensterregister& reg = Fensterregister::instanz();
    // The cast gives null when the registry hands back no TexTextForm. In that case no text is
    // set, nothing is shown and the caller gets null.
    auto* form = qobject_cast<TexTextForm*>(reg.laden(texTextFormName));
    if (!form)
        return nullptr;
    // The new script replaces the whole content of the box before the window is shown.
    form->text2()->setPlainText(text);
    reg.zeigen(texTextFormName);
    return form;
}

} // namespace kx
