#include "app/oefeningen.h"

#include "navigation/frmSTART0709.h"
#include "number_exercises/frmOPGAVE0302.h"
#include "number_exercises/frmOPGAVE1703.h"
#include "number_exercises/frmOPGAVE2803.h"
#include "number_exercises/frmOPGAVE2803x.h"
#include "number_exercises/frmOPGAVE3404.h"
#include "platform/application.h"
#include "word_exercises/frmOPGAVE0602.h"
#include "word_exercises/frmOPGAVE0801.h"
#include "word_exercises/frmOPGAVE1002.h"
#include "word_exercises/frmOPGAVE2102.h"
#include "word_exercises/frmOPGAVE2402.h"
#include "word_exercises/frmOPGAVE2402x.h"
#include "word_exercises/frmOPGAVE3101.h"

// One line per worksheet and variant:
//     registreeroefening(10, 0, [] { platform::form<frmOPGAVE3404>().Show(); });
void registreerOefeningen() {
    registreeroefening(8, 0, [] { platform::form<frmOPGAVE2803>().Show(); });
    registreeroefening(8, 1, [] { platform::form<frmOPGAVE2803x>().Show(); });
    registreeroefening(10, 0, [] { platform::form<frmOPGAVE3404>().Show(); });
    registreeroefening(10, 1, [] { platform::form<frmOPGAVE3404x>().Show(); });
    registreeroefening(10, 2, [] { platform::form<frmOPGAVE3404y>().Show(); });
    registreeroefening(1, 0, [] { platform::form<frmOPGAVE0302>().Show(); });
    registreeroefening(1, 1, [] { platform::form<frmOPGAVE0302>().Show(); });
    registreeroefening(9, 0, [] { platform::form<frmOPGAVE3101>().Show(); });
    registreeroefening(3, 0, [] { platform::form<frmOPGAVE0801>().Show(); });
    registreeroefening(7, 0, [] { platform::form<frmOPGAVE2402>().Show(); });
    registreeroefening(7, 1, [] { platform::form<frmOPGAVE2402x>().Show(); });
    registreeroefening(2, 0, [] { platform::form<frmOPGAVE0602>().Show(); });
    registreeroefening(2, 1, [] { platform::form<frmOPGAVE0602>().Show(); });
    registreeroefening(2, 2, [] { platform::form<frmOPGAVE0602>().Show(); });
    registreeroefening(6, 0, [] { platform::form<frmOPGAVE2102>().Show(); });
    registreeroefening(6, 1, [] { platform::form<frmOPGAVE2102>().Show(); });
    registreeroefening(5, 0, [] { platform::form<frmOPGAVE1703>().Show(); });
    registreeroefening(4, 0, [] { platform::form<frmOPGAVE1002>().Show(); });
}
