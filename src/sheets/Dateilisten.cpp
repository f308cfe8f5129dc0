#include "sheets/Dateilisten.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace kx {

namespace {

// Indentation of a folder under its parent, in pixels: room for the branch
// mark, so that a folder eight levels deep still starts within the list.
constexpr int kOrdnerEinzug = 10;

} // namespace

Dateilisten::Dateilisten(QWidget* eltern, const Namen& namen, const QStringList& muster,
                         QFileSystemModel* ordnerModell)
    : QObject(eltern), ordnerModell_(ordnerModell)
{
    if (!ordnerModell_) {
        ordnerModell_ = new QFileSystemModel(this);
        ordnerModell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
        ordnerModell_->setRootPath(QString());
    }
    dateiModell_ = new QFileSystemModel(this);
    dateiModell_->setFilter(QDir::Files);
    dateiModell_->setNameFilters(muster);
    dateiModell_->setNameFilterDisables(false);

    name_ = new QLineEdit(eltern);
    name_->setObjectName(QLatin1String(namen.name));

    datei_ = new QListView(eltern);
    datei_->setObjectName(QLatin1String(namen.datei));
    datei_->setModel(dateiModell_);
    auto nameUebernehmen = [this](const QModelIndex& i) {
        if (i.isValid())
            name_->setText(dateiModell_->fileName(i));
    };
    connect(datei_, &QListView::clicked, this, nameUebernehmen);
    connect(datei_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [nameUebernehmen](const QModelIndex& i, const QModelIndex&) { nameUebernehmen(i); });

    verzeichnis_ = new QTreeView(eltern);
    verzeichnis_->setObjectName(QLatin1String(namen.verzeichnis));
    verzeichnis_->setModel(ordnerModell_);
    verzeichnis_->setHeaderHidden(true);
    for (int c = 1; c < ordnerModell_->columnCount(); ++c)
        verzeichnis_->hideColumn(c);
    // The list is narrow and a work folder may lie deep: with the style's
    // indentation a column as wide as the list left the names of deep
    // folders cut to a letter or to nothing. A small indentation, and a
    // column as wide as its names that the list scrolls sideways.
    verzeichnis_->setIndentation(kOrdnerEinzug);
    verzeichnis_->setTextElideMode(Qt::ElideNone);
    verzeichnis_->header()->setStretchLastSection(false);
    verzeichnis_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    verzeichnis_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The folder model reads a folder in the background, adds its rows and
    // sorts them a moment later. When a folder on the way to the chosen one
    // that was being read has its rows, the chosen folder comes into view
    // again once they are sorted; later changes on disk leave the tree alone.
    // A tree scrolled while its panel was hidden did not know its size yet:
    // whenever the panel opens, its folder comes into view.
    verzeichnis_->installEventFilter(this);
    connect(ordnerModell_, &QFileSystemModel::rowsInserted, verzeichnis_, [this](const QModelIndex& eltern) {
        const QString e = QDir::cleanPath(ordnerModell_->filePath(eltern));
        if (eltern.isValid() && laedt_.contains(e) && aufDemWeg(e))
            nachSortierung_ = true;
    });
    connect(ordnerModell_, &QFileSystemModel::layoutChanged, verzeichnis_, [this] {
        if (std::exchange(nachSortierung_, false))
            ordnerInSicht();
    });
    connect(ordnerModell_, &QFileSystemModel::directoryLoaded, verzeichnis_, [this](const QString& geladen) {
        const QString g = QDir::cleanPath(geladen);
        if (laedt_.remove(g) && aufDemWeg(g))
            ordnerInSicht();
    });
    connect(verzeichnis_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i, const QModelIndex&) {
                if (!i.isValid())
                    return;
                const QString pfad = ordnerModell_->filePath(i);
                if (QDir::cleanPath(pfad) != ordner_)
                    setzeOrdner(pfad);
            });

    laufwerk_ = new QComboBox(eltern);
    laufwerk_->setObjectName(QLatin1String(namen.laufwerk));
    laufwerkeFuellen();
    connect(laufwerk_, &QComboBox::activated, this, [this](int i) {
        // The folder stays; the drive list goes back to the folder's drive.
        if (!setzeOrdner(laufwerk_->itemData(i).toString()))
            setzeOrdner(ordner_);
    });
}

void Dateilisten::laufwerkeFuellen()
{
    const QSignalBlocker sperre(laufwerk_);
    laufwerk_->clear();
    QStringList wurzeln;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady())
            continue;
        const QString w = QDir::cleanPath(v.rootPath());
        if (!wurzeln.contains(w))
            wurzeln << w;
    }
    wurzeln.sort();
    for (const QString& w : wurzeln)
        laufwerk_->addItem(QDir::toNativeSeparators(w), w);
}

