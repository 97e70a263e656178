#pragma once

#include "platform/controls.h"
#include "platform/form.h"

// The points board of the running exercise: "punten" (answers judged right) beside "op"
// (answers judged at all). It belongs to one exercise window and goes when that window
// unloads, so every exercise starts at 0 op 0. An exercise window reaches its board through
// its frame (Oefenvenster::scorebord, Oefenvenster::gescoord), never by loading one itself.
class frmSCOREBORD final : public platform::Form {
public:
    frmSCOREBORD();

    // bord 2: a right answer, both counts go up by one; bord 1: a wrong answer, only the
    // judged count goes up; any other value changes nothing. Leaves the counts in
    // MOD0709.punten and MOD0709.pogingen and returns after the numbers have rolled
    // (ten steps of 20 ms).
    void gescoord(short bord);

    platform::Frame Frame1{*this};
    platform::Line Line1{Frame1};
    platform::ControlArray<platform::Label> Label1{Frame1, 2};
    // Two labels per column: (0) and (1) count the points, (2) and (3) the answers judged;
    // in each column the one at Top 330 is in view, the other waits below it.
    platform::ControlArray<platform::Label> lblPUNTEN{Frame1, 4};
};
