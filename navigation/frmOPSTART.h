#pragma once

#include "platform/controls.h"
#include "platform/form.h"

// The start screen: who is playing (a name from the list, or a new one), the worksheets, the
// points-board option, the pictogram help and the way out.
class frmOPSTART final : public platform::Form {
public:
    frmOPSTART();
    void Form_Load() override;

    platform::Image imgSPANDOEK{*this};
    platform::Image imgPAARDEN{*this};
    platform::Image imgLUIDSPREKER{*this};
    platform::Frame fraSPELERS{*this};
    platform::ListBox lstSPELERS{fraSPELERS};
    platform::Label lblNAAM{fraSPELERS};
    platform::TextBox txtNAAM{fraSPELERS};
    platform::Frame fraNIEUWESPELER{*this};
    platform::Label lblBEURT{fraNIEUWESPELER};
    platform::CommandButton cmdNIEUWESPELER{fraNIEUWESPELER};
    platform::Label lblUITLEG{*this};
    platform::Frame fraOEFENINGEN{*this};
    // (0) to (9) the worksheets "Blaadje 2" to "Blaadje 31", (10) "Ik wil stoppen met spelen."
    platform::ControlArray<platform::CommandButton> cmdSTART{fraOEFENINGEN, 11};
    platform::Label Label3{*this};
    // (0) "Ja", (1) "Neen": show the points board in the exercises or not.
    platform::ControlArray<platform::OptionButton> optSCORE{*this, 2};
    platform::Label Label4{*this};
    platform::CommandButton Command1{*this};
    platform::Label Label1{*this};
    platform::Label Label2{*this};

private:
    void lstSPELERS_Click();
    void txtNAAM_KeyPress(int& KeyAscii);
    void cmdNIEUWESPELER_Click();
    void optSCORE_Click(int Index);
    void Command1_Click();
    void cmdSTART_Click(int Index);
};
