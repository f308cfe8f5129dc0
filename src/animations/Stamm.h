#pragma once
// The antiderivative window "Stammfunktion": the function term, its
// antiderivative as text, and the integral with its antiderivative as a
// typeset formula page ("Formel/stamm.htm" in the work folder).
#include "animations/Stammrechnung.h"

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class Formelansicht;

// The formula text of the page: "^(...)" groups become "^{...}" (an
// unclosed group runs to the end of the text).
QString hochgruppenSetzen(QString text);

class Stamm : public QWidget {
    Q_OBJECT
public:
    explicit Stamm(QWidget* parent = nullptr);

    // "&Berechnen".
    void berechnen();
    // "Formelsammlung": the formula tables at their section on integrals.
    void formelsammlung();

    // The path of the formula page.
    static QString seitenpfad();
    // The page text of the last computation ("INTEGRAL ... dx   =  ...",
    // with "^{...}" groups).
    const QString& seitentext() const { return seitentext_; }
    const Stammrechnung& rechnung() const { return rechnung_; }

    QLineEdit* text1() const { return text1_; }
    QLineEdit* text2() const { return text2_; }
    QLabel* label2() const { return label2_; }
    QFrame* picture1() const { return picture1_; }
    Formelansicht* formelansicht() const { return ansicht_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Stammrechnung rechnung_;
    QString seitentext_;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* label2_ = nullptr;
    QFrame* picture1_ = nullptr;
    Formelansicht* ansicht_ = nullptr;
    QPushButton* commands_[3] = {};
};

} // namespace kx
