/*
 * Shows the pages of the formula collection in a window with back, forward and index buttons.
 * Pages are looked up by name through seitenpfad, in the folders given at construction and in
 * their order, so addresses opened by oeffnen and links clicked in the view are found the same
 * way. An address with no page, or without its section, brings up the index with a note. If the
 * index itself is missing, the note and a plain message stand in its place. The window title
 * follows the document title of the loaded page.
 */
#include "LexivaFenster.h"

#include "common/Arbeitsordner.h"
#include "common/Formelsammlung.h"
#include "formelsatz/Seitenansicht.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QToolBar>

namespace lexiva {

namespace {

const QString programmName = QStringLiteral("Formelsammlung");

// Accepts only a bare file name ending in htm or html in any case, so "a.HTML" passes while
// "sub/a.htm", ".." and "a.txt" fail, which keeps every lookup inside the page folders.
bool istSeitenname(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    const QString endung = QFileInfo(name).suffix().toLower();
    return endung == QLatin1String("htm") || endung == QLatin1String("html");
}

} // namespace

LexivaFenster::LexivaFenster(const QStringList& seitenordner, QWidget* parent)
    : QMainWindow(parent), ordner_(seitenordner), ansicht_(new kx::Seitenansicht(this))
{
    setWindowTitle(programmName);
    setCentralWidget(ansicht_);

    auto* leiste = addToolBar(QStringLiteral("Navigation"));
    leiste->setObjectName(QStringLiteral("navigation"));
    leiste->setMovable(false);
    leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    zurueck_ = leiste->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zurück"));
    vor_ = leiste->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Vor"));
    index_ = leiste->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Index"));
    zurueck_->setObjectName(QStringLiteral("zurueck"));
    vor_->setObjectName(QStringLiteral("vor"));
    index_->setObjectName(QStringLiteral("index"));
    zurueck_->setShortcut(QKeySequence::Back);
    vor_->setShortcut(QKeySequence::Forward);
    // Both stay off until the view reports history in that direction through the connections
    // below.
    zurueck_->setEnabled(false);
    vor_->setEnabled(false);

    connect(zurueck_, &QAction::triggered, ansicht_, &kx::Seitenansicht::backward);
    connect(vor_, &QAction::triggered, ansicht_, &kx::Seitenansicht::forward);
    // The index button passes an empty note, so the index shows without a hint.
    connect(index_, &QAction::triggered, this, [this] { indexZeigen(QString()); });
    connect(ansicht_, &kx::Seitenansicht::backwardAvailable, zurueck_, &QAction::setEnabled);
    connect(ansicht_, &kx::Seitenansicht::forwardAvailable, vor_, &QAction::setEnabled);
    connect(ansicht_, &kx::Seitenansicht::sourceChanged, this, [this] { titelSetzen(); });
    // A clicked link to a page is found as an address is, and one that
    // finds none says so on the index, as an address does.
    ansicht_->seitensucheSetzen([this](const QString& seite) { return seitenpfad(seite); });
    connect(ansicht_, &kx::Seitenansicht::seiteFehlt, this,
            [this](const QString& link) { indexZeigen(nichtGefundenText(link)); });

    resize(720, 600);
}

// Keeps each candidate that exists as a folder, in this order: the working folder (name matched
// without regard to case), data/ beside the program, then the program folder; an empty result
// makes every lookup fail.
QStringList LexivaFenster::seitenordnerFinden()
{
    const QString name = QString::fromLatin1(kx::formelseitenOrdner);
    const QString programm = QCoreApplication::applicationDirPath();
    QStringList ordner;
    for (const QString& kandidat : {kx::dateiOhneGrossKlein(QDir::currentPath(), name),
                                    QDir(programm).filePath(QStringLiteral("data/") + name),
                                    QDir(programm).filePath(name)})
        if (!kandidat.isEmpty() && QFileInfo(kandidat).isDir())
            ordner << kandidat;
    return ordner;
}

QString LexivaFenster::nichtGefundenText(const QString& adresse)
{
    return QStringLiteral("Die Adresse \"%1\" wurde in der Formelsammlung nicht gefunden.").arg(adresse);
}

QString LexivaFenster::seitenpfad(const QString& seite) const
{
    if (!istSeitenname(seite))
        return QString();
    // The first folder holding the page wins, so a page in an earlier folder shadows one of the
    // same name in a later folder.
    for (const QString& ordner : ordner_) {
        const QString pfad = kx::dateiOhneGrossKlein(ordner, seite);
        if (QFileInfo(pfad).isFile())
            return pfad;
    }
    return QString();
}

bool LexivaFenster::oeffnen(const QString& adresse)
{
    bool gefunden = false;
    if (adresse.isEmpty()) {
        // An empty address shows the index and counts as found.
        indexZeigen(QString());
        gefunden = true;
    } else {
        // Only the first "#" splits: "a.htm#b" gives page "a.htm" and section "b", while "a.htm#"
        // gives an empty section, which counts as none.
        const qsizetype raute = adresse.indexOf(QLatin1Char('#'));
        const QString seite = raute < 0 ? adresse : adresse.left(raute);
        const QString abschnitt = raute < 0 ? QString() : adresse.mid(raute + 1);
        const QString pfad = seitenpfad(seite);
        // Found only if loading reports kx::Dateigrund::Keiner and any named section is among the
        // view's anchors.
        gefunden = !pfad.isEmpty() && ansicht_->seiteLaden(pfad, abschnitt) == kx::Dateigrund::Keiner
                   && (abschnitt.isEmpty() || ansicht_->anker().contains(abschnitt));
        if (!gefunden)
            indexZeigen(nichtGefundenText(adresse));
    }
    // The page the program asked for is where the way back ends.
    ansicht_->clearHistory();
    titelSetzen();
    return gefunden;
}

void LexivaFenster::indexZeigen(const QString& hinweis)
{
    const QString index = seitenpfad(kx::formeladresse(kx::Formelthema::Index));
    // The note is set before loading so it stands with the index page.
    if (!hinweis.isEmpty())
        ansicht_->hinweisSetzen(hinweis);
    if (index.isEmpty() || ansicht_->seiteLaden(index) != kx::Dateigrund::Keiner) {
        // When the index is missing or does not load, the note leaves the view and leads the plain
        // message on its own line.
        ansicht_->hinweisSetzen(QString());
        QString text = QStringLiteral("Die Seiten der Formelsammlung wurden nicht gefunden.");
        if (!hinweis.isEmpty())
            text = hinweis + QLatin1Char('\n') + text;
        ansicht_->setPlainText(text);
    }
}

void LexivaFenster::titelSetzen()
{
    const QString titel = ansicht_->documentTitle().trimmed();
    // A blank title falls back to the program name; a page titled "Winkel" gives "Winkel -
    // Formelsammlung".
    setWindowTitle(titel.isEmpty() ? programmName : QStringLiteral("%1 - %2").arg(titel, programmName));
}

} // namespace lexiva
