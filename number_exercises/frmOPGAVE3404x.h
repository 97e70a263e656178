#pragma once

#include "number_exercises/hoofdrekenen.h"

// "Een beetje anders": the sums about 500.
class frmOPGAVE3404x final : public Hoofdrekenen {
public:
    frmOPGAVE3404x();
};
