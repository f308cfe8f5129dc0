/*
 * Requests first and second derivatives from gradix6 for five requesting windows and delivers
 * them. AbleitungAnfordern checks the typed term, records its Lesart per requester, converts the
 * term for that requester and files the request with Austauschprotokoll under the requester's
 * name. AbleitungAbholen takes the result, restores Form20's output target and writes the two
 * derivative lines into Form20's boxes or into Form21. Failed exchanges are handled by the one
 * connection made in anbinden, while successful results wait for AbleitungAbholen. Errors go to a
 * replaceable hook, or else to a warning.
 */
#include "analysis/Ableitung.h"

#include "shell/Rueckfrage.h"

#include "analysis/Form21.h"
#include "analysis/Themenfenster.h"
#include "common/Cp1252.h"
#include "exchange/Austauschprotokoll.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kx {

namespace {

// anbinden maps a protocol name back to its requester through this list; a requester not listed
// here gets no failure handling.
constexpr Ableitungsanforderer alleAnforderer[] = {
    Ableitungsanforderer::Form10, Ableitungsanforderer::Form21, Ableitungsanforderer::Form44,
    Ableitungsanforderer::Form45, Ableitungsanforderer::Form20,
};

// Every "/" becomes "*/" (replac cannot: the replacement holds the slash).
void schraegstrichErsetzen(std::string& t)
{
    std::string aus;
    aus.reserve(t.size() + 8);
    for (char c : t) {
        if (c == '/')
            aus += '*';
        aus += c;
    }
    t = std::move(aus);
}

// The sibling's middle dot (byte 250) becomes "·"; the rest is cp1252.
QString antwortText(std::string text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) == 250)
            c = static_cast<char>(183);
    return fromCp1252(text);
}

QString mitPunkten(QString t)
{
    // Every "*" is shown as a middle dot "·".
    return t.replace(QLatin1Char('*'), QChar(0x00B7));
}

const QString kErste = QString::fromUtf8(" f\u00B4(x) = ");
const QString kZweite = QStringLiteral(" f\"(x) = ");

std::function<void(const QString&)>& meldung()
{
    // A function-local static: it stays empty until setzeAbleitungsmeldung sets it.
    static std::function<void(const QString&)> m;
    return m;
}

void fehlerMelden(const QString& text)
{
    // With no hook set, a warning titled "Kurvanix" appears over the main window.
    if (meldung())
        meldung()(text);
    else
        warnen(hauptfenster(), QStringLiteral("Kurvanix"), text);
}

// Sets the text of a box of another window, whatever kind of text box it is.
void boxSetzen(QWidget* fenster, const QString& name, const QString& text)
{
    if (!fenster)
        return;
    // A multi-line box shows a line end as a line break.
    QString zeilen = text;
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (auto* t = fenster->findChild<QPlainTextEdit*>(name))
        t->setPlainText(zeilen);
    else if (auto* t = fenster->findChild<QTextEdit*>(name))
        t->setPlainText(zeilen);
    else if (auto* t = fenster->findChild<QLineEdit*>(name))
        t->setText(text);
}

void inForm21(const Ableitungstexte& texte, const QString& titel)
{
    // If the shown window is not a Form21, nothing is written.
    auto* f = qobject_cast<Form21*>(Fensterregister::instanz().zeigen(QStringLiteral("Form21")));
    if (!f)
        return;
    f->setWindowTitle(titel);
    f->texteSetzen(texte);
}

// A failure ends the wait at once, also for a window that is closed.
void anbinden()
{
    // The flag keeps repeated requests from connecting again, which would otherwise report one
    // failure several times.
    static bool angebunden = false;
    if (angebunden)
        return;
    angebunden = true;
    Austauschprotokoll& p = Austauschprotokoll::instanz();
    // The protocol itself is the context object, so this connection does not depend on any window
    // being open.
    QObject::connect(&p, &Austauschprotokoll::ausgangBereit, &p, [](const QString& wer) {
        const Austauschergebnis* e = Austauschprotokoll::instanz().bereit(wer);
        // Successful answers are left in place for AbleitungAbholen to take.
        if (!e || e->ausgang == Austauschausgang::Antwort)
            return;
        for (Ableitungsanforderer a : alleAnforderer)
            if (anfordererName(a) == wer)
                AbleitungAbholen(a);
    });
}

} // namespace

