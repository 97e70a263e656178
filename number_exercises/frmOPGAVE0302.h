#pragma once

#include "navigation/oefenvenster.h"
#include "platform/controls.h"

#include <QString>

#include <array>

// Worksheet 2: the divisors of four numbers. The child types every divisor of each column's
// number, one per box, column after column, each judged on Enter; then clicks the divisors the
// four numbers have in common, whose boxes turn green; then types the greatest common divisor
// of two or three of the numbers at the end of a question line.
class frmOPGAVE0302 final : public Oefenvenster {
public:
    static constexpr int kolommen = 4;
    static constexpr int vakken = 31;

    frmOPGAVE0302();
    void Form_Load() override;

    platform::TextBox Text1{*this};
    platform::TextBox Text2{*this};
    platform::Image Image1{*this};
    platform::Frame Frame1{*this};
    // The four numbers, at the heads of their columns.
    platform::ControlArray<platform::Label> lblOPGAVE{Frame1, kolommen};
    // (0) to (3) the columns in Frame1; (4) the frame around "Klaar".
    platform::ControlArray<platform::Frame> Frame2{[this](int i) -> platform::Container& {
                                                       if (i < kolommen)
                                                           return Frame1;
                                                       return *this;
                                                   },
                                                   kolommen + 1};
    // The answer boxes, column by column, each column from top to bottom.
    platform::ControlArray<platform::TextBox> txtANTWOORD{
        [this](int i) -> platform::Container& { return Frame2[kolom(i)]; }, vakken};
    platform::Label lblVERVOLG{*this};
    platform::Label lblVRAAG{*this};
    platform::TextBox txtGEMEEN{*this};
    platform::Label lblPUNT{*this};

    // The divisors of each column's number still to be found, ascending, each as three digits
    // and a blank ("001 002 003 004 006 012 "); a divisor found is overwritten with "XXX".
    std::array<QString, kolommen> delers;

private:
    // The column of answer box Index.
    static int kolom(int Index);

    // What a typed answer turned out to be once it is cleaned.
    enum class Invoer { Melding, Fout, Getal };
    Invoer opschonen(platform::TextBox& vak);

    void txtANTWOORD_KeyPress(int Index, int& KeyAscii);
    void txtANTWOORD_Click(int Index);
    void txtGEMEEN_KeyPress(int& KeyAscii);
    void txtGEMEEN_Click();
    void picOEFNR_Click() override;

    void goeddeler();
    void foutdeler(int Index);
    void eindedelers();
    void klik(int Index);
    void openvraag();
};
