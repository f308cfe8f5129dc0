/*
 * Shows the main menu as a read-only tree and puts the clicked entry's text, with its description
 * when it has one, into the panel beside it. menuebaumAufbauen marks the entries that the saved
 * menu flags hide. The constructor reads the visibility table from the shell state once, so later
 * changes to the flags only reach a newly opened window.
 */
#include "settings/struk.h"

#include "settings/Farbfeld.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/ShellZustand.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kx {

namespace {

// Inner size in twips.
constexpr int kStrukBreite = 8040;
constexpr int kStrukHoehe = 6120;

} // namespace

struk::struk(QWidget* parent) : QWidget(parent)
{
    // The inner size is given in twips, as kStrukBreite and kStrukHoehe are.
    kleinfensterEinrichten(this, kStrukBreite, kStrukHoehe);
    const ShellZustand& z = shellZustand();

    baum_ = steuerelement<QTreeWidget>(this, "TreeView1", 120, 120, 4080, 5880);
    baum_->setHeaderHidden(true);
    connect(baum_, &QTreeWidget::itemClicked, this, [this] { knotenGeklickt(); });

    label1_ = steuerelement<QLabel>(this, "Label1", 4320, 120, 3600, 285, QStringLiteral("Menüpunkt"));
    label1_->setAutoFillBackground(true);
    hintergrundSetzen(label1_, QPalette::Window, z.farbeAnzeigefelder);
    text1_ = steuerelement<QPlainTextEdit>(this, "Text1", 4320, 480, 3600, 2640);
    text1_->setReadOnly(true);
    hintergrundSetzen(text1_, QPalette::Base, z.farbeAnzeigefelder);
    text1_->setPlainText(QStringLiteral("Klicken Sie den interessierenden \nMenüpunkt an. Danach erhalten Sie \n"
                                        "dazu eine Kurzinformation.\n"));

    auto* command3 = steuerelement<QPushButton>(this, "Command3", 6600, 5625, 1320, 375, QStringLiteral("&Schließen"));
    command3->setAutoDefault(false);
    connect(command3, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // The window is centred in the available area and then raised by 1000 twips. An 800 by 600
    // area and a 400 by 300 frame give x 200, and y 150 minus the pixel count of 1000 twips.
    beimErstenZeigenPlatzieren(this, [](QSize bereich, QSize rahmen) {
        return QPoint((bereich.width() - rahmen.width()) / 2,
                      (bereich.height() - rahmen.height()) / 2 - twipsZuPixel(1000));
    });

    punktSichtbar_ = punktSichtbarAus(z.menueFlags);
    menuebaumAufbauen(baum_, strukturbaum(), punktSichtbar_);
}

QTreeWidgetItem* struk::knoten(const QString& text) const
{
    // The match is exact, case-sensitive and searches all levels; with duplicate texts the first
    // node found is returned.
    const QList<QTreeWidgetItem*> l =
        baum_->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.first();
}

void struk::knotenGeklickt()
{
    QTreeWidgetItem* item = baum_->currentItem();
    if (!item)
        return;
    label1_->setText(item->text(0));
    // Without a description the previous text stays in Text1, while the label already shows the
    // new node.
    if (const std::optional<QString> b = strukturbeschreibung(item->text(0)))
        text1_->setPlainText(*b);
}

} // namespace kx
