#pragma once
// What the viewer shows and how the user moves it, without a widget: the
// active viewpoint, the camera, and dragging. A drag turns the first group a
// sphere sensor is routed to, as a trackball around that group's origin;
// in a scene without one it turns the camera around the scene's centre.
#include "VrmlBild.h"

#include <QPoint>
#include <QSize>
#include <QStringList>

#include <optional>

namespace vrml {

class VrmlSicht {
public:
    explicit VrmlSicht(Szene szene);

    const Szene& szene() const { return maler_.szene(); }

    // The viewpoints' descriptions in file order ("" where a viewpoint has none).
    QStringList blickpunkte() const;
    // The active viewpoint, -1 in a scene without one.
    int blickpunkt() const { return blickpunkt_; }
    // Moves the camera to viewpoint i; false (and nothing changes) for an
    // index out of range.
    bool blickpunktWaehlen(int i);

    const Kamera& kamera() const { return kamera_; }

    // A drag in a picture of the given size: from its start, through its
    // moves (each measured from the start), to its end.
    void ziehenBeginnen(QPoint start, QSize bildgroesse);
    void ziehen(QPoint jetzt);
    void ziehenBeenden();
    bool zieht() const { return zieht_; }

    // The group a drag turns, -1 when a drag turns the camera.
    int drehziel() const { return ziel_; }
    // The current rotation of the group with this DEF name, if there is one.
    std::optional<Drehung> drehungVon(const QString& name) const;

    QImage bild(QSize groesse) { return maler_.malen(kamera_, groesse); }

private:
    // The point of the trackball under a pixel, as a unit vector in world space.
    QVector3D kugelpunkt(QPoint p) const;

    VrmlMaler maler_;
    int blickpunkt_ = -1;
    Kamera kamera_;
    int ziel_ = -1;

    bool zieht_ = false;
    QPoint start_;
    QSize groesse_;
    QPointF mitteAufBild_;
    float kugelRadius_ = 1;
    QVector3D startpunkt_;
    Drehung startDrehung_;
    QQuaternion startQuaternion_;
    QQuaternion elternDrehung_; // world orientation of the turned group's parent
    Kamera startKamera_;
    QVector3D drehMitte_;
};

} // namespace vrml
