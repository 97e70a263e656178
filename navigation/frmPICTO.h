#pragma once

#include "platform/controls.h"
#include "platform/form.h"

// The help that explains the pictograms of the exercise windows and the little computer.
class frmPICTO final : public platform::Form {
public:
    frmPICTO();

    platform::Image imgSPANDOEK{*this};
    platform::Label lblONDERTITEL{*this};
    platform::Image Image3{*this};
    platform::ControlArray<platform::Image> Image2{*this, 6};
    platform::ControlArray<platform::Label> Label1{*this, 7};
    platform::CommandButton Command1{*this};

private:
    void Command1_Click();
};
