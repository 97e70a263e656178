#pragma once

#include "word_exercises/wegwijzers.h"

// "Een beetje anders": Portugal, Ireland, Poland, Belgium, Austria and Sweden on the same
// map; the column spells MANNEKE, and the photo shows the Manneken Pis.
class frmOPGAVE2402x final : public Wegwijzers {
public:
    frmOPGAVE2402x();
};
