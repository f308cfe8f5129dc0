#pragma once
// The window "WMS": a probability distribution chosen by its button and up
// to three typed parameters is drawn on every sheet ticked in the sheet
// panel, each sheet keeping a "WMS" record of it.
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class Blattknoepfe;
struct Ergebnistext;

class Form75 : public QWidget {
    Q_OBJECT
public:
    explicit Form75(QWidget* parent = nullptr);
    ~Form75() override;

    // The chosen kind ("" until a kind button is pressed).
    QString art() const { return art_; }
    // A kind button: the kind and the captions of its parameters.
    void artWaehlen(const QString& art);
    // "Ze&ichnen".
    void zeichnen();
    // What the statistics window hands over: the captions of the normal
    // distribution and its mean and standard deviation as texts.
    void normalVorgeben(const Ergebnistext& mu, const Ergebnistext& sigma);

    QLabel* label1() const { return label1_; }
    QLabel* bezeichnung(int n) const { return bezeichnungen_[size_t(n)]; }
    QLineEdit* text(int n) const { return texte_[size_t(n)]; }
    QPushButton* command(int n) const { return commands_[size_t(n)]; }

    // The Greek letters of the parameter captions.
    static QString mu();
    static QString sigma();
    static QString alpha();

private:
    void entladen();

    QString art_;
    QLabel* label1_ = nullptr;
    std::array<QLabel*, 4> bezeichnungen_{};
    std::array<QLineEdit*, 4> texte_{};
    std::array<QPushButton*, 24> commands_{};
    Blattknoepfe* blattknoepfe_ = nullptr;
    bool entladen_ = false;
};

} // namespace kx