QString anfordererName(Ableitungsanforderer a)
{
    switch (a) {
    case Ableitungsanforderer::Form10: return QStringLiteral("Form10");
    case Ableitungsanforderer::Form21: return QStringLiteral("Form21");
    case Ableitungsanforderer::Form44: return QStringLiteral("Form44");
    case Ableitungsanforderer::Form45: return QStringLiteral("Form45");
    case Ableitungsanforderer::Form20: return QStringLiteral("Form20");
    }
    // Reached only for a value outside the enum; it gives an empty name.
    return {};
}

std::string ableitungsTerm(Ableitungsanforderer a, const Auftragsterm& term)
{
    std::string t = term.text();
    // The order differs by requester: Form10, Form21 and Form44 replace slashes and turn ")(" into
    // ")*(" before normalizing, while Form45 and Form20 normalize first and replace slashes
    // afterwards.
    switch (a) {
    case Ableitungsanforderer::Form10:
    case Ableitungsanforderer::Form21:
    case Ableitungsanforderer::Form44:
        schraegstrichErsetzen(t);
        replac(")(", ")*(", t);
        TermNormieren(t);
        break;
    case Ableitungsanforderer::Form45:
        TermNormieren(t);
        schraegstrichErsetzen(t);
        break;
    case Ableitungsanforderer::Form20:
        TermNormieren(t);
        schraegstrichErsetzen(t);
        break;
    }
    return t;
}

std::vector<std::string> ableitungsAufgabe(Ableitungsanforderer a, const Auftragsterm& term, int flag)
{
    std::vector<std::string> zeilen{ableitungsTerm(a, term)};
    // Form45's task is the term line alone; the others add " 0 " for flag 0 and " 1 " for any
    // other flag.
    if (a != Ableitungsanforderer::Form45)
        zeilen.push_back(flag == 0 ? " 0 " : " 1 ");
    return zeilen;
}

Ableitungstexte lieferungA1(const std::string& ab1, const std::string& ab2)
{
    // A1 joins the first derivative into one line and dots both; A2 joins only the second and
    // leaves the stars; B1 changes neither.
    QString f1 = mitPunkten(antwortText(ab1));
    f1.remove(QStringLiteral("\r\n"));
    return {kErste + f1, kZweite + mitPunkten(antwortText(ab2))};
}

Ableitungstexte lieferungA2(const std::string& ab1, const std::string& ab2)
{
    QString f2 = antwortText(ab2);
    f2.remove(QLatin1Char('\r'));
    f2.remove(QLatin1Char('\n'));
    return {kErste + antwortText(ab1), kZweite + f2};
}

Ableitungstexte lieferungB1(const std::string& ab1, const std::string& ab2)
{
    return {kErste + antwortText(ab1), kZweite + antwortText(ab2)};
}

void AbleitungAnfordern(Ableitungsanforderer a, const Auftragsterm& term, int flag, QWidget* fenster)
{
    anbinden();
    Austauschauftrag auftrag;
    auftrag.anforderer = anfordererName(a);
    auftrag.programm = QStringLiteral("gradix6.exe");
    auftrag.aufgabendatei = QStringLiteral("funktion.txt");
    auftrag.aufgabe = ableitungsAufgabe(a, term, flag);
    auftrag.ergebnisdatei = QStringLiteral("ab2.txt");
    auftrag.antwortdateien = {QStringLiteral("ab1.txt"), QStringLiteral("ab2.txt")};
    auftrag.status = 2;
    auftrag.gemeinsamerStatus = a == Ableitungsanforderer::Form45;
    auftrag.vermerk = term.getippt();
    // Form20 gets no wait cursor, and AbleitungAbholen resets the cursor only on a window that is
    // still open.
    if (fenster && a != Ableitungsanforderer::Form20)
        fenster->setCursor(Qt::WaitCursor);
    Austauschprotokoll::instanz().anfordern(auftrag);
}

