/*
 * Builds the input bar: a slim frameless MDI window with a drag strip along its top, an editable
 * history combo box in a panel, and a strip on the right that widens it. An event filter sends the
 * combo box's keys to kombiTaste, where Enter appends the typed text to the history and Escape
 * removes the entry picked from the list, and sends the strips' mouse events to the drag and width
 * handlers. Activation recolours the strips and sets the help topic. The free functions reach the
 * bar through the window registry, build and show it when needed, and read or set its text as
 * QString or cp1252 bytes.
 */
#include "termui/Eingabeleiste.h"

#include "common/Cp1252.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/TermFenster.h"
#include "termui/TermFensterHilfe.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <cmath>

namespace kx {

namespace {
// Both the bar's objectName and its key in the window registry, so the two stay the same.
const QString kForm15Name = QStringLiteral("Form15");

// Geometry of the controls, in twips as designed.
constexpr int kPanelOben = 45;
constexpr int kKombiLinks = 60;
constexpr int kKombiOben = 60;
constexpr int kZiehHoehe = 60;
constexpr int kBreitenStreifen = 120;
constexpr int kBreitenHoehe = 600;
} // namespace

Form15::Form15(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm15Name);
    // Height is fixed at 615 twips; resizeEvent keeps the frame at this height too.
    setFixedHeight(hoehe());

    bild1_ = new QWidget(this);
    bild1_->setObjectName(QStringLiteral("Bild1"));
    bild1_->setAutoFillBackground(true);
    bild1_->setCursor(Qt::SizeAllCursor);
    bild1_->installEventFilter(this);

    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("SSPanel1"));
    panel_->setFrameShape(QFrame::NoFrame);

    kombi1_ = new QComboBox(panel_);
    kombi1_->setObjectName(QStringLiteral("Kombi1"));
    kombi1_->setEditable(true);
    // Enter adds nothing by itself; kombiTaste appends the text, and duplicates are allowed in the
    // history.
    kombi1_->setInsertPolicy(QComboBox::NoInsert);
    kombi1_->setDuplicatesEnabled(true);
    // The history must not complete what the user types.
    kombi1_->setCompleter(nullptr);
    QFont schrift(QStringLiteral("Courier New"), 12);
    schrift.setStyleHint(QFont::Monospace);
    kombi1_->setFont(schrift);
    kombi1_->setToolTip(QStringLiteral("Feld zur Eingabe der Funktionsgleichung"));
    kombi1_->setEditText(QStringLiteral(" y = "));
    kombi1_->installEventFilter(this);
    // Keys go to the combo box's line edit, so the filter sits on both.
    kombi1_->lineEdit()->installEventFilter(this);
    kombi1_->setAutoFillBackground(true);

    // An entry picked from the list is the chosen one until the text is edited.
    connect(kombi1_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // intern_ is set while the bar changes the list itself, and such changes do not choose an
        // entry.
        if (!intern_)
            gewaehlt_ = i;
    });
    connect(kombi1_->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& t) {
        // Once the text differs from the chosen entry's text, no entry counts as chosen, so Escape
        // removes an entry only while its text is unchanged.
        if (!intern_ && gewaehlt_ >= 0 && t != kombi1_->itemText(gewaehlt_))
            gewaehlt_ = -1;
    });

    bild2_ = new QWidget(this);
    bild2_->setObjectName(QStringLiteral("Bild2"));
    bild2_->setAutoFillBackground(true);
    bild2_->setCursor(Qt::SizeHorCursor);
    // Mouse tracking delivers moves without a button too, so breitenStreifenMaus can push a
    // too-narrow frame back to its minimum width.
    bild2_->setMouseTracking(true);
    bild2_->installEventFilter(this);

    // The window itself hands the focus on to the combo box.
    setFocusProxy(kombi1_);

    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
        else
            beiDeaktivierung();
    });

    // Loading: width 7980 twips; both strips in the bar colour.
    streifenFarbe(shellZustand().farbeBalken.farbe());
    resize(twips(7980), hoehe());
    anordnen();
}

int Form15::hoehe()
{
    return twips(615);
}

int Form15::mindestBreite()
{
    return twips(2000);
}

Form15::~Form15()
{
    // Closing and destroying both set the help topic back to "LEER".
    shellZustand().hilfeThema = QStringLiteral("LEER");
}

void Form15::closeEvent(QCloseEvent* ev)
{
    shellZustand().hilfeThema = QStringLiteral("LEER");
    QWidget::closeEvent(ev);
}

QWidget* Form15::rahmen() const
{
    // fensterRahmen takes a non-const widget, hence the const_cast.
    return fensterRahmen(const_cast<Form15*>(this));
}

