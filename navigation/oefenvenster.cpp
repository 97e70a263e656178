/*
 * Carries what the exercise windows share, from the opening to the return to the menu. A derived
 * window sets up its data, calls openen, and sends each judged answer through gescoord to a board
 * that it owns. afronden closes the judging by raising afgerond_, which beoordelen consults, and
 * stores the result. Leaving goes through the unload, which brings the menu back.
 */
#include "navigation/oefenvenster.h"

#include "navigation/frmSCOREBORD.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "platform/services.h"

#include <array>

using namespace platform;

QString computerplaatje(int bladnr) {
    static const std::array<const char*, 10> kleur = {
        "rood",  "bruin",      "roze",        "paars", "oranje",
        "blauw", "lichtgroen", "donkergroen", "geel",  "lichtblauw"};
    // Outside 1 to 10 the name is a null string; inside, worksheet 4 takes entry 3 and gives
    // ":/computer_paars.png".
    if (bladnr < 1 || bladnr > 10)
        return {};
    return QString(":/computer_%1.png").arg(kleur[std::size_t(bladnr - 1)]);
}

Oefenvenster::Oefenvenster(int bladnr) {
    cmdEINDE.setCaption("Klaar");
    cmdEINDE.setFont("MS Sans Serif", 9.75, true);
    cmdEINDE.Click = [this] { cmdEINDE_Click(); };
    // No stray key leaves the exercise; the little computer too is for the mouse.
    cmdEINDE.setTabStop(false);
    picOEFNR.setTabStop(false);

    picOEFNR.setBorderStyle(0);
    picOEFNR.Move(0, 0, 615, 945);
    picOEFNR.setPicture(LoadPicture(computerplaatje(bladnr)));
    picOEFNR.Click = [this] { picOEFNR_Click(); };

    fraINFO.setBorderStyle(0);
    fraINFO.Move(0, 0, 3315, 885);
    struct Plaats {
        const char* plaatje;
        Rect plaats;
    };
    static const std::array<Plaats, 6> plaatsen = {{
        {":/picto_muis.png", {0, 0, 1035, 855}},
        {":/picto_toetsenbord.png", {1080, 30, 1035, 855}},
        {":/picto_enter.png", {2190, 0, 1065, 855}},
        {":/picto_muis_niet.png", {0, 0, 1035, 855}},
        {":/picto_toetsenbord_niet.png", {1080, 30, 1035, 825}},
        {":/picto_enter_niet.png", {2220, 0, 1035, 855}},
    }};
    for (int i = 0; i < 6; ++i) {
        const Plaats& p = plaatsen[std::size_t(i)];
        imgINFO[i].setStretch(true);
        imgINFO[i].setPicture(LoadPicture(p.plaatje));
        imgINFO[i].Move(p.plaats);
    }
    // The crossed-out pictograms lie beneath the ones they stand for, which cover them.
    for (int i = 3; i < 6; ++i)
        imgINFO[i].ZOrder(1);
}

void Oefenvenster::toonpicto(const QString& code) {
    for (int i = 0; i < 3; ++i)
        imgINFO[i].setVisible(code.contains(QString::number(i)));
}

frmSCOREBORD& Oefenvenster::scorebord() {
    frmSCOREBORD& bord = platform::form<frmSCOREBORD>();
    // A board that belongs to another window, or to none, is taken over here; one already owned is
    // returned as it is, so repeated calls do not hide a visible board.
    if (bord.owner() != this) {
        // Owned by this window, so it goes when the window unloads; hidden until shown.
        bord.Show(*this);
        bord.Hide();
    }
    return bord;
}

void Oefenvenster::gescoord(short bord) {
    scorebord().gescoord(bord);
}

bool Oefenvenster::beoordelen(int Index, double huidig) const {
    // The position is kept as a double, but box numbers are whole and small, so the comparison is
    // exact.
    return !afgerond_ && Index == huidig;
}

void Oefenvenster::openen(int links, int boven, const QString& picto, const QString& instructie,
                          int geluidsvlag) {
    // The board is placed and shown before the window, and the instruction starts only once the
    // window has been painted.
    if (MOD0709.toonscore == -1)
        toonscorebord(links, boven);
    toonpicto(picto);
    verschijnen();
    sndPlaySoundA(instructie, geluidsvlag);
}

void Oefenvenster::toonscorebord(int links, int boven) {
    plaatsscorebord(links, boven);
    frmSCOREBORD& bord = scorebord();
    bord.Show(*this);
    bord.Refresh();
}

void Oefenvenster::verschijnen() {
    Show();
    Refresh();
}

void Oefenvenster::klaarinkader(Frame& kader, const KlaarKader& k) {
    kader.setBorderStyle(k.rand ? 1 : 0);
    kader.setBackColor(k.kaderkleur);
    kader.Move(k.kader);
    // The frame's corner in the window, through the frames that hold it.
    int links = k.kader.Left, boven = k.kader.Top;
    // Climbs from container to container and adds each corner, until a container is no control, as
    // the window itself. A frame at 300, 6120 directly in the window with the button at 300, 180
    // puts "Klaar" at 600, 6300.
    for (auto* houder = dynamic_cast<const Control*>(&kader.container()); houder;
         houder = dynamic_cast<const Control*>(&houder->container())) {
        links += houder->Left();
        boven += houder->Top();
    }
    cmdEINDE.setBackColor(k.knopkleur);
    cmdEINDE.Move(links + k.knop.Left, boven + k.knop.Top, k.knop.Width, k.knop.Height);
    cmdEINDE.ZOrder(0);
}

void Oefenvenster::afronden() {
    // A second call must not store the result again.
    if (afgerond_)
        return;
    afgerond_ = true;
    bewaarresultaat(MOD0709.blad, MOD0709.soort);
    cmdEINDE.setTabStop(true);
}

void Oefenvenster::toonmenu() {
    platform::form<frmSTART0709>().Show();
}

void Oefenvenster::cmdEINDE_Click() {
    // The unload comes first, so the menu appears after this window has gone; toonmenu is static
    // and uses nothing of the unloaded window.
    Unload(*this);
    toonmenu();
}

void Oefenvenster::Form_Unload() {
    toonmenu();
}
