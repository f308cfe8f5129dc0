/*
 * The window for three 10×10 matrices, whose visible order n, from 2 to 10, is set by a scrollbar.
 * Each calculation first calls einlesen, which reads every visible cell into the shared
 * MatrixZustand; on the first bad cell it stops before any table changes. Results go back to M3,
 * or to the matrix itself for the inverse and the transpose, through ergebnisZeigen or zeigen,
 * which write both the boxes and the tables. The line label18_ holds a determinant or a refusal;
 * meldungLoeschen and bereichMelden remove a refusal once a later result stands. Saving and
 * loading go through the Systemdateifeld.
 */
#include "algebra/Matrix.h"

#include "algebra/Algebrafelder.h"
#include "shell/Fensterhilfen.h"
#include "algebra/AlgebraZustand.h"
#include "algebra/Koeffiziententext.h"
#include "algebra/Systemdateifeld.h"
#include "common/Zahlformat.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "analysis/Werkzeugflaechen.h"
#include "shell/Rueckfrage.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace kx {

namespace {

// Sizes in the units that twips() takes. Cell rows are 510 apart and cell columns 750 apart, both
// in the panel layout and in anordnen.
constexpr int matrixFensterBreite = 11160;
constexpr int matrixFensterHoehe = 7485;
constexpr int matrixZeilenAbstand = 510;
constexpr int matrixSpaltenAbstand = 750;
QString nichtDefiniert()
{
    // meldungLoeschen finds this refusal by comparing its text, so both places must use this
    // function.
    return englischeOberflaeche() ? QStringLiteral("1/M not defined") : QStringLiteral("1/M nicht definiert");
}

MatrixZustand& matrixZustand()
{
    return algebraZustand().matrix;
}

// The index of a box in its control array: M1 row r is 9 + r, M2 row r is
// 10 - r, M3 row r is 19 + r.
int feldIndex(int m, int r)
{
    // Example: row 3 of M2 is index 7. This gives M1 indices 10 to 19, M2 indices 9 down to 0 and
    // M3 indices 20 to 29; the index appears only in the box's object name.
    return m == 1 ? 9 + r : m == 2 ? 10 - r : 19 + r;
}

// The six-decimal form of a computed cell; a value whose digits six
// decimals drop (5E-8) keeps them, and a cell that cancels but for its
// rounding (0,3 - 0,1·3) reads 0,0.
Ergebnismuster tabellenform()
{
    return Ergebnismuster::muster("#####0.0#####");
}

} // namespace

