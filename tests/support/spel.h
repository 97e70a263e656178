#pragma once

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
};
