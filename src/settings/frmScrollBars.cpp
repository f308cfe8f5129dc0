/*
 * Builds the colour window: a tree of colour groups and elements, three bars for red, green and
 * blue with their value labels, a preview, 18 swatches and a list Liste1 that lies under the tree.
 * Choosing a tree node or a list entry loads a stored colour into the bars through inBalkenLaden,
 * with ladeSperre_ set so that the bars' signals write nothing back. Moving a bar runs
 * balkenGeaendert and then FarbelementSetzen, which writes the bar colour into the shell state
 * field of the current element. A swatch click sets the bars and goes down the same path.
 * Speichern writes the whole profile.
 */
#include "settings/frmScrollBars.h"
#include "common/Zahlformat.h"

#include "settings/Farbelemente.h"
#include "settings/Farbfeld.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/Profil.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <map>

namespace kx {

namespace {

// The window's outer size in twips when it opens; its inner area is that less
// the frame and the caption.
constexpr int kScrollBarsBreite = 5190;
constexpr int kScrollBarsHoehe = 5940;
// The frame width and the caption height are taken off the outer size, so 5190 by 5940 twips gives
// an inner area of 5070 by 5535 twips.
constexpr int kRahmenBreite = 120;
constexpr int kRahmenHoehe = 405;

// The channel a stored value gives in a bar: a value some file put outside
// 0 to 255 is taken as the nearest end.
int balkenwert(int v)
{
    // A value of 300 gives 255 and a value of -5 gives 0.
    return std::clamp(v, 0, 255);
}

// listeGewaehlt and FarbelementSetzen compare these entries by their exact text, so renaming an
// entry cuts its link to its shell state colour.
const char* const listenEintraege[] = {
    "Bildfelder", "Anzeigefelder Ergebnisse", "Textfelder", "Graf", "1. Ableitung", "2. Ableitung",
    "Integral Untersumme", "Integral Obersumme", "Integral Rand", "Hülle alt", "Hülle neu", "Raster",
    "Koordinatensystem", "Seite gestalten", "Parameter Anfang", "Parameter Ende", "Parameter manuell",
    "Asymptote", "Tangente", "Polstelle", "Graf invers", "Rotation", "Balken", "WMS", "Höhenlinie Zmin",
    "Höhenlinie Zmax", "Z1", "Z2", "Z", "Vektor p", "Vektor q", "Vektor r", "Vektor Hilfslinien",
    "Vektoren-KS x-Achse", "Vektoren-KS y-Achse", "Vektoren-KS z-Achse", "Fraktale minimal",
    "Fraktale maximal", "Hintergrund 3D-Grafik", "Ergebnisse",
};

} // namespace

const std::array<Farbmuster, 18>& farbmuster()
{
    // The table is built once, on the first call. Every number from 2 to 19 appears in exactly one
    // name, and the constructor and musterGeklickt rely on that. Some swatches show a channel one
    // below the value a click sets, for example 127 shown and 128 set.
    static const std::array<Farbmuster, 18> m = {{
        {"Bild2", 180, 1125, {127, 127, 127}, {128, 128, 128}},
        {"Bild3", 540, 1125, {191, 191, 191}, {192, 192, 192}},
        {"Bild4", 900, 1125, {255, 0, 0}, {255, 0, 0}},
        {"Bild5", 1260, 1125, {0, 255, 0}, {0, 255, 0}},
        {"Bild6", 1620, 1125, {0, 0, 255}, {0, 0, 255}},
        {"Bild7", 1980, 1125, {127, 0, 0}, {128, 0, 0}},
        {"Bild9", 2340, 1140, {0, 0, 127}, {0, 0, 128}},
        {"Bild10", 2700, 1140, {255, 255, 0}, {255, 255, 0}},
        {"Bild11", 3060, 1140, {0, 255, 255}, {0, 255, 255}},
        {"Bild16", 180, 1500, {255, 0, 64}, {255, 0, 64}},
        {"Bild17", 540, 1500, {191, 255, 0}, {192, 255, 0}},
        {"Bild18", 900, 1500, {255, 255, 255}, {255, 255, 255}},
        {"Bild19", 1260, 1500, {0, 0, 0}, {0, 0, 0}},
        {"Bild15", 1620, 1500, {0, 0, 191}, {0, 0, 192}},
        {"Bild8", 1980, 1500, {0, 127, 0}, {0, 128, 0}},
        {"Bild13", 2340, 1485, {191, 0, 0}, {192, 0, 0}},
        {"Bild14", 2700, 1485, {0, 191, 0}, {0, 192, 0}},
        {"Bild12", 3060, 1485, {255, 127, 0}, {255, 128, 0}},
    }};
    return m;
}

frmScrollBars::frmScrollBars(QWidget* eltern) : QWidget(eltern)
{
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);
    // The width is fixed at the inner width, so only the height can change, and resizeEvent
    // handles that.
    const int breite = twipsZuPixel(kScrollBarsBreite - kRahmenBreite);
    setFixedWidth(breite);
    setMinimumHeight(twipsZuPixel(kScrollBarsHoehe - kRahmenHoehe));
    resize(sizeHint());