void Form15::rahmenAnbinden()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || sub == angebunden_)
        return;
    angebunden_ = sub;
    // A slim bar without a title: it is moved by its drag strip.
    const bool sichtbar = sub->isVisible();
    sub->setWindowFlags(Qt::FramelessWindowHint);
    sub->setContentsMargins(0, 0, 0, 0);
    if (sichtbar)
        sub->show();
    // The frame is placed 2465 twips from the left, at the top, with the bar's first size.
    sub->move(twips(2465), 0);
    sub->resize(twips(7980), hoehe());
}

bool Form15::event(QEvent* ev)
{
    // The MDI area adds its frame while it adds the window; the frame is
    // adjusted once that is done.
    if (ev->type() == QEvent::ParentChange)
        QMetaObject::invokeMethod(this, [this] { rahmenAnbinden(); }, Qt::QueuedConnection);
    return QWidget::event(ev);
}

void Form15::beiAktivierung()
{
    ShellZustand& z = shellZustand();
    z.hilfeThema = QStringLiteral("FKTGL");
    // With tooltips off the combo box loses its tooltip; nothing here gives it back.
    if (z.tooltipsAn == 0)
        kombi1_->setToolTip(QString());
    // The strips take the palette's active highlight colour, and the combo box the input colour
    // from the shell state.
    streifenFarbe(QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    QPalette p = kombi1_->palette();
    p.setColor(QPalette::Base, z.farbeFunktionseingabe.farbe());
    kombi1_->setPalette(p);
}

void Form15::beiDeaktivierung()
{
    shellZustand().hilfeThema = QStringLiteral("LEER");
    streifenFarbe(QApplication::palette().color(QPalette::Inactive, QPalette::Mid));
}

void Form15::streifenFarbe(const QColor& c)
{
    for (QWidget* s : {bild1_, bild2_}) {
        QPalette p = s->palette();
        p.setColor(QPalette::Window, c);
        s->setPalette(p);
    }
}

void Form15::resizeEvent(QResizeEvent* ev)
{
    QWidget::resizeEvent(ev);
    QWidget* r = rahmen();
    // The bar is never left maximized: its frame is put back to normal size.
    if (r->isMaximized())
        r->showNormal();
    // r differs from this when the bar sits in a frame; the frame is kept at the bar's fixed
    // height.
    if (!r->isMinimized() && r != this && r->height() != hoehe())
        r->resize(r->width(), hoehe());
    anordnen();
}

void Form15::anordnen()
{
    const int breite = width();
    // At 300 twips or less nothing is laid out.
    if (breite <= twips(300))
        return;
    // The panel leaves 145 twips on the right; the width strip starts where the panel ends and is
    // 120 twips wide.
    const int panelBreite = breite - twips(145);
    panel_->setGeometry(0, twips(kPanelOben), panelBreite, hoehe() - twips(kPanelOben));
    // The combo box is capped one pixel short of the room below its top margin, so it stays inside
    // the panel.
    const int kombiHoehe = std::min(kombi1_->sizeHint().height(),
                                    panel_->height() - twips(kKombiOben) - 1);
    kombi1_->setGeometry(twips(kKombiLinks), twips(kKombiOben), panelBreite - twips(185), kombiHoehe);
    bild1_->setGeometry(0, 0, panelBreite, twips(kZiehHoehe));
    bild2_->setGeometry(panelBreite, 0, twips(kBreitenStreifen), twips(kBreitenHoehe));
}

bool Form15::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == kombi1_ || obj == kombi1_->lineEdit()) {
        if (ev->type() == QEvent::KeyPress)
            return kombiTaste(static_cast<QKeyEvent*>(ev));
        // Enter and Escape belong to the bar, not to a shortcut of the main window.
        if (ev->type() == QEvent::ShortcutOverride) {
            const int taste = static_cast<QKeyEvent*>(ev)->key();
            // Accepting the override makes these keys arrive as KeyPress, so kombiTaste gets them.
            if (taste == Qt::Key_Escape || taste == Qt::Key_Return || taste == Qt::Key_Enter)
                ev->accept();
        }
        return false;
    }
    if (obj == bild1_)
        return ziehStreifenMaus(ev);
    if (obj == bild2_)
        return breitenStreifenMaus(ev);
    return QWidget::eventFilter(obj, ev);
}

