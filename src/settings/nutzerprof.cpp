/*
 * Builds the user profile window: a tree of menu items with their visibility flags, a password
 * panel covering the four editing buttons, and two file panels (save as and choose) at the tree's
 * place. punktSichtbar_ holds one short per menu flag. It is filled from the flag text of the
 * shell state, changed by ausblenden and einblenden for the selected node, and turned back into
 * text by FlagTextBilden. Saving writes a copy of the shell state with those flags. Choosing reads
 * a profile into a scratch state, records its path through profilzeigerSchreiben and loads only
 * its flags into the tree.
 */
#include "settings/nutzerprof.h"

#include "common/Arbeitsordner.h"
#include "sheets/Dateiabfrage.h"
#include "settings/Farbfeld.h"
#include "sheets/Dateilisten.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Profil.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>

namespace kx {

namespace {

// Inner size in twips.
constexpr int kNutzerprofBreite = 9000;
// These inner sizes are passed to kleinfensterEinrichten.
constexpr int kNutzerprofHoehe = 6120;

// ausblenden shows this text when "Setup" or "Nutzerprofil" is hidden.
const QString kSetupWarnung = QStringLiteral(
    "Achtung!!!\nWenn Sie diesen Menüpunkt ausblenden können Sie keine Änderungen des Nutzerprofils mehr im "
    "Programm vornehmen, da dieser Menüpunkt nicht mehr angezeigt wird.");

// The panel is raised and fills its own background, so it hides the widgets under it.
QFrame* feld(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe)
{
    auto* f = steuerelement<QFrame>(eltern, name, x, y, breite, hoehe);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setAutoFillBackground(true);
    return f;
}

QPushButton* knopf(QWidget* eltern, const char* name, int x, int y, int breite, const char* text)
{
    // Every button is 375 twips high. autoDefault is off so that a focused button does not become
    // the default.
    auto* k = steuerelement<QPushButton>(eltern, name, x, y, breite, 375, QString::fromUtf8(text));
    k->setAutoDefault(false);
    return k;
}

QLabel* beschriftung(QWidget* eltern, const char* name, int x, int y, int breite, const char* text)
{
    return steuerelement<QLabel>(eltern, name, x, y, breite, 255, QString::fromUtf8(text));
}

// The file name of a name box: the text up to its first "." and ".pro".
QString profilName(const QString& text)
{
    // "abc.txt" gives "abc.pro", and "abc" also gives "abc.pro".
    return text.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".pro");
}

// The file lists show profiles whatever the case of the extension.
const QStringList kProfilMuster{QStringLiteral("*.[pP][rR][oO]")};

} // namespace