    // The language choice affects only the texts. A German window gets no title here.
    const bool englisch = englischeOberflaeche();
    if (englisch)
        setWindowTitle(QStringLiteral("Colors"));

    const char* const labelNamen[] = {"lblRed", "lblGreen", "lblBlue"};
    const char* const labelTexte[] = {"&Rot", "&Grün", "&Blau"};
    const char* const labelTexteEn[] = {"Red", "Green", "Blue"};
    const int labelOben[] = {90, 420, 780};
    const int labelBreite[] = {465, 585, 555};
    const char* const balkenNamen[] = {"hsbRed", "hsbGreen", "hsbBlue"};
    const int balkenOben[] = {90, 420, 750};
    const char* const wertNamen[] = {"Label1", "Label2", "Label3"};
    const int wertOben[] = {120, 435, 760};

    // The covered lists first, so that the tree lies over them.
    liste1_ = steuerelement<QListWidget>(this, "Liste1", 120, 2220, 2745, 2595);
    // The items keep the order of listenEintraege, and their texts are what the list handlers
    // compare against.
    for (const char* e : listenEintraege)
        liste1_->addItem(QString::fromUtf8(e));
    // List1 is created for its place in the layout and is not kept in a member.
    steuerelement<QListWidget>(this, "List1", 3060, 2220, 1575, 2595);

    for (int i = 0; i < 3; ++i) {
        auto* l = steuerelement<QLabel>(this, labelNamen[i], 90, labelOben[i], labelBreite[i], 255,
                                        englisch ? QString::fromUtf8(labelTexteEn[i])
                                                 : QString::fromUtf8(labelTexte[i]));
        auto* b = steuerelement<QScrollBar>(this, balkenNamen[i], 720, balkenOben[i], 2655, 255, Qt::Horizontal);
        b->setRange(0, 255);
        b->setValue(0);
        // The buddy lets the & mnemonic in the German label text move the focus to its bar.
        l->setBuddy(b);
        balken_[size_t(i)] = b;
        werte_[size_t(i)] = steuerelement<QLabel>(this, wertNamen[i], 3420, wertOben[i], 555, 255, QStringLiteral("0"));
        // valueChanged also fires when the code calls setValue, so inBalkenLaden and
        // musterGeklickt refresh the value labels through this connection. It fires only when the
        // value actually changes.
        connect(b, &QScrollBar::valueChanged, this, [this, i] { balkenGeaendert(i); });
    }

    bild1_ = steuerelement<Farbfeld>(this, "Bild1", 4320, 120, 645, 885);
    for (const Farbmuster& m : farbmuster()) {
        auto* f = steuerelement<Farbfeld>(this, m.name, m.links, m.oben, 285, 285);
        f->farbeSetzen(m.gezeigt);
        // For "Bild16", mid(4) gives "16", so the swatch goes into cell 16. Cells 0 and 1 of
        // bilder_ stay null.
        const int nummer = QString::fromLatin1(m.name).mid(4).toInt();
        bilder_[size_t(nummer)] = f;
        connect(f, &Farbfeld::geklickt, this, [this, nummer] { musterGeklickt(nummer); });
    }

