#pragma once
// The language choice: "Form74" (opened by the exercise window) and its
// twin "land" (the hidden menu entry "Sprache/Language"). Both only set the
// interface language (oberflaechenspracheSetzen), which is not saved: windows
// loaded afterwards, the exit question, the icon tool tips, the bilingual
// help topics and Qt's own texts follow it.
#include <QList>
#include <QWidget>

class QPushButton;
class QRadioButton;

namespace kx {

struct Fenstereintrag;

class Sprachwahl : public QWidget {
    Q_OBJECT
public:
    QRadioButton* option(int n) const;  // Option1 ..
    QPushButton* command(int n) const;  // Command1 "&Übernehmen", Command2 "&Schließen"

protected:
    // optionen: the captions of Option1 to OptionN (Option1 German, Option2
    // English); schliessenEn: the English caption of Command2.
    Sprachwahl(const QList<const char*>& optionen, const char* schliessenEn, QWidget* parent);

private:
    QList<QRadioButton*> optionen_;
    QPushButton* commands_[3] = {};
};

class Form74 : public Sprachwahl {
    Q_OBJECT
public:
    explicit Form74(QWidget* parent = nullptr);
};

class land : public Sprachwahl {
    Q_OBJECT
public:
    explicit land(QWidget* parent = nullptr);
};

Fenstereintrag form74Eintrag();
Fenstereintrag landEintrag();

// Qt's own texts (the buttons and labels of file and print dialogs, the menu
// of a text box) in the interface language: German from Qt's translation
// while German is chosen (when that translation is installed), Qt's English
// ones once English is. The start-up and both language windows call it.
void qtTexteZurSprache();

} // namespace kx
