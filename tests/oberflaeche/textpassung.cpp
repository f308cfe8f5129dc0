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
#include <unordered_map>
#include <utility>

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

// What a button's verdict is drawn from.
struct Knopfmerkmal {
    QString name;
    QString text;
    QFont schrift;
    QSize raum;
    bool operator==(const Knopfmerkmal&) const = default;
};

Knopfmerkmal knopfMerkmal(const QAbstractButton* b)
{
    return {b->objectName(), b->text(), b->font(), knopfRaum(b)};
}

void knopfUrteil(const QAbstractButton* b, const Knopfmerkmal& m, QStringList& aus)
{
    const QString text = sichtbarerText(m.text);
    if (text.trimmed().isEmpty())
        return;
    const QSize braucht = textGroesse(QFontMetrics(m.schrift), text);
    if (!passt(braucht, m.raum))
        aus << fehlt(b, text, braucht, m.raum);
}

// What a label's verdict is drawn from.
struct Labelmerkmal {
    QString name;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    bool buddy = false;
    bool umbruch = false;
    QFont schrift;
    QRect raum; // the contents rectangle less the margins
    QSize hat;  // the part of it that the parents leave visible
    bool operator==(const Labelmerkmal&) const = default;
};

Labelmerkmal labelMerkmal(const QLabel* l)
{
    Labelmerkmal m;
    m.name = l->objectName();
    m.text = l->text();
    m.format = l->textFormat();
    m.buddy = l->buddy() != nullptr;
    m.umbruch = l->wordWrap();
    m.schrift = l->font();
    m.raum = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    m.hat = sichtbarerTeil(l, m.raum);
    return m;
}

