#pragma once
// The page view: shows an HTML page the program writes or ships, with its
// MathML formulas typeset by the program's own formula layout, each as an
// inline picture in the colour of the text around it and the page's text
// size, and the rest of the page as rich text. Links and pictures are looked
// up beside the page; nothing is fetched from the network and no script runs.
#include "common/Dateizugriff.h"
#include "formelsatz/Formelsatz.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QTextBrowser>

#include <functional>
#include <vector>

namespace kx {

// The largest page shown; a larger file is refused before it is read.
inline constexpr qint64 groessteSeite = 64LL * 1024 * 1024;

class Seitenansicht : public QTextBrowser {
    Q_OBJECT
public:
    // One formula of the page as laid out in its picture.
    struct Formel {
        formelsatz::Knoten baum;
        QColor farbe;
        // False for a block whose tags do not nest, that nests deeper than
        // the layout follows, or that comes after the 5000 a page may
        // typeset: the page shows the formula view's fallback text instead.
        bool darstellbar = true;
        QString markup;  // the block as the page has it
    };

    explicit Seitenansicht(QWidget* parent = nullptr);

    // Shows a page file, scrolled to the anchor when one is given. On
    // failure the view stays as it was and the result names the reason
    // (DateiFehlt, KeineLeseberechtigung, ZuGross, LesefehlerAnderer).
    Dateigrund seiteLaden(const QString& pfad, const QString& anker = QString());
    // Shows a page from its bytes, read from the file at pfad: links and
    // pictures are looked up beside it.
    void seiteZeigen(const QByteArray& bytes, const QString& pfad, const QString& anker = QString());

    // A line of plain text that the next page shown carries at its top.
    void hinweisSetzen(const QString& text);

    // Where a clicked link to a page of the view's own (a page name, with
    // no folder) is looked for: gets the name, returns the page's file, or
    // "" when none holds it. Without one, beside the page shown. A window
    // whose pages lie in several folders gives the search its addresses
    // take.
    using Seitensuche = std::function<QString(const QString& seite)>;
    void seitensucheSetzen(Seitensuche suche);

    // The file of the page shown, "" before any.
    QString seitenpfad() const;
    // The formulas of the page shown, in page order.
    const std::vector<Formel>& formeln() const { return formeln_; }
    // The page's background colour.
    QColor hintergrund() const;
    // The names of the anchors of the page shown.
    QStringList anker() const;

    // The text of a page file: Windows-1252 unless the page declares UTF-8
    // (a byte order mark, a charset or an XML encoding).
    static QString seitentext(const QByteArray& bytes);

signals:
    // A clicked link to a page file found no page (the link as it stands).
    void seiteFehlt(const QString& link);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void linkFolgen(const QUrl& ziel);
    void anzeigen(const QString& pfad, const QString& anker);
    QString aufbereiten(const QString& html);
    QString formelBild(const QString& markup, bool ausgewogen, const QColor& farbe);

    std::vector<Formel> formeln_;
    QHash<QString, QImage> bilder_;
    quint64 generation_ = 0;
    QString vorgelesenPfad_;
    QByteArray vorgelesen_;
    QString hinweis_;
    Seitensuche seitensuche_;
};

} // namespace kx
