#pragma once
// The symbol palette: buttons that append fixed texts to the input bar, for
// typing terms with the mouse.
#include <QString>
#include <QWidget>
#include <vector>

class QPushButton;

namespace kx {

struct Symbolknopf {
    const char* name;      // object name, "Command1"
    int rahmen;            // 0 "Grundrechenarten", 1 "Funktionen", 2 "Zahlen/Symbole", 3 "Klammern"
    QString beschriftung;  // caption
    QString anhang;        // text appended to the input bar
    QString tooltip;       // "" = none
    QString quickInfo;     // text for the main window's quick-info line, "" = none
    bool tooltipAbschaltbar;  // cleared when tool tips are switched off
};

// The buttons in the order the palette shows them.
const std::vector<Symbolknopf>& symbolknoepfe();

class Form19 : public QWidget {
    Q_OBJECT
public:
    explicit Form19(QWidget* parent = nullptr);
    ~Form19() override;

    QPushButton* knopf(const QString& name) const;
    // Activation: clears the switchable tool tips when tool tips are off.
    void beiAktivierung();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;

private:
    void anhaengen(const QString& text);
    std::vector<QPushButton*> knoepfe_;
};

} // namespace kx
