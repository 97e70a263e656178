#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <functional>

// Opens the exercise window of worksheet blad (1 to 10) and variant soort (0 to 2), e.g.
// [] { platform::form<frmOPGAVE1002>().Show(); }. The program registers every exercise
// window at start-up; registering a pair again replaces its window.
void registreeroefening(short blad, short soort, std::function<void()> openen);

// The menu of one worksheet: its picture, its variants, the results table and the way back.
class frmSTART0709 final : public platform::Form {
public:
    frmSTART0709();
    void Form_Load() override;

    platform::Image Image1{*this};
    platform::Frame Frame1{*this};
    platform::Image Image2{Frame1};
    // (0) "Zoals op het blaadje", (1) "Een beetje anders", (2) "Extra spelletje",
    // (3) "Naar beginpagina".
    platform::ControlArray<platform::CommandButton> cmdSOORT{Frame1, 4};
    platform::CommandButton cmdSCOREBORD{Frame1};
    platform::Timer Timer1{*this};

private:
    void Timer1_Timer();
    void cmdSOORT_Click(int Index);
    void cmdSCOREBORD_Click();
};
