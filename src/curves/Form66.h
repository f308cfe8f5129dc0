#pragma once
// The interpolation window "Interpol": points clicked on one sheet get a
// least-squares line, the Newton polynomial or a quadratic spline. Each curve
// becomes an "INTERPOLG", "INTERPOLN" or "INTERPOLS" record whose points
// travel in its Punktfeld. The sheet windows hand the clicked points over
// while modus is "INTER".
#include "sheets/BlattZustand.h"

#include <QWidget>
#include <array>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kx {

class Form66 : public QWidget, public Punktaufnahme {
    Q_OBJECT
public:
    explicit Form66(QWidget* parent = nullptr);
    ~Form66() override;

    // The sheet interface.
    bool blattGewaehlt(int n) const override;
    bool punktNehmen() override;
    void punktAufgenommen(double x, double y, const QString& eintrag) override;
    void ablesungZeigen(const QString& textX, const QString& textY) override;

    // The buttons.
    void punkteStarten();                 // "Punkte "
    void kurveZeichnen(const QString& art); // "&Gerade", "&Newton", "&Spline" by record kind
    void koordinatensystemNeu();          // "&KS neu"
    void blattWaehlen(int n);             // clicking option n

    // The selected sheet, 0 for none.
    int gewaehltesBlatt() const;
    int anzahl() const { return anzahl_; }
    const std::vector<double>& xWerte() const { return xs_; }
    const std::vector<double>& yWerte() const { return ys_; }

    QRadioButton* option(int n) const { return optionen_[size_t(n)]; }
    QComboBox* kombi1() const { return kombi1_; }
    QComboBox* kombi2() const { return kombi2_; }
    QLineEdit* text1() const { return text1_; }
    QLineEdit* text2() const { return text2_; }
    QLineEdit* text3() const { return text3_; }
    QLabel* label1() const { return label1_; }
    QLabel* label2() const { return label2_; }
    QPushButton* command(int n) const { return commands_[size_t(n)]; }

    // Points beyond the Punktfeld's slots are refused.
    static constexpr int maxPunkte = 30;

private:
    void optionenPruefen(bool waehlen);
    void punktSpeichern();
    void entladen();
    void markenLoeschen();

    std::array<QRadioButton*, 5> optionen_{};
    QButtonGroup* gruppe_ = nullptr;
    std::array<QPushButton*, 6> commands_{};
    QComboBox* kombi1_ = nullptr;
    QComboBox* kombi2_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    std::vector<double> xs_;
    std::vector<double> ys_;
    int anzahl_ = 0;
    bool entladen_ = false;
};

} // namespace kx