    // The tree is created after both lists, so it is drawn over them.
    baum_ = steuerelement<QTreeWidget>(this, "TreeView1", 120, 1920, 4815, 1000);
    baum_->setHeaderHidden(true);
    connect(baum_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* k) { knotenGewaehlt(k); });
    // Keyboard navigation reaches knotenGewaehlt here. A null node, which setCurrentItem(nullptr)
    // in baumAufbauen can produce, is ignored.
    connect(baum_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* k) {
        if (k)
            knotenGewaehlt(k);
    });

    befehl1_ = steuerelement<QPushButton>(this, "Befehl1", 120, 4000, 1320, 360,
                                          englisch ? QStringLiteral("&Save") : QStringLiteral("Speichern"));
    schliessen_ = steuerelement<QPushButton>(this, "cmdClose", 3540, 4000, 1380, 360,
                                             englisch ? QStringLiteral("&Exit") : QStringLiteral("S&chließen"));
    // With autoDefault off, neither button becomes the default button when it takes the focus.
    befehl1_->setAutoDefault(false);
    schliessen_->setAutoDefault(false);
    connect(befehl1_, &QPushButton::clicked, this, [this] { speichern(); });
    connect(schliessen_, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // The list keeps its place after the close button: the keyboard still reaches it.
    setTabOrder(balken_[0], balken_[1]);
    setTabOrder(balken_[1], balken_[2]);
    setTabOrder(balken_[2], baum_);
    setTabOrder(baum_, befehl1_);
    setTabOrder(befehl1_, schliessen_);
    // Liste1 comes after the close button in the chain.
    setTabOrder(schliessen_, liste1_);
    connect(liste1_, &QListWidget::currentRowChanged, this, [this] { listeGewaehlt(); });

    baumAufbauen(englisch);

    // Centred on the main window, 100 twips from the top.
    beimErstenZeigenPlatzieren(this, [](QSize bereich, QSize rahmen) {
        // x puts the window's centre on the area's centre, and y is fixed at 100 twips.
        return QPoint(bereich.width() / 2 - rahmen.width() / 2, twipsZuPixel(100));
    });
}

QSize frmScrollBars::sizeHint() const
{
    // This matches the inner size the constructor gives the window.
    return QSize(twipsZuPixel(kScrollBarsBreite - kRahmenBreite), twipsZuPixel(kScrollBarsHoehe - kRahmenHoehe));
}

void frmScrollBars::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The tree and the buttons follow the height, measured as the outer height.
    const int hoehe = e->size().height() + twipsZuPixel(kRahmenHoehe);
    // The checks guard against a resize that arrives before the constructor has created these
    // widgets.
    if (baum_)
        baum_->setGeometry(twipsZuPixel(120), twipsZuPixel(1920), twipsZuPixel(4815),
                           std::max(0, hoehe - twipsZuPixel(2835)));
    if (befehl1_)
        befehl1_->move(twipsZuPixel(120), hoehe - twipsZuPixel(810));
    if (schliessen_)
        schliessen_->move(twipsZuPixel(3540), hoehe - twipsZuPixel(810));
}

void frmScrollBars::baumAufbauen(bool englisch)
{
    baum_->clear();
    // The map holds each group's key and its item, so later groups and elements can find their
    // parent.
    std::map<QString, QTreeWidgetItem*> gruppen;
    for (const Farbgruppe& g : farbgruppen()) {
        const char* text = englisch ? g.textEn : g.textDe;
        if (!text)
            continue;
        QTreeWidgetItem* item = nullptr;
        if (g.eltern) {
            auto it = gruppen.find(QString::fromLatin1(g.eltern));
            // A parent must come earlier in farbgruppen. If it does not, the group is dropped, and
            // so are all of its children.
            if (it == gruppen.end())
                continue;
            item = new QTreeWidgetItem(it->second);
        } else {
            item = new QTreeWidgetItem(baum_);
        }
        item->setText(0, QString::fromUtf8(text));
        item->setData(0, Qt::UserRole, QString::fromLatin1(g.schluessel));
        // If two groups share a key, the later one replaces the earlier one in the map, and later
        // children attach to it.
        gruppen[QString::fromLatin1(g.schluessel)] = item;
    }
    for (const Farbelement& e : farbelemente()) {
        const char* text = englisch ? e.textEn : e.textDe;
        auto it = gruppen.find(QString::fromLatin1(e.gruppe));
        // An element with no text in the current language, or whose group was dropped, gets no
        // node.
        if (!text || it == gruppen.end())
            continue;
        auto* item = new QTreeWidgetItem(it->second);
        item->setText(0, QString::fromUtf8(text));
        item->setData(0, Qt::UserRole, QString::fromLatin1(e.schluessel));
    }
    baum_->expandAll();
    // The tree opens with no current node, so no element is selected until the user picks one.
    baum_->setCurrentItem(nullptr);
    baum_->clearSelection();
}

QTreeWidgetItem* frmScrollBars::knoten(const QString& text) const
{
    const QList<QTreeWidgetItem*> l =
        baum_->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.first();
}

