#pragma once
// The polynomial division window: dividend and divisor are divided in the
// long-division scheme, every step printed in columns; in step mode the run
// waits for "Weiter" after each step. The check sends divisor times quotient
// plus remainder to the algebra program termix and appends its expansion.
#include "algebra/Polynomdivision.h"

#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kx {

class polydiv : public QWidget {
    Q_OBJECT
public:
    explicit polydiv(QWidget* parent = nullptr);
    ~polydiv() override;

    QLineEdit* text6() const { return text6_; }  // the dividend
    QLineEdit* text4() const { return text4_; }  // the divisor
    QPlainTextEdit* text5() const { return text5_; }
    QCheckBox* check1() const { return check1_; }  // step mode
    QCheckBox* check2() const { return check2_; }  // the check by termix
    // Command1 "Eingaben löschen", Command2 "Weiter", Command3 "&Html",
    // Command7 "Polynomdivision".
    QPushButton* command(int n) const;

    // The result text with CR LF line ends.
    QString text5Inhalt() const;

    // Reads the dividend and the divisor; false (and the refusal naming the
    // box and what does not read, with the input rule, in the result box)
    // when one of them does not read.
    bool PolynomeEinlesen();
    // "Polynomdivision": starts a division; nothing while one waits for
    // "Weiter".
    void dividieren();
    // "Weiter": the next step of a waiting division.
    void weiter();
    // "&Html": the result text as a web page.
    void htmlZeigen();

    // True while a division in step mode waits for "Weiter".
    bool wartetAufWeiter() const { return lauf_ != nullptr; }
    int weiterGedrueckt() const { return weiterGedrueckt_; }

    // Least size of the window (twips, frame included).
    static constexpr int kMinBreite = 11250;
    static constexpr int kMinHoehe = 7215;
    static constexpr int kRahmenBreite = 120;
    static constexpr int kRahmenHoehe = 420;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void fortsetzen();
    void abschliessen();
    void laufBeenden();
    void probeSenden(const QString& probe);
    void ausgangAbholen();
    void text5Setzen(const QString& text);
    void text5Anhaengen(const QString& text);
    void beiAktivierung();
    void anordnen();

    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* text6_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QPlainTextEdit* text5_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command7_ = nullptr;

    Polynomkoeffizienten dividendKoeffizienten_{};
    Polynomkoeffizienten divisorKoeffizienten_{};
    // The polynomials as the last reading read them.
    std::optional<GelesenesPolynom> dividend_;
    std::optional<GelesenesPolynom> divisor_;
    int weiterGedrueckt_ = 0;
    // The division waiting for "Weiter" (none outside step mode's wait).
    std::unique_ptr<Polynomdivision> lauf_;
};

} // namespace kx
