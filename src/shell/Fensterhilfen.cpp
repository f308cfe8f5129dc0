#include "shell/Fensterhilfen.h"

#include "shell/Hauptfenster.h"

#include "common/Zahlformat.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QWidget>

#include <cmath>
#include <optional>

namespace kx {

QString feldbeschriftung(QString beschriftung)
{
    beschriftung.remove(QLatin1Char('&'));
    beschriftung = beschriftung.simplified();
    while (beschriftung.endsWith(QLatin1Char('=')) || beschriftung.endsWith(QLatin1Char(':')))
        beschriftung = beschriftung.chopped(1).simplified();
    return beschriftung;
}

namespace {

class QuickInfoFilter : public QObject {
public:
    QuickInfoFilter(QWidget* w, const QString& text) : QObject(w), text_(text) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove)
            quickInfo(text_);
        return false;
    }

private:
    QString text_;
};

// The whole text behind a shortened number, and the form shown for it.
const char* const vollerTextName = "kxVollerText";
const char* const gezeigterTextName = "kxGezeigterText";
// Set once the control watches for its whole text being asked for.
const char* const filterName = "kxGanzerTextFilter";

QString feldText(const QWidget* feld)
{
    if (const auto* zeile = qobject_cast<const QLineEdit*>(feld))
        return zeile->text();
    if (const auto* label = qobject_cast<const QLabel*>(feld))
        return label->text();
    return {};
}

// The whole text of the result that feld shows shortened; nothing once it
// shows anything else (typed by the user or written by the window itself).
std::optional<QString> ganzerText(const QWidget* feld)
{
    const QVariant gezeigt = feld->property(gezeigterTextName);
    if (gezeigt.isValid() && gezeigt.toString() == feldText(feld))
        return feld->property(vollerTextName).toString();
    return std::nullopt;
}

// A number whose plain form is longer than this is shown whole in the tool
// tip in the exponent form: a line of 300 digits is wider than the screen.
constexpr qsizetype tippZeile = 80;

// The whole text as the tool tip shows it: every number longer than a line
// in the exponent form with the fewest digits that still read back as the
// same value (so nothing of it is lost), with its own decimal separator.
QString tippText(const QString& ganz)
{
    if (ganz.size() <= tippZeile)
        return ganz;
    static const QRegularExpression zahl(QStringLiteral(R"((?<![A-Za-z_0-9])[0-9]+(?:[.,][0-9]+)?(?:E[+-]?[0-9]+)?)"));
    QString ergebnis;
    qsizetype bis = 0;
    for (auto it = zahl.globalMatch(ganz); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength() <= tippZeile)
            continue;
        QString punkt = m.captured();
        const bool komma = punkt.contains(QLatin1Char(','));
        punkt.replace(QLatin1Char(','), QLatin1Char('.'));
        bool gelesen = false;
        const double v = QLocale::c().toDouble(punkt, &gelesen);
        if (!gelesen || !std::isfinite(v))
            continue;
        QString kurz;
        for (int stellen = 1; stellen <= 17; ++stellen) {
            kurz = QString::number(v, 'E', stellen - 1);
            if (QLocale::c().toDouble(kurz) == v)
                break;
        }
        if (komma)
            kurz.replace(QLatin1Char('.'), QLatin1Char(','));
        ergebnis += ganz.mid(bis, m.capturedStart() - bis) + kurz;
        bis = m.capturedEnd();
    }
    return ergebnis + ganz.mid(bis);
}

bool allesMarkiert(const QLineEdit* zeile)
{
    return zeile->hasSelectedText() && zeile->selectedText() == zeile->text();
}

// Copies or cuts the box's selection as kopierText gives it; as the box
// does, nothing without a selection and no cutting from a box that cannot be
// changed.
void weitergeben(QLineEdit* zeile, bool ausschneiden)
{
    const QString text = kopierText(zeile);
    if (text.isEmpty() || (ausschneiden && zeile->isReadOnly()))
        return;
    if (ausschneiden)
        zeile->del();
    QGuiApplication::clipboard()->setText(text);
}

