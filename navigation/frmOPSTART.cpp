/*
 * Lets a child pick or type a name, then opens the menu of the worksheet that is clicked. Both
 * ways of choosing pass through naamtoegestaan and lead to MOD0709.spelerpad, from which the
 * results file is found; a new name is also saved to the roster and given its file. cmdSTART_Click
 * sets up the menu window from the table werkbladen and records the sheet in MOD0709.blad. The two
 * frames at the top left take turns: one asks who plays, the other shows who does.
 */
#include "navigation/frmOPSTART.h"

#include "navigation/frmEINDE.h"
#include "navigation/frmPICTO.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "navigation/oefenvenster.h"
#include "platform/application.h"
#include "platform/keys.h"
#include "platform/services.h"
#include "platform/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

using namespace platform;

namespace {

// Row i of the table belongs to button i of cmdSTART and to MOD0709.blad = i + 1, so the order of
// the rows matters.
struct Werkblad {
    const char* opschrift;
    const char* plaatje; // the worksheet in the menu
    bool soort1, soort2; // whether the menu offers "Een beetje anders", "Extra spelletje"
};

const std::array<Werkblad, 10> werkbladen = {{
    {"Blaadje 2", "figuren/03R.gif", true, false},
    {"Blaadje 5", "figuren/06R.gif", true, true},
    {"Blaadje 7", "figuren/08R.gif", false, false},
    {"Blaadje 9", "figuren/10R.gif", false, false},
    {"Blaadje 15", "figuren/17R.gif", false, false},
    {"Blaadje 19", "figuren/21R.gif", true, false},
    {"Blaadje 22", "figuren/24E.gif", true, false},
    {"Blaadje 26", "figuren/28R.gif", true, false},
    {"Blaadje 29", "figuren/24R.gif", false, false},
    {"Blaadje 31", "figuren/34R.gif", true, true},
}};

// Whether c shows on screen: no control or format character, no blank but the plain space.
bool zichtbaar(QChar c) {
    // Names are tested one 16-bit unit at a time, so a character that needs two units arrives as
    // surrogates and is refused.
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    case QChar::Separator_Space:
        return c == u' ';
    default:
        return true;
    }
}

// Whether a name can be listed, stored in the roster and found again, and give a results file
// of its own in the data folder.
bool naamtoegestaan(const QString& naam) {
    // Names that Windows reserves for devices; adding ".dat" does not turn them into ordinary
    // files. The pattern is anchored at both ends, so "Conny" and "COM10" pass.
    static const QRegularExpression apparaat("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$",
                                             QRegularExpression::CaseInsensitiveOption);
    const QString kern = zonderrandblanks(naam);
    // The length counts the outer blanks too: 13 letters with three blanks make 16 and are
    // refused, although kern alone would fit the 15 characters.
    if (naam.size() > Gedeeld::spelerlengte || kern.isEmpty() || !fitsCp1252(naam))
        return false;
    const bool verboden = std::any_of(naam.begin(), naam.end(), [](QChar c) {
        return QString("\\/:*?\"<>|").contains(c) || !zichtbaar(c);
    });
    // The entry for a new name is refused in whatever letter case, so that no player can be
    // mistaken for it in the list.
    return !verboden && !apparaat.match(kern).hasMatch() &&
           kern.compare(zonderrandblanks(Gedeeld::nieuwespeler), Qt::CaseInsensitive) != 0 &&
           eigenresultatenbestand(kern);
}

} // namespace