void Dateilisten::musterSetzen(const QStringList& muster)
{
    dateiModell_->setNameFilters(muster);
}

bool Dateilisten::setzeOrdner(const QString& pfad)
{
    const QFileInfo fi(pfad);
    if (pfad.isEmpty() || !fi.isDir() || !fi.isReadable())
        return false;
    const QString ordner = QDir::cleanPath(fi.absoluteFilePath());
    ordner_ = ordner;

    dateiModell_->setRootPath(ordner);
    datei_->setRootIndex(dateiModell_->index(ordner));

    // The drive: the volume whose root is the longest start of the folder.
    int laufwerk = -1;
    qsizetype laenge = -1;
    for (int i = 0; i < laufwerk_->count(); ++i) {
        const QString w = laufwerk_->itemData(i).toString();
        const bool passt = ordner == w || ordner.startsWith(w.endsWith(QLatin1Char('/')) ? w : w + QLatin1Char('/'));
        if (passt && w.size() > laenge) {
            laufwerk = i;
            laenge = w.size();
        }
    }
    {
        const QSignalBlocker sperre(laufwerk_);
        if (laufwerk >= 0)
            laufwerk_->setCurrentIndex(laufwerk);
    }

    const QModelIndex wurzel =
        laufwerk >= 0 ? ordnerModell_->index(laufwerk_->itemData(laufwerk).toString()) : QModelIndex();
    const QModelIndex hier = ordnerModell_->index(ordner);
    // The folders that the expanding below has the model read.
    for (QModelIndex p = hier; p.isValid(); p = p.parent())
        if (ordnerModell_->canFetchMore(p))
            laedt_.insert(QDir::cleanPath(ordnerModell_->filePath(p)));
    {
        const QSignalBlocker sperre(verzeichnis_->selectionModel());
        verzeichnis_->setRootIndex(wurzel);
        for (QModelIndex p = hier.parent(); p.isValid(); p = p.parent())
            verzeichnis_->expand(p);
        verzeichnis_->setCurrentIndex(hier);
        verzeichnis_->expand(hier);
    }
    ordnerInSicht();

    // A name box that took a path keeps no doubled separators.
    QString n = name_->text();
    while (n.contains(QStringLiteral("//")))
        n.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (n != name_->text())
        name_->setText(n);
    return true;
}

bool Dateilisten::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == verzeichnis_ && ereignis->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] { ordnerInSicht(); });
    return QObject::eventFilter(objekt, ereignis);
}

bool Dateilisten::aufDemWeg(const QString& ordner) const
{
    return ordner_ == ordner ||
           ordner_.startsWith(ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/'));
}

void Dateilisten::ordnerInSicht()
{
    const QModelIndex hier = verzeichnis_->currentIndex();
    if (!hier.isValid())
        return;
    verzeichnis_->scrollTo(hier, QAbstractItemView::PositionAtCenter);
    // Sideways only as far as the chosen folder's name needs (the view would
    // centre the whole column, which for a deep folder shows its parents
    // only): where the column fits, not at all, so that the folders beside
    // and above show their names from the start; a name that ends beyond the
    // list comes into view up to its end; one wider than the list from its
    // start, with its parent's branch beside it.
    QScrollBar* quer = verzeichnis_->horizontalScrollBar();
    const int anfang = quer->value() + verzeichnis_->visualRect(hier).left();
    const int breite = verzeichnis_->sizeHintForIndex(hier).width();
    const int sicht = verzeichnis_->viewport()->width();
    quer->setValue(breite > sicht ? std::max(anfang - verzeichnis_->indentation(), 0)
                                  : std::max(anfang + breite - sicht, 0));
}

Dateilisten::Spalten Dateilisten::anordnen(QBoxLayout* zeile, const std::array<const char*, 4>& labelNamen)
{
    QWidget* eltern = name_->parentWidget();
    auto* links = new QVBoxLayout;
    auto* mitte = new QVBoxLayout;
    zeile->addLayout(links, 1);
    zeile->addLayout(mitte, 1);
    Spalten s;
    s.mitte = mitte;
    const char* texte[4] = {"Laufwerk:", "Verzeichnisse:", "Dateien:", "Dateiname:"};
    for (size_t i = 0; i < 4; ++i) {
        s.labels[i] = new QLabel(QString::fromUtf8(texte[i]), eltern);
        s.labels[i]->setObjectName(QLatin1String(labelNamen[i]));
    }
    links->addWidget(s.labels[0]);
    links->addWidget(laufwerk_);
    links->addWidget(s.labels[1]);
    links->addWidget(verzeichnis_, 1);
    mitte->addWidget(s.labels[2]);
    mitte->addWidget(datei_, 1);
    mitte->addWidget(s.labels[3]);
    mitte->addWidget(name_);
    return s;
}

} // namespace kx
