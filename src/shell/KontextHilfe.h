#pragma once
// Context help: one short text per topic key, shown in the help window
// "Form64". Every window names its topic in hilfeThema when it becomes
// active; the menu "&Hilfe" shows the text of that topic.
#include <QString>
#include <QWidget>
#include <span>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kx {

struct Fenstereintrag;

struct Hilfethema {
    const char* schluessel;  // "BELIEB"
    const char* titel;       // German title
    const char* text;        // German text
    const char* titelEn;     // English title, nullptr when the topic has none
    const char* textEn;
};

// Every topic, in table order.
std::span<const Hilfethema> hilfethemen();
// The topic of a key (exact, case and umlauts matter), or nullptr.
const Hilfethema* hilfethema(const QString& schluessel);

// Shows the help window (loading it if needed) and fills it with the topic
// of the key, in English for the topics that have English texts when the
// language is English. A key without a topic leaves the window as it was.
void KontextHilfe(const QString& schluessel);

// The help window.
class Form64 : public QWidget {
    Q_OBJECT
public:
    explicit Form64(QWidget* parent = nullptr);

    QLabel* label1() const { return label1_; }          // the title
    QPlainTextEdit* text1() const { return text1_; }    // the text
    QPushButton* command(int n) const;                  // Command1 .. Command5

    // Shows the topic's title and text; false for a key without a topic.
    bool themaZeigen(const QString& schluessel);

private:
    QLabel* label1_;
    QPlainTextEdit* text1_;
    QPushButton* commands_[6] = {};
};

Fenstereintrag form64Eintrag();

} // namespace kx