frmOPSTART::frmOPSTART() {
    setCaption("Zomerstap");
    setBackColor(0x00C0FFC0);
    setDesignSize(11880, 8595);

    imgSPANDOEK.Move(3600, 60, 8205, 1635);
    imgSPANDOEK.setStretch(true);
    imgSPANDOEK.setPictureFile(":/banner_start.png");
    imgPAARDEN.Move(3660, 2550, 8100, 4320);
    imgPAARDEN.setStretch(true);
    imgPAARDEN.setPictureFile(":/paarden.png");
    imgLUIDSPREKER.Move(9180, 7230, 480, 480);
    imgLUIDSPREKER.setStretch(true);
    imgLUIDSPREKER.setPictureFile(":/luidspreker.png");

    fraSPELERS.Move(120, 90, 3315, 1725);
    fraSPELERS.setCaption("Wie gaat spelen?");
    fraSPELERS.setBackColor(0x00C0FFFF);
    lstSPELERS.Move(90, 330, 2985, 780);
    lstSPELERS.Click = [this] { lstSPELERS_Click(); };
    lblNAAM.Move(90, 1230, 1065, 285);
    lblNAAM.setCaption("Voornaam :");
    lblNAAM.setAlignment(Center);
    lblNAAM.setVisible(false);
    txtNAAM.Move(1230, 1200, 1815, 435);
    txtNAAM.setBackColor(0x0080FF80);
    txtNAAM.setMaxLength(Gedeeld::spelerlengte);
    txtNAAM.setVisible(false);
    txtNAAM.KeyPress = [this](int& KeyAscii) { txtNAAM_KeyPress(KeyAscii); };

    fraNIEUWESPELER.Move(120, 60, 3315, 1005);
    fraNIEUWESPELER.setBackColor(0x00C0FFFF);
    fraNIEUWESPELER.setVisible(false);
    lblBEURT.Move(60, 210, 3135, 375);
    lblBEURT.setFont("MS Sans Serif", 12, true);
    cmdNIEUWESPELER.Move(1560, 510, 1635, 345);
    cmdNIEUWESPELER.setCaption("Andere speler");
    cmdNIEUWESPELER.Click = [this] { cmdNIEUWESPELER_Click(); };

    lblUITLEG.Move(150, 1080, 3285, 675);
    lblUITLEG.setCaption(" Klik op hetzelfde computertje als op je tarvolinkaart.");
    lblUITLEG.setAlignment(Center);
    lblUITLEG.setBorderStyle(1);
    lblUITLEG.setForeColor(0x00004000);
    lblUITLEG.setBackColor(0x00C0FFC0);
    lblUITLEG.setVisible(false);

    fraOEFENINGEN.Move(660, 1740, 2175, 6525);
    fraOEFENINGEN.setBorderStyle(0);
    fraOEFENINGEN.setBackColor(0x0000C000);
    fraOEFENINGEN.setVisible(false);
    for (int i = 0; i < 10; ++i) {
        CommandButton& knop = cmdSTART[i];
        // Two columns of five: button 7 goes to the right-hand column with Top 60 + 1200 * 2 =
        // 2460.
        knop.Move(i < 5 ? 60 : 1140, 60 + 1200 * (i % 5), 975, 1125);
        knop.setCaption(werkbladen[std::size_t(i)].opschrift);
        knop.setFont("Arial", 6.75);
        knop.setBackColor(0x0080FF80);
        knop.setPictureFile(computerplaatje(i + 1));
    }
    cmdSTART[10].Move(60, 6030, 2085, 405);
    cmdSTART[10].setCaption("Ik wil stoppen met spelen.");
    cmdSTART.onClick([this](int Index) { cmdSTART_Click(Index); });

    Label3.Move(3960, 7170, 3255, 435);
    Label3.setCaption("Wil je dat de computer je punten in elke oefening toont?");
    optSCORE[0].Move(7260, 7110, 1215, 255);
    optSCORE[0].setCaption("Ja");
    optSCORE[1].Move(7260, 7410, 1215, 255);
    optSCORE[1].setCaption("Neen");
    // Set before the handler is attached below, so this cannot reach optSCORE_Click; Form_Load
    // gives toonscore the matching -1.
    optSCORE[0].setValue(true);
    optSCORE.onClick([this](int Index) { optSCORE_Click(Index); });

    Label4.Move(3960, 7800, 3255, 435);
    Label4.setCaption("Klik hier voor uitleg over de pictogrammen.");
    Command1.Move(7260, 7890, 1065, 405);
    Command1.setCaption("Uitleg");
    Command1.setBackColor(0x0000FFFF);
    Command1.Click = [this] { Command1_Click(); };

    Label1.Move(9180, 7740, 2580, 435);
    Label1.setCaption("Niet vergeten geluid aan te zetten!");
    Label2.Move(4950, 1920, 5505, 555);
    Label2.setCaption("Breinbries");
    Label2.setFont("Arial", 24);
    Label2.setAlignment(Center);
}

void frmOPSTART::Form_Load() {
    MOD0709.toonscore = -1;
    fraSPELERS.setVisible(true);
    fraOEFENINGEN.setVisible(false);
    Show();
    Refresh();
    laadspelers();
    sndPlaySoundA("geluiden\\tune2.wav", SND_ASYNC);
}

