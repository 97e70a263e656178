#pragma once

#include "navigation/oefenvenster.h"
#include "platform/controls.h"

// Worksheet 7: a dictation. Fifteen words are spoken one at a time, in three series of five;
// the child types each word into the next of five boxes on a paper scroll and presses Enter.
// A word must match exactly, capitals and punctuation included. Every second miss in a row
// on a word shows the right word beside its box for a moment.
class frmOPGAVE0801 final : public Oefenvenster {
public:
    static constexpr int woorden = 15;
    static constexpr int vakken = 5;

    frmOPGAVE0801();
    void Form_Load() override;

    // Answer box b, 1 to 5.
    platform::TextBox& vak(int b) { return txtANTWOORD[b - 1]; }

    platform::ControlArray<platform::Label> Label1{*this, 2};
    platform::Image Image1{*this};
    platform::CommandButton cmdSTART{*this};
    platform::Frame Frame1{*this};
    platform::CommandButton cmdWOORD{Frame1};
    // The boxes 1 to 5 (there is no box 0): their handlers receive Index 1 to 5.
    platform::ControlArray<platform::TextBox> txtANTWOORD{*this, vakken};
    platform::Label lblJUIST{*this};
    platform::Frame Frame2{*this};

private:
    void cmdSTART_Click();
    void cmdWOORD_Click();
    void txtANTWOORD_KeyPress(int Index, int& KeyAscii);
    void txtANTWOORD_Click(int Index);
    void picOEFNR_Click() override;

    void goed(int b, int n);
    void fout(int b, int n);
    void volgendereeks();
    void einde();
    // Speaks dictation word n and waits until it has been heard.
    static void speel(int n);
};
