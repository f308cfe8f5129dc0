/*
 * Lays out a formula page once, when it is given, and keeps the result in seite_; every paint
 * event then draws only that stored layout. A page that cannot be typeset is painted as a fixed
 * text on the page's background instead of the formulas.
 */
#include "termui/Formelansicht.h"

#include "common/Cp1252.h"

#include <QPainter>

namespace kx {

Formelansicht::Formelansicht(QWidget* parent) : QWidget(parent)
{
    // The paint event fills the whole widget with the page's background before anything else, so
    // Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    seite_.zeilen.clear();
}

QString Formelansicht::nichtDarstellbarText()
{
    return formelsatz::nichtDarstellbarText();
}

void Formelansicht::seiteZeigen(const QString& html)
{
    seite_ = formelsatz::seiteLesen(html);
    update();
}

bool Formelansicht::seiteLaden(const QString& pfad)
{
    std::vector<std::string> zeilen;
    if (!readLines(pfad, zeilen))
        return false;
    // The file's lines are joined again with CR LF and decoded from cp1252 before parsing, so a
    // page file and a page given as text take the same path.
    seiteZeigen(fromCp1252(joinLinesCrLf(zeilen)));
    return true;
}

void Formelansicht::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), seite_.hintergrund);
    // An untypesettable page shows only the fixed text, inset by the page margin; no box or
    // formulas are drawn.
    if (!seite_.darstellbar) {
        p.setPen(Qt::black);
        p.setFont(font());
        p.drawText(QRectF(formelsatz::seitenRand, formelsatz::seitenRand, width(), height()),
                   Qt::AlignLeft | Qt::AlignTop, nichtDarstellbarText());
        return;
    }
    // With an applet the box is filled first and then becomes the clip, so no formula piece is
    // painted outside it.
    if (seite_.applet) {
        p.fillRect(seite_.kasten, seite_.kastenFarbe);
        p.setClipRect(seite_.kasten);
    }
    for (const auto& zeile : seite_.zeilen)
        for (const formelsatz::Stueck& st : zeile)
            formelsatz::malen(p, st.formel, seite_.groessen, st.farbe);
}

} // namespace kx
