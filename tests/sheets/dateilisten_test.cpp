#include "sheets/Dateilisten.h"

#include <QDir>
#include <QFileSystemModel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWidget>
#include <gtest/gtest.h>

#include "testhilfe.h"

using namespace kx;

namespace {

// Where the chosen folder's name lies in the list, in pixels of the view.
struct Lage {
    int links = 0;   // start of the name
    int rechts = 0;  // end of the name
    int sicht = 0;   // width of the list
    int quer = 0;    // sideways scrolling
};

// True once the folder in the chosen one is listed below it.
bool innenGeladen(const Dateilisten& l)
{
    QTreeView* baum = l.verzeichnis();
    return baum->model()->rowCount(baum->currentIndex()) > 0;
}

Lage lage(const Dateilisten& l)
{
    QTreeView* baum = l.verzeichnis();
    const QModelIndex hier = baum->currentIndex();
    const QRect r = baum->visualRect(hier);
    return {r.left(), r.left() + baum->sizeHintForIndex(hier).width(), baum->viewport()->width(),
            baum->horizontalScrollBar()->value()};
}

} // namespace

// The folder list scrolls sideways only as far as the chosen folder's name
// needs, however wide the rest of the column: where its name fits, the
// folders beside and above it keep the starts of their names in view; a
// name ending beyond the list is shown up to its end and no further; one
// wider than the list from its start.
TEST(Dateilisten, OrdnerlisteRolltNurSoWeitWieDerNameBraucht)
{
    QTemporaryDir tmp;
    const QString ordner =
        QDir::cleanPath(tmp.path() + QStringLiteral("/geo/lesson/Kurvendiskussion Oberstufe"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    ASSERT_TRUE(QDir().mkpath(tmp.path() + QStringLiteral("/geo/lesson/a")));
    // A folder in the chosen one, shown below it, makes the column wider
    // than the chosen name needs.
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("/Aufgaben zur Kurvendiskussion mit ausführlichen Lösungen")));
    ASSERT_TRUE(QDir().mkpath(tmp.path() + QStringLiteral("/geo/zweite Stunde")));

    // The place the name takes at the list's start, measured in a list wide
    // enough for the whole column.
    Lage weit;
    {
        QWidget fenster;
        Dateilisten l(&fenster, {"Drive1", "Dir1", "File1", "Text1"}, {QStringLiteral("*.x")});
        l.verzeichnis()->setGeometry(0, 0, 4000, 300);
        fenster.resize(4000, 300);
        fenster.show();
        ASSERT_TRUE(l.setzeOrdner(ordner));
        ASSERT_TRUE(kxtest::warteBis([&] { return innenGeladen(l) && lage(l).rechts > lage(l).links; }));
        weit = lage(l);
        ASSERT_EQ(weit.quer, 0);
    }
    const int name = weit.rechts - weit.links;

    const struct {
        const char* fall;
        int breite;  // width of the list
    } faelle[] = {
        {"der Name passt in die Liste", weit.rechts + 60},
        {"der Name endet knapp hinter der Liste", weit.rechts - 25},
        {"der Name endet weit hinter der Liste", name + 60},
        {"der Name ist breiter als die Liste", name - 30},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QWidget fenster;
        Dateilisten l(&fenster, {"Drive1", "Dir1", "File1", "Text1"}, {QStringLiteral("*.x")});
        fenster.resize(f.breite, 300);
        l.verzeichnis()->setGeometry(0, 0, f.breite, 300);
        fenster.show();
        ASSERT_TRUE(l.setzeOrdner(ordner));
        const int einzug = l.verzeichnis()->indentation();
        // In view as it needs: whole and scrolled no further than to bring
        // its end to the list's edge, or, wider than the list, from its start.
        auto richtig = [&] {
            const Lage j = lage(l);
            if (!innenGeladen(l) || j.rechts <= j.links)
                return false;
            if (j.rechts - j.links > j.sicht)
                return j.links == einzug;
            return j.links >= 0 && j.rechts <= j.sicht && (j.quer == 0 || j.rechts == j.sicht);
        };
        (void)kxtest::warteBis(richtig);
        const Lage j = lage(l);
        EXPECT_TRUE(richtig()) << "Name von " << j.links << " bis " << j.rechts << ", Liste " << j.sicht
                               << " breit, quer " << j.quer;
        if (j.rechts - j.links <= j.sicht && weit.rechts <= j.sicht) {
            EXPECT_EQ(j.quer, 0);
        }
        if (weit.rechts > j.sicht) {
            EXPECT_GT(j.quer, 0);
        }
    }
}