// Makes the selected entry the current player, or opens the name box for a new one. spelerpad
// changes only after the name has passed the test, so a refused entry leaves the former player in
// place.
void frmOPSTART::lstSPELERS_Click() {
    const int gekozen = lstSPELERS.ListIndex();
    if (gekozen < 0)
        return;
    const QString naam = lstSPELERS.List(gekozen);
    // An exact comparison, including the two trailing blanks that bring the entry to 15
    // characters.
    if (naam == Gedeeld::nieuwespeler) {
        lblNAAM.setVisible(true);
        txtNAAM.setVisible(true);
        txtNAAM.SetFocus();
        return;
    }
    // A hand-edited roster may hold a name that would lead outside the data folder.
    if (!naamtoegestaan(naam))
        return;
    fraSPELERS.setVisible(false);
    fraNIEUWESPELER.setVisible(true);
    lblUITLEG.setVisible(true);
    fraOEFENINGEN.setVisible(true);
    lblBEURT.setCaption(naam + " speelt.");
    MOD0709.spelerpad = "c:\\" + zonderrandblanks(naam);
}

// On Enter, the typed name is tested, looked up in the list, and added if there is room. The
// lookup comes before the check for room, so a known player can still get in when the list is
// full.
void frmOPSTART::txtNAAM_KeyPress(int& KeyAscii) {
    if (KeyAscii != KeyEnter)
        return;
    const QString naam = txtNAAM.Text();
    if (!naamtoegestaan(naam)) {
        sndPlaySoundA(QString(), SND_ASYNC); // names no file: the default sound
        return;
    }
    const QString kern = zonderrandblanks(naam);
    for (int i = 0; i < lstSPELERS.ListCount(); ++i) {
        // "jan" and " Jan" count as one player: file names ignore letter case, so both would lead
        // to the same results file.
        if (zonderrandblanks(lstSPELERS.List(i)).compare(kern, Qt::CaseInsensitive) == 0) {
            lblNAAM.setVisible(false);
            txtNAAM.setVisible(false);
            txtNAAM.setText(QString());
            lstSPELERS.setListIndex(i);
            return;
        }
    }
    // The limit includes the entry for a new name, which leaves room for 99 players.
    if (lstSPELERS.ListCount() >= Gedeeld::maxspelers) {
        sndPlaySoundA(QString(), SND_ASYNC);
        return;
    }
    // Index 0 puts the new name on top, which is why the selection at the end is 0 as well.
    lstSPELERS.AddItem(naam, 0);
    lblNAAM.setVisible(false);
    txtNAAM.setVisible(false);
    bewaarspelers();
    // Must come before maakresultatenbestand, which works on the file that spelerpad names. A file
    // already there under this name keeps its scores.
    MOD0709.spelerpad = "c:\\" + kern;
    maakresultatenbestand();
    txtNAAM.setText(QString());
    lstSPELERS.setListIndex(0);
}

// Only swaps the two frames: spelerpad and the visible worksheets stay as they are until another
// name is chosen.
void frmOPSTART::cmdNIEUWESPELER_Click() {
    fraSPELERS.setVisible(true);
    fraNIEUWESPELER.setVisible(false);
}

void frmOPSTART::optSCORE_Click(int) {
    MOD0709.toonscore = optSCORE[0].Value() ? short(-1) : short(0);
}

void frmOPSTART::Command1_Click() {
    platform::form<frmPICTO>().Show();
}

void frmOPSTART::cmdSTART_Click(int Index) {
    // The stop button has no row in werkbladen, which ends at index 9, so it has to leave before
    // the lookup.
    if (Index == 10) {
        platform::form<frmEINDE>().Show();
        return;
    }
    const Werkblad& blad = werkbladen[std::size_t(Index)];
    frmSTART0709& menu = platform::form<frmSTART0709>();
    menu.Image1.setPicture(LoadPicture(blad.plaatje));
    menu.cmdSOORT[1].setVisible(blad.soort1);
    menu.cmdSOORT[2].setVisible(blad.soort2);
    menu.Show();
    // Counts from 1: "Blaadje 5" is button 1 and gives blad 2, which is also the number of its
    // results record.
    MOD0709.blad = short(Index + 1);
}
