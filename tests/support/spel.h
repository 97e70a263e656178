#pragma once

#include "navigation/frmOPSTART.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "support/game.h"

// A fresh game whose shared state is as at the start of the program.
class SpelTest : public GameTest {
protected:
    void SetUp() override {
        MOD0709 = {};
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        MOD0709 = {};
    }

    // The start screen, a new name typed into it and Enter, as a child does.
    void nieuweSpeler(const QString& naam) {
        platform::form<frmOPSTART>();
        type(naam);
        enter();
    }
    // The menu of worksheet button knop (0 to 9), from the start screen unless it is open
    // already, with its welcome tune heard.
    void naarMenu(int knop) {
        if (!game().loaded<frmSTART0709>())
            click(platform::form<frmOPSTART>().cmdSTART[knop]);
        platform::form<frmSTART0709>().Timer1.fire();
    }
    // The menu's variant button soort; the sounds heard from then on are the exercise's.
    void kiesVariant(int soort) {
        services_.sounds.clear();
        click(platform::form<frmSTART0709>().cmdSOORT[soort]);
        settle();
    }
};
