#pragma once
// The window "Extrema z(x,y)": a compass search for a local minimum or
// maximum of the function of two variables in the input bar.
#include <QWidget>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kx {

class Hoehenfunktion;
// The height function of the input bar's text; nullptr when it is refused.
using Suchfunktion = std::function<std::unique_ptr<Hoehenfunktion>(const QString& eingabe)>;

class Form80 : public QWidget {
    Q_OBJECT
public:
    explicit Form80(QWidget* parent = nullptr);
    // The same search on another kind of function, as window name; its
    // captions stay German unless englischMoeglich.
    Form80(const QString& name, const QString& titel, Suchfunktion funktion, QWidget* parent,
           bool englischMoeglich = false);

    void berechnen();   // Command2

    QRadioButton* option1() const { return option1_; }
    QRadioButton* option2() const { return option2_; }
    QLineEdit* text(int n) const;               // Text1 .. Text3
    // Bezeichnung1 .. 3: x, y, z; Bezeichnung4: a search that ended without
    // finding an extremum says so.
    QLabel* bezeichnung(int n) const;
    QPushButton* command(int n) const;          // Command1 .. 3
    QGroupBox* frame(int n) const;              // Frame1 .. 3
    // Sweeps of the last search.
    int durchlaeufe() const { return durchlaeufe_; }

protected:
    // The choice of minimum or maximum is read before every sweep, so that
    // switching it during a search turns the search around.
    void richtungJeDurchlauf() { richtungJeDurchlauf_ = true; }
    void closeEvent(QCloseEvent* e) override;

private:
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QLineEdit* texte_[4] = {};
    QLabel* bezeichnungen_[5] = {};
    QPushButton* commands_[4] = {};
    QGroupBox* frames_[4] = {};
    Suchfunktion funktion_;
    bool sucht_ = false;
    bool richtungJeDurchlauf_ = false;
    // Captions and the texts of the search in English.
    bool englisch_ = false;
    int durchlaeufe_ = 0;
};

} // namespace kx
