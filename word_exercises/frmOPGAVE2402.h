#pragma once

#include "word_exercises/wegwijzers.h"

// "Zoals op het blaadje": France, Germany, Spain, Scotland, the Netherlands and Italy; the
// column spells BRUSSEL, and the photo shows the Atomium.
class frmOPGAVE2402 final : public Wegwijzers {
public:
    frmOPGAVE2402();
};
