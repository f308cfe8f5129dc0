/*
 * Keeps the scene's painter, the active viewpoint and the camera, and turns mouse drags into
 * rotations as a virtual trackball. ziehenBeginnen records the start state: the camera, the target
 * group's rotation, its parent's world orientation and where the sphere sits on the picture. Each
 * ziehen call measures the turn from the start point to the current one and applies it, either to
 * the target group through the painter or inversely to the camera. ziehen does nothing until
 * ziehenBeginnen has run, and choosing a viewpoint ends a drag.
 */
#include "VrmlSicht.h"

#include <algorithm>
#include <cmath>

namespace vrml {

VrmlSicht::VrmlSicht(Szene szene) : maler_(std::move(szene))
{
    const Szene& s = maler_.szene();
    // Takes the first routed group whose index is in range; if none is, ziel_ stays -1 and drags
    // turn the camera.
    for (int g : s.drehziele)
        if (g >= 0 && size_t(g) < s.gruppen.size()) {
            ziel_ = g;
            break;
        }
    // With no viewpoints this fails, so blickpunkt_ stays -1 and the camera keeps its default.
    blickpunktWaehlen(0);
}

QStringList VrmlSicht::blickpunkte() const
{
    QStringList l;
    for (const Blickpunkt& b : szene().blickpunkte)
        l << b.beschreibung;
    return l;
}

bool VrmlSicht::blickpunktWaehlen(int i)
{
    if (i < 0 || size_t(i) >= szene().blickpunkte.size())
        return false;
    zieht_ = false;
    blickpunkt_ = i;
    kamera_ = kameraAus(szene().blickpunkte[size_t(i)]);
    return true;
}

std::optional<Drehung> VrmlSicht::drehungVon(const QString& name) const
{
    for (const Gruppe& g : szene().gruppen)
        if (!name.isEmpty() && g.name == name)
            return g.drehung;
    return std::nullopt;
}

QVector3D VrmlSicht::kugelpunkt(QPoint p) const
{
    // The +0.5 measures from the pixel centre. Example: picture 200x100 gives radius 50 and centre
    // (100,50), so pixel x 149 maps to x = 49.5/50 = 0.99.
    float x = (float(p.x()) + 0.5f - float(mitteAufBild_.x())) / kugelRadius_;
    float y = -(float(p.y()) + 0.5f - float(mitteAufBild_.y())) / kugelRadius_;
    float z = 0;
    const float r2 = x * x + y * y;
    // Points outside the disc are pulled onto the sphere's rim (z = 0).
    if (r2 <= 1) {
        z = std::sqrt(1 - r2);
    } else {
        const float r = std::sqrt(r2);
        x /= r;
        y /= r;
    }
    return startKamera_.orientierung.rotatedVector(QVector3D(x, y, z));
}

void VrmlSicht::ziehenBeginnen(QPoint start, QSize bildgroesse)
{
    zieht_ = true;
    start_ = start;
    groesse_ = bildgroesse;
    startKamera_ = kamera_;
    const Szene& s = szene();

    // The trackball's centre: the turned group's origin, or the scene's centre.
    QVector3D mitte = maler_.mitte();
    if (ziel_ >= 0) {
        mitte = maler_.weltMatrix(ziel_).map(QVector3D());
        startDrehung_ = s.gruppen[size_t(ziel_)].drehung;
        startQuaternion_ = quaternion(startDrehung_);
        const int eltern = s.gruppen[size_t(ziel_)].eltern;
        const QMatrix4x4 e = eltern >= 0 ? maler_.weltMatrix(eltern) : QMatrix4x4();
        const QVector3D ex = e.mapVector(QVector3D(1, 0, 0)).normalized();
        const QVector3D ey = e.mapVector(QVector3D(0, 1, 0)).normalized();
        // Normalising the mapped axes removes the parent's scale, leaving only its orientation.
        elternDrehung_ = QQuaternion::fromAxes(ex, ey, QVector3D::crossProduct(ex, ey)).normalized();
    }
    const float w = float(std::max(1, bildgroesse.width())), h = float(std::max(1, bildgroesse.height()));
    kugelRadius_ = std::min(w, h) / 2;
    mitteAufBild_ = QPointF(w / 2, h / 2);
    const QVector3D c = kamera_.orientierung.conjugated().rotatedVector(mitte - kamera_.position);
    // Only a centre in front of the camera (negative z) is projected onto the picture; otherwise
    // the picture's middle is used.
    if (c.z() < -1e-3f) {
        const float f = std::min(w, h) / 2 / std::tan(std::clamp(kamera_.sichtwinkel, 1e-3f, 3.1f) / 2);
        const float sx = w / 2 + f * c.x() / -c.z(), sy = h / 2 - f * c.y() / -c.z();
        // Projections that are not finite or lie far off-picture keep the picture's middle.
        if (std::isfinite(sx) && std::isfinite(sy) && std::abs(sx) < 4 * w && std::abs(sy) < 4 * h)
            mitteAufBild_ = QPointF(sx, sy);
    }
    drehMitte_ = mitte;
    startpunkt_ = kugelpunkt(start);
}

void VrmlSicht::ziehen(QPoint jetzt)
{
    if (!zieht_)
        return;
    QQuaternion q;
    if (jetzt != start_)
        q = QQuaternion::rotationTo(startpunkt_, kugelpunkt(jetzt));
    const bool zurueck = jetzt == start_;
    if (ziel_ >= 0) {
        if (zurueck) {
            maler_.setzeDrehung(ziel_, startDrehung_);
            return;
        }
        // The group's rotation is relative to its parent, so the world-space turn is expressed in
        // the parent's frame.
        const QQuaternion inEltern = elternDrehung_.conjugated() * q * elternDrehung_;
        maler_.setzeDrehung(ziel_, drehungAus((inEltern * startQuaternion_).normalized()));
        return;
    }
    if (zurueck) {
        kamera_ = startKamera_;
        return;
    }
    // The scene turns by q: the camera turns the other way around the centre.
    const QQuaternion r = q.conjugated();
    kamera_.position = drehMitte_ + r.rotatedVector(startKamera_.position - drehMitte_);
    kamera_.orientierung = (r * startKamera_.orientierung).normalized();
}

void VrmlSicht::ziehenBeenden()
{
    zieht_ = false;
}

} // namespace vrml
