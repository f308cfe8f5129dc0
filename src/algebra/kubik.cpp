/*
 * Builds the cubic-equation window: four coefficient boxes, each followed by its label, in one
 * row, a page view below them and two buttons along the bottom edge. Only "&Schließen" is
 * connected to an action.
 */
#include "algebra/kubik.h"

#include "formelsatz/Seitenansicht.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kx {

namespace {

// Places in twips.
constexpr int kBreite = 7200;
constexpr int kHoehe = 4800;
constexpr int kKubikBoxBreite = 1035;
constexpr int kLabelBreite = 585;

} // namespace

kubik::kubik(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("kubik"));
    setWindowTitle(QStringLiteral("Kubische Gleichungen"));

    static const char* const labels[] = {"x³ +", "x² +", "x +", " = 0"};
    // x runs left to right, adding box width plus a 60-twip gap and then label width plus a
    // 60-twip gap; for example, box 0 sits at 120, its label at 1215 and box 1 at 1860.
    int x = 120;
    for (int i = 0; i < 4; ++i) {
        const std::string box = "Text1(" + std::to_string(i) + ")";
        text1_[size_t(i)] = steuerelement<QLineEdit>(this, box.c_str(), x, 120, kKubikBoxBreite, 315);
        x += kKubikBoxBreite + 60;
        const std::string label = "Label1(" + std::to_string(i) + ")";
        steuerelement<QLabel>(this, label.c_str(), x, 150, kLabelBreite, 255, QString::fromUtf8(labels[i]));
        x += kLabelBreite + 60;
    }

    auto* ansicht = new Seitenansicht(this);
    ansicht->setObjectName(QStringLiteral("WebBrowser1"));
    // The view keeps a 120-twip margin on each side, 6960 twips wide and 3480 high, so it ends at
    // 4080, above the buttons at 4200.
    twipsRechteck(ansicht, 120, 600, kBreite - 240, kHoehe - 1320);
    webBrowser1_ = ansicht;

    command1_ = steuerelement<QPushButton>(this, "Command1", 120, kHoehe - 600, 1335, 375,
                                           QStringLiteral("&Berechnen"));
    // 7200 − 1455 puts the button's right edge at 7080, mirroring the 120-twip left margin of
    // "&Berechnen".
    command2_ = steuerelement<QPushButton>(this, "Command2", kBreite - 1455, kHoehe - 600, 1335, 375,
                                           QString::fromUtf8("&Schließen"));
    command1_->setAutoDefault(false);
    command2_->setAutoDefault(false);
    connect(command2_, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    kleinfensterEinrichten(this, kBreite, kHoehe);
}

} // namespace kx
