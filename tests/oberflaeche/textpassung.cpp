#include "textpassung.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <set>

namespace kxtest {

namespace {

// The text as drawn: access-key marks gone, "&&" a single "&".
QString sichtbarerText(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// Width and height of a text of one or more lines.
QSize textGroesse(const QFontMetrics& fm, const QString& text)
{
    int breite = 0;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (const QString& z : zeilen)
        breite = std::max(breite, fm.horizontalAdvance(z));
    return {breite, fm.height() + int(zeilen.size() - 1) * fm.lineSpacing()};
}

QString name(const QWidget* w, const QString& text)
{
    const QString n = w->objectName();
    const QString wer = n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n;
    return text.isEmpty() ? wer : wer + QStringLiteral(" \"") + text + QLatin1Char('"');
}

QString fehlt(const QWidget* w, const QString& text, QSize braucht, QSize hat)
{
    return name(w, text) + QStringLiteral(": needs %1x%2, has %3x%4")
                               .arg(braucht.width())
                               .arg(braucht.height())
                               .arg(hat.width())
                               .arg(hat.height());
}

bool passt(QSize braucht, QSize hat)
{
    return braucht.width() <= hat.width() + kPassungsSpiel && braucht.height() <= hat.height() + kPassungsSpiel;
}

// The part of a rectangle of w (in w's coordinates) that its parents leave
// visible, up to the window; only its size is of use.
QSize sichtbarerTeil(const QWidget* w, QRect r)
{
    for (const QWidget* p = w; !p->isWindow() && p->parentWidget(); p = p->parentWidget()) {
        r.translate(p->pos());
        r &= p->parentWidget()->rect();
    }
    return r.isValid() ? r.size() : QSize(0, 0);
}

// The room a button's frame leaves for its text.
QSize knopfRaum(const QAbstractButton* b)
{
    QStyle* s = b->style();
    int rand = 0;
    QSize raum = b->contentsRect().size();
    if (const auto* pb = qobject_cast<const QPushButton*>(b)) {
        QStyleOptionButton o;
        o.initFrom(pb);
        if (pb->isFlat())
            o.features |= QStyleOptionButton::Flat;
        rand = s->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, pb) + 1;
        raum -= QSize(2 * rand, 2 * rand);
        if (!pb->icon().isNull())
            raum.rwidth() -= pb->iconSize().width() + 4;
    } else if (qobject_cast<const QCheckBox*>(b)) {
        raum.rwidth() -= s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b)
                         + s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    } else if (qobject_cast<const QRadioButton*>(b)) {
        raum.rwidth() -= s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b)
                         + s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    } else if (const auto* tb = qobject_cast<const QToolButton*>(b)) {
        if (tb->toolButtonStyle() == Qt::ToolButtonIconOnly && !tb->icon().isNull())
            return QSize(1 << 20, 1 << 20);
        raum -= QSize(4, 4);
    }
    return raum;
}

void pruefeKnopf(const QAbstractButton* b, QStringList& aus)
{
    const QString text = sichtbarerText(b->text());
    if (text.trimmed().isEmpty())
        return;
    const QSize braucht = textGroesse(b->fontMetrics(), text);
    const QSize hat = knopfRaum(b);
    if (!passt(braucht, hat))
        aus << fehlt(b, text, braucht, hat);
}

void pruefeLabel(const QLabel* l, QStringList& aus)
{
    if (l->text().trimmed().isEmpty() || !l->pixmap().isNull())
        return;
    QString text = l->text();
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument d;
        d.setHtml(text);
        text = d.toPlainText();
    } else if (!l->buddy()) {
        // Without a buddy a label shows "&" as it stands.
    } else {
        text = sichtbarerText(text);
    }
    const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm = l->fontMetrics();
    QSize braucht;
    if (l->wordWrap()) {
        // Lines break between words; a word longer than the line does not.
        braucht.setHeight(fm.boundingRect(QRect(0, 0, r.width(), 1 << 20), Qt::TextWordWrap, text).height());
        for (const QString& wort : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            braucht.setWidth(std::max(braucht.width(), fm.horizontalAdvance(wort)));
    } else {
        braucht = textGroesse(fm, text);
    }
    // A label counts only as far as its parents show it; one that lies wholly
    // outside them (on the part of a sliding strip that is scrolled away) is
    // not shown at all and is checked where the user slides it into view.
    const QSize hat = sichtbarerTeil(l, r);
    if (hat.isEmpty() && !r.isEmpty())
        return;
    if (!passt(braucht, hat))
        aus << fehlt(l, text, braucht, hat);
}

