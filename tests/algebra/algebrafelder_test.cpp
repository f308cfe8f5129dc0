// The colours of the algebra windows' boxes: a box that shows or takes text
// is coloured in its text area, a label behind itself.
#include "algebra/Algebrafelder.h"
#include "shell/ShellZustand.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(Algebrafelder, FarbeSitztImTextfeld)
{
    const kx::Farbe gelb{255, 255, 192};
    auto zeile = std::make_unique<QLineEdit>();
    auto liste = std::make_unique<QPlainTextEdit>();
    auto kombi = std::make_unique<QComboBox>();
    kombi->setEditable(true);
    for (QWidget* w : {static_cast<QWidget*>(zeile.get()), static_cast<QWidget*>(liste.get()),
                       static_cast<QWidget*>(kombi.get())}) {
        kx::hintergrundSetzen(w, gelb);
        EXPECT_EQ(w->palette().color(QPalette::Base), gelb.farbe()) << w->metaObject()->className();
    }
    QLabel label;
    kx::hintergrundSetzen(&label, gelb);
    EXPECT_EQ(label.palette().color(QPalette::Window), gelb.farbe());
    EXPECT_TRUE(label.autoFillBackground());
}

} // namespace
