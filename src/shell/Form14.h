#pragma once
// The program information: version, what Kurvanix is, how to write to its
// makers and where it lives on the net, and a short line that changes every
// five seconds.
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

namespace kx {

struct Fenstereintrag;

// The line of Label6 at a time of day (seconds since midnight): the first
// text while the whole number of fifths is odd, the second while it is even.
QString werbezeile(int sekundenSeitMitternacht, bool englisch);

class Form14 : public QWidget {
    Q_OBJECT
public:
    explicit Form14(QWidget* parent = nullptr);

    QTabWidget* sstab1() const { return sstab1_; }
    QLabel* label6() const { return label6_; }
    QPushButton* command(int n) const;  // Command2 .. Command6
    QTimer* timer1() const { return timer1_; }

private:
    void beiAktivierung();

    QTabWidget* sstab1_;
    QLabel* label6_;
    QTimer* timer1_;
    QPushButton* commands_[7] = {};
};

Fenstereintrag form14Eintrag();

} // namespace kx
