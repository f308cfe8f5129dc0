#pragma once
// The two galleries of prepared models in the folder "modelle": AnimaSvg
// (animated drawings and 3D solids) and AnimaVrml (3D solids to turn). A
// click on an entry shows its scene in the window or opens its page with the
// system's default program.
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kx {

class Modellgalerie : public QWidget {
    Q_OBJECT
public:
    enum class Art { Svg, Vrml };
    explicit Modellgalerie(Art art, QWidget* parent = nullptr);

    QTreeWidget* baum() const { return baum_; }
    // The entry (or group) whose text is text, nullptr when there is none.
    QTreeWidgetItem* eintrag(const QString& text) const;
    // What a click on the entry does.
    void gewaehlt(QTreeWidgetItem* eintrag);

    // The scene view shown, nullptr when none.
    QWidget* szene() const { return szene_; }
    // The line of the view (empty while a scene is shown).
    QString meldung() const;
    // The file of the scene shown ("" when none).
    const QString& datei() const { return datei_; }

    // The file of an entry's text in the folder "modelle" ("" when the
    // entry has none in this gallery).
    static QString dateiVon(Art art, const QString& text);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void anordnen();
    void zeigeMeldung(const QString& text);

    Art art_;
    QTreeWidget* baum_ = nullptr;
    QWidget* picture1_ = nullptr;
    QLabel* meldung_ = nullptr;
    QWidget* szene_ = nullptr;
    QLabel* label1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QString datei_;
};

class AnimaSvg : public Modellgalerie {
    Q_OBJECT
public:
    explicit AnimaSvg(QWidget* parent = nullptr) : Modellgalerie(Art::Svg, parent) {}
};

class AnimaVrml : public Modellgalerie {
    Q_OBJECT
public:
    explicit AnimaVrml(QWidget* parent = nullptr) : Modellgalerie(Art::Vrml, parent) {}
};

} // namespace kx
