/*
 * Ties each pair of worksheet and variant to a callback that shows its exercise window; the table
 * runs once at start-up, before a form is asked for.
 */
#include "app/oefeningen.h"

#include "navigation/frmSTART0709.h"
#include "number_exercises/frmOPGAVE0302.h"
#include "number_exercises/frmOPGAVE1703.h"
#include "number_exercises/frmOPGAVE2803.h"
#include "number_exercises/frmOPGAVE2803x.h"
#include "number_exercises/frmOPGAVE3404.h"
#include "number_exercises/frmOPGAVE3404x.h"
#include "number_exercises/frmOPGAVE3404y.h"
#include "platform/application.h"
#include "word_exercises/frmOPGAVE0602.h"
#include "word_exercises/frmOPGAVE0801.h"
#include "word_exercises/frmOPGAVE1002.h"
#include "word_exercises/frmOPGAVE2102.h"
#include "word_exercises/frmOPGAVE2402.h"
#include "word_exercises/frmOPGAVE2402x.h"
#include "word_exercises/frmOPGAVE3101.h"

namespace {

// The window F opens for worksheet blad (1 to 10 in button order), variant soort.
template <class F> void registreer(short blad, short soort) {
    // The lambda captures nothing and looks the form up only when it runs, so registering needs no
    // running platform::Application and holds no reference to a window.
    registreeroefening(blad, soort, [] { platform::form<F>().Show(); });
}

} // namespace

void registreeroefeningen() {
    // Both variants share one window class, and the callback passes it no variant number.
    registreer<frmOPGAVE0302>(1, 0);
    registreer<frmOPGAVE0302>(1, 1);
    registreer<frmOPGAVE0602>(2, 0);
    registreer<frmOPGAVE0602>(2, 1);
    registreer<frmOPGAVE0602>(2, 2);
    registreer<frmOPGAVE0801>(3, 0);
    registreer<frmOPGAVE1002>(4, 0);
    registreer<frmOPGAVE1703>(5, 0);
    registreer<frmOPGAVE2102>(6, 0);
    registreer<frmOPGAVE2102>(6, 1);
    registreer<frmOPGAVE2402>(7, 0);
    registreer<frmOPGAVE2402x>(7, 1);
    registreer<frmOPGAVE2803>(8, 0);
    registreer<frmOPGAVE2803x>(8, 1);
    registreer<frmOPGAVE3101>(9, 0);
    registreer<frmOPGAVE3404>(10, 0);
    registreer<frmOPGAVE3404x>(10, 1);
    // bewaarresultaat stores nothing for a blad above 10 or a soort above 2; soort 2 puts its
    // points at offset 30 * 2 + 20 = 80 of the record.
    registreer<frmOPGAVE3404y>(10, 2);
}