// Keeps the whole number of a shortened result one step away: the tool tip
// shows it, and copying or cutting all of a box's text, by key or by its
// context menu, puts it on the clipboard instead of the shortened form.
class GanzerTextFilter : public QObject {
public:
    explicit GanzerTextFilter(QWidget* feld) : QObject(feld) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* feld = static_cast<QWidget*>(o);
        const std::optional<QString> ganz = ganzerText(feld);
        if (!ganz)
            return false;
        auto* zeile = qobject_cast<QLineEdit*>(feld);
        switch (e->type()) {
        case QEvent::ToolTip:
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tippText(*ganz), feld);
            return true;
        case QEvent::KeyPress: {
            const auto* taste = static_cast<QKeyEvent*>(e);
            const bool kopieren = taste->matches(QKeySequence::Copy);
            if (!zeile || !allesMarkiert(zeile) || (!kopieren && !taste->matches(QKeySequence::Cut)))
                return false;
            weitergeben(zeile, !kopieren);
            return true;
        }
        case QEvent::ContextMenu:
            if (!zeile)
                return false;
            kontextmenue(zeile, static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        default:
            return false;
        }
    }

private:
    // The box's own menu, its "copy" and "cut" going through weitergeben.
    static void kontextmenue(QLineEdit* zeile, const QPoint& wo)
    {
        QMenu* menue = zeile->createStandardContextMenu();
        menue->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* a : menue->actions()) {
            // The entries as the box names them, without their keys.
            const QString eintrag = a->text().section(u'\t', 0, 0);
            const bool kopieren = eintrag == QLineEdit::tr("&Copy");
            if (!kopieren && eintrag != QLineEdit::tr("Cu&t"))
                continue;
            QObject::disconnect(a, &QAction::triggered, zeile, nullptr);
            QObject::connect(a, &QAction::triggered, zeile, [zeile, kopieren] { weitergeben(zeile, !kopieren); });
        }
        menue->popup(wo);
    }
};

// Remembers the whole text behind what feld now shows, and makes it reachable.
void ganzenTextMerken(QWidget* feld, const QString& text, const QString& gezeigt)
{
    const bool gekuerzt = gezeigt != text;
    feld->setProperty(vollerTextName, gekuerzt ? QVariant(text) : QVariant());
    feld->setProperty(gezeigterTextName, gekuerzt ? QVariant(gezeigt) : QVariant());
    if (gekuerzt && !feld->property(filterName).toBool()) {
        feld->installEventFilter(new GanzerTextFilter(feld));
        feld->setProperty(filterName, true);
    }
}

// A number text that fits breite pixels in the control's font.
QString passendeZahl(const QWidget* w, const QString& text, int breite)
{
    const QFontMetrics fm = w->fontMetrics();
    const auto passt = [&](const QString& t) { return fm.horizontalAdvance(t) <= breite; };
    // Never rounded past the largest number: what is shown reads back.
    const QString kurz = zahlKuerzen(text, passt);
    // A term or a pair of numbers: its numbers shorter.
    return kurz == text ? zahlenImTextKuerzen(text, passt) : kurz;
}

} // namespace

void quickInfoAnbinden(QWidget* steuerelement, const QString& text)
{
    if (!steuerelement)
        return;
    steuerelement->installEventFilter(new QuickInfoFilter(steuerelement, text));
}

Sanduhr::Sanduhr()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Sanduhr::~Sanduhr()
{
    QApplication::restoreOverrideCursor();
}

int textRaum(const QLineEdit* feld)
{
    QStyleOptionFrame o;
    o.initFrom(feld);
    o.rect = feld->contentsRect();
    o.lineWidth = feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, feld) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    if (feld->isReadOnly())
        o.state |= QStyle::State_ReadOnly;
    o.features = QStyleOptionFrame::None;
    const QRect r = feld->style()->subElementRect(QStyle::SE_LineEditContents, &o, feld);
    const QMargins m = feld->textMargins();
    // The box keeps 2 pixels on either side of its text and one for the
    // cursor.
    return r.width() - m.left() - m.right() - 2 * 2 - 1;
}

