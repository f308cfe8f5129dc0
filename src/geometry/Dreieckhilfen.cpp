/*
 * Helpers shared by the triangle windows: a sketch drawn in fixed proportions of the widget,
 * writers that put solved values into boxes and labels through dreieckText, a message line with
 * two colour states, and the table box with appending and printing. gegebeneWerteLesen reads the
 * given boxes in the caller's order, writes each value that reads to its target and counts them,
 * and stops at the first box that does not read.
 */
#include "geometry/Dreieckhilfen.h"

#include "common/Zahlformat.h"
#include "geometry/Dreiecke.h"
#include "shell/Fensterhilfen.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/Zahlfeld.h"
#include "shell/Textdruck.h"
#include "termui/TermFensterHilfe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace kx {

void Dreieckskizze::paintEvent(QPaintEvent*)
{
    QPainter m(this);
    m.setRenderHint(QPainter::Antialiasing);
    m.fillRect(rect(), palette().color(QPalette::Base));
    // All points are fractions of the current size, so the sketch scales with the widget; C stands
    // at 0.64 of the width, and so does the altitude's foot F.
    const double w = width(), h = height();
    // A on the left, B on the right, C above the foot of the altitude.
    const QPointF A(0.1 * w, 0.8 * h), B(0.9 * w, 0.8 * h), C(0.64 * w, 0.2 * h), F(0.64 * w, 0.8 * h);
    m.setPen(QPen(palette().color(QPalette::Text), 1));
    m.drawLine(A, B);
    m.drawLine(A, C);
    m.drawLine(B, C);
    m.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
    m.drawLine(C, F);
    m.setPen(palette().color(QPalette::Text));
    // The letters' offset from their points grows with the height: at h = 100 it is 0.06 · 100 + 4
    // = 10 pixels.
    const double d = 0.06 * h + 4;
    const auto buchstabe = [&](QPointF p, const char* t) {
        const QString s = QString::fromLatin1(t);
        const QSizeF g = m.fontMetrics().size(0, s);
        // Each letter is centred on its point by measuring its text first.
        m.drawText(QRectF(p.x() - g.width() / 2, p.y() - g.height() / 2, g.width(), g.height()), Qt::AlignCenter, s);
    };
    buchstabe({A.x() - d, A.y() + d / 2}, "A");
    buchstabe({B.x() + d, B.y() + d / 2}, "B");
    buchstabe({C.x(), C.y() - d}, "C");
    buchstabe({(A.x() + C.x()) / 2 - d, (A.y() + C.y()) / 2 - d / 2}, "b");
    buchstabe({(B.x() + C.x()) / 2 + d, (B.y() + C.y()) / 2 - d / 2}, "a");
    buchstabe({C.x() - d / 2 - 2, (C.y() + F.y()) / 2}, "h");
    buchstabe({(A.x() + F.x()) / 2, A.y() + d}, "q");
    buchstabe({(B.x() + F.x()) / 2, B.y() + d}, "p");
}

void dreieckWertSetzen(QLineEdit* feld, const Rechenwert& v)
{
    ergebnisSetzen(feld, dreieckText(v));
}

void dreieckWinkelSetzen(QLabel* feld, const Rechenwert& grad)
{
    // Only the shown text goes into the label, with the degree sign appended; the label keeps no
    // value for a later calculation.
    ergebnisSetzen(feld, dreieckText(grad).gezeigt + QString::fromUtf8("°"));
}

void meldungszeileLeeren(QLabel* zeile)
{
    zeile->clear();
    QPalette p = zeile->palette();
    // The autofill below is needed, or the Window colour set here would not be painted.
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    zeile->setPalette(p);
    zeile->setAutoFillBackground(true);
}

void meldungszeileSetzen(QLabel* zeile, const QString& text)
{
    QPalette p = zeile->palette();
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ToolTipText));
    zeile->setPalette(p);
    zeile->setAutoFillBackground(true);
    zeile->setText(text);
}

QPlainTextEdit* tabellenfeld(QWidget* eltern, int x, int y, int breite, int hoehe)
{
    auto* t = new QPlainTextEdit(eltern);
    t->setObjectName(QStringLiteral("Text7"));
    t->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    QFont f(QStringLiteral("Courier New"), 8);
    f.setStyleHint(QFont::TypeWriter);
    t->setFont(f);
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    return t;
}

void tabelleAnhaengen(QPlainTextEdit* tabelle, const QString& zeile)
{
    // The box holds its text with a line break after every line.
    QTextCursor c(tabelle->document());
    // A cursor of its own on the document appends at the end wherever the user's cursor stands in
    // the box.
    c.movePosition(QTextCursor::End);
    c.insertText(zeile + QLatin1Char('\n'));
}

void tabelleDrucken(QWidget* fenster, QPlainTextEdit* tabelle)
{
    QFont schrift(QStringLiteral("Courier New"), 12);
    schrift.setStyleHint(QFont::TypeWriter);
    QString grund;
    // Only the result Fehlgeschlagen gives a message; the reason, when one is given, follows on a
    // new line.
    if (textAusdrucken(fenster, fenster->windowTitle(), tabelle->toPlainText(), &schrift, &grund)
        == Textdruck::Fehlgeschlagen)
        shellMeldung(fenster, QMessageBox::Warning, fenster->windowTitle(),
                     (englischeOberflaeche() ? QStringLiteral("The table could not be printed.")
                                         : QStringLiteral("Die Tabelle konnte nicht gedruckt werden."))
                         + (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund));
}

std::optional<int> gegebeneWerteLesen(QWidget* fenster, std::initializer_list<Gegebenes> boxen)
{
    int gegeben = 0;
    for (const Gegebenes& g : boxen) {
        // The target is written only when its box reads, so an empty box leaves it untouched.
        Rechenwert* ziel = g.wert;
        const Feldzahl f = feldzahl(g.box, *g.politik);
        if (f.leer())
            continue;
        // Values of boxes read before this one stay written to their targets; only the count is
        // given up.
        if (!f.gelesen()) {
            f.melden(fenster);
            return std::nullopt;
        }
        *ziel = Rechenwert::eingabe(f.wert());
        ++gegeben;
    }
    // Counts boxes holding a number, not values above 0: the entries 3, empty and 0 give 2.
    return gegeben;
}

} // namespace kx
