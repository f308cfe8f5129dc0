/*
 * Builds a slider window with a lower-bound box (Text1), a Start button, a label and the interval
 * boxes Text5 and Text6. Typing in Text1 runs MasStab at every key. When the slider gets the
 * focus, its range is taken from Text1. Each slider move writes the slider position into Label1
 * and puts the saved picture back on the chosen sheet.
 */
#include "animations/AniStamm.h"

#include "analysis/Werkzeugfenster.h"
#include "animations/AnimaInt.h"
#include "common/Zahlformat.h"
#include "shell/Fensterhilfen.h"
#include "termui/TermFensterHilfe.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace kx {

AniStamm::AniStamm(QWidget* parent)
    : Reglerrahmen("AniStamm", QStringLiteral("Stammfunkion"), QStringLiteral("Unterteilung"), 2160, 0, 3300,
                   parent)
{
    QGroupBox* rahmen = frame2();
    text1_ = werkzeugZeile(rahmen, "Text1", 60, 270, 900);
    text1_->setText(QStringLiteral("Text1"));
    hscroll1()->setGeometry(twips(60), twips(630), twips(3000), twips(255));
    reglerBereichSetzen(0, 32767);
    reglerStellen(0);
    command2_ = werkzeugKnopf(rahmen, "Command2", QStringLiteral("Start"), 60, 990, 1200, 375);
    command2_->setAutoDefault(false);
    quickInfoAnbinden(command2_, QString::fromUtf8("zeichnet f(x) für den Parameter"));
    label1_ = werkzeugLabel(rahmen, "Label1", QStringLiteral("Geschwindigkeit"), 1320, 1035, 1740);
    werkzeugLabel(rahmen, "Label2", QStringLiteral("Integral"), 60, 1470, 1440);
    werkzeugLabel(rahmen, "Label3", QStringLiteral("von"), 60, 1755, 480);
    text5_ = werkzeugZeile(rahmen, "Text5", 540, 1740, 900);
    text5_->setText(QStringLiteral("-8"));
    werkzeugLabel(rahmen, "Label5", QStringLiteral("bis"), 1620, 1755, 480);
    text6_ = werkzeugZeile(rahmen, "Text6", 2100, 1740, 900);
    text6_->setText(QStringLiteral("8"));
    connect(text1_, &QLineEdit::textChanged, this, [this] { MasStab(); });
    laden(true);
}

QLineEdit* AniStamm::text(int n) const
{
    // Only boxes 1, 5 and 6 exist; any other number gives nullptr.
    switch (n) {
    case 1: return text1_;
    case 5: return text5_;
    case 6: return text6_;
    default: return nullptr;
    }
}

void AniStamm::reglerFokus()
{
    // A Text1 that reads as no number leaves the range as it was. "2^10" gives 1024..32767, and
    // "40000" clamps to 32767, a range of one position.
    if (const std::optional<int> links = reglerGrenze(text1_->text()))
        reglerBereichSetzen(*links, 32767);
}

void AniStamm::reglerGeaendert()
{
    // Label1's first text "Geschwindigkeit" is replaced by the position at the first move;
    // repaint() draws it at once rather than at the next event-loop pass.
    label1_->setText(ganzText(hscroll1()->value()));
    label1_->repaint();
    hintergrundZurueck(blattWaehlen());
}

} // namespace kx
