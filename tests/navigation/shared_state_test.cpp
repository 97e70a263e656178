/*
 * Checks a text cleaner and the starting values of the shared game state, neither needing a
 * window.
 */
#include "navigation/MOD0709.h"

#include <gtest/gtest.h>

namespace {

// Commas, hyphens, apostrophes and tabs survive, so "3,5 km" gives "3,5km".
TEST(ZonderleestekensTest, RemovesBlanksQuestionMarksAndFullStopsOnly) {
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {" ?. .? ..", ""},
        {"Hij loopt.", "Hijloopt"},
        {"Waar woon je?", "Waarwoonje"},
        {"3,5 km", "3,5km"},
        {"bureau-stoel 't", "bureau-stoel't"},
        {"a\tb!:", "a\tb!:"},
        {"Où est-il ?", "Oùest-il"},
    };
    for (const auto& [tekst, verwacht] : cases)
        EXPECT_EQ(zonderleestekens(tekst), verwacht) << tekst.toStdString();
}

TEST(GedeeldTest, StartsAtNoughtWithBlankRecordBuffers) {
    const Gedeeld start;
    EXPECT_EQ(start.blad, 0);
    EXPECT_EQ(start.toonscore, 0);
    EXPECT_EQ(start.spelerpad, "");
    // Record buffers start as fixed widths of blanks, 140 for a result and 15 for a player.
    EXPECT_EQ(start.resultaatrecords[20], QString(140, ' '));
    EXPECT_EQ(start.spelerrecords[100], QString(15, ' '));
    EXPECT_EQ(start.sleutel[100], "");
}

} // namespace