bool AbleitungAnfordern(Ableitungsanforderer a, const QString& text, const Lesart& lesart, int flag,
                        QWidget* fenster)
{
    const Auftragspruefung p = auftragstermPruefen(text, lesart);
    if (!p.term) {
        fehlerMelden(p.meldung);
        return false;
    }
    // The Lesart is indexed by requester and kept as a pointer, so it must outlive the request.
    analyseZustand().ableitungsLesarten.at(size_t(a)) = &lesart;
    AbleitungAnfordern(a, *p.term, flag, fenster);
    return true;
}

const Lesart& formelfensterLesart()
{
    return *analyseZustand().formelfensterLesart;
}

void AbleitungAbholen(Ableitungsanforderer a)
{
    const QString name = anfordererName(a);
    Austauschprotokoll& p = Austauschprotokoll::instanz();
    // Without a ready result nothing happens, not even a cursor reset.
    if (!p.bereit(name))
        return;
    const std::optional<Austauschergebnis> e = p.abholen(name);
    if (QWidget* fenster = Fensterregister::instanz().offen(name))
        fenster->setCursor(Qt::ArrowCursor);
    // Restored before the outcome is checked, so a failure also restores Form20's output target.
    if (a == Ableitungsanforderer::Form20)
        blattZustand().ausgabeZiel = analyseZustand().ausgabeZielAlt;
    if (e->ausgang != Austauschausgang::Antwort) {
        fehlerMelden(austauschFehlertext(*e, englischeOberflaeche()));
        return;
    }
    // The answers come in the order of antwortdateien: ab1 first, then ab2.
    const std::string& ab1 = e->antworten.at(0);
    const std::string& ab2 = e->antworten.at(1);
    switch (a) {
    case Ableitungsanforderer::Form20: {
        const Ableitungstexte t = lieferungA2(ab1, ab2);
        QWidget* bericht = Fensterregister::instanz().offen(name);
        boxSetzen(bericht, QStringLiteral("Text4"), t.text1);
        boxSetzen(bericht, QStringLiteral("Text5"), t.text2);
        break;
    }
    case Ableitungsanforderer::Form45:
        // The Lesart recorded at request time becomes the formula window's reading before Form21
        // shows the result; the title is the typed term kept in vermerk.
        if (const Lesart* l = analyseZustand().ableitungsLesarten.at(size_t(a)))
            analyseZustand().formelfensterLesart = l;
        inForm21(lieferungB1(ab1, ab2), e->vermerk);
        break;
    default:
        if (const Lesart* l = analyseZustand().ableitungsLesarten.at(size_t(a)))
            analyseZustand().formelfensterLesart = l;
        inForm21(lieferungA1(ab1, ab2), e->vermerk);
        break;
    }
}

void AbleitungZuruecknehmen(Ableitungsanforderer a)
{
    Austauschprotokoll& p = Austauschprotokoll::instanz();
    const QString name = anfordererName(a);
    // With nothing pending, nothing changes, so Form20's target is not restored a second time.
    if (!p.wartet(name))
        return;
    p.zuruecknehmen(name);
    if (a == Ableitungsanforderer::Form20)
        blattZustand().ausgabeZiel = analyseZustand().ausgabeZielAlt;
}

bool ableitungWartet(Ableitungsanforderer a)
{
    return Austauschprotokoll::instanz().wartet(anfordererName(a));
}

// Passing an empty function brings back the warning fallback of fehlerMelden.
void setzeAbleitungsmeldung(std::function<void(const QString& text)> m)
{
    meldung() = std::move(m);
}

} // namespace kx
