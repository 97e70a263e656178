#pragma once

#include "number_exercises/leesenreken.h"

// "Een beetje anders": the same word problems with other numbers; the numbers are compared
// by value, and "nee" is taken for "neen".
class frmOPGAVE2803x final : public LeesEnReken {
public:
    frmOPGAVE2803x();
};
