#pragma once
// The welcome window: greets a new user and offers the manual and the tips.
// It is shown once, at the first start in a work folder.
#include <QWidget>

class QPushButton;

namespace kx {

struct Fenstereintrag;

// The record in the work folder that the welcome window was shown.
inline constexpr const char* willkommenMerkerName = ".willkommen";

class Willkommen : public QWidget {
    Q_OBJECT
public:
    explicit Willkommen(QWidget* parent = nullptr);
    QPushButton* command(int n) const;  // Command1 "Handbuch", Command2 "Tipps", Command3 "Schließen"

private:
    QPushButton* commands_[4] = {};
};

Fenstereintrag willkommenEintrag();

// Shows the welcome window when it has not been shown in this work folder
// yet, and records that it was shown. True when it was shown now.
bool willkommenBeimErstenStart();

} // namespace kx
