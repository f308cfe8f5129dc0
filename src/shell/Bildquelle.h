#pragma once
// A control that holds a picture implements this, so that the main window's
// Copy can put the picture on the clipboard as the user sees it, without
// marks or rubber bands drawn over it.
#include <QImage>

namespace kx {

class Bildquelle {
public:
    virtual ~Bildquelle() = default;
    // The picture to copy; a null image when there is none.
    virtual QImage kopierBild() const = 0;
};

} // namespace kx
