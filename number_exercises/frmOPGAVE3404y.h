#pragma once

#include "number_exercises/hoofdrekenen.h"

// "Extra spelletje": the sums about 1000.
class frmOPGAVE3404y final : public Hoofdrekenen {
public:
    frmOPGAVE3404y();
};