Matrix::Matrix(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Matrix"));
    setWindowTitle(QStringLiteral("Matrizen und Determinanten"));
    // The height stays, the width may grow to show more of the strip.
    setMinimumSize(twips(matrixFensterBreite), twips(matrixFensterHoehe));
    setMaximumHeight(twips(matrixFensterHoehe));
    resize(twips(matrixFensterBreite), twips(matrixFensterHoehe));
    beimErstenZeigenPlatzieren(this, [](QSize, QSize) { return QPoint(0, 0); });

    auto* frame3 = new QGroupBox(QStringLiteral("Zeilen/Spalten"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(twips(90), twips(0), twips(1695), twips(990));
    hscroll1_ = new QScrollBar(Qt::Horizontal, frame3);
    hscroll1_->setObjectName(QStringLiteral("HScroll1"));
    // The order runs from 2 to 10 and starts at 10.
    hscroll1_->setRange(2, 10);
    hscroll1_->setPageStep(1);
    hscroll1_->setValue(10);
    hscroll1_->setGeometry(twips(120), twips(330), twips(990), twips(255));
    label2_ = feldLabel(frame3, "Label2", QStringLiteral("10"), 1200, 330, 420);

    struct Knopf {
        int n;
        const char* text;
        int x, y, breite;
    };
    // n is both the slot in commands_ and the number in the object name; the connections below
    // look up the buttons by that n.
    static const Knopf knoepfe[] = {
        {8, "M1 + M2", 1905, 30, 945},        {10, "M1 - M2", 2895, 30, 945},
        {11, "M1 * M2", 3885, 30, 945},       {12, "M1/M2", 4875, 30, 945},
        {1, "&Det(Matrix1)", 5865, 30, 1350}, {15, "Det(Matrix2)", 7260, 30, 1350},
        {2, "1/M1", 8655, 30, 795},           {17, "1/M2", 9495, 30, 795},
        {18, "Transponiere M1", 1905, 360, 1500}, {19, "Transponiere M2", 3450, 360, 1500},
        {13, "M1<-->M3", 4995, 360, 1095},    {14, "M1<-->M2", 6135, 360, 1095},
        {16, "M2<-->M3", 7275, 360, 1095},    {20, "CE", 8415, 360, 600},
        {4, "&Speichern/Laden", 9060, 360, 1500}, {3, "&Schließen", 9060, 690, 1500},
    };
    for (const Knopf& k : knoepfe) {
        const QByteArray name = "Command" + QByteArray::number(k.n);
        commands_[size_t(k.n)] = feldKnopf(this, name.constData(), QString::fromUtf8(k.text), k.x, k.y, k.breite, 315);
    }
    // The product shows the raised dot.
    commands_[11]->setText(QString::fromUtf8("M1 \xC2\xB7 M2"));

    label3_ = feldLabel(this, "Label3", QStringLiteral("Determinante:"), 1905, 720, 1230);
    label18_ = feldLabel(this, "Label18", QString(), 3180, 720, 2895);
    hscroll3_ = new QScrollBar(Qt::Horizontal, this);
    hscroll3_->setObjectName(QStringLiteral("HScroll3"));
    // The value moves the strip of panels left by that many units (see the connection below), so
    // the wide panels at order 10 can be brought into view.
    hscroll3_->setRange(0, 20000);
    hscroll3_->setSingleStep(50);
    hscroll3_->setPageStep(50);
    hscroll3_->setGeometry(twips(6180), twips(720), twips(1920), twips(255));
    feldLabel(this, "Label6", QStringLiteral("Bewegen"), 8160, 720, 855);

    auto* rahmen = new QFrame(this);
    rahmen->setObjectName(QStringLiteral("Picture1(0)"));
    rahmen->setGeometry(twips(90), twips(1020), twips(14445), twips(5955));
    hintergrundSetzen(rahmen, Farbe{252, 254, 220});
    streifen_ = new QWidget(rahmen);
    streifen_->setObjectName(QStringLiteral("Picture2"));
    streifen_->setGeometry(0, 0, twips(25125), twips(5955));

    // Panels: Picture4(0) Matrix 1, Picture4(2) Matrix 2, Picture4(1) Matrix 3.
    static const int panelIndex[4] = {0, 0, 2, 1};
    static const char* const titelName[4] = {"", "Label1", "Label4", "Label5"};
    // Index 0 of panels_, titel_, zeilen_ and felder_ stays unused, so m, r and c are used
    // directly as indices.
    for (int m = 1; m <= 3; ++m) {
        auto* p = new QFrame(streifen_);
        p->setObjectName(QStringLiteral("Picture4(%1)").arg(panelIndex[m]));
        p->setFrameShape(QFrame::Box);
        p->setAutoFillBackground(true);
        panels_[size_t(m)] = p;
        titel_[size_t(m)] = feldLabel(p, titelName[m], QStringLiteral("Matrix %1").arg(m), 0, 90, 1540);
        titel_[size_t(m)]->setAlignment(Qt::AlignHCenter);
        // All ten rows and columns are built once. anordnen only hides those beyond the order, so
        // hidden cells keep their text.
        for (int r = 1; r <= 10; ++r) {
            auto* zeile = new QWidget(p);
            zeile->setObjectName(QStringLiteral("Zeile%1_%2").arg(m).arg(r));
            zeile->setGeometry(twips(90), twips(420 + matrixZeilenAbstand * (r - 1)),
                               twips(matrixSpaltenAbstand * 10 + 195), twips(300));
            zeilen_[size_t(m)][size_t(r)] = zeile;
            for (int c = 1; c <= 10; ++c) {
                const QByteArray name =
                    "Text" + QByteArray::number(c) + "(" + QByteArray::number(feldIndex(m, r)) + ")";
                QLineEdit* t = feldZeile(zeile, name.constData(), matrixSpaltenAbstand * (c - 1), 0, 675);
                t->setText(QStringLiteral("0"));
                alsZahlfeld(t, QStringLiteral("Matrix %1, %2").arg(m).arg(zellenname(r, c)));
                felder_[size_t(m)][size_t(r)][size_t(c)] = t;
            }
        }
    }

    dateifeld_ = new Systemdateifeld(this, QStringLiteral(".MTX"), 5865, 1110);

    // Every change of the order lays the panels out again and stores the new order.
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this] { anordnen(); });
    connect(hscroll3_, &QScrollBar::valueChanged, this,
            [this](int v) { streifen_->move(-twips(v), streifen_->y()); });
    // Connects the button with slot n to its action.
    auto an = [this](int n, auto wirkung) { connect(commands_[size_t(n)], &QPushButton::clicked, this, wirkung); };
    an(8, [this] { summeBilden(); });
    an(10, [this] { differenzBilden(); });
    an(11, [this] { produktBilden(); });
    an(12, [this] { quotientBilden(); });
    an(1, [this] { determinanteZeigen(1); });
    an(15, [this] { determinanteZeigen(2); });
    an(2, [this] { inverseBilden(1); });
    an(17, [this] { inverseBilden(2); });
    an(18, [this] { transponiere(1); });
    an(19, [this] { transponiere(2); });
    an(13, [this] { tauschen(1, 3); });
    an(14, [this] { tauschen(1, 2); });
    an(16, [this] { tauschen(2, 3); });
    an(20, [this] { loeschenAlle(); });
    an(4, [this] {
        dateifeld_->show();
        dateifeld_->raise();
    });
    an(3, [this] { fensterSchliessen(this); });
    connect(dateifeld_, &Systemdateifeld::speichernGewaehlt, this, [this] { speichern(); });
    connect(dateifeld_, &Systemdateifeld::ladenGewaehlt, this, [this] { laden(); });

    // Load: n = 10; the tables keep what they held.
    matrixZustand().ordnung = 10;
    // anordnen stores the scrollbar's value, 10, as the order again and sets the panel sizes for
    // it.
    anordnen();
    label2_->setText(QStringLiteral("10"));
    // The colours are set again on each activation, so a colour changed elsewhere reaches the
    // boxes.
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
    });
    beiAktivierung();
}

