/*
 * Builds the controls of the small tool windows, each placed by geometry given in twips, and keeps
 * the help topic in step with the window's activation. On the sheet side, aufOffenenBlaettern
 * takes the sheets that offeneAngehakteBlaetter finds open and ticked. For each it appends a
 * record through werkzeugObjektAnhaengen, which writes the shared fields and then the caller's
 * own, runs the tool on the new object, and repaints that sheet's picture. blattsicht folds a
 * sheet's unit, zoom, shifts and offsets into the scale and origin the renderers take.
 */
#include "analysis/Werkzeugfenster.h"
#include "common/Zahlformat.h"
#include "shell/Zahlfeld.h"

#include "common/Cp1252.h"
#include "sheets/BlattFenster.h"
#include "sheets/Blattkosten.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "sheets/Form59.h"
#include "shell/Fensterhilfen.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/TermFensterHilfe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kx {

QLabel* werkzeugLabel(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite, int hoehe)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    // All four values are twips, converted by twips(); the callers' default heights are twips as
    // well.
    l->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    return l;
}

QLineEdit* werkzeugZeile(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe)
{
    auto* t = new QLineEdit(eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    return t;
}

QPlainTextEdit* werkzeugListe(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe)
{
    auto* t = new QPlainTextEdit(eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    t->setReadOnly(true);
    return t;
}

QPushButton* werkzeugKnopf(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite,
                           int hoehe)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    // Turned off so that the button does not become a dialog's default button when it takes focus.
    k->setAutoDefault(false);
    return k;
}

void feldfarbeSetzen(QWidget* feld, const Farbe& grund)
{
    QPalette p = feld->palette();
    // Base is the palette role painted behind the text of entry boxes.
    p.setColor(QPalette::Base, grund.farbe());
    feld->setPalette(p);
}

void tippzahlPruefen(QWidget* fenster, QLineEdit* box, const Feldpolitik& politik)
{
    // The window is the connection's context, so the check ends with the window; the policy is
    // copied into the lambda.
    QObject::connect(box, &QLineEdit::editingFinished, fenster, [fenster, box, politik] {
        // Only a failed read is reported; a good value is read and dropped here.
        if (const Feldzahl f = feldzahl(box, politik); !f.gelesen())
            f.melden(fenster);
    });
}

void listeSetzen(QPlainTextEdit* liste, const QString& text)
{
    QString t = text;
    // Each CR LF pair becomes one line break before the text is shown.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    liste->setPlainText(t);
}

void hilfethemaVerfolgen(QWidget* fenster, const QString& thema, std::function<void()> beiAktivierung)
{
    aktivierungVerfolgen(fenster, [thema, beiAktivierung](bool aktiv) {
        shellZustand().hilfeThema = aktiv ? thema : QStringLiteral("LEER");
        if (aktiv && beiAktivierung)
            beiAktivierung();
    });
    // Resets the topic on destruction as well, in case no deactivation arrived first.
    QObject::connect(fenster, &QObject::destroyed, [] { shellZustand().hilfeThema = QStringLiteral("LEER"); });
}

std::vector<int> offeneAngehakteBlaetter(bool& einBlattOffen)
{
    const BlattZustand& z = blattZustand();
    const Form59* tafel = Form59::offen();
    std::vector<int> blaetter;
    einBlattOffen = false;
    // Any open sheet window sets einBlattOffen, ticked or not; e.g. sheet 2 open but unticked and
    // sheet 3 open and ticked give {3} and true. With no sheet panel open the list is empty but
    // the flag can still be true.
    for (int s = 1; s <= 4; ++s) {
        if (!z.offen(ganzText(s)))
            continue;
        einBlattOffen = true;
        if (tafel && tafel->angehakt(s))
            blaetter.push_back(s);
    }
    return blaetter;
}

int werkzeugObjektAnhaengen(Budgeteintrag& eintrag, int s, const QString& art, const std::string& term,
                            const Farbe& farbe, const std::function<void(int k)>& weitere)
{
    // The fields are written only when the budget entry calls back with a new object k; weitere
    // runs last, so it can overwrite a shared field.
    return eintrag.anhaengenWennImBudget(s, art, [&](int k) {
        BlattZustand& z = blattZustand();
        const Blattansicht& a = z.ansicht;
        BlattObjekte& t = z.blattObjekte;
        t.setzen(s, k, 3, Zelle(fromCp1252(term)));
        t.setzen(s, k, 4, Zelle(a.blattEinheit[size_t(s)]));
        t.setzen(s, k, 5, Zelle(a.blattVerschiebungX[size_t(s)]));
        t.setzen(s, k, 6, Zelle(a.blattVerschiebungY[size_t(s)]));
        t.setzen(s, k, 15, Zelle(farbe.r));
        t.setzen(s, k, 16, Zelle(farbe.g));
        t.setzen(s, k, 17, Zelle(farbe.b));
        if (weitere)
            weitere(k);
    });
}

bool aufOffenenBlaettern(Budgeteintrag& eintrag, const QString& art, const std::string& term, const Farbe& farbe,
                         const std::function<void(int s, int k)>& felder,
                         const std::function<void(int s, int k)>& werkzeug)
{
    bool blattOffen = false;
    const std::vector<int> blaetter = offeneAngehakteBlaetter(blattOffen);
    for (int s : blaetter) {
        // One hourglass per sheet, ended at the end of each pass.
        Sanduhr sanduhr;
        const int k = werkzeugObjektAnhaengen(eintrag, s, art, term, farbe, [&](int k) { felder(s, k); });
        // k is 0 for a full sheet or one without budget room: no tool work and no repaint for that
        // sheet.
        if (k == 0)
            continue;
        werkzeug(s, k);
        if (BlattFenster* b = BlattFenster::offen(s))
            b->bild1()->update();
    }
    // Tells whether any sheet window was open, not whether a record was entered.
    return blattOffen;
}

Blattsicht blattsicht(int s)
{
    const Blattansicht& a = blattZustand().ansicht;
    // E.g. unit 2 and zoom 1.5 give E = 3; the origin adds the shift, the zoom shift and the
    // offset on each axis.
    return {a.blattEinheit[size_t(s)] * a.blattZoom[size_t(s)],
            a.blattVerschiebungX[size_t(s)] + a.blattZoomVerschiebungX[size_t(s)] + a.blattVersatzX[size_t(s)],
            a.blattVerschiebungY[size_t(s)] + a.blattZoomVerschiebungY[size_t(s)] + a.blattVersatzY[size_t(s)]};
}

} // namespace kx
