#pragma once
// The derivatives window: f'(x) and f''(x) of a term as the derivative
// program wrote them. No menu opens it; the poll of a request shows it with
// the answer and the term in its caption.
#include "shell/Fensterregister.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kx {

struct Ableitungstexte;

class Form21 : public QWidget {
    Q_OBJECT
public:
    explicit Form21(QWidget* parent = nullptr);

    QPlainTextEdit* text1() const { return text1_; }
    QPlainTextEdit* text2() const { return text2_; }
    QCheckBox* check1() const { return check1_; }
    // Command1 "&Schließen", Command2 "&Kopieren", Command3 "&Drucken",
    // Command4 "&Berechnen" (nullptr for another number).
    QPushButton* command(int n) const;
    QTimer* zeit1() const { return zeit1_; }

    // The texts of the two boxes, line ends as delivered ("\r\n").
    QString text1Inhalt() const;
    QString text2Inhalt() const;
    void texteSetzen(const Ableitungstexte& t);

    // "&Berechnen": the input bar's term to the derivative program, with
    // "Terme vereinfachen" as flag.
    void berechnen();
    // "&Kopieren": Text1, CR LF, Text2 on the clipboard.
    void kopieren();
    // "&Drucken": the caption, Text1 and Text2 on the printer.
    void drucken();
    // What "&Drucken" prints: the caption (the term), Text1, Text2, each
    // line ended by CR LF.
    QString druckText() const;

    // Load size and the narrowest width, in twips; the height counts the
    // caption bar of the frame (kTitelleiste), as a window's height does.
    static constexpr int kHoehe = 2220;
    static constexpr int kBreite = 8000;
    static constexpr int kTitelleiste = 390;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void anordnen();
    void beiAktivierung();

    QPlainTextEdit* text1_ = nullptr;
    QPlainTextEdit* text2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* commands_[5] = {};
    QTimer* zeit1_ = nullptr;
};

// The window's entry in the window registry.
Fenstereintrag form21Eintrag();

} // namespace kx
