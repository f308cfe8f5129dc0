/*
 * Builds the help window, with a bold title, a read-only wrapping text box and five buttons, and
 * fills it with the topic of a key. KontextHilfe shows the window through the window registry and
 * passes the key to themaZeigen. themaZeigen looks the key up and picks the German or English
 * title and text. The buttons open another window, start a program, open the manual page, write a
 * mail or close the window.
 */
#include "shell/KontextHilfe.h"

#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kx {

namespace {

const QString kName = QStringLiteral("Form64");

} // namespace

void KontextHilfe(const QString& schluessel)
{
    // The key is taken before the help window becomes active and names its
    // own topic.
    const QString thema = schluessel;
    // If the registry gives back no window, or one that is not a Form64, qobject_cast yields null
    // and no topic is shown.
    auto* hilfe = qobject_cast<Form64*>(Fensterregister::instanz().zeigen(kName));
    if (hilfe)
        hilfe->themaZeigen(thema);
}

Form64::Form64(QWidget* parent) : QWidget(parent)
{
    // All positions and sizes in this constructor are in twips and are turned into pixels by
    // steuerelement.
    kleinfensterEinrichten(this, 4200, 3915);
    const bool en = englischeOberflaeche();
    label1_ = steuerelement<QLabel>(this, "Label1", 120, 120, 3960, 300);
    QFont fett = label1_->font();
    fett.setBold(true);
    label1_->setFont(fett);
    text1_ = steuerelement<QPlainTextEdit>(this, "Text1", 120, 480, 3960, 2340);
    text1_->setReadOnly(true);
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    struct Knopf {
        int n;
        const char* de;
        const char* en;
        int x, y, breite;
    };
    const Knopf knoepfe[] = {
        {1, "&Info", "&Info", 120, 2940, 1260},
        {2, "Tipps", "&Tips", 1470, 2940, 1260},
        {3, "&Handbuch", "&Manual", 2820, 2940, 1260},
        {5, "noch Fragen?  --->  eMail", "Questions? --> eMail", 120, 3420, 2580},
        {4, "&Schließen", "&Exit", 2820, 3420, 1260},
    };
    // commands_ is indexed by the button number, so Command5 sits in commands_[5] although it is
    // created fourth, and slot 0 stays null; auto-default is off so a focused button does not
    // become the dialog default.
    for (const Knopf& k : knoepfe) {
        const QByteArray name = "Command" + QByteArray::number(k.n);
        commands_[k.n] = steuerelement<QPushButton>(this, name.constData(), k.x, k.y, k.breite, 375,
                                                    QString::fromUtf8(en ? k.en : k.de));
        commands_[k.n]->setAutoDefault(false);
    }
    connect(commands_[1], &QPushButton::clicked, this, [] { fensterZeigen(QStringLiteral("Form14")); });
    connect(commands_[2], &QPushButton::clicked, this,
            [this] { programmStartenOderMelden(QStringLiteral("sapio.exe"), {}, this); });
    connect(commands_[3], &QPushButton::clicked, this,
            [this] { seiteOeffnenOderMelden(QStringLiteral("HTML/handbuch.htm"), this); });
    connect(commands_[5], &QPushButton::clicked, this,
            [this] { mailSchreibenOderMelden(QStringLiteral("Kurvanix"), this); });
    connect(commands_[4], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // Top 100 twips, the left edge 4500 twips left of the main window's right edge.
    beimErstenZeigenPlatzieren(this, [](QSize bereich, QSize) {
        // At 15 twips per pixel, with an area 800 pixels wide, 4500 twips are 300 pixels and the
        // frame's left edge lands at 500; the placer then raises any negative coordinate to 0.
        return QPoint(bereich.width() - twipsZuPixel(4500), twipsZuPixel(100));
    });
}

QPushButton* Form64::command(int n) const
{
    // Numbers outside 1 to 5 give null instead of reading outside the six-slot array.
    return n >= 1 && n <= 5 ? commands_[n] : nullptr;
}

bool Form64::themaZeigen(const QString& schluessel)
{
    const Hilfethema* t = hilfethema(schluessel);
    if (!t)
        return false;
    // English is used only when the topic has an English title; the English text is then taken
    // along with it.
    const bool en = englischeOberflaeche() && t->titelEn;
    label1_->setText(QString::fromUtf8(en ? t->titelEn : t->titel));
    text1_->setPlainText(QString::fromUtf8(en ? t->textEn : t->text));
    return true;
}

Fenstereintrag form64Eintrag()
{
    // The focus argument keeps its default, so no control is focused when this window becomes
    // active.
    return eintragVon<Form64>("Form64", "Kurvanix Hilfe", " Kurvanix Help", "HILFE");
}

} // namespace kx
