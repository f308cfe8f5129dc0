#pragma once
// The window of the formula tables: a page of formulas in the page view,
// with back, forward and index buttons.
#include <QMainWindow>
#include <QString>
#include <QStringList>

class QAction;

namespace kx {
class Seitenansicht;
}

namespace lexiva {

class LexivaFenster : public QMainWindow {
    Q_OBJECT
public:
    // Each page is read from the first of the folders given that holds it.
    explicit LexivaFenster(const QStringList& seitenordner, QWidget* parent = nullptr);

    // Opens an address, "page" or "page#section"; the empty address opens
    // the index. A page or section that is not there opens the index with a
    // line that says so. False in that case.
    bool oeffnen(const QString& adresse);

    kx::Seitenansicht* ansicht() const { return ansicht_; }
    QAction* zurueckAktion() const { return zurueck_; }
    QAction* vorAktion() const { return vor_; }
    QAction* indexAktion() const { return index_; }

    // The folders of the pages, in the order a page is looked for: "lexiva"
    // in the working folder (the program's work folder), then beside the
    // executable; only those that exist. A page missing in the work folder
    // (a copy that failed) is still found beside the program.
    static QStringList seitenordnerFinden();
    // The line on the index for an address that leads nowhere.
    static QString nichtGefundenText(const QString& adresse);

private:
    QString seitenpfad(const QString& seite) const;
    void indexZeigen(const QString& hinweis);
    void titelSetzen();

    QStringList ordner_;
    kx::Seitenansicht* ansicht_;
    QAction* zurueck_;
    QAction* vor_;
    QAction* index_;
};

} // namespace lexiva
