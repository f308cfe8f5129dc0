#include "shell/Form72.h"

#include "shell/Termpruefung.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Textdruck.h"
#include "shell/Textseite.h"
#include "term/TermAuswerten.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// Sizes in twips. The window opens 4620 x 6225 and never gets smaller than
// 4720 x 5000 (outer measures, with the frame).
constexpr int kBreite = 4620;
constexpr int kHoehe = 6225;
constexpr int kMinBreite = 4720;
constexpr int kMinHoehe = 5000;
// What the frame takes of the outer measures.
constexpr int kRahmenBreite = 120;
constexpr int kRahmenHoehe = 405;

void farbeSetzen(QWidget* feld, const Farbe& f)
{
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, f.farbe());
    feld->setPalette(p);
}

} // namespace

QString notizterm(const QString& zeile)
{
    QString t = zeile;
    t.replace(QChar(0x00B7), QLatin1Char('*'));
    t.replace(QLatin1Char(':'), QLatin1Char('/'));
    // A line that already shows results goes on from the last of them:
    // "2+3 = 5,00·2 = 10,00+1" is 10,00+1, not everything after the first "=".
    if (const qsizetype gleich = t.lastIndexOf(QLatin1Char('=')); gleich >= 0)
        t = t.mid(gleich + 1);
    return t;
}

Notizrechnung notizzeileBerechnen(const QString& zeile, bool grad, int stellen)
{
    // A term in x, read as the input bar reads it, without the user
    // constants; a term the evaluator cannot read for its operators or its
    // length is shown as " = Fehler", any other refusal is told.
    const Termlesung t = getipptenTermLesen(Termeingabe::wieGetippt(notizterm(zeile), lesarten::notiz), Leertext::Null);
    const bool englisch = englischeOberflaeche();
    const QString fehlerzeile = zeile + (englisch ? QStringLiteral(" = error") : QStringLiteral(" = Fehler"));
    if (const Termablehnung* a = std::get_if<Termablehnung>(&t);
        a && a->grund != Termablehnung::Grund::Rechenzeichen && a->grund != Termablehnung::Grund::ZuLang)
        return {a->text(englischeOberflaeche()), fehlerzeile};
    const GelesenerTerm* g = std::get_if<GelesenerTerm>(&t);
    if (!g)
        return {QString(), fehlerzeile};
    // The window's own machine evaluates the line at x = 1, with the
    // rounding of every step carried along: a rounding rest (the sine of
    // -180 degrees) is 0 and reads 0, not -0.
    TermMaschine m;
    m.vorbereiten(g->term());
    bool fehler = false;
    const Rechenwert wert = m.rechenwert(Rechenwert::exakt(1), grad, fehler);
    if (fehler || !wert.endlich())
        return {QString(), fehlerzeile};
    // Exactly n decimals: the line is read again as the start of the next
    // calculation, so the pattern's digits stand as they are.
    static const std::string muster[] = {"0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000"};
    const int n = std::clamp(stellen, 1, 6);
    return {QString(), zeile + QStringLiteral(" = ")
                           + ergebnisText(wert, Ergebnismuster::festesMuster(muster[n - 1])).gezeigt};
}

QString notizzeileRechnen(const QString& zeile, bool grad, int stellen)
{
    return notizzeileBerechnen(zeile, grad, stellen).zeile;
}

Form72::Form72(QWidget* parent) : QWidget(parent)
{
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);
    setMinimumSize(twipsZuPixel(kMinBreite - kRahmenBreite), twipsZuPixel(kMinHoehe - kRahmenHoehe));
    resize(twipsZuPixel(kBreite - kRahmenBreite), twipsZuPixel(kHoehe - kRahmenHoehe));

    const ShellZustand& z = shellZustand();
    text1_ = steuerelement<QLineEdit>(this, "Text1", 120, 120, 4260, 315);
    farbeSetzen(text1_, z.farbeEingabefelder);
    text1_->installEventFilter(this);

    auto* winkel = steuerelement<QGroupBox>(this, "Frame1", 120, 480, 1680, 660, QStringLiteral("Winkel"));
    option1_ = steuerelement<QRadioButton>(winkel, "Option1", 120, 270, 810, 285, QStringLiteral("Grad"));
    option2_ = steuerelement<QRadioButton>(winkel, "Option2", 960, 270, 660, 285, QStringLiteral("rad"));
    option1_->setChecked(true);

    auto* runden = steuerelement<QGroupBox>(this, "Frame2", 1920, 480, 2460, 660, QStringLiteral("Runden"));
    steuerelement<QLabel>(runden, "Bezeichnung6", 120, 285, 660, 255, QStringLiteral("Stellen:"));
    bezeichnung5_ = steuerelement<QLabel>(runden, "Bezeichnung5", 780, 285, 240, 255, QStringLiteral("1"));
    hBildlauf1_ = steuerelement<QScrollBar>(runden, "HBildlauf1", 1080, 285, 1260, 255, Qt::Horizontal);
    hBildlauf1_->setRange(1, 6);
    hBildlauf1_->setValue(1);
    connect(hBildlauf1_, &QScrollBar::valueChanged, this,
            [this](int v) { bezeichnung5_->setText(ganzText(v)); });

    struct Knopf {
        int n;
        const char* text;
        int x, y;
    };
    const Knopf knoepfe[] = {
        {4, "&Berechnen", 120, 1170}, {3, "&Löschen", 1560, 1170},
        {2, "S&ammeln", 120, 0},      {5, "&Drucken", 1200, 0},
        {6, "&Html", 2280, 0},        {1, "&Schließen", 3360, 0},
    };
    for (const Knopf& k : knoepfe) {
        const QByteArray name = "Command" + QByteArray::number(k.n);
        commands_[k.n] = steuerelement<QPushButton>(this, name.constData(), k.x, k.y, k.n >= 3 && k.n <= 4 ? 1320 : 1020,
                                                    k.y > 0 ? 315 : 375, QString::fromUtf8(k.text));
        commands_[k.n]->setAutoDefault(false);
    }
    text2_ = steuerelement<QPlainTextEdit>(this, "Text2", 120, 1530, 4260, 3000);
    text2_->setLineWrapMode(QPlainTextEdit::NoWrap);
    farbeSetzen(text2_, z.farbeAnzeigefelder);

    connect(commands_[4], &QPushButton::clicked, this, &Form72::berechnen);
    connect(commands_[3], &QPushButton::clicked, this, &Form72::loeschen);
    connect(commands_[2], &QPushButton::clicked, this, &Form72::sammeln);
    connect(commands_[5], &QPushButton::clicked, this, &Form72::drucken);
    connect(commands_[6], &QPushButton::clicked, this, &Form72::alsHtml);
    connect(commands_[1], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    anordnen();
}

