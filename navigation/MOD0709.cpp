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
#include <functional>
#include <vector>

using namespace platform;

namespace {

const QString spelersbestand = "c:\\spelers.dat";
constexpr int resultaatrijen = 12;

// Tells the teacher what failed, why, and what that means for the game, which goes on.
void meldfout(const QString& fout, const QString& gevolg) {
    MsgBox(fout + u' ' + gevolg, "Zomerstap");
}

// The folder of the roster and the results files.
QString gegevensmap() {
    return QFileInfo(resolvePath(spelersbestand)).path();
}

RecordFile resultatenbestand() {
    return RecordFile(resolvePath(MOD0709.spelerpad + ".dat"), Gedeeld::resultaatlengte);
}

// Changes a file of the data folder while holding the folder's lock: wijzig puts its records,
// and the file is stored whole, or not at all when wijzig says no. A failure is told with its
// reason and gevolg; true when the file was stored.
bool bewaaronderslot(RecordFile bestand, const QString& gevolg,
                     const std::function<bool(RecordFile&)>& wijzig) {
    const FolderLock slot(gegevensmap());
    if (slot.busy()) {
        meldfout(slot.error(), gevolg);
        return false;
    }
    if (!bestand.open()) {
        meldfout(bestand.error(), gevolg);
        return false;
    }
    if (!wijzig(bestand))
        return false;
    if (!bestand.close()) {
        meldfout(bestand.error(), gevolg);
        return false;
    }
    return true;
}

// "bl. " and the sheet number in two places, then four blanks.
QString bladlabel(int i) {
    return "bl. " + QString(" 2 5 7 9151922262931").mid(2 * i, 2) + "    ";
}

// Three digits; a count that doesn't fit is stored as 999.
QString drie(double waarde) {
    // Rounds down before clamping: 7.5 becomes "007" and a negative value "000".
    return Format(std::clamp(std::floor(waarde), 0.0, 999.0), "000");
}

} // namespace

QString zonderleestekens(const QString& tekst) {
    QString kopie = tekst;
    kopie.remove(u' ').remove(u'?').remove(u'.');
    return kopie;
}

QString zonderrandblanks(const QString& tekst) {
    qsizetype begin = 0;
    qsizetype eind = tekst.size();
    while (begin < eind && tekst[begin] == u' ')
        ++begin;
    while (eind > begin && tekst[eind - 1] == u' ')
        --eind;
    return tekst.mid(begin, eind - begin);
}

bool spelergekozen() {
    return !MOD0709.spelerpad.isEmpty();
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
    removeLeftovers(gegevensmap());
    RecordFile bestand(resolvePath(spelersbestand), Gedeeld::spelerlengte);
    if (!bestand.open())
        meldfout(bestand.error(), "De spelers van vroeger staan niet in de lijst.");
    const int aantal = std::min(bestand.count(), Gedeeld::maxspelers);
    if (aantal == 0) {
        lijst.AddItem(Gedeeld::nieuwespeler);
        lijst.setListIndex(0);
        return;
    }
    for (int n = 1; n <= aantal; ++n) {
        MOD0709.spelerrecords[std::size_t(n)] = bestand.get(n);
        lijst.AddItem(MOD0709.spelerrecords[std::size_t(n)]);
    }
}

void bewaarspelers() {
    const QString gevolg = "De nieuwe naam is niet bewaard in de lijst met spelers.";
    ListBox& lijst = platform::form<frmOPSTART>().lstSPELERS;
    // The new name on top of the roster as it is now, which another program may have added to
    // since this one read it; "Nieuwe speler  " stays last.
    std::vector<QString> rooster;
    const auto samenvoegen = [&](RecordFile& bestand) {
        const QString nieuw = lijst.List(0).leftJustified(Gedeeld::spelerlengte, u' ', true);
        rooster = {nieuw};
        for (int n = 1; n <= std::min(bestand.count(), Gedeeld::maxspelers); ++n) {
            const QString record = bestand.get(n);
            if (record != Gedeeld::nieuwespeler &&
                zonderrandblanks(record).compare(zonderrandblanks(nieuw), Qt::CaseInsensitive) != 0)
                rooster.push_back(record);
        }
        rooster.push_back(Gedeeld::nieuwespeler);
        if (rooster.size() > std::size_t(Gedeeld::maxspelers)) {
            MsgBox("De lijst met spelers is vol. " + gevolg, "Zomerstap");
            return false;
        }
        for (std::size_t i = 0; i < rooster.size(); ++i) {
            MOD0709.spelerrecords[i] = rooster[i];
            bestand.put(int(i) + 1, rooster[i]);
        }
        return true;
    };
    if (!bewaaronderslot(RecordFile(resolvePath(spelersbestand), Gedeeld::spelerlengte), gevolg,
                         samenvoegen))
        return;
    // The list shows the roster as stored; its own entries keep their text as typed.
    std::vector<QString> getoond(rooster.begin(), rooster.end());
    for (QString& naam : getoond)
        for (int i = 0; i < lijst.ListCount(); ++i)
            if (lijst.List(i).leftJustified(Gedeeld::spelerlengte, u' ', true) == naam)
                naam = lijst.List(i);
    lijst.Clear();
    for (const QString& naam : getoond)
        lijst.AddItem(naam);
}

void maakresultatenbestand() {
    if (!spelergekozen())
        return;
    // A file that is already there keeps its records; only missing ones are added.
    const auto aanvullen = [](RecordFile& bestand) {
        for (int n = bestand.count() + 1; n <= resultaatrijen; ++n) {
            MOD0709.resultaatrecords[std::size_t(n)] = QString(Gedeeld::resultaatlengte, u' ');
            bestand.put(n, MOD0709.resultaatrecords[std::size_t(n)]);
        }
        return true;
    };
    bewaaronderslot(resultatenbestand(), "De punten van deze speler kunnen niet worden bewaard.",
                    aanvullen);
}

void bewaarresultaat(short bladnr, short soortnr) {
    if (!spelergekozen() || bladnr < 1 || bladnr > 10 || soortnr < 0 || soortnr > 2)
        return;
    const auto invullen = [&](RecordFile& bestand) {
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
        return true;
    };
    bewaaronderslot(resultatenbestand(), "De punten van deze oefening zijn niet bewaard.",
                    invullen);
}

void plaatsscorebord(double links, double boven) {
    frmSCOREBORD& bord = platform::form<frmSCOREBORD>();
    bord.setLeft(int(std::lround(float(links))));
    bord.setTop(int(std::lround(float(boven))));
}