void labelUrteil(const QLabel* l, const Labelmerkmal& m, QStringList& aus)
{
    if (m.text.trimmed().isEmpty())
        return;
    QString text = m.text;
    if (m.format == Qt::RichText || (m.format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument d;
        d.setHtml(text);
        text = d.toPlainText();
    } else if (!m.buddy) {
        // Without a buddy a label shows "&" as it stands.
    } else {
        text = sichtbarerText(text);
    }
    const QRect& r = m.raum;
    const QFontMetrics fm(m.schrift);
    QSize braucht;
    if (m.umbruch) {
        // Lines break between words; a word longer than the line does not.
        static const QRegularExpression zwischenraum(QStringLiteral("\\s+"));
        braucht.setHeight(fm.boundingRect(QRect(0, 0, r.width(), 1 << 20), Qt::TextWordWrap, text).height());
        for (const QString& wort : text.split(zwischenraum, Qt::SkipEmptyParts))
            braucht.setWidth(std::max(braucht.width(), fm.horizontalAdvance(wort)));
    } else {
        braucht = textGroesse(fm, text);
    }
    // A label counts only as far as its parents show it; one that lies wholly
    // outside them (on the part of a sliding strip that is scrolled away) is
    // not shown at all and is checked where the user slides it into view.
    if (m.hat.isEmpty() && !r.isEmpty())
        return;
    if (!passt(braucht, m.hat))
        aus << fehlt(l, text, braucht, m.hat);
}

// What a frame title's verdict is drawn from.
struct Rahmenmerkmal {
    QString name;
    QString titel;
    QFont schrift;
    QSize groesse;
    bool flach = false;
    bool ankreuzbar = false;
    const QStyle* stil = nullptr;
    bool operator==(const Rahmenmerkmal&) const = default;
};

Rahmenmerkmal rahmenMerkmal(const QGroupBox* g)
{
    return {g->objectName(), g->title(), g->font(), g->size(), g->isFlat(), g->isCheckable(), g->style()};
}

void rahmenUrteil(const QGroupBox* g, const Rahmenmerkmal& m, QStringList& aus)
{
    const QString text = sichtbarerText(m.titel);
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = m.titel;
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    o.lineWidth = 1;
    o.features = m.flach ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    if (m.ankreuzbar)
        o.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect titel = m.stil->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    const QSize braucht = textGroesse(QFontMetrics(m.schrift), text);
    // The title may run up to the frame's right edge.
    const QSize hat(m.groesse.width() - std::max(0, titel.left()), std::max(titel.height(), braucht.height()));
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

// What a box's verdict is drawn from: all that places its text.
struct Zeilenmerkmal {
    QString name;
    QString text;
    QFont schrift;
    QSize groesse;
    QRect inhalt;
    QMargins raender;
    Qt::Alignment ausrichtung;
    bool rahmen = true;
    Qt::LayoutDirection richtung = Qt::LeftToRight;
    const QStyle* stil = nullptr;
    qsizetype aktionen = 0; // a clear button or an icon takes room
    bool operator==(const Zeilenmerkmal&) const = default;
};

Zeilenmerkmal zeilenMerkmal(const QLineEdit* e)
{
    return {e->objectName(), e->displayText(), e->font(), e->size(),
            e->contentsRect(), e->textMargins(), e->alignment(), e->hasFrame(),
            e->layoutDirection(), e->style(), e->actions().size()};
}

// A box whose text is wider than it shows only a part: what is read is
// another text (a number without its sign, its first digits or its
// exponent). The box itself says so: with the cursor after the last
// character that has ink, it scrolls the first such character to the left
// of where the text starts unscrolled, which a text whose ink fits never
// does (blanks before or after it may go out of view). The cursor and
// selection are put back afterwards.
void zeilenUrteil(QLineEdit* e, const Zeilenmerkmal& m, QStringList& aus)
{
    const QString& text = m.text;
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
                                   .arg(QFontMetrics(m.schrift).horizontalAdvance(text));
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

} // namespace

// The verdicts kept on boxes, labels, buttons and frame titles, each with
// what it was drawn from; a control's verdict goes when the control goes.
struct Passungsgedaechtnis::Urteile {
    template <class Merkmal>
    struct Gemerkt {
        Merkmal merkmal;
        QStringList urteil;
    };
    std::unordered_map<const QWidget*, Gemerkt<Zeilenmerkmal>> zeilen;
    std::unordered_map<const QWidget*, Gemerkt<Labelmerkmal>> labels;
    std::unordered_map<const QWidget*, Gemerkt<Knopfmerkmal>> knoepfe;
    std::unordered_map<const QWidget*, Gemerkt<Rahmenmerkmal>> rahmen;
    // Holds the connections to the controls' destruction, so that none
    // outlives the memory.
    QObject waechter;

    // The verdict on w: the kept one when w shows what it showed when it was
    // judged, else a new one, kept in its place.
    template <class Merkmal, class Steuerelement, class Urteil>
    void pruefen(std::unordered_map<const QWidget*, Gemerkt<Merkmal>>& karte, Steuerelement* w, Merkmal merkmal,
                 Urteil urteilen, QStringList& aus)
    {
        if (const auto it = karte.find(w); it != karte.end() && it->second.merkmal == merkmal) {
            aus << it->second.urteil;
            return;
        }
        QStringList urteil;
        urteilen(w, merkmal, urteil);
        if (karte.insert_or_assign(w, Gemerkt<Merkmal>{std::move(merkmal), urteil}).second)
            QObject::connect(w, &QObject::destroyed, &waechter, [this, w] {
                zeilen.erase(w);
                labels.erase(w);
                knoepfe.erase(w);
                rahmen.erase(w);
            });
        aus << urteil;
    }
};

namespace {

// Checks the controls that fenster shows now, with the verdicts kept in
// urteile. Without getippt only the read-only single-line boxes are looked
// at; with it every one but those it names.
void pruefeSichtbare(QWidget* fenster, Passungsgedaechtnis::Urteile& urteile, std::set<QString>& gefunden,
                     const QStringList* getippt = nullptr)
{
    QApplication::processEvents();
    QStringList aus;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster))
            continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w)
            || qobject_cast<QTabWidget*>(w))
            pruefeAbgeschnitten(w, aus);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            urteile.pruefen(urteile.knoepfe, b, knopfMerkmal(b), knopfUrteil, aus);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->pixmap().isNull())
                urteile.pruefen(urteile.labels, l, labelMerkmal(l), labelUrteil, aus);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            urteile.pruefen(urteile.rahmen, g, rahmenMerkmal(g), rahmenUrteil, aus);
        } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
            pruefeReiter(t, aus);
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<QAbstractSpinBox*>(w->parentWidget())) {
            // (A spin box lays out its own box beside its arrows.)
            if (e->isReadOnly() || (getippt && !getippt->contains(e->objectName())))
                urteile.pruefen(urteile.zeilen, e, zeilenMerkmal(e), zeilenUrteil, aus);
        }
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
void pruefeVerborgeneRahmen(QWidget* fenster, QWidget* innerhalb, Passungsgedaechtnis::Urteile& urteile,
                            std::set<QString>& gefunden)
{
    for (QWidget* r : innerhalb->findChildren<QWidget*>()) {
        if (!verborgenerRahmen(r) || !r->parentWidget()->isVisibleTo(fenster))
            continue;
        r->show();
        pruefeSichtbare(fenster, urteile, gefunden);
        pruefeVerborgeneRahmen(fenster, r, urteile, gefunden);
        r->hide();
    }
}

} // namespace

QStringList unpassendeAnzeigen(QWidget* fenster, const QStringList& getippt)
{
    return Passungsgedaechtnis().anzeigen(fenster, getippt);
}

Passungsgedaechtnis::Passungsgedaechtnis()
    : urteile_(std::make_unique<Urteile>())
{
}

Passungsgedaechtnis::~Passungsgedaechtnis() = default;

QStringList Passungsgedaechtnis::anzeigen(QWidget* fenster, const QStringList& getippt)
{
    std::set<QString> gefunden;
    pruefeSichtbare(fenster, *urteile_, gefunden, &getippt);
    return QStringList(gefunden.begin(), gefunden.end());
}

QStringList unpassendeTexte(QWidget* fenster)
{
    // The window is looked at once for each tab and hidden frame: what these
    // leave as it was is judged once.
    Passungsgedaechtnis::Urteile urteile;
    std::set<QString> gefunden;
    pruefeSichtbare(fenster, urteile, gefunden);
    pruefeVerborgeneRahmen(fenster, fenster, urteile, gefunden);
    for (QTabWidget* t : fenster->findChildren<QTabWidget*>()) {
        const int vorher = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            t->setCurrentIndex(i);
            pruefeSichtbare(fenster, urteile, gefunden);
            pruefeVerborgeneRahmen(fenster, t->widget(i), urteile, gefunden);
        }
        t->setCurrentIndex(vorher);
    }
    QApplication::processEvents();
    return QStringList(gefunden.begin(), gefunden.end());
}

} // namespace kxtest
