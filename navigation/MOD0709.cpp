#include "navigation/MOD0709.h"

#include "navigation/frmOPSTART.h"
#include "navigation/frmSCOREBORD.h"
#include "platform/application.h"
#include "platform/paths.h"
#include "platform/recordfile.h"
#include "platform/services.h"
#include "platform/text.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

const QString spelersbestand = QStringLiteral("c:\\spelers.dat");
const QString nieuwespeler = QStringLiteral("Nieuwe speler  ");
constexpr int maxspelers = 100;
constexpr int resultaatrijen = 12;

// Tells the teacher which file failed, why, and what that means for the game, which goes on.
void meldfout(const RecordFile& bestand, const QString& gevolg) {
    MsgBox(bestand.error() + u' ' + gevolg, QStringLiteral("Zomerstap"));
}

RecordFile resultatenbestand() {
    return RecordFile(resolvePath(MOD0709.spelerpad + ".dat"), Gedeeld::resultaatlengte);
}

// "bl. " and the sheet number in two places, then four blanks.
QString bladlabel(int i) {
    return "bl. " + QStringLiteral(" 2 5 7 9151922262931").mid(2 * i, 2) + "    ";
}

// Three digits; a count that doesn't fit is stored as 999.
QString drie(double waarde) {
    return Format(std::clamp(std::floor(waarde), 0.0, 999.0), "000");
}

} // namespace

QString zonderleestekens(const QString& tekst) {
    QString kopie = tekst;
    kopie.remove(QLatin1Char(' ')).remove(QLatin1Char('?')).remove(QLatin1Char('.'));
    return kopie;
}

bool eigenresultatenbestand(const QString& kern) {
    const QString bestandsnaam = kern + ".dat";
    const QFileInfo bestand(resolvePath("c:\\" + bestandsnaam));
    const QFileInfo rooster(resolvePath(spelersbestand));
    return bestand.absolutePath() == rooster.absolutePath() &&
           bestand.fileName().compare(bestandsnaam, Qt::CaseInsensitive) == 0 &&
           bestand.fileName().compare(rooster.fileName(), Qt::CaseInsensitive) != 0;
}

void laadspelers() {
    ListBox& lijst = platform::form<frmOPSTART>().lstSPELERS;
    lijst.Clear();
    RecordFile bestand(resolvePath(spelersbestand), Gedeeld::rosterlengte);
    if (!bestand.open())
        meldfout(bestand, "De spelers van vroeger staan niet in de lijst.");
    const int aantal = std::min(bestand.count(), maxspelers);
    if (aantal == 0) {
        lijst.AddItem(nieuwespeler);
        lijst.setListIndex(0);
        return;
    }
    for (int n = 1; n <= aantal; ++n) {
        MOD0709.spelerrecords[std::size_t(n)] = bestand.get(n);
        lijst.AddItem(MOD0709.spelerrecords[std::size_t(n)]);
    }
}

void bewaarspelers() {
    const ListBox& lijst = platform::form<frmOPSTART>().lstSPELERS;
    RecordFile bestand(resolvePath(spelersbestand), Gedeeld::rosterlengte);
    if (!bestand.open()) {
        meldfout(bestand, "De nieuwe naam is niet bewaard in de lijst met spelers.");
        return;
    }
    const int aantal = std::min(lijst.ListCount(), maxspelers);
    for (int i = 0; i < aantal; ++i) {
        QString& record = MOD0709.spelerrecords[std::size_t(i)];
        record = lijst.List(i).leftJustified(Gedeeld::rosterlengte, u' ', true);
        bestand.put(i + 1, record);
    }
    if (!bestand.close())
        meldfout(bestand, "De nieuwe naam is niet bewaard in de lijst met spelers.");
}

void maakresultatenbestand() {
    RecordFile bestand = resultatenbestand();
    if (!bestand.open()) {
        meldfout(bestand, "De punten van deze speler kunnen niet worden bewaard.");
        return;
    }
    // A file that is already there keeps its records; only missing ones are added.
    for (int n = bestand.count() + 1; n <= resultaatrijen; ++n) {
        MOD0709.resultaatrecords[std::size_t(n)] = QString(Gedeeld::resultaatlengte, u' ');
        bestand.put(n, MOD0709.resultaatrecords[std::size_t(n)]);
    }
    if (!bestand.close())
        meldfout(bestand, "De punten van deze speler kunnen niet worden bewaard.");
}

void bewaarresultaat(short bladnr, short soortnr) {
    if (bladnr < 1 || bladnr > 10 || soortnr < 0 || soortnr > 2)
        return;
    RecordFile bestand = resultatenbestand();
    if (!bestand.open()) {
        meldfout(bestand, "De punten van deze oefening zijn niet bewaard.");
        return;
    }
    auto& records = MOD0709.resultaatrecords;
    for (int i = 0; i < 10; ++i) {
        QString& record = records[std::size_t(i + 1)];
        record = bestand.get(i + 1);
        record.replace(0, 10, bladlabel(i));
        bestand.put(i + 1, record);
    }
    QString& record = records[std::size_t(bladnr)];
    record = bestand.get(bladnr);
    record.replace(0, 10, bladlabel(bladnr - 1));
    record.replace(10, 10, (FormatDate(Date()) + "     ").leftJustified(10, u' ', true));
    record.replace(30 * soortnr + 20, 3, drie(MOD0709.punten));
    record.replace(30 * soortnr + 30, 3, drie(MOD0709.pogingen));
    bestand.put(bladnr, record);
    if (!bestand.close())
        meldfout(bestand, "De punten van deze oefening zijn niet bewaard.");
}

void plaatsscorebord(double links, double boven) {
    frmSCOREBORD& bord = platform::form<frmSCOREBORD>();
    bord.setLeft(int(std::lround(float(links))));
    bord.setTop(int(std::lround(float(boven))));
}