void Matrix::beiAktivierung()
{
    const ShellZustand& s = shellZustand();
    for (int m = 1; m <= 3; ++m)
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c)
                hintergrundSetzen(felder_[size_t(m)][size_t(r)][size_t(c)],
                                  m == 3 ? s.farbeAnzeigefelder : s.farbeEingabefelder);
    hintergrundSetzen(label18_, s.farbeAnzeigefelder);
}

void Matrix::anordnen()
{
    const int n = hscroll1_->value();
    matrixZustand().ordnung = n;
    label2_->setText(ganzTextMitBlank(n));
    // Example for n = 3: width 750·3+375 = 2625 and height 510·3+525 = 2055, so the panels start
    // at 120, 2945 and 5770.
    const int breite = matrixSpaltenAbstand * n + 375;
    const int hoehe = matrixZeilenAbstand * n + 525;
    int links = 120;
    for (int m = 1; m <= 3; ++m) {
        QFrame* p = panels_[size_t(m)];
        p->setGeometry(twips(links), twips(120), twips(breite), twips(hoehe));
        links += breite + 200;
        // Centres the title over the panel; 770 is half of the title's width of 1540.
        titel_[size_t(m)]->move(twips(breite / 2 - 770), titel_[size_t(m)]->y());
        for (int r = 1; r <= 10; ++r) {
            QWidget* z = zeilen_[size_t(m)][size_t(r)];
            z->resize(twips(matrixSpaltenAbstand * n + 195), z->height());
            z->setVisible(r <= n);
            for (int c = 1; c <= 10; ++c)
                felder_[size_t(m)][size_t(r)][size_t(c)]->setVisible(c <= n);
        }
    }
}

Matrixtabelle& Matrix::tabelle(int m)
{
    MatrixZustand& z = matrixZustand();
    // Any m other than 1 or 2 gives matrix3.
    return m == 1 ? z.matrix1 : m == 2 ? z.matrix2 : z.matrix3;
}

