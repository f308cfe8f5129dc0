#include "graph3d/Drahtsteuerung.h"

#include "render/Canvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace kx {

QPushButton* Drahtsteuerung::command(int n) const
{
    auto it = knoepfe_.find(n);
    return it == knoepfe_.end() ? nullptr : it->second;
}

QScrollBar* Drahtsteuerung::hScroll(int n) const
{
    auto it = balken_.find(n);
    return it == balken_.end() ? nullptr : it->second;
}

QLabel* Drahtsteuerung::label(int n) const
{
    auto it = labels_.find(n);
    return it == labels_.end() ? nullptr : it->second;
}

QRadioButton* Drahtsteuerung::option(int n) const
{
    auto it = optionen_.find(n);
    return it == optionen_.end() ? nullptr : it->second;
}

QLineEdit* Drahtsteuerung::text(int n) const
{
    auto it = texte_.find(n);
    return it == texte_.end() ? nullptr : it->second;
}

void Drahtsteuerung::ModellZeichnen()
{
    motor_.ModellZeichnen(*canvas_);
}

void Drahtsteuerung::vorschauFestschreiben()
{
    zentrumLesen();
    for (size_t a = 0; a < 3; ++a)
        if (drehbalken_[a]->value() != motor_.ansicht().festWert[a])
            motor_.festschreiben(Drehachse(a), drehbalken_[a]->value());
}

void Drahtsteuerung::zentrumLesen()
{
    motor_.ansicht().zentrum = {kx::zentrumLesen(texte_[8]->text()), kx::zentrumLesen(texte_[9]->text()),
                                kx::zentrumLesen(texte_[10]->text())};
}

void Drahtsteuerung::versatzLesen()
{
    Ansicht& a = motor_.ansicht();
    a.versatzX = balken_[4]->value() / 8.0;
    a.versatzY = balken_[5]->value() / 8.0;
    a.versatzZ = balken_[6]->value() / 8.0;
}

void Drahtsteuerung::versatzGeaendert(int n)
{
    vorschauFestschreiben();
    motor_.ansicht().zoomWert = balken_[2]->value();
    versatzLesen();
    static const char achsen[] = {'X', 'Y', 'Z'};
    labels_[11 + n]->setText(versatzLabel(achsen[n - 4], balken_[n]->value() / 8.0));
    ModellZeichnen();
}

void Drahtsteuerung::zoomGeaendert(bool mitLabel)
{
    vorschauFestschreiben();
    motor_.ansicht().zoomWert = balken_[2]->value();
    if (mitLabel)
        labels_[18]->setText(zoomLabel(motor_.ansicht().zoomWert));
    ModellZeichnen();
}

} // namespace kx
