#pragma once

#include "navigation/getypteantwoorden.h"
#include "navigation/oefenvenster.h"
#include "platform/controls.h"

#include <QString>

// Worksheet 5: a table of six verbs by six verb forms. Sixteen forms are given; the child
// types the other twenty, one box at a time in reading order, each judged on Enter.
class frmOPGAVE0602 final : public Oefenvenster {
public:
    static constexpr int vakken = 20;  // typed forms, in reading order
    static constexpr int gegeven = 16; // given forms, column by column

    frmOPGAVE0602();
    void Form_Load() override;

    platform::TextBox Text1{*this};
    platform::Frame Frame1{*this};
    // The headings: the verb, the past tense, the present tense; under them the persons.
    platform::ControlArray<platform::Label> Label1{Frame1, 3};
    platform::ControlArray<platform::Label> Label2{Frame1, 5};
    platform::ControlArray<platform::Label> lblOPGAVE{Frame1, gegeven};
    platform::ControlArray<platform::TextBox> txtANTWOORD{Frame1, vakken};
    platform::Frame Frame2{*this};

private:
    void picOEFNR_Click() override;

    // The box's text without blanks, "?" and ".", in small letters.
    QString getypt(int Index) const;
    bool isgoed(int Index);
    void goed(int Index);
    void fout(int Index);
    void einde();

    GetypteAntwoorden antwoorden;
};
