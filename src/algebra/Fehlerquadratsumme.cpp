#include "algebra/Fehlerquadratsumme.h"

#include "algebra/Funktionswortmaske.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"

namespace kx {

Zweiersystem zweiersystemLesen(const QString& erste, const QString& zweite)
{
    Zweiersystem s;
    QString g[2] = {funktionswoerterMaskieren(erste.toUpper()), funktionswoerterMaskieren(zweite.toUpper())};
    for (char16_t b = u'A'; b <= u'Z'; ++b) {
        const QChar c(b);
        if (!g[0].contains(c) && !g[1].contains(c))
            continue;
        ++s.variablenAnzahl;
        if (s.variablenAnzahl > 2)
            continue;
        const QChar platz = s.variablenAnzahl == 1 ? u'%' : u'&';
        (s.variablenAnzahl == 1 ? s.ersteVariable : s.zweiteVariable) = b;
        for (QString& t : g)
            t.replace(c, platz);
    }
    if (s.variablenAnzahl > 2)
        return s;
    QString seiten[2];
    for (int i = 0; i < 2; ++i) {
        QString t = funktionswoerterZurueck(g[i]);
        t.replace(u'%', u'x').replace(u'&', u'y');
        t.remove(u' ').replace(u',', u'.').replace(u'=', QStringLiteral(")-("));
        seiten[i] = u'(' + t + u')';
    }
    QString v = u'(' + seiten[0] + QStringLiteral(")^2+(") + seiten[1] + QStringLiteral(")^2");
    v.remove(u' ').replace(QChar(0xB7), u'*');
    s.vorlage = toCp1252(v.toUpper());
    return s;
}

Fehlerquadratsumme::Fehlerquadratsumme(std::string vorlage) : vorlage_(std::move(vorlage)) {}

std::string Fehlerquadratsumme::text(double y) const
{
    const std::string wert = '(' + zahlTextAlleStellen(y).value_or(formatMusterAscii(y, "#####0.0#####")) + ')';
    std::string t;
    t.reserve(vorlage_.size() + 8 * wert.size());
    for (char c : vorlage_) {
        if (c == 'Y')
            t += wert;
        else
            t += c;
    }
    return t;
}

void Fehlerquadratsumme::linie(bool xVariabel, double wert)
{
    xVariabel_ = xVariabel;
    wert_ = wert;
    if (xVariabel)
        vorrat_.vorbereiten(maschine_, text(wert));
}

void Fehlerquadratsumme::werte(std::span<double> v)
{
    if (xVariabel_) {
        maschine_.werte(v);
        return;
    }
    for (double& y : v) {
        vorrat_.vorbereiten(maschine_, text(y));
        double x = wert_;
        maschine_.werte(std::span<double>(&x, 1));
        y = x;
    }
}

} // namespace kx
