#pragma once
// How far apart two typed words are: the edits (a letter added, dropped or
// changed) that turn one into the other, letters' case aside.
#include <QStringView>

namespace kx {

// The typing distance of a and b, counted up to grenze + 1: any larger
// distance is grenze + 1.
int tippAbstand(QStringView a, QStringView b, int grenze);

} // namespace kx
