#pragma once
// A clean state for the pictures of functions of two variables: the analysis
// fixture with this subsystem's windows and record kinds, known height
// colours, and helpers that look at sheet pictures.
#include "analysis/analyse_testhilfe.h"
#include "graph3d/Graph3dFenster.h"
#include "graph3d/Hoehenbilder.h"
#include "render/Canvas.h"
#include "termui/Eingabeleiste.h"

#include <optional>
#include <string>
#include <vector>

namespace kxtest {

// A term of x and y as a record keeps it, read by the windows' check; a
// test's term must read.
inline kx::Hoehenterm hoehenterm(const std::string& text)
{
    std::optional<kx::Hoehenterm> t = kx::zweiVariablenTextLesen(text);
    if (!t) {
        const kx::Termlesung l = kx::getipptenTermLesen(
            kx::Termeingabe::wieGetippt(QString::fromLatin1(text.c_str()), kx::lesarten::zweiVariablen), kx::Leertext::Null);
        ADD_FAILURE() << "refused: " << text << ": " << std::get<kx::Termablehnung>(l).text(false).toStdString();
        t = kx::zweiVariablenTextLesen("0");
    }
    return *std::move(t);
}

// The height of a term of x and y as a picture's lines take it.
inline kx::TermHoehe bildhoehe(const std::string& text)
{
    return kx::TermHoehe(hoehenterm(text), kx::Linienwerte::Bild);
}

class Graph3dTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        kx::Artregister::instanz().zuruecksetzen();
        kx::graph3dFensterEintragen();
        kx::graph3dArtenEintragen();
        kx::ShellZustand& sh = kx::shellZustand();
        sh.farbeHoehenlinieMin = {0, 0, 255};
        sh.farbeHoehenlinieMax = {255, 0, 0};
        kx::Form59* tafel = kx::Form59::laden();
        ASSERT_NE(tafel, nullptr);
        for (int s = 1; s <= 4; ++s)
            tafel->setzeAngehakt(s, s == 1);
    }

    static kx::Form59* tafel() { return kx::Form59::laden(); }

    template <class T> static T* fenster(const char* name)
    {
        return qobject_cast<T*>(kx::Fensterregister::instanz().aktivieren(QString::fromLatin1(name)));
    }

    static QImage bild(int s)
    {
        kx::BlattFenster* f = kx::BlattFenster::offen(s);
        return f ? f->canvas()->bild() : QImage();
    }

    // The pixels of the picture in the colour.
    static int pixelIn(const QImage& b, const QColor& c)
    {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += QColor(b.pixel(x, y)) == c;
        return n;
    }
};

// A height function that remembers the lines asked for and can act when a
// line begins.
class Mitschreiber : public kx::Hoehenfunktion {
public:
    explicit Mitschreiber(const std::string& term) : h_(hoehenterm(term), kx::Linienwerte::Bild) {}
    struct Linie {
        bool xVariabel;
        double wert;
    };
    std::vector<Linie> linien;
    std::function<void(int)> beiLinie;
    void linie(bool xVariabel, double wert) override
    {
        linien.push_back({xVariabel, wert});
        if (beiLinie)
            beiLinie(int(linien.size()));
        h_.linie(xVariabel, wert);
    }
    void werte(std::span<double> v) override { h_.werte(v); }

private:
    kx::TermHoehe h_;
};

} // namespace kxtest
