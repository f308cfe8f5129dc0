#pragma once
// The library of equations: three free-text notebooks of terms and equations
// ("Funktionen", "Gleichungen", "Algebra") whose lines can be copied into the
// list of an input combo box.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kx {

class Form48 : public QWidget {
    Q_OBJECT
public:
    explicit Form48(QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tab_; }
    QPlainTextEdit* textfeld(int i) const { return text_[i]; }

    // Reads the three notebooks from the work folder into the text boxes.
    void einlesen();
    // "S&peichern": writes the three notebooks. A notebook whose file exists
    // but could not be read is left alone unless its text was changed, so the
    // save never wipes a file the library could not show. Returns false when
    // a file could not be written; the user is told which.
    bool speichern();
    // "&Kopieren": copies the lines of the shown notebook into its target.
    void kopieren();

    // How the window shows a message (a message box; tests replace it).
    using Meldung = std::function<void(QWidget* fenster, const QString& titel, const QString& text)>;
    static void setzeMeldung(Meldung m);

protected:
    void resizeEvent(QResizeEvent* ev) override;

private:
    QTabWidget* tab_ = nullptr;
    std::array<QPlainTextEdit*, 3> text_{};
    std::array<bool, 3> unlesbar_{};
    QPushButton* speichernKnopf_ = nullptr;
    QPushButton* kopierenKnopf_ = nullptr;
    QPushButton* schliessenKnopf_ = nullptr;
};

// Copies lines into the list of a window's combo box "Kombi1": the input bar,
// or a window the registry builds ("Form3", "form51"). A window the registry
// cannot build yet receives nothing. The first line becomes the combo box's
// text when ersteAlsText is set.
void zeilenInKombiKopieren(const QString& fenstername, const QStringList& zeilen, bool ersteAlsText);

} // namespace kx