void frmScrollBars::knotenKlicken(const QString& text)
{
    QTreeWidgetItem* k = knoten(text);
    if (!k)
        return;
    // The blocker keeps setCurrentItem from also calling knotenGewaehlt through
    // currentItemChanged, so it runs exactly once, on the line below.
    const QSignalBlocker sperre(baum_);
    baum_->setCurrentItem(k);
    knotenGewaehlt(k);
}

Farbfeld* frmScrollBars::muster(int nummer) const
{
    // Any number outside 2 to 19 gives nullptr.
    return nummer >= 2 && nummer <= 19 ? bilder_[size_t(nummer)] : nullptr;
}

Farbe frmScrollBars::balkenFarbe() const
{
    return {balken_[0]->value(), balken_[1]->value(), balken_[2]->value()};
}

void frmScrollBars::vorschauSetzen()
{
    bild1_->farbeSetzen(balkenFarbe());
}

void frmScrollBars::inBalkenLaden(const Farbe& f)
{
    // Without the lock, the first setValue would write a mixed colour into the current element:
    // the new red with the old green and blue. The value labels still update, because
    // balkenGeaendert sets them before FarbelementSetzen checks the lock.
    ladeSperre_ = true;
    balken_[0]->setValue(balkenwert(f.r));
    balken_[1]->setValue(balkenwert(f.g));
    balken_[2]->setValue(balkenwert(f.b));
    vorschauSetzen();
    ladeSperre_ = false;
}

void frmScrollBars::knotenGewaehlt(QTreeWidgetItem* knoten)
{
    if (!knoten)
        return;
    // The element is looked up by the node's displayed text.
    aktuellesElement_ = knoten->text(0);
    if (const Farbelement* e = farbelementMitText(aktuellesElement_)) {
        // The element holds a pointer to a member of the shell state, so the colour is read
        // straight from the running state.
        inBalkenLaden(shellZustand().*(e->farbe));
    } else {
        // On a group node, the bars keep their values and only the preview is redrawn from them.
        ladeSperre_ = true;
        vorschauSetzen();
        ladeSperre_ = false;
    }
}

void frmScrollBars::balkenGeaendert(int i)
{
    werte_[size_t(i)]->setText(ganzText(balken_[size_t(i)]->value()));
    FarbelementSetzen();
}

void frmScrollBars::FarbelementSetzen()
{
    // While a stored colour is loading, nothing is written.
    if (ladeSperre_)
        return;
    vorschauSetzen();
    ShellZustand& z = shellZustand();
    const Farbe f = balkenFarbe();
    if (const Farbelement* e = farbelementMitText(aktuellesElement_))
        z.*(e->farbe) = f;
    // A single bar move can change both the tree element and the page colour chosen in Liste1.
    if (QListWidgetItem* l = liste1_->currentItem()) {
        if (l->text() == QLatin1String("Seite gestalten"))
            z.farbeSeite = f;
        else if (l->text() == QLatin1String("Textfelder"))
            z.farbeTextfelder = f;
        else if (l->text() == QLatin1String("Beschriftung"))
            z.farbeBeschriftung = f;
    }
}

void frmScrollBars::musterGeklickt(int nummer)
{
    // The swatch is found by its name. A number with no swatch changes nothing.
    for (const Farbmuster& m : farbmuster()) {
        if (QString::fromLatin1(m.name) != QStringLiteral("Bild%1").arg(nummer))
            continue;
        // Each setValue fires valueChanged with the lock off, so the element is written once per
        // channel, and the third write holds the full colour. Bild2 sets 128,128,128 although it
        // shows 127.
        balken_[0]->setValue(m.gesetzt.r);
        balken_[1]->setValue(m.gesetzt.g);
        balken_[2]->setValue(m.gesetzt.b);
        vorschauSetzen();
        return;
    }
}

void frmScrollBars::listeGewaehlt()
{
    QListWidgetItem* l = liste1_->currentItem();
    if (!l)
        return;
    const ShellZustand& z = shellZustand();
    const QString t = l->text();
    // Any other entry leaves the bars as they are.
    if (t == QLatin1String("Anzeigefelder Ergebnisse"))
        inBalkenLaden(z.farbeAnzeigefelder);
    else if (t == QLatin1String("Seite gestalten"))
        inBalkenLaden(z.farbeSeite);
    else if (t == QLatin1String("Textfelder"))
        inBalkenLaden(z.farbeTextfelder);
    else if (t == QLatin1String("Beschriftung"))
        inBalkenLaden(z.farbeBeschriftung);
}

bool frmScrollBars::speichern()
{
    // The result is profilSpeichern's, so a caller can tell whether the write succeeded.
    return profilSpeichern(this);
}

} // namespace kx
