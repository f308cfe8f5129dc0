#pragma once
// The window "f(x) und g(x)": draws two functions, lists their
// intersections and computes and draws the area between them.
#include <QWidget>

#include <string>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace kx {

class Form82 : public QWidget {
    Q_OBJECT
public:
    explicit Form82(QWidget* parent = nullptr);

    void zeichnen();          // Command3
    void schnittpunkte();     // Command1
    void flaeche();           // Command2

    // The zero search over t (f - (g)) that lists g at each intersection,
    // into Text3.
    void nschnitt(std::string& t, const std::string& g2, double min, double max, int blatt, double stepp,
                  int runden);

    QLineEdit* text(int n) const;  // Text1, Text2, Text4, Text5, Text6
    QPlainTextEdit* text3() const { return text3_; }
    // Text3 with CR LF line ends, as the listing wrote it.
    QString text3Inhalt() const { return inhalt_; }
    QRadioButton* option(int n) const;  // Option1 .. Option3
    QCheckBox* check(int n) const;      // Check1, Check2

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void text3Setzen(const QString& t);
    // Reads xmin, xmax and Step; false (with a message) where one holds no number.
    bool intervallLesen(double& a, double& b, double& h);

    QLineEdit* texte_[6] = {};
    QPlainTextEdit* text3_ = nullptr;
    QString inhalt_;
    QRadioButton* optionen_[3] = {};
    QCheckBox* checks_[2] = {};
    QWidget* command4_ = nullptr;
};

} // namespace kx
