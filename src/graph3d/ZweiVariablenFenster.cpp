/*
 * Gives the input windows for z = f(x,y) a common base. It creates their labelled number boxes,
 * buttons, Stop button and two colour pictures, and keeps each box and button in a map under its
 * number. text(n) and command(n) find only what zahlfeld, knopf or stoppknopf made. Numbers are
 * read either with a message through the main window or silently. zeichnenLassen and closeEvent
 * keep a running drawing from being started twice or losing its window.
 */
#include "graph3d/ZweiVariablenFenster.h"

#include "analysis/Werkzeugfenster.h"
#include "graph3d/Hoehenfarbe.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterhilfen.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Stoppknopf.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QCloseEvent>
#include <cmath>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace kx {

ZweiVariablenFenster::ZweiVariablenFenster(QWidget* parent) : Eingabefenster(parent) {}

// Looks the box up in texte_, which only zahlfeld fills; a number never given to zahlfeld yields
// nullptr.
QLineEdit* ZweiVariablenFenster::text(int n) const
{
    const auto it = texte_.find(n);
    return it == texte_.end() ? nullptr : it->second;
}

QPushButton* ZweiVariablenFenster::command(int n) const
{
    const auto it = knoepfe_.find(n);
    return it == knoepfe_.end() ? nullptr : it->second;
}

// Reads in the given order and returns at the first box that fails, so a later bad box gets no
// message; a number named twice is kept once in the map.
std::optional<std::map<int, double>> ZweiVariablenFenster::zahlenLesen(std::initializer_list<int> felder) const
{
    std::map<int, double> werte;
    for (int n : felder) {
        double w = 0;
        if (!zahlfeldLesen(hauptfenster(), text(n), politik::leerIstNull, w))
            return std::nullopt;
        werte[n] = w;
    }
    return werte;
}

std::optional<double> ZweiVariablenFenster::stillZahl(int n) const
{
    const Feldzahl f = feldzahl(text(n), politik::leerIstNull);
    return f.gelesen() ? std::optional<double>(f.wert()) : std::nullopt;
}

QLineEdit* ZweiVariablenFenster::zahlfeld(int n, const QString& beschriftung, const QString& wert, int x, int y)
{
    // For n = 3 the box is named "Text3" and its label "LabelText3"; these object names tell the
    // windows' boxes apart.
    const QByteArray name = "Text" + QByteArray::number(n);
    // The label sits 30 twips lower than the box and 600 twips to its left, 570 wide, so it ends
    // before the box starts.
    werkzeugLabel(this, ("Label" + name).constData(), beschriftung, x, y + 30, 570);
    QLineEdit* t = werkzeugZeile(this, name.constData(), x + 600, y, 780, 315);
    t->setText(wert);
    alsZahlfeld(t, feldbeschriftung(beschriftung));
    texte_[n] = t;
    return t;
}

QPushButton* ZweiVariablenFenster::knopf(int n, const QString& text, int x, int y, int breite)
{
    const QByteArray name = "Command" + QByteArray::number(n);
    QPushButton* k = werkzeugKnopf(this, name.constData(), text, x, y, breite, 360);
    knoepfe_[n] = k;
    return k;
}

QPushButton* ZweiVariablenFenster::stoppknopf(int n, int x, int y, int breite)
{
    const QByteArray name = "Command" + QByteArray::number(n);
    QPushButton* k = steuerelement<Stoppknopf>(this, name.constData(), x, y, breite, 360, QStringLiteral("&Stop"));
    // Keeps the Stop button out of the automatic default role, in which Enter in a box could press
    // it.
    k->setAutoDefault(false);
    knoepfe_[n] = k;
    return k;
}

void ZweiVariablenFenster::farbbilder(int x3, int x2, int y)
{
    bild3_ = werkzeugLabel(this, "Bild3(1)", QString(), x3, y, 780, 255);
    bild2_ = werkzeugLabel(this, "Bild2", QString(), x2, y, 780, 255);
    for (QLabel* b : {bild3_, bild2_}) {
        // Without autofill a label does not paint its palette's Window colour, so farbenZeigen
        // would show nothing.
        b->setAutoFillBackground(true);
        b->setFrameShape(QFrame::Panel);
        b->setFrameShadow(QFrame::Sunken);
    }
    farbenZeigen();
}

void ZweiVariablenFenster::farbenZeigen()
{
    const ShellZustand& z = shellZustand();
    auto setzen = [](QLabel* b, const Farbe& f) {
        if (!b)
            return;
        QPalette p = b->palette();
        p.setColor(QPalette::Window, f.farbe());
        b->setPalette(p);
    };
    setzen(bild3_, z.farbeHoehenlinieMin);
    setzen(bild2_, z.farbeHoehenlinieMax);
}

void ZweiVariablenFenster::eingabefarbenSetzen()
{
    for (const auto& [n, t] : texte_)
        feldfarbeSetzen(t, shellZustand().farbeEingabefelder);
}

int ZweiVariablenFenster::recordAnhaengen(Budgeteintrag& eintrag, int k, const QString& art, const std::string& term,
                                          double xmin, double xmax, std::initializer_list<double> ab13,
                                          const Blattbeschriftung& beschriftung)
{
    BlattZustand& z = blattZustand();
    z.ausgabeZiel = k;
    return eintrag.anhaengenWennImBudget(
        k, art,
        [&](int n) {
            const Blattansicht& a = z.ansicht;
            const size_t s = size_t(k);
            BlattObjekte& t = z.blattObjekte;
            // Nine values for fields 4 to 12 from the sheet's view settings at index k. With the
            // term in field 3, the first value of ab13 lands in field 13: three values fill fields
            // 13, 14 and 15.
            const double kopf[] = {a.blattEinheit[s], a.blattVerschiebungX[s], a.blattVerschiebungY[s], double(k),
                                   double(a.blattErweiterungX[s]), double(a.blattErweiterungY[s]), xmin, xmax,
                                   a.blattStreckungY[s]};
            t.setzen(k, n, 3, Zelle(fromCp1252(term)));
            int feld = 4;
            for (double w : kopf)
                t.setzen(k, n, feld++, Zelle(w));
            for (double w : ab13)
                t.setzen(k, n, feld++, Zelle(w));
        },
        beschriftung);
}

void ZweiVariablenFenster::zeichnenLassen(const std::function<void()>& zeichnen)
{
    if (zeichnet_ || zeichnungLaeuft())
        return;
    zeichnet_ = true;
    // The drawing may destroy the window; the guarded pointer then becomes null and the member is
    // left untouched.
    QPointer<ZweiVariablenFenster> selbst(this);
    zeichnen();
    if (selbst)
        zeichnet_ = false;
}

void ZweiVariablenFenster::showEvent(QShowEvent* e)
{
    Eingabefenster::showEvent(e);
    if (gezeigt_)
        return;
    gezeigt_ = true;
    // A zero timer runs this after the show event has been handled.
    QTimer::singleShot(0, this, [] { eingabeleisteZeigen(); });
}

void ZweiVariablenFenster::closeEvent(QCloseEvent* e)
{
    // Closing would pull the window from under its running drawing.
    if (zeichnet_) {
        e->ignore();
        return;
    }
    Eingabefenster::closeEvent(e);
}

} // namespace kx