nutzerprof::nutzerprof(QWidget* parent) : QWidget(parent)
{
    kleinfensterEinrichten(this, kNutzerprofBreite, kNutzerprofHoehe);
    const ShellZustand& z = shellZustand();

    baum_ = steuerelement<QTreeWidget>(this, "TreeView1", 120, 120, 4080, 5520);
    baum_->setHeaderHidden(true);
    // A click is the only thing that updates the label and the description. Moving through the
    // tree with the keyboard changes neither.
    connect(baum_, &QTreeWidget::itemClicked, this, [this] { knotenGeklickt(); });

    auto* command1 = knopf(this, "Command1", 4320, 120, 2220, "&Menüpunkt ausblenden");
    auto* command2 = knopf(this, "Command2", 6660, 120, 2220, "M&enüpunkt aktivieren");
    auto* command6 = knopf(this, "Command6", 4320, 555, 4560, "Vorhandenes Profil auswählen");
    auto* command4 = knopf(this, "Command4", 4320, 990, 4560, "Einstellungen als Profil speichern");
    connect(command1, &QPushButton::clicked, this, &nutzerprof::ausblenden);
    connect(command2, &QPushButton::clicked, this, &nutzerprof::einblenden);
    connect(command6, &QPushButton::clicked, this, &nutzerprof::auswahlfeldZeigen);
    connect(command4, &QPushButton::clicked, this, &nutzerprof::speicherfeldZeigen);

    label1_ = steuerelement<QLabel>(this, "Label1", 4320, 1500, 4560, 285, QStringLiteral("Menüpunkt"));
    label1_->setAutoFillBackground(true);
    // The label and the text box use the colour that the colour window keeps as
    // farbeAnzeigefelder.
    hintergrundSetzen(label1_, QPalette::Window, z.farbeAnzeigefelder);
    text1_ = steuerelement<QPlainTextEdit>(this, "Text1", 4320, 1800, 4560, 2640);
    text1_->setReadOnly(true);
    hintergrundSetzen(text1_, QPalette::Base, z.farbeAnzeigefelder);
    text1_->setPlainText(QStringLiteral("Klicken Sie den interessierenden \nMenüpunkt an. Danach erhalten Sie \n"
                                        "eine Kurzinformation und können den \nPunkt aktivieren/deaktivieren. \n"
                                        "Gespeicherte Profile werden beim \nProgrammneustart berücksichtigt.\n"));

    // The new password, shown once the window is unlocked.
    label12_ = beschriftung(this, "Label12", 4320, 4650, 1200, "neues Passwort:");
    text5_ = steuerelement<QLineEdit>(this, "Text5", 5580, 4620, 1500, 315);
    text5_->setEchoMode(QLineEdit::Password);
    command12_ = knopf(this, "Command12", 7200, 4590, 1680, "Passwort speichern");
    neuesPasswortMeldung_ = beschriftung(this, "Label14", 5580, 4980, 3300, "");
    connect(command12_, &QPushButton::clicked, this, &nutzerprof::passwortSpeichern);
    // These three stay hidden until passwortPruefen accepts the password.
    label12_->hide();
    text5_->hide();
    command12_->hide();

    auto* command3 = knopf(this, "Command3", 7560, 5640, 1320, "&Schließen");
    connect(command3, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // The password panel over the four editing buttons.
    picture3_ = feld(this, "Picture3", 4320, 120, 4560, 1245);
    beschriftung(picture3_, "Label11", 120, 60, 2400, "Bitte Passwort eingeben:");
    text4_ = steuerelement<QLineEdit>(picture3_, "Text4", 120, 360, 2700, 315);
    text4_->setEchoMode(QLineEdit::Password);
    auto* command11 = knopf(picture3_, "Command11", 3000, 330, 1080, "&OK");
    passwortMeldung_ = beschriftung(picture3_, "Label13", 120, 780, 4200, "");
    connect(command11, &QPushButton::clicked, this, &nutzerprof::passwortPruefen);
    connect(text4_, &QLineEdit::returnPressed, this, &nutzerprof::passwortPruefen);

    // The save-as panel over the tree.
    picture1_ = feld(this, "Picture1", 120, 120, 4080, 5520);
    beschriftung(picture1_, "Label10", 120, 60, 3840, "aktuelles Profil:");
    text3_ = steuerelement<QLineEdit>(picture1_, "Text3", 120, 330, 3840, 315);
    beschriftung(picture1_, "Label2", 120, 750, 3840, "Speichern unter:");
    // The four names are those of the drive box, folder list, file list and name box that
    // Dateilisten creates on the panel. Only profile files are listed.
    speicherListen_ = new Dateilisten(picture1_, {"Drive1", "Dir1", "File1", "Text7"}, kProfilMuster);
    twipsRechteck(speicherListen_->name(), 120, 1020, 3840, 315);
    beschriftung(picture1_, "Label5", 120, 1440, 1860, "Laufwerk:");
    twipsRechteck(speicherListen_->laufwerk(), 120, 1710, 1860, 315);
    beschriftung(picture1_, "Label3", 120, 2130, 1860, "Verzeichnis:");
    twipsRechteck(speicherListen_->verzeichnis(), 120, 2400, 1860, 2400);
    beschriftung(picture1_, "Label4", 2100, 1440, 1860, "vorhandene Profile:");
    twipsRechteck(speicherListen_->datei(), 2100, 1710, 1860, 3090);
    auto* command7 = knopf(picture1_, "Command7", 120, 4980, 1200, "&OK");
    auto* command10 = knopf(picture1_, "Command10", 1440, 4980, 1200, "&Zurück");
    connect(command7, &QPushButton::clicked, this, &nutzerprof::alsProfilSpeichern);
    // Zurück only hides the panel and discards nothing.
    connect(command10, &QPushButton::clicked, picture1_, &QWidget::hide);
    picture1_->hide();

    // The choice panel at the same place.
    picture2_ = feld(this, "Picture2", 120, 120, 4080, 5520);
    beschriftung(picture2_, "Label9", 120, 60, 3840, "ausgewähltes Profil:");
    auswahlListen_ = new Dateilisten(picture2_, {"Drive2", "Dir2", "File2", "Text2"}, kProfilMuster);
    twipsRechteck(auswahlListen_->name(), 120, 330, 3840, 315);
    beschriftung(picture2_, "Label6", 120, 750, 1860, "Laufwerk:");
    twipsRechteck(auswahlListen_->laufwerk(), 120, 1020, 1860, 315);
    beschriftung(picture2_, "Label8", 120, 1440, 1860, "Verzeichnis:");
    twipsRechteck(auswahlListen_->verzeichnis(), 120, 1710, 1860, 3090);
    beschriftung(picture2_, "Label7", 2100, 750, 1860, "vorhandene Profile:");
    twipsRechteck(auswahlListen_->datei(), 2100, 1020, 1860, 3780);
    auto* command8 = knopf(picture2_, "Command8", 120, 4980, 1200, "&OK");
    auto* command9 = knopf(picture2_, "Command9", 1440, 4980, 1200, "&Zurück");
    connect(command8, &QPushButton::clicked, this, &nutzerprof::profilWaehlen);
    connect(command9, &QPushButton::clicked, picture2_, &QWidget::hide);
    picture2_->hide();

    const QString ordner = arbeitsordner();
    // Both panels start in the working folder.
    speicherListen_->setzeOrdner(ordner);
    auswahlListen_->setzeOrdner(ordner);
    // anfangspfad_ lets profilWaehlen recognise the name box when it is left unchanged.
    anfangspfad_ = z.profilPfad;
    auswahlListen_->name()->setText(anfangspfad_);

    // Centred on the main window, 1000 twips above the middle.
    beimErstenZeigenPlatzieren(this, [](QSize bereich, QSize rahmen) {
        // The window is centred on the area and then moved up by 1000 twips.
        return QPoint((bereich.width() - rahmen.width()) / 2,
                      (bereich.height() - rahmen.height()) / 2 - twipsZuPixel(1000));
    });

    // The flags must exist before the tree is built, because the tree uses them for its node
    // colours.
    punktSichtbar_ = punktSichtbarAus(z.menueFlags);
    menuebaumAufbauen(baum_, menuebaum(), punktSichtbar_);
}

void nutzerprof::einlesen(const QString& flagText)
{
    // The tree is rebuilt from the new flags, so any node's earlier colour is replaced.
    punktSichtbar_ = punktSichtbarAus(flagText);
    menuebaumAufbauen(baum_, menuebaum(), punktSichtbar_);
    baum_->viewport()->update();
}

QString nutzerprof::FlagTextBilden() const
{
    return flagTextAus(punktSichtbar_);
}

QTreeWidgetItem* nutzerprof::knoten(const QString& text) const
{
    // As in the colour window, this is the first exact, case-sensitive match at any depth.
    const QList<QTreeWidgetItem*> l = baum_->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.first();
}

void nutzerprof::knotenWaehlen(const QString& text)
{
    // A text that is not found clears the current node.
    baum_->setCurrentItem(knoten(text));
}

short* nutzerprof::flagVon(QTreeWidgetItem* item)
{
    // The node is found by its text in the menu tree, and knotenFlag gives its index in
    // punktSichtbar_. The result is null when nothing is selected or the text names no menu node.
    const Menueknoten* k = item ? knotenMitText(menuebaum(), item->text(0)) : nullptr;
    return k ? &punktSichtbar_[size_t(knotenFlag(*k))] : nullptr;
}

void nutzerprof::knotenFaerben(QTreeWidgetItem* item, short flag)
{
    item->setForeground(0, knotenFarbe(flag));
}

QTreeWidgetItem* nutzerprof::gewaehlterKnoten() const
{
    // The node the user chose; the tree's current node alone (the first one,
    // once the tree has the focus) is no choice.
    const QList<QTreeWidgetItem*> l = baum_->selectedItems();
    return l.isEmpty() ? nullptr : l.first();
}

void nutzerprof::knotenGeklickt()
{
    QTreeWidgetItem* item = gewaehlterKnoten();
    if (!item)
        return;
    label1_->setText(item->text(0));
    // If an item has no description, text1_ keeps whatever it showed before.
    if (const std::optional<QString> b = menuebeschreibung(item->text(0)))
        text1_->setPlainText(*b);
}

void nutzerprof::melden(const QString& titel, const QString& text)
{
    warnen(this, titel, text);
}

void nutzerprof::passwortPruefen()
{
    const ShellZustand& z = shellZustand();
    const Passwortbefund befund = passwortPruefung(text4_->text(), z.profilPasswort);
    // The input is cleared whatever the outcome, so a wrong entry never stays in the box.
    text4_->clear();
    if (befund == Passwortbefund::Falsch) {
        passwortMeldung_->setText(QStringLiteral("Falsches Passwort!"));
        return;
    }
    if (befund == Passwortbefund::Beschaedigt) {
        // No entry can match: saying the password was wrong would send the
        // user to try others for ever.
        const bool englisch = englischeOberflaeche();
        const QString datei = QDir::toNativeSeparators(profilDatei(z.profilPfad));
        passwortMeldung_->setText(englisch ? QStringLiteral("Password item damaged!")
                                           : QStringLiteral("Passworteintrag beschädigt!"));
        melden(QStringLiteral("Kurvanix"),
               englisch ? QStringLiteral("The password item stored in the profile %1 is damaged: no password can "
                                         "unlock this window.\nOpen the profile file in a text editor and empty "
                                         "line 195 (the password item) without removing it. Then an empty entry "
                                         "unlocks the window, and \"Passwort speichern\" sets a new password.")
                              .arg(datei)
                        : QStringLiteral("Der im Profil %1 gespeicherte Passworteintrag ist beschädigt: Kein "
                                         "Passwort kann dieses Fenster entsperren.\nÖffnen Sie die Profildatei mit "
                                         "einem Texteditor und leeren Sie die Zeile 195 (den Passworteintrag), ohne "
                                         "sie zu entfernen. Danach entsperrt eine leere Eingabe das Fenster, und "
                                         "\"Passwort speichern\" legt ein neues Passwort fest.")
                              .arg(datei));
        return;
    }
    passwortMeldung_->clear();
    // Hiding the panel uncovers the four editing buttons.
    picture3_->hide();
    // Unlocked: activating the window again leaves the focus where it is.
    text4_->setEnabled(false);
    label12_->show();
    text5_->show();
    command12_->show();
}

void nutzerprof::passwortSpeichern()
{
    const QString neu = text5_->text();
    text5_->clear();
    // "ab" is rejected and "abc" is accepted.
    if (neu.size() <= 2) {
        neuesPasswortMeldung_->setText(QStringLiteral("ungültigesPasswort!"));
        return;
    }
    neuesPasswortMeldung_->clear();
    ShellZustand& z = shellZustand();
    const QString alt = z.profilPasswort;
    // The protected form is stored in the state and written at once to the profile at profilPfad.
    z.profilPasswort = passwortSchuetzen(neu);
    QString grund;
    if (!ProfilSchreiben(z.profilPfad, z, &grund)) {
        // The old password stays, in the program as in the file.
        z.profilPasswort = alt;
        melden(QStringLiteral("Kurvanix"), profilSpeichernMeldung(z.profilPfad, grund));
    }
}

void nutzerprof::ausblenden()
{
    QTreeWidgetItem* item = gewaehlterKnoten();
    short* flag = flagVon(item);
    if (!flag)
        return;
    // The selected node is known not to be null here, because flagVon returned a flag.
    const QString text = item->text(0);
    // These three items always end up visible: the button sets their flag to -1, the same value
    // einblenden sets.
    if (text == QLatin1String("Info") || text == QLatin1String("Struktur") || text == QString::fromUtf8("Über")) {
        *flag = -1;
        text1_->setPlainText(QStringLiteral("Dieser Menüpunkt kann nicht deaktiviert werden."));
    } else {
        *flag = 0;
        if (text == QLatin1String("Setup") || text == QLatin1String("Nutzerprofil"))
            text1_->setPlainText(kSetupWarnung);
    }
    // Only the in-memory flag and the node's colour change here. Nothing reaches a file until the
    // profile is saved.
    knotenFaerben(item, *flag);
}

void nutzerprof::einblenden()
{
    QTreeWidgetItem* item = gewaehlterKnoten();
    short* flag = flagVon(item);
    if (!flag)
        return;
    *flag = -1;
    knotenFaerben(item, *flag);
}

void nutzerprof::speicherfeldZeigen()
{
    picture2_->hide();
    picture1_->show();
    picture1_->raise();
    // The box shows the path of the profile the program uses now.
    text3_->setText(shellZustand().profilPfad);
}

void nutzerprof::auswahlfeldZeigen()
{
    picture1_->hide();
    picture2_->show();
    picture2_->raise();
}

void nutzerprof::alsProfilSpeichern()
{
    const QString text = speicherListen_->name()->text();
    const QString name = profilName(text);
    const bool englisch = englischeOberflaeche();
    // The message names what was typed: "../evil" has no name before its
    // first dot, and ".pro" would tell the user nothing.
    if (!einzelnerName(text.section(QLatin1Char('.'), 0, 0))) {
        const Dateimeldung m = ungueltigerNameMeldung(text, englisch);
        melden(m.titel, m.text);
        return;
    }
    // The file goes into the folder the save panel currently shows.
    const QString pfad = QDir(speicherListen_->ordner()).filePath(name);
    if (!ueberschreibenErlaubt(pfad, name, [this](const QString& titel, const QString& frage) {
            return frageJaNein(this, titel, frage);
        }))
        return;
    // The new profile gets the running program's settings with the flags of
    // the tree. The running program keeps its own flags: every later write of
    // its profile would otherwise carry another profile's, up to a hidden
    // "Setup" that locks the user out of this window.
    ShellZustand& z = shellZustand();
    ShellZustand profil = z;
    profil.menueFlags = FlagTextBilden();
    QString grund;
    if (!ProfilSchreiben(pfad, profil, &grund)) {
        melden(QStringLiteral("Kurvanix"), profilSpeichernMeldung(pfad, grund));
    } else if (const QString eigenes = QFileInfo(profilDatei(z.profilPfad)).canonicalFilePath();
               !eigenes.isEmpty() && QFileInfo(pfad).canonicalFilePath() == eigenes) {
        // Saved over the own profile: its flags are the program's from now
        // on, so that the next write of it keeps them.
        z.menueFlags = profil.menueFlags;
    }
    // Re-reading both folders makes a newly written file appear in the lists.
    speicherListen_->setzeOrdner(speicherListen_->ordner());
    auswahlListen_->setzeOrdner(auswahlListen_->ordner());
}

void nutzerprof::profilWaehlen()
{
    const QString text = auswahlListen_->name()->text();
    const bool englisch = englischeOberflaeche();
    QString pfad;
    if (!anfangspfad_.isEmpty() && text == anfangspfad_) {
        // The profile the program started with, as the box got it on opening.
        pfad = profilDatei(anfangspfad_);
    } else if (const QString gelistet = QDir(auswahlListen_->ordner()).filePath(text);
               einzelnerName(text) && text.endsWith(QLatin1String(".pro"), Qt::CaseInsensitive)
               && QFileInfo(gelistet).isFile()) {
        // A profile of the list, taken by its full name: a name with more
        // than one dot must not become another file's.
        pfad = gelistet;
    } else {
        // Any other text is cut at its first dot and given ".pro": typing "neu" opens "neu.pro" in
        // the listed folder.
        const QString name = profilName(text);
        if (!einzelnerName(text.section(QLatin1Char('.'), 0, 0))) {
            const Dateimeldung m = ungueltigerNameMeldung(text, englisch);
            melden(m.titel, m.text);
            return;
        }
        pfad = QDir(auswahlListen_->ordner()).filePath(name);
    }

    // The profile is read in full into a scratch state; the running program
    // keeps its settings and its error flag.
    ShellZustand gewaehlt;
    Dateigrund grund = Dateigrund::Keiner;
    // Reading may set the error flag, so its value from before the read is put back.
    const int altesFehlerFlag = termZustand().fehlerFlag;
    const bool gelesen = ProfilLesen(pfad, gewaehlt, &grund);
    termZustand().fehlerFlag = altesFehlerFlag;
    if (!gelesen) {
        const QString datei = QDir::toNativeSeparators(pfad);
        melden(QStringLiteral("Kurvanix"),
               englisch ? QStringLiteral("The file %1 cannot be read as a profile.\n%2").arg(datei, dateigrundText(grund, true))
                        : QStringLiteral("Die Datei %1 kann nicht als Profil gelesen werden.\n%2")
                              .arg(datei, dateigrundText(grund, false)));
        return;
    }
    QString fehler;
    // If the path cannot be recorded, the tree keeps its flags and the panel stays open.
    if (!profilzeigerSchreiben(pfad, &fehler)) {
        const Dateimeldung m = speichernFehlerMeldung(QString::fromLatin1(profilzeigerName), fehler, englisch);
        melden(m.titel, m.text);
        return;
    }
    // From here on, the tree shows the chosen profile's flags, and FlagTextBilden, which the next
    // save as uses, returns them.
    einlesen(gewaehlt.menueFlags);
    picture2_->hide();
}

} // namespace kx
