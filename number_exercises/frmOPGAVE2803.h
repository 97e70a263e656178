#pragma once

#include "number_exercises/leesenreken.h"

// "Zoals op het blaadje": the word problems as the worksheet prints them; the numbers are
// compared as typed text.
class frmOPGAVE2803 final : public LeesEnReken {
public:
    frmOPGAVE2803();
};