bool Form15::kombiTaste(QKeyEvent* ev)
{
    const QString alterText = kombi1_->currentText();
    const int alterIndex = gewaehlt_;
    switch (ev->key()) {
    case Qt::Key_Escape:
        // Escape removes the chosen entry and keeps the typed text, and it is taken in either
        // case, so it never goes on to another widget.
        if (alterIndex >= 0 && alterIndex < kombi1_->count()) {
            intern_ = true;
            {
                const QSignalBlocker sperre(kombi1_);
                kombi1_->removeItem(alterIndex);
                kombi1_->setCurrentIndex(-1);
                // Removing the entry and clearing the index can change the text, so the old text
                // is written back.
                kombi1_->setEditText(alterText);
            }
            intern_ = false;
            gewaehlt_ = -1;
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        intern_ = true;
        // Appends the current text, duplicates included, without changing the chosen entry.
        kombiEintragAnhaengen(kombi1_, alterText);
        intern_ = false;
        return true;
    default:
        break;
    }
    if (malpunktEinsetzen(ev, kombi1_->lineEdit())) {
        // After the "·" is inserted the text no longer matches any chosen entry.
        gewaehlt_ = -1;
        return true;
    }
    return false;
}

bool Form15::ziehStreifenMaus(QEvent* ev)
{
    switch (ev->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(ev);
        // The press's x inside the strip; the drag keeps this point under the mouse.
        ziehStartX_ = int(std::lround(m->position().x()));
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(ev);
        if (m->buttons() & Qt::LeftButton) {
            QWidget* r = rahmen();
            const int x = int(std::lround(m->position().x()));
            const int y = int(std::lround(m->position().y()));
            // Horizontal movement is relative to the press point, vertical movement to the strip's
            // top: press at x 10, move at x 25, y 3 shifts the frame 15 right and 3 down.
            r->move(r->x() - ziehStartX_ + x, r->y() + y);
        }
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // A double click on the strip closes the bar.
        QMetaObject::invokeMethod(this, [this] {
            if (Fensterregister::instanz().offen(kForm15Name) == this)
                eingabeleisteSchliessen();
            else
                close();
        }, Qt::QueuedConnection);
        return true;
    default:
        return false;
    }
}

bool Form15::breitenStreifenMaus(QEvent* ev)
{
    if (ev->type() != QEvent::MouseMove)
        return false;
    auto* m = static_cast<QMouseEvent*>(ev);
    QWidget* r = rahmen();
    // A frame below the minimum width is set to mindestBreite() + 1 on any move, with or without a
    // button.
    if (r->width() < mindestBreite()) {
        r->resize(mindestBreite() + 1, r->height());
    } else if (m->buttons() & Qt::LeftButton) {
        // The new width is the frame width plus the mouse x in the strip: width 500 and x 8 give
        // 508, applied only above the minimum.
        const int neu = r->width() + int(std::lround(m->position().x()));
        if (neu > mindestBreite())
            r->resize(neu, r->height());
    }
    return true;
}

// ---- The input bar for the other windows ----

namespace {
// Makes sure the registry knows Form15 by calling termFensterEintragen first, before any lookup by
// name.
Fensterregister& register_()
{
    Fensterregister& reg = Fensterregister::instanz();
    if (!reg.bekannt(kForm15Name))
        termFensterEintragen();
    return reg;
}
} // namespace

Form15* eingabeleisteOffen()
{
    // Only a bar that is already open; none is built here.
    return Fensterregister::instanz().offenAls<Form15>(kForm15Name);
}

Form15* eingabeleiste()
{
    if (Form15* f = eingabeleisteOffen()) {
        // An open but hidden bar is shown again through the registry.
        if (!f->isVisible())
            register_().zeigen(kForm15Name);
        return f;
    }
    // Otherwise the registry builds it; the cast gives null when nothing of type Form15 comes
    // back.
    return qobject_cast<Form15*>(register_().zeigen(kForm15Name));
}

QString eingabeText()
{
    Form15* f = eingabeleiste();
    // Empty when there is no bar.
    return f ? f->kombi()->currentText() : QString();
}

std::string eingabeTerm()
{
    return toCp1252(eingabeText());
}

void eingabeTextSetzen(const QString& text)
{
    if (Form15* f = eingabeleiste())
        f->kombi()->setEditText(text);
}

void eingabeTermSetzen(const std::string& bytes)
{
    eingabeTextSetzen(fromCp1252(bytes));
}

void eingabeEintragAnhaengen(const QString& eintrag)
{
    if (Form15* f = eingabeleiste())
        kombiEintragAnhaengen(f->kombi(), eintrag);
}

void eingabeleisteZeigen()
{
    // Activates the bar through the registry and puts the focus into its combo box.
    if (QWidget* w = register_().aktivieren(kForm15Name)) {
        if (auto* f = qobject_cast<Form15*>(w))
            f->kombi()->setFocus();
    }
}

void eingabeleisteSchliessen()
{
    Fensterregister::instanz().schliessen(kForm15Name);
}

} // namespace kx
