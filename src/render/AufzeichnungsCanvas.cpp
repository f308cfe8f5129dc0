// The recording canvas: every primitive kept in user coordinates, for tests.
#include "render/Canvas.h"

#include "render/Canvasintern.h"

#include <cmath>
#include <vector>

namespace kx {

// The scale goes into the list in order among the primitives, so a test can see which entries were
// drawn under which mapping.
void AufzeichnungsCanvas::massstabSetzen(const Massstab& m)
{
    Canvas::massstabSetzen(m);
    Eintrag e{Art::Massstab};
    e.massstab = m;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::linie(QPointF von, QPointF bis, const QColor& c)
{
    // A primitive with any point that tauglich rejects leaves no entry at all; each kept entry
    // carries the line width set at the time of the call.
    if (!tauglich(von) || !tauglich(bis))
        return;
    Eintrag e{Art::Linie};
    e.a = von;
    e.b = bis;
    e.farbe = c;
    e.strichbreite = strichbreite_;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c)
{
    // The radii are stored in b as (rx, ry) and are only checked for being finite, unlike the
    // centre, which must pass tauglich.
    if (!tauglich(m) || !std::isfinite(rx) || !std::isfinite(ry))
        return;
    Eintrag e{Art::Bogen};
    e.a = m;
    e.b = QPointF(rx, ry);
    e.farbe = c;
    e.strichbreite = strichbreite_;
    e.von = von;
    e.bis = bis;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::pixelbild(QPointF a, QPointF b, const QImage& bild)
{
    if (!tauglich(a) || !tauglich(b) || bild.isNull())
        return;
    Eintrag e{Art::Bild};
    e.a = a;
    e.b = b;
    e.bild = bild.copy(); // the caller's pixels are only lent for the call
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::punkt(QPointF p, const QColor& c)
{
    if (!tauglich(p))
        return;
    Eintrag e{Art::Punkt};
    e.a = p;
    e.farbe = c;
    e.strichbreite = strichbreite_;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::rechteck(QPointF a, QPointF b, const QColor& c, bool gefuellt)
{
    if (!tauglich(a) || !tauglich(b))
        return;
    Eintrag e{Art::Rechteck};
    e.a = a;
    e.b = b;
    e.farbe = c;
    e.gefuellt = gefuellt;
    e.strichbreite = strichbreite_;
    eintraege_.push_back(e);
}

// gefuellt records only whether a fill was passed; fuellung is left at its default when none was.
void AufzeichnungsCanvas::kreis(QPointF m, double radius, const QColor& c, std::optional<QColor> fuellung)
{
    if (!tauglich(m) || !pixelTauglich(radius))
        return;
    Eintrag e{Art::Kreis};
    e.a = m;
    e.radius = radius;
    e.farbe = c;
    e.gefuellt = fuellung.has_value();
    if (fuellung)
        e.fuellung = *fuellung;
    e.strichbreite = strichbreite_;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::flaeche(const QVector<QPointF>& punkte, const QColor& c)
{
    // A single unusable corner drops the whole area, so no partial polygon is ever recorded.
    for (const QPointF& p : punkte)
        if (!tauglich(p))
            return;
    Eintrag e{Art::Flaeche};
    e.punkte = punkte;
    e.farbe = c;
    e.strichbreite = strichbreite_;
    eintraege_.push_back(e);
}

void AufzeichnungsCanvas::text(QPointF pos, const QString& s, const Schrift& f, const QColor& c)
{
    if (!tauglich(pos))
        return;
    Eintrag e{Art::Text};
    e.a = pos;
    e.text = s;
    e.schrift = f;
    e.farbe = c;
    eintraege_.push_back(e);
}

// Clearing is recorded as an entry with the background colour of that moment; earlier entries stay
// in the list.
void AufzeichnungsCanvas::loeschen()
{
    Eintrag e{Art::Loeschen};
    e.farbe = hintergrundfarbe_;
    eintraege_.push_back(e);
}

// Returns copies of the entries of one kind, in the order they were recorded; empty when there are
// none.
std::vector<AufzeichnungsCanvas::Eintrag> AufzeichnungsCanvas::nur(Art art) const
{
    std::vector<Eintrag> r;
    for (const Eintrag& e : eintraege_)
        if (e.art == art)
            r.push_back(e);
    return r;
}

} // namespace kx