void ergebnisSetzen(QLineEdit* feld, const QString& text)
{
    if (!feld)
        return;
    const QString gezeigt = passendeZahl(feld, text, textRaum(feld));
    // Kept before the text changes: a window that reacts to the change
    // reads the whole number already.
    ganzenTextMerken(feld, text, gezeigt);
    feld->setText(gezeigt);
    feld->setCursorPosition(0);
}

void ergebnisSetzen(QLineEdit* feld, const QString& gezeigt, const QString& ganz)
{
    if (!feld)
        return;
    const QString passend = passendeZahl(feld, gezeigt, textRaum(feld));
    ganzenTextMerken(feld, ganz, passend);
    feld->setText(passend);
    feld->setCursorPosition(0);
}

void ergebnisSetzen(QLineEdit* feld, const Ergebnistext& ergebnis)
{
    if (ergebnis.ganz.isEmpty())
        ergebnisSetzen(feld, ergebnis.gezeigt);
    else
        ergebnisSetzen(feld, ergebnis.gezeigt, ergebnis.ganz);
}

void ergebnisSetzen(QLineEdit* feld, const Rechenwert& wert, const Ergebnismuster& form)
{
    ergebnisSetzen(feld, ergebnisText(wert, form));
}

void ergebnisSetzen(QLineEdit* feld, const QString& vorspann, const QString& text,
                    const QString& ganzerVorspann)
{
    if (!feld)
        return;
    const QFontMetrics fm = feld->fontMetrics();
    const int breite = textRaum(feld);
    const QString kurz =
        zahlKuerzen(text, [&](const QString& t) { return fm.horizontalAdvance(vorspann + t) <= breite; });
    const QString gezeigt = vorspann + kurz;
    ganzenTextMerken(feld, ganzerVorspann + text, gezeigt);
    feld->setText(gezeigt);
    feld->setCursorPosition(0);
}

void ergebnisSetzen(QLabel* feld, const QString& text)
{
    if (!feld)
        return;
    const int rand = feld->margin() + (feld->indent() > 0 ? feld->indent() : 0);
    const QString gezeigt = passendeZahl(feld, text, feld->contentsRect().width() - 2 * rand);
    ganzenTextMerken(feld, text, gezeigt);
    feld->setText(gezeigt);
}

void ergebnisSetzen(QLabel* feld, const Ergebnistext& ergebnis)
{
    if (!feld)
        return;
    if (ergebnis.ganz.isEmpty()) {
        ergebnisSetzen(feld, ergebnis.gezeigt);
        return;
    }
    const int rand = feld->margin() + (feld->indent() > 0 ? feld->indent() : 0);
    const QString gezeigt = passendeZahl(feld, ergebnis.gezeigt, feld->contentsRect().width() - 2 * rand);
    ganzenTextMerken(feld, ergebnis.ganz, gezeigt);
    feld->setText(gezeigt);
}

QString ergebnisLesen(const QLineEdit* feld)
{
    if (!feld)
        return {};
    return ganzerText(feld).value_or(feld->text());
}

QString ergebnisLesen(const QLabel* feld)
{
    if (!feld)
        return {};
    return ganzerText(feld).value_or(feld->text());
}

QString kopierText(const QLineEdit* feld)
{
    if (!feld)
        return {};
    const std::optional<QString> ganz = allesMarkiert(feld) ? ganzerText(feld) : std::nullopt;
    return ganz.value_or(feld->selectedText());
}

void ergebnisSetzen(QLabel* feld, const Rechenwert& wert, const Ergebnismuster& form)
{
    ergebnisSetzen(feld, ergebnisText(wert, form));
}

} // namespace kx