void pruefeRahmen(const QGroupBox* g, QStringList& aus)
{
    const QString text = sichtbarerText(g->title());
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    o.lineWidth = 1;
    o.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    if (g->isCheckable())
        o.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect titel = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    const QSize braucht = textGroesse(g->fontMetrics(), text);
    // The title may run up to the frame's right edge.
    const QSize hat(g->width() - std::max(0, titel.left()), std::max(titel.height(), braucht.height()));
    if (!passt(braucht, hat))
        aus << fehlt(g, text, braucht, hat);
}

void pruefeReiter(const QTabWidget* t, QStringList& aus)
{
    const QTabBar* leiste = t->tabBar();
    // What the tab bar shows: up to its right edge, the tab control's edge,
    // or the scroll buttons it shows when the tabs are too wide for it.
    int grenze = std::min(leiste->width(), t->width() - leiste->mapTo(t, QPoint(0, 0)).x());
    for (const QToolButton* b : leiste->findChildren<QToolButton*>())
        if (b->isVisibleTo(leiste))
            grenze = std::min(grenze, b->x());
    const int hspace = leiste->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, leiste);
    for (int i = 0; i < leiste->count(); ++i) {
        const QString text = sichtbarerText(leiste->tabText(i));
        if (text.trimmed().isEmpty())
            continue;
        const QRect r = leiste->tabRect(i);
        const QSize braucht = textGroesse(leiste->fontMetrics(), text) + QSize(hspace / 2, 0);
        // A tab counts only as far as it is shown.
        const int sichtbar = std::min(r.right(), grenze - 1) - r.left() + 1;
        const QSize hat(sichtbar, r.height());
        if (!passt(braucht, hat))
            aus << fehlt(t, QStringLiteral("tab %1: ").arg(i) + text, braucht, hat);
    }
}

