/*
 * A panel that saves, deletes and copies the picture supplied by the bild_ callback. Dateilisten
 * provides the drive, folder and file lists and the name box. Questions and warnings go through
 * frage_ and meldung_, which default to dialogs on this panel and can be replaced. Saving writes a
 * .bmp file named from the name box up to its first dot, into the listed folder; deleting uses the
 * name box exactly as typed.
 */
#include "sheets/Bilddateifeld.h"

#include "sheets/Blattdatei.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Dateilisten.h"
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

    // These are defaults; setzeFrage and setzeMeldung replace them.
    frage_ = [this](const QString& t, const QString& text) { return frageJaNein(this, t, text); };
    meldung_ = [this](const QString& t, const QString& text) { warnen(this, t, text); };

    listen_ = new Dateilisten(this, {"Drive1", "Dir1", "File1", "Text7"},
                              muster.split(QLatin1Char(';'), Qt::SkipEmptyParts));

    auto* spalten = new QHBoxLayout(this);
    // The four labels come back in the order of the names given and are kept for englischSetzen.
    const Dateilisten::Spalten teile = listen_->anordnen(spalten, {"Label13", "Label10", "Label11", "Label12"});
    for (size_t i = 0; i < 4; ++i)
        labels_[i] = teile.labels[i];
    auto* rechts = new QVBoxLayout;
    spalten->addLayout(rechts);

    struct Knopf {
        const char* name;
        const char* text;
        void (Bilddateifeld::*aktion)();
    };
    const Knopf knoepfe[] = {{"Command9", "S&peichern", &Bilddateifeld::speichern},
                             {"Command10", "&Löschen", &Bilddateifeld::loeschen},
                             {"Command13", "&Kopieren", &Bilddateifeld::kopieren},
                             {"Command11", "&Schließen", nullptr}};
    // The first button is moved down by the height of the file label.
    rechts->addSpacing(labels_[2]->sizeHint().height());
    for (int i = 0; i < 4; ++i) {
        auto* k = new QPushButton(QString::fromUtf8(knoepfe[i].text), this);
        k->setObjectName(QLatin1String(knoepfe[i].name));
        k->setAutoDefault(false);
        rechts->addWidget(k);
        const auto aktion = knoepfe[i].aktion;
        // The entry with no action (Command11) hides the panel instead of calling a member.
        connect(k, &QPushButton::clicked, this, [this, aktion] {
            if (aktion)
                (this->*aktion)();
            else
                hide();
        });
        knoepfe_[i] = k;
    }
    rechts->addStretch(1);
    // The lists start in the process's current folder.
    setzeOrdner(QDir::currentPath());
}

bool Bilddateifeld::setzeOrdner(const QString& pfad)
{
    return listen_->setzeOrdner(pfad);
}

QString Bilddateifeld::ordner() const
{
    return listen_->ordner();
}

QLineEdit* Bilddateifeld::namensfeld() const
{
    return listen_->name();
}

QString Bilddateifeld::bitmapName() const
{
    // This takes the text up to the first dot: "bild.v2.drt" gives "bild.bmp", and an empty box
    // gives ".bmp".
    return namensfeld()->text().section(QLatin1Char('.'), 0, 0) + QStringLiteral(".bmp");
}

void Bilddateifeld::melden(const QString& titel, const QString& text)
{
    // Without a warning handler, failures are dropped silently.
    if (meldung_)
        meldung_(titel, text);
}

void Bilddateifeld::speichern()
{
    const QString name = bitmapName();
    const QString stamm = namensfeld()->text().section(QLatin1Char('.'), 0, 0);
    const bool englisch = englischeOberflaeche();
    // An empty stem, a wildcard or a slash is refused before any file is touched.
    if (stamm.trimmed().isEmpty() || hatPlatzhalter(stamm) || stamm.contains(QLatin1Char('/'))) {
        const Dateimeldung m = ungueltigerNameMeldung(stamm, name, englisch);
        melden(m.titel, m.text);
        return;
    }
    const QString pfad = QDir(ordner()).filePath(name);
    // When ueberschreibenErlaubt returns false, nothing is written.
    if (!ueberschreibenErlaubt(pfad, name, frage_))
        return;
    QString grund;
    // An unset bild_ passes an empty image on; the writer's reason then goes into the message.
    if (!blattBitmapSchreiben(bild_ ? bild_() : QImage(), pfad, &grund)) {
        const Dateimeldung m = speichernFehlerMeldung(name, grund, englisch);
        melden(m.titel, m.text);
    }
}

void Bilddateifeld::loeschen()
{
    const QString name = namensfeld()->text();
    // An empty box does nothing and shows no message.
    if (name.trimmed().isEmpty())
        return;
    const QString pfad = QDir(ordner()).filePath(name);
    // Only the one plain file named in the listed folder.
    if (hatPlatzhalter(name) || name.contains(QLatin1Char('/')) || QFileInfo(pfad).isDir() || !QFile::remove(pfad)) {
        const Dateimeldung m = loeschenFehlerMeldung(name, englischeOberflaeche());
        melden(m.titel, m.text);
    }
}

void Bilddateifeld::kopieren()
{
    const QImage b = bild_ ? bild_() : QImage();
    // A null image does nothing, so the clipboard keeps its content.
    if (!b.isNull())
        QApplication::clipboard()->setImage(b);
}

void Bilddateifeld::englischSetzen()
{
    labels_[0]->setText(QStringLiteral("Drive:"));
    labels_[1]->setText(QStringLiteral("Directory:"));
    labels_[2]->setText(QStringLiteral("File:"));
    // Both file labels get the same caption.
    labels_[3]->setText(QStringLiteral("File:"));
    knoepfe_[0]->setText(QStringLiteral("Save"));
    knoepfe_[1]->setText(QStringLiteral("Delete"));
    knoepfe_[2]->setText(QStringLiteral("Copy"));
    knoepfe_[3]->setText(QStringLiteral("Exit"));
}

} // namespace kx
