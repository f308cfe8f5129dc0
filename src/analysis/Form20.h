#pragma once
// The analysis report "Kurzinfo": one click on "OK" discusses the input
// bar's term over the typed interval. The searches, tests and renderers of
// the other windows write into its boxes and into its picture, which is the
// output target 5 while the window is open; the derivatives come later from
// the derivative program. The report goes to the clipboard, to a web page
// with its picture and to the printer.
#include "analysis/Kurzinfo.h"
#include "shell/Bildquelle.h"

#include <QWidget>

#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kx {

class BildCanvas;
class Canvasansicht;
struct Fenstereintrag;

class Form20 : public QWidget {
    Q_OBJECT
public:
    explicit Form20(QWidget* parent = nullptr);
    ~Form20() override;

    // "OK": the report of the input bar's term over [Xmin, Xmax].
    void ok();
    // "Kopieren": text and picture in one clipboard content.
    void kopieren();
    // "HTML": the report as the page "html.htm" with "tmp.svg".
    void html();
    // "Drucken": the picture and the text block on one page.
    void drucken();

    BildCanvas* canvas() const { return canvas_; }
    Canvasansicht* bild1() const { return bild1_; }
    QPlainTextEdit* text(int n) const;         // Text1 to Text5, Text8, Text9
    QLineEdit* text6() const { return text6_; } // Xmin
    QLineEdit* text7() const { return text7_; } // Xmax
    QCheckBox* kontroll(int n) const;          // 1 f(x), 2 f'(x), 3 f''(x)
    QCheckBox* check1() const { return check1_; } // "MathML"
    QPushButton* befehl(int n) const;          // 1 Schließen, 2 OK, 3 Kopieren, 4 Drucken
    QPushButton* command1() const { return command1_; } // "HTML"
    QTimer* zeit1() const { return zeit1_; }

    // A box's text with its line ends as CR LF.
    QString inhalt(int n) const;
    // The report's term as "OK" (or "HTML") last prepared it.
    const std::string& kurzinfoTerm() const { return kurzinfoTerm_; }
    // What the page and the printout read of the window.
    Kurzinfotexte texte() const;
    // The clipboard text of "Kopieren".
    QString kopierText() const;

    static constexpr int kBreite = 9720;
    static constexpr int kHoehe = 8600;
    static constexpr int kTitelleiste = 390;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void beiAktivierung();
    void boxSetzen(int n, const QString& text);
    // Unload: the request withdrawn, the marker "6" and the target 5 gone.
    void entladen();

    BildCanvas* canvas_ = nullptr;
    Canvasansicht* bild1_ = nullptr;
    QWidget* farbbalken_[3] = {};
    QCheckBox* kontroll_[3] = {};
    QLineEdit* text6_ = nullptr;
    QLineEdit* text7_ = nullptr;
    QPlainTextEdit* texte_[10] = {};
    QPushButton* befehle_[5] = {};
    QPushButton* command1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QTimer* zeit1_ = nullptr;

    std::string kurzinfoTerm_;
    // The picture's scale of the last "OK" that drew it.
    std::optional<Kurzinfomassstab> massstab_;
    bool entladen_ = false;
};

Fenstereintrag form20Eintrag();

} // namespace kx