// Where the box draws its cursor (the box lays out its text when it paints:
// only then does it scroll to keep the cursor in view).
int cursorStelle(QLineEdit* e)
{
    return e->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

// A box whose text is wider than it shows only a part: what is read is
// another text (a number without its sign, its first digits or its
// exponent). The box itself says so: with the cursor after the last
// character that has ink, it scrolls the first such character to the left
// of where the text starts unscrolled, which a text whose ink fits never
// does (blanks before or after it may go out of view). The cursor and
// selection are put back afterwards.
void pruefeZeile(QLineEdit* e, QStringList& aus)
{
    const QString text = e->displayText();
    if (text.trimmed().isEmpty())
        return;
    qsizetype von = 0, bis = text.size();
    while (text[von].isSpace())
        ++von;
    while (text[bis - 1].isSpace())
        --bis;
    const int cursor = e->cursorPosition(), auswahl = e->selectionStart(), auswahlLaenge = int(e->selectedText().size());
    e->setCursorPosition(0);
    e->grab();
    const int anfang = cursorStelle(e);
    e->setCursorPosition(int(bis));
    e->grab();
    // Back to the first inked character without a paint: where the box
    // places it while it shows the end of the ink.
    e->setCursorPosition(int(von));
    const int verschoben = anfang - cursorStelle(e);
    if (auswahl >= 0)
        e->setSelection(auswahl, auswahlLaenge);
    else
        e->setCursorPosition(cursor);
    e->grab();
    if (verschoben > 0)
        aus << name(e, text) + QStringLiteral(": scrolls %1 pixels to show its end (the text is %2 pixels wide)")
                                   .arg(verschoben)
                                   .arg(e->fontMetrics().horizontalAdvance(text));
}

// A control that reaches over its parent's edge is cut off there. One that
// lies wholly outside it (on the part of a sliding strip that is scrolled
// away) is not shown at all and is checked where the user slides it into
// view.
void pruefeAbgeschnitten(const QWidget* w, QStringList& aus)
{
    const QWidget* eltern = w->parentWidget();
    if (!eltern)
        return;
    const QRect r = w->geometry();
    const QRect platz = eltern->rect().adjusted(-kPassungsSpiel, -kPassungsSpiel, kPassungsSpiel, kPassungsSpiel);
    if (!platz.contains(r) && eltern->rect().intersects(r))
        aus << name(w, QString()) + QStringLiteral(": cut off by its parent %1 (%2,%3 %4x%5 in %6x%7)")
                                        .arg(eltern->objectName())
                                        .arg(r.x())
                                        .arg(r.y())
                                        .arg(r.width())
                                        .arg(r.height())
                                        .arg(eltern->width())
                                        .arg(eltern->height());
}

void pruefeSichtbare(QWidget* fenster, std::set<QString>& gefunden, const QStringList* getippt = nullptr)
{
    QApplication::processEvents();
    QStringList aus;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster))
            continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w)
            || qobject_cast<QTabWidget*>(w))
            pruefeAbgeschnitten(w, aus);
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            pruefeKnopf(b, aus);
        else if (auto* l = qobject_cast<QLabel*>(w))
            pruefeLabel(l, aus);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            pruefeRahmen(g, aus);
        else if (auto* t = qobject_cast<QTabWidget*>(w))
            pruefeReiter(t, aus);
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            // (A spin box lays out its own box beside its arrows.)
            if (e->isReadOnly() || (getippt && !getippt->contains(e->objectName())))
                pruefeZeile(e, aus);
    }
    gefunden.insert(aus.begin(), aus.end());
}

// A frame or panel that the window keeps hidden until one of its choices
// shows it: a group box, or a plain frame or widget that holds controls (not
// a page of a tab control, whose pages are shown by their tabs).
bool verborgenerRahmen(const QWidget* w)
{
    const QMetaObject* art = w->metaObject();
    return w->isHidden() && !w->isWindow()
           && (art == &QGroupBox::staticMetaObject || art == &QFrame::staticMetaObject
               || art == &QWidget::staticMetaObject)
           && !qobject_cast<const QStackedWidget*>(w->parentWidget())
           && !w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

// Shows each hidden frame inside innerhalb whose parent is shown, one at a
// time (frames that share one place are never shown together), checks the
// window, then the hidden frames inside it, and hides it again.
void pruefeVerborgeneRahmen(QWidget* fenster, QWidget* innerhalb, std::set<QString>& gefunden)
{
    for (QWidget* r : innerhalb->findChildren<QWidget*>()) {
        if (!verborgenerRahmen(r) || !r->parentWidget()->isVisibleTo(fenster))
            continue;
        r->show();
        pruefeSichtbare(fenster, gefunden);
        pruefeVerborgeneRahmen(fenster, r, gefunden);
        r->hide();
    }
}

} // namespace

QStringList unpassendeAnzeigen(QWidget* fenster, const QStringList& getippt)
{
    std::set<QString> gefunden;
    pruefeSichtbare(fenster, gefunden, &getippt);
    return QStringList(gefunden.begin(), gefunden.end());
}

QStringList unpassendeTexte(QWidget* fenster)
{
    std::set<QString> gefunden;
    pruefeSichtbare(fenster, gefunden);
    pruefeVerborgeneRahmen(fenster, fenster, gefunden);
    for (QTabWidget* t : fenster->findChildren<QTabWidget*>()) {
        const int vorher = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            t->setCurrentIndex(i);
            pruefeSichtbare(fenster, gefunden);
            pruefeVerborgeneRahmen(fenster, t->widget(i), gefunden);
        }
        t->setCurrentIndex(vorher);
    }
    QApplication::processEvents();
    return QStringList(gefunden.begin(), gefunden.end());
}

} // namespace kxtest
