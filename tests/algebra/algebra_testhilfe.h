#pragma once
// A clean state for the windows of linear algebra: German number settings,
// a temporary work folder as the current folder, the window-level tables
// reset, message boxes recorded and answered instead of shown.
#include "algebra/AlgebraZustand.h"
#include "shell/Rueckfrage.h"
#include "testhilfe.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <gtest/gtest.h>

namespace kxtest {

class AlgebraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(ordner.pfad());
        kx::algebraZustandZuruecksetzen();
        meldungen.clear();
        antwort = QMessageBox::Yes;
        kx::setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.windowTitle() + "|" + box.text();
            return antwort;
        });
    }
    void TearDown() override
    {
        kx::setzeNachrichtenersatz({});
        kx::algebraZustandZuruecksetzen();
        QDir::setCurrent(altesVerzeichnis_);
    }

    // Writes a file of lines (CR LF) into the work folder.
    void dateiAnlegen(const QString& name, const QStringList& zeilen) const
    {
        QFile f(ordner.datei(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& z : zeilen)
            f.write(z.toLatin1() + "\r\n");
    }
    QStringList dateiZeilen(const QString& name) const
    {
        QString text = QString::fromLatin1(dateiBytes(ordner.datei(name)));
        QStringList zeilen = text.split(QStringLiteral("\r\n"));
        if (!zeilen.isEmpty() && zeilen.last().isEmpty())
            zeilen.removeLast();
        return zeilen;
    }

    LocaleWahl locale{deutsch()};
    Arbeitsordner ordner;
    QString altesVerzeichnis_;
    QStringList meldungen;
    QMessageBox::StandardButton antwort = QMessageBox::Yes;
};

// The message of a file that cannot be loaded, with its name and reason.
inline QString ladefehler(const QString& datei, const char* grund)
{
    return QString::fromUtf8("Fehler beim Laden|Die ausgewählte Datei konnte nicht geöffnet werden.\n") + datei
           + QLatin1Char('\n') + QString::fromUtf8(grund);
}
inline constexpr char beschaedigt[] = "Die Datei ist beschädigt.";

} // namespace kxtest
