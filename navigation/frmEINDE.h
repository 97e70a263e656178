#pragma once

#include "platform/controls.h"
#include "platform/form.h"

// The farewell: a closing tune, two pictures of waving children taking turns, then the end.
class frmEINDE final : public platform::Form {
public:
    frmEINDE();
    void Form_Load() override;

    platform::PictureBox Picture1{*this};
    platform::PictureBox Picture2{*this};
    platform::PictureBox Picture3{*this};
    platform::Frame Frame1{*this};
    platform::Image imgSPANDOEK{Frame1};
    platform::Label Label1{*this};
    platform::Timer Timer1{*this};

    // The ticks of Timer1 so far.
    int teller = 0;

private:
    void Timer1_Timer();
};
