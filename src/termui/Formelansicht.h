#pragma once
// The formula view: shows a formula page the program writes (the TeX applet
// page or a MathML page) with the program's own formula typesetting, in the
// page's colours, box and font sizes.
#include "formelsatz/Formelsatz.h"

#include <QWidget>

namespace kx {

class Formelansicht : public QWidget {
    Q_OBJECT
public:
    explicit Formelansicht(QWidget* parent = nullptr);

    // Shows a page given as text.
    void seiteZeigen(const QString& html);
    // Shows a page file (cp1252). False, and the view unchanged, when the
    // file cannot be read.
    bool seiteLaden(const QString& pfad);

    // The page as laid out, in the view's coordinates.
    const formelsatz::Seite& seite() const { return seite_; }

    // What the view shows for a page it cannot typeset.
    static QString nichtDarstellbarText();

protected:
    void paintEvent(QPaintEvent* ev) override;

private:
    formelsatz::Seite seite_;
};

} // namespace kx
