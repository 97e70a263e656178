#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <QString>

class frmSCOREBORD;

// The little computer of worksheet bladnr (1 to 10): ":/computer_rood.png" and so on.
QString computerplaatje(int bladnr);

// The frame of every exercise window: its furniture, its points board, the pictograms, the
// opening order, judging, completion and leaving.
//
// A window derives from it, names its worksheet, places the furniture ("Klaar" on its own or
// with klaarinkader in a frame) and adds its own controls:
//
//     class frmOPGAVE1002 final : public Oefenvenster {
//     public:
//         frmOPGAVE1002() : Oefenvenster(4) { klaarinkader(Frame2, {...}); picOEFNR.Move(...); }
//         void Form_Load() override {
//             ...its data and boxes...
//             // board, pictograms, show, instruction:
//             openen(links, boven, "045", "geluiden\\OP0304.wav", SND_NODEFAULT);
//             ...focus on the first box...
//         }
//     };
//
// Judging: report every judged answer with gescoord(2) (right) or gescoord(1) (wrong), and
// judge a typed answer only when beoordelen(Index, MOD0709.huidig) allows it. Completion:
// after the last answer's gescoord(2), afronden() stores the score; then move the focus to
// "Klaar". Leaving: "Klaar" unloads the window and shows the menu again; Form_Unload (also
// run by the window's close button) shows the menu. The board goes with the window.
class Oefenvenster : public platform::Form {
public:
    // "Klaar"; the window's own handler is cmdEINDE_Click. Until completion it is out of the
    // tab order, so that only the mouse or the program's own SetFocus reaches it.
    platform::CommandButton cmdEINDE{*this};
    // The little computer; its click (picOEFNR_Click) replays the instruction.
    platform::PictureBox picOEFNR{*this};
    // The pictograms: (0) mouse, (1) keyboard, (2) Enter key, and beneath them the same
    // three crossed out, (3) to (5), seen when the one above is hidden.
    platform::Frame fraINFO{*this};
    platform::ControlArray<platform::Image> imgINFO{fraINFO, 6};

    // Shows imgINFO(i), i = 0 to 2, exactly when the digit i occurs in code ("045", "123").
    void toonpicto(const QString& code);

    // This window's points board, made (hidden) when the window has none yet.
    frmSCOREBORD& scorebord();
    // Reports a judged answer to this window's board: 2 right, 1 wrong.
    void gescoord(short bord);

    // Whether the exercise has been completed (afronden has run).
    bool afgerond() const { return afgerond_; }
    // Whether an answer given in box Index is to be judged: only in the current box, and
    // never after completion. Pass MOD0709.huidig or MOD0709.huidigvak as huidig.
    bool beoordelen(int Index, double huidig) const;

protected:
    // bladnr: the worksheet (1 to 10 in button order) whose little computer picOEFNR shows.
    explicit Oefenvenster(int bladnr);

    // The opening after the window's data and boxes are set up: the board (when
    // MOD0709.toonscore is on) placed at links, boven and shown, toonpicto(picto), the
    // window shown and painted, then the instruction played with geluidsvlag (SND_ASYNC or
    // SND_NODEFAULT).
    void openen(int links, int boven, const QString& picto, const QString& instructie,
                int geluidsvlag);
    // The steps of openen one by one, for a window whose order differs.
    void toonscorebord(int links, int boven);
    void verschijnen();

    // "Klaar" inside a coloured frame of the window's own.
    struct KlaarKader {
        platform::Rect kader; // the frame, in its container
        platform::Color kaderkleur;
        platform::Rect knop; // "Klaar", counted from the frame's corner
        platform::Color knopkleur = platform::ButtonFace;
        bool rand = false; // a border round the frame
    };
    // Places the frame and "Klaar" in it as k gives, with "Klaar" in front of the window's
    // controls. "Klaar" stays a control of the window itself, so that its place in the tab
    // order does not change; a frame inside a frame is placed in the frame that holds it.
    void klaarinkader(platform::Frame& kader, const KlaarKader& k);

    // Completion: stores the score (bewaarresultaat with MOD0709.blad and MOD0709.soort)
    // once; later answers are not judged.
    void afronden();

    // Shows the exercise menu again.
    static void toonmenu();

    // "Klaar": unloads the window, then shows the menu. A window that shows the menu first
    // overrides it.
    virtual void cmdEINDE_Click();
    // Replays the instruction; each window gives its own.
    virtual void picOEFNR_Click() {}
    // Shows the menu.
    void Form_Unload() override;

private:
    bool afgerond_ = false;
};