bool Matrix::einlesen()
{
    MatrixZustand& z = matrixZustand();
    int ordnung = z.ordnung;
    // The order is taken from the label, and the stored order is kept when the label does not read
    // as a number from 2 to 10.
    const int n = int(zahlLesenPunkt(label2_->text()));
    if (n >= 2 && n <= 10)
        ordnung = n;
    // The cells in sight are read whole, an empty one as 0; one that holds
    // no number is named in a message and nothing changes. A cell beyond the
    // order keeps its old value where its text is no number.
    std::array<Matrixtabelle, 4> neu{Matrixtabelle{}, tabelle(1), tabelle(2), tabelle(3)};
    // This order sets which bad cell is named: one in M1 before one in M3, and one in M3 before
    // one in M2.
    for (int m : {1, 3, 2}) {
        Matrixtabelle& t = neu[size_t(m)];
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c) {
                const QLineEdit* zelle = felder_[size_t(m)][size_t(r)][size_t(c)];
                if (r <= ordnung && c <= ordnung) {
                    // A number beyond the range is said in the result line,
                    // as an overflow of a result is.
                    const Feldzahl f = feldzahl(zelle, politik::leerIstNullBisUnendlich);
                    if (!f.gelesen()) {
                        f.melden(this);
                        return false;
                    }
                    if (!std::isfinite(f.wert())) {
                        label18_->setText(zahlenbereichText());
                        return false;
                    }
                    t[size_t(r)][size_t(c)] = f.wert();
                } else if (const Feldzahl f = feldzahl(zelle, politik::leerIstNull); f.gelesen()) {
                    t[size_t(r)][size_t(c)] = f.wert();
                }
            }
    }
    // The order and all three tables change together, and only after every visible cell has been
    // read.
    z.ordnung = ordnung;
    for (int m : {1, 2, 3})
        tabelle(m) = neu[size_t(m)];
    return true;
}

void Matrix::zeigen(int m)
{
    const Matrixtabelle& t = tabelle(m);
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            const double w = t[size_t(r)][size_t(c)];
            // Writes all 100 cells, hidden ones too, in the plain form; typwertSetzen keeps the
            // full value behind a shortened display.
            typwertSetzen(felder_[size_t(m)][size_t(r)][size_t(c)], w, Ergebnismuster::schlicht());
        }
}

void Matrix::ergebnisZeigen(int m, const Matrixwerte& werte, int bis)
{
    Matrixtabelle& t = tabelle(m);
    for (int r = 1; r <= bis; ++r)
        for (int c = 1; c <= 10; ++c) {
            const Rechenwert& w = werte[size_t(r)][size_t(c)];
            ergebnisSetzen(felder_[size_t(m)][size_t(r)][size_t(c)], w, tabellenform());
            // The table stores gerundet() of the computed value, which is the value the next
            // einlesen reads back.
            t[size_t(r)][size_t(c)] = w.gerundet();
        }
}

void Matrix::meldungLoeschen()
{
    // The refusal of an inverse or an overflow speaks of the matrices as
    // they were; a later result does not stand beside it.
    const QString text = label18_->text();
    // Only the two refusals are cleared; a determinant shown in the line stays.
    if (text == nichtDefiniert() || text == zahlenbereichText())
        label18_->clear();
}

bool Matrix::bereichMelden(bool imBereich)
{
    // A result beyond the range of numbers is said in the result line, and a
    // later one in range no longer stands beside that message.
    const QString text = zahlenbereichText();
    if (!imBereich)
        label18_->setText(text);
    else if (label18_->text() == text)
        label18_->clear();
    return imBereich;
}

void Matrix::summeBilden()
{
    if (!einlesen())
        return;
    MatrixZustand& z = matrixZustand();
    meldungLoeschen();
    // m3 starts as the current M3, so whatever summe leaves untouched is written back as it was.
    Matrixwerte m3 = matrixwerte(z.matrix3);
    // On an overflow, only the message is shown; the boxes and table of M3 stay as they were.
    if (bereichMelden(summe(matrixwerte(z.matrix1), matrixwerte(z.matrix2), m3, z.ordnung)))
        ergebnisZeigen(3, m3, z.ordnung);
}

void Matrix::differenzBilden()
{
    if (!einlesen())
        return;
    MatrixZustand& z = matrixZustand();
    meldungLoeschen();
    Matrixwerte m3 = matrixwerte(z.matrix3);
    if (bereichMelden(differenz(matrixwerte(z.matrix1), matrixwerte(z.matrix2), m3, z.ordnung)))
        ergebnisZeigen(3, m3, z.ordnung);
}

void Matrix::produktBilden()
{
    if (!einlesen())
        return;
    MatrixZustand& z = matrixZustand();
    meldungLoeschen();
    Matrixwerte m3 = matrixwerte(z.matrix3);
    if (bereichMelden(produkt(matrixwerte(z.matrix1), matrixwerte(z.matrix2), m3, z.ordnung)))
        ergebnisZeigen(3, m3, z.ordnung);
}