QPushButton* Form72::command(int n) const
{
    return n >= 1 && n <= 6 ? commands_[n] : nullptr;
}

void Form72::berechnen()
{
    // The line goes on from the whole value of a result it shows shortened
    // (ganzeZeile); the box keeps showing that result shortened.
    const QString zeile = ganzeZeile();
    // A term the check refuses gets no value; the line stays to be mended.
    const Notizrechnung r = notizzeileBerechnen(zeile, option1_->isChecked(), hBildlauf1_->value());
    if (!r.fehler.isEmpty()) {
        warnen(this, QStringLiteral("Notizen"), r.fehler);
        text1_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString& ganz = r.zeile;
    const QString gleich = QStringLiteral(" = ");
    ergebnisSetzen(text1_, text1_->text() + gleich, ganz.mid(zeile.size() + gleich.size()), zeile + gleich);
    gezeigt_ = text1_->text();
    ganz_ = ganz;
    // Typing goes on after the result.
    text1_->end(false);
}

QString Form72::ganzeZeile() const
{
    const QString t = text1_->text();
    if (!gezeigt_.isEmpty() && gezeigt_ != ganz_ && t.startsWith(gezeigt_))
        return ganz_ + t.mid(gezeigt_.size());
    return t;
}

void Form72::sammeln()
{
    QTextCursor c = text2_->textCursor();
    c.movePosition(QTextCursor::End);
    c.insertText(ganzeZeile() + QLatin1Char('\n'));
    text2_->setTextCursor(c);
}

void Form72::loeschen()
{
    text1_->clear();
    text1_->setFocus(Qt::OtherFocusReason);
}

void Form72::alsHtml()
{
    QString text = text2_->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    TextAlsHtmlZeigen(text, this);
}

void Form72::drucken()
{
    QFont schrift(QStringLiteral("Courier New"), 12);
    schrift.setStyleHint(QFont::TypeWriter);
    QString grund;
    if (textAusdrucken(this, windowTitle(), text2_->toPlainText(), &schrift, &grund) == Textdruck::Fehlgeschlagen)
        shellMeldung(this, QMessageBox::Warning, QStringLiteral("Notizen"),
                     (englischeOberflaeche() ? QStringLiteral("The notes could not be printed.")
                                         : QStringLiteral("Die Notizen konnten nicht gedruckt werden."))
                         + (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund));
    text1_->setFocus(Qt::OtherFocusReason);
}

bool Form72::eventFilter(QObject* o, QEvent* e)
{
    if (o == text1_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            sammeln();
            return true;
        }
        if (k->text() == QLatin1String("*")) {
            text1_->insert(QString(QChar(0x00B7)));
            return true;
        }
        if (k->text() == QLatin1String("=")) {
            berechnen();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Form72::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anordnen();
}

void Form72::anordnen()
{
    if (!text2_)
        return;
    // Outer measures in twips, as the frame would count them.
    const int w = pixelZuTwips(width()) + kRahmenBreite;
    const int h = pixelZuTwips(height()) + kRahmenHoehe;
    twipsRechteck(text2_, 120, 1530, w - 380, h - 2415);
    twipsRechteck(text1_, 120, 120, w - 380, 315);
    for (int n : {1, 2, 5, 6})
        commands_[n]->move(commands_[n]->x(), twipsZuPixel(h - 870));
}

Fenstereintrag form72Eintrag()
{
    return eintragVon<Form72>("Form72", "Notizen", "", "NOTIZEN", "Text1");
}

} // namespace kx
