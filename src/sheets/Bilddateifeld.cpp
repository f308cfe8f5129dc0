#include "sheets/Bilddateifeld.h"

#include "sheets/Blattdatei.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Speichneu.h"
#include "shell/Rueckfrage.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

namespace kx {

Bilddateifeld::Bilddateifeld(const QString& muster, std::function<QImage()> bild, QWidget* parent)
    : QFrame(parent), bild_(std::move(bild))
{
    setObjectName(QStringLiteral("Picture5"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    frage_ = [this](const QString& t, const QString& text) { return frageJaNein(this, t, text); };
    meldung_ = [this](const QString& t, const QString& text) { warnen(this, t, text); };

    ordnerModell_ = new QFileSystemModel(this);
    ordnerModell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    ordnerModell_->setRootPath(QString());
    dateiModell_ = new QFileSystemModel(this);
    dateiModell_->setFilter(QDir::Files);
    dateiModell_->setNameFilters(muster.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    dateiModell_->setNameFilterDisables(false);

    auto* spalten = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* mitte = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    spalten->addLayout(links, 1);
    spalten->addLayout(mitte, 1);
    spalten->addLayout(rechts);
    auto beschriftung = [this](int i, const char* name, const char* text) {
        labels_[i] = new QLabel(QString::fromUtf8(text), this);
        labels_[i]->setObjectName(QLatin1String(name));
        return labels_[i];
    };
    links->addWidget(beschriftung(0, "Label13", "Laufwerk:"));
    laufwerk_ = new QComboBox(this);
    laufwerk_->setObjectName(QStringLiteral("Drive1"));
    links->addWidget(laufwerk_);
    links->addWidget(beschriftung(1, "Label10", "Verzeichnisse:"));
    verzeichnis_ = new QTreeView(this);
    verzeichnis_->setObjectName(QStringLiteral("Dir1"));
    verzeichnis_->setModel(ordnerModell_);
    verzeichnis_->setHeaderHidden(true);
    for (int c = 1; c < ordnerModell_->columnCount(); ++c)
        verzeichnis_->hideColumn(c);
    links->addWidget(verzeichnis_, 1);

    mitte->addWidget(beschriftung(2, "Label11", "Dateien:"));
    datei_ = new QListView(this);
    datei_->setObjectName(QStringLiteral("File1"));
    datei_->setModel(dateiModell_);
    mitte->addWidget(datei_, 1);
    mitte->addWidget(beschriftung(3, "Label12", "Dateiname:"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Text7"));
    mitte->addWidget(name_);

    struct Knopf {
        const char* name;
        const char* text;
        void (Bilddateifeld::*aktion)();
    };
    const Knopf knoepfe[] = {{"Command9", "S&peichern", &Bilddateifeld::speichern},
                             {"Command10", "&Löschen", &Bilddateifeld::loeschen},
                             {"Command13", "&Kopieren", &Bilddateifeld::kopieren},
                             {"Command11", "&Schließen", nullptr}};
    rechts->addSpacing(labels_[2]->sizeHint().height());
    for (int i = 0; i < 4; ++i) {
        auto* k = new QPushButton(QString::fromUtf8(knoepfe[i].text), this);
        k->setObjectName(QLatin1String(knoepfe[i].name));
        k->setAutoDefault(false);
        rechts->addWidget(k);
        const auto aktion = knoepfe[i].aktion;
        connect(k, &QPushButton::clicked, this, [this, aktion] {
            if (aktion)
                (this->*aktion)();
            else
                hide();
        });
        knoepfe_[i] = k;
    }
    rechts->addStretch(1);
    // The folder model reads lazily: bring the chosen folder into view once
    // the folders on its way are read.
    connect(ordnerModell_, &QFileSystemModel::directoryLoaded, this, [this] {
        verzeichnis_->scrollTo(ordnerModell_->index(ordner_), QAbstractItemView::PositionAtCenter);
    });

    auto nameUebernehmen = [this](const QModelIndex& i) {
        if (i.isValid())
            name_->setText(dateiModell_->fileName(i));
    };
    connect(datei_, &QListView::clicked, this, nameUebernehmen);
    connect(verzeichnis_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i, const QModelIndex&) {
                if (i.isValid() && QDir::cleanPath(ordnerModell_->filePath(i)) != ordner_)
                    setzeOrdner(ordnerModell_->filePath(i));
            });
    laufwerkeFuellen();
    connect(laufwerk_, &QComboBox::activated, this, [this](int i) {
        // A drive that cannot be read is ignored: the lists stay.
        if (!setzeOrdner(laufwerk_->itemData(i).toString()))
            setzeOrdner(ordner_);
    });
    setzeOrdner(QDir::currentPath());
}

void Bilddateifeld::laufwerkeFuellen()
{
    const QSignalBlocker sperre(laufwerk_);
    laufwerk_->clear();
    QStringList wurzeln;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString w = QDir::cleanPath(v.rootPath());
        if (v.isValid() && v.isReady() && !wurzeln.contains(w))
            wurzeln << w;
    }
    wurzeln.sort();
    for (const QString& w : wurzeln)
        laufwerk_->addItem(QDir::toNativeSeparators(w), w);
}

bool Bilddateifeld::setzeOrdner(const QString& pfad)
{
    const QFileInfo fi(pfad);
    if (pfad.isEmpty() || !fi.isDir() || !fi.isReadable())
        return false;
    ordner_ = QDir::cleanPath(fi.absoluteFilePath());
    dateiModell_->setRootPath(ordner_);
    datei_->setRootIndex(dateiModell_->index(ordner_));
    int laufwerk = -1;
    qsizetype laenge = -1;
    for (int i = 0; i < laufwerk_->count(); ++i) {
        const QString w = laufwerk_->itemData(i).toString();
        const bool passt =
            ordner_ == w || ordner_.startsWith(w.endsWith(QLatin1Char('/')) ? w : w + QLatin1Char('/'));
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
    const QModelIndex hier = ordnerModell_->index(ordner_);
    const QSignalBlocker sperre(verzeichnis_->selectionModel());
    for (QModelIndex p = hier.parent(); p.isValid(); p = p.parent())
        verzeichnis_->expand(p);
    verzeichnis_->setCurrentIndex(hier);
    verzeichnis_->scrollTo(hier);
    return true;
}

QString Bilddateifeld::bitmapName() const
{
    return name_->text().section(QLatin1Char('.'), 0, 0) + QStringLiteral(".bmp");
}

void Bilddateifeld::melden(const QString& titel, const QString& text)
{
    if (meldung_)
        meldung_(titel, text);
}

void Bilddateifeld::speichern()
{
    const QString name = bitmapName();
    const QString stamm = name_->text().section(QLatin1Char('.'), 0, 0);
    const bool englisch = englischeOberflaeche();
    if (stamm.trimmed().isEmpty() || hatPlatzhalter(stamm) || stamm.contains(QLatin1Char('/'))) {
        if (englisch)
            melden(QStringLiteral("Save"),
                   QStringLiteral("The file name ") + name + QStringLiteral(" is not valid. Please enter a single file name."));
        else
            melden(QStringLiteral("Speichern"), QStringLiteral("Der Dateiname ") + name
                                                    + QStringLiteral(" ist ungültig. Bitte geben Sie einen einzelnen "
                                                                     "Dateinamen ein."));
        return;
    }
    const QString pfad = QDir(ordner_).filePath(name);
    if (!ueberschreibenErlaubt(pfad, name, frage_))
        return;
    QString grund;
    if (!blattBitmapSchreiben(bild_ ? bild_() : QImage(), pfad, &grund)) {
        const Dateimeldung m = speichernFehlerMeldung(name, grund, englisch);
        melden(m.titel, m.text);
    }
}

void Bilddateifeld::loeschen()
{
    const QString name = name_->text();
    if (name.trimmed().isEmpty())
        return;
    const QString pfad = QDir(ordner_).filePath(name);
    // Only the one plain file named in the listed folder.
    if (hatPlatzhalter(name) || name.contains(QLatin1Char('/')) || QFileInfo(pfad).isDir() || !QFile::remove(pfad)) {
        const Dateimeldung m = loeschenFehlerMeldung(name, englischeOberflaeche());
        melden(m.titel, m.text);
    }
}

void Bilddateifeld::kopieren()
{
    const QImage b = bild_ ? bild_() : QImage();
    if (!b.isNull())
        QApplication::clipboard()->setImage(b);
}

void Bilddateifeld::englischSetzen()
{
    labels_[0]->setText(QStringLiteral("Drive:"));
    labels_[1]->setText(QStringLiteral("Directory:"));
    labels_[2]->setText(QStringLiteral("File:"));
    labels_[3]->setText(QStringLiteral("File:"));
    knoepfe_[0]->setText(QStringLiteral("Save"));
    knoepfe_[1]->setText(QStringLiteral("Delete"));
    knoepfe_[2]->setText(QStringLiteral("Copy"));
    knoepfe_[3]->setText(QStringLiteral("Exit"));
}

} // namespace kx