bool Matrix::invertiereUndZeige(int m, Matrixwerte* inverse)
{
    if (!einlesen())
        return false;
    // Here the whole line is cleared, a determinant included.
    label18_->clear();
    Matrixwerte werte{};
    switch (invertieren(matrixZustand(), tabelle(m), matrixZustand().ordnung, werte)) {
    case Aufloesung::Geloest:
        break;
    case Aufloesung::Nullpivot:
        label18_->setText(nichtDefiniert());
        return false;
    case Aufloesung::Ueberlauf:
        label18_->setText(zahlenbereichText());
        return false;
    }
    // The inverse replaces matrix m itself in its boxes and its table; on a refusal above, the
    // matrix stays unchanged.
    ergebnisZeigen(m, werte);
    if (inverse)
        *inverse = werte;
    return true;
}

void Matrix::quotientBilden()
{
    if (!einlesen())
        return;
    MatrixZustand& z = matrixZustand();
    // A copy is needed because invertiereUndZeige writes the inverse over matrix2; the copy is put
    // back at the end.
    const Matrixtabelle m2 = z.matrix2;
    Matrixwerte inverse{};
    if (!invertiereUndZeige(2, &inverse))
        return;
    // M1 times the inverse as computed, not as its boxes show it rounded.
    Matrixwerte m3 = matrixwerte(z.matrix3);
    // On an overflow of the product, M3 stays as it was, but M2 is still put back below.
    if (bereichMelden(produkt(matrixwerte(z.matrix1), inverse, m3, z.ordnung)))
        ergebnisZeigen(3, m3, z.ordnung);
    // M2 back as typed, in the form of the results beside it.
    ergebnisZeigen(2, matrixwerte(m2));
}

void Matrix::determinanteZeigen(int m)
{
    if (!einlesen())
        return;
    MatrixZustand& z = matrixZustand();
    // No value means the determinant left the range; the range message takes its place.
    const std::optional<Rechenwert> d = determinante(z, tabelle(m), z.ordnung);
    if (d)
        ergebnisSetzen(label18_, *d, Ergebnismuster::schlicht());
    else
        ergebnisSetzen(label18_, zahlenbereichText());
    // Names which matrix the line beside it refers to.
    label3_->setText(QStringLiteral("Det(Matrix%1)").arg(m));
}

void Matrix::inverseBilden(int m)
{
    invertiereUndZeige(m);
}

void Matrix::transponiere(int m)
{
    if (!einlesen())
        return;
    meldungLoeschen();
    transponieren(tabelle(m));
    zeigen(m);
}

void Matrix::tauschen(int a, int b)
{
    if (!einlesen())
        return;
    meldungLoeschen();
    // Swaps the stored tables, then shows both again from their tables.
    std::swap(tabelle(a), tabelle(b));
    zeigen(a);
    zeigen(b);
}

void Matrix::loeschenAlle()
{
    // Cells are not read here, and the order stays as it is.
    meldungLoeschen();
    for (int m = 1; m <= 3; ++m) {
        tabelle(m) = Matrixtabelle{};
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c)
                felder_[size_t(m)][size_t(r)][size_t(c)]->setText(QStringLiteral("0"));
    }
}

void Matrix::speichern()
{
    // Reads first, so the file holds what the boxes show and not older table values.
    if (!einlesen())
        return;
    const MatrixZustand& z = matrixZustand();
    Matrixdatei d;
    d.n = z.ordnung;
    d.m = {z.matrix1, z.matrix2, z.matrix3};
    dateifeld_->speichern(matrixdateiZeilen(d));
}

void Matrix::laden()
{
    const QString pfad = dateifeld_->genannterPfad();
    // An empty path means no file was chosen, and nothing changes.
    if (pfad.isEmpty())
        return;
    Dateigrund grund = Dateigrund::Keiner;
    const std::optional<Matrixdatei> d = matrixdateiLesen(pfad, &grund);
    if (!d) {
        dateifeld_->ladefehlerMelden(pfad, grund);
        return;
    }
    meldungLoeschen();
    MatrixZustand& z = matrixZustand();
    z.matrix1 = d->m[0];
    z.matrix2 = d->m[1];
    z.matrix3 = d->m[2];
    for (int m = 1; m <= 3; ++m)
        zeigen(m);
    // valueChanged fires only when the value changes, so anordnen is called again below for a file
    // of the same order. A value outside 2 to 10 is clamped by the scrollbar.
    hscroll1_->setValue(d->n);
    anordnen();
    dateifeld_->hide();
}

} // namespace kx
