#pragma once

#include "number_exercises/hoofdrekenen.h"

// "Zoals op het blaadje": the sums about 800.
class frmOPGAVE3404 final : public Hoofdrekenen {
public:
    frmOPGAVE3404();
};
