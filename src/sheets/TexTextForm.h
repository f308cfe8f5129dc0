#pragma once
// The TeX script view "TEX - Script": shows a generated TeX picture text so
// that the user can read, copy, print or clear it. Callers load the window,
// set the text of its box Text2 and show it; the window neither parses nor
// keeps the text.
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class QFont;
class QLabel;
class QPagedPaintDevice;
class QPaintDevice;
class QPlainTextEdit;
class QPushButton;

namespace kx {

struct Fenstereintrag;

class TexTextForm : public QWidget {
    Q_OBJECT
public:
    explicit TexTextForm(QWidget* parent = nullptr);

    QPlainTextEdit* text2() const { return text2_; }
    QLabel* label1() const { return label1_; }
    QPushButton* command1() const { return command1_; } // "&Schließen"
    QPushButton* command2() const { return command2_; } // "Text &Kopieren"
    QPushButton* command3() const { return command3_; } // "Text &Drucken"
    QPushButton* command4() const { return command4_; } // "-"

    // Smallest and first size of the window, in pixels (6975 x 6135 twips).
    static QSize mindestgroesse();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void anordnen();
    void kopieren();
    void drucken();
    void schliessen();

    QPlainTextEdit* text2_;
    QLabel* label1_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
    QPushButton* command4_;
};

// The window's entry in the window registry.
Fenstereintrag texTextFormEintrag();

// Loads the window through the window registry if needed, replaces the text of
// Text2 with text and shows the window. nullptr when the registry has no
// entry for it.
TexTextForm* texTextZeigen(const QString& text);


} // namespace kx
