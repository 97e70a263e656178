/*
 * Checks, for every variant in the menu table, that choosing it opens the right window and that
 * completing the exercise writes the score in the right place. Each case starts with a new player,
 * goes through the menu to the variant, and compares the window's class and titles with the table.
 * It then sets a score, completes the exercise without answering anything, and reads the player's
 * file back. All twelve records are compared, so a score stored under another worksheet or variant
 * fails too.
 */
#include "app/oefeningen.h"
#include "navigation/frmOPSTART.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "navigation/oefenvenster.h"
#include "number_exercises/frmOPGAVE0302.h"
#include "number_exercises/frmOPGAVE1703.h"
#include "number_exercises/frmOPGAVE2803.h"
#include "number_exercises/frmOPGAVE2803x.h"
#include "number_exercises/frmOPGAVE3404.h"
#include "number_exercises/frmOPGAVE3404x.h"
#include "number_exercises/frmOPGAVE3404y.h"
#include "platform/application.h"
#include "platform/text.h"
#include "support/spel.h"
#include "word_exercises/frmOPGAVE0602.h"
#include "word_exercises/frmOPGAVE0801.h"
#include "word_exercises/frmOPGAVE1002.h"
#include "word_exercises/frmOPGAVE2102.h"
#include "word_exercises/frmOPGAVE2402.h"
#include "word_exercises/frmOPGAVE2402x.h"
#include "word_exercises/frmOPGAVE3101.h"

#include <string>
#include <typeindex>
#include <typeinfo>

using namespace platform;

namespace {

// Completes the window's exercise as its last right answer does, whatever the window.
struct Voltooien final : Oefenvenster {
    // The pointer is named through the derived struct, which may reach a protected member. As
    // afronden is inherited, the pointer's type is that of the base class's member, so it works on
    // a window that is no Voltooien.
    static void voltooi(Oefenvenster& venster) { (venster.*(&Voltooien::afronden))(); }
};

struct Ingang {
    int blad; // worksheet in button order, 1 to 10
    // The variant within the worksheet, from 0; it also decides where in the record the score is
    // expected.
    int soort;
    std::type_index venster;
    const char* titel;
};

// GoogleTest finds this by its name and signature and uses it to show the parameter when a case
// fails.
void PrintTo(const Ingang& i, std::ostream* out) {
    *out << "blad " << i.blad << " soort " << i.soort;
}

// One row for each variant. Variants may share a window class, as on worksheet 1, and then only
// the place of the stored score tells them apart.
const Ingang menu[] = {
    {1, 0, typeid(frmOPGAVE0302), "De delers. Zie blaadje 2."},
    {1, 1, typeid(frmOPGAVE0302), "De delers. Zie blaadje 2."},
    {2, 0, typeid(frmOPGAVE0602), "Werkwoordvormen. Zie blaadje 5."},
    {2, 1, typeid(frmOPGAVE0602), "Werkwoordvormen. Zie blaadje 5."},
    {2, 2, typeid(frmOPGAVE0602), "Werkwoordvormen. Zie blaadje 5."},
    {3, 0, typeid(frmOPGAVE0801), "Dictee. Zie blaadje 7."},
    {4, 0, typeid(frmOPGAVE1002), "Franse zinnen. Zie blaadje 9."},
    {5, 0, typeid(frmOPGAVE1703), "Juist of niet juist. Zie blaadje 15."},
    {6, 0, typeid(frmOPGAVE2102), "Afkortingen. Zie blaadje 19."},
    {6, 1, typeid(frmOPGAVE2102), "Afkortingen. Zie blaadje 19."},
    {7, 0, typeid(frmOPGAVE2402), "Op vakantie in het buitenland. Zie blaadje 22."},
    {7, 1, typeid(frmOPGAVE2402x), "Op vakantie in het buitenland. Zie blaadje 22."},
    {8, 0, typeid(frmOPGAVE2803), "Lees en reken. Zie blaadje 26."},
    {8, 1, typeid(frmOPGAVE2803x), "Lees en reken. Zie blaadje 26."},
    {9, 0, typeid(frmOPGAVE3101), "Kruisende woorden. Zie blaadje 29."},
    {10, 0, typeid(frmOPGAVE3404), "Hoofdrekenen. Zie blaadje 31."},
    {10, 1, typeid(frmOPGAVE3404x), "Hoofdrekenen. Zie blaadje 31."},
    {10, 2, typeid(frmOPGAVE3404y), "Hoofdrekenen. Zie blaadje 31."},
};

// The program's own registry, reached through the start screen and the menu as a child does.
class RegistryTest : public SpelTest, public ::testing::WithParamInterface<Ingang> {
protected:
    void SetUp() override {
        SpelTest::SetUp();
        registreeroefeningen();
        nieuweSpeler("Anna");
    }
};

TEST_P(RegistryTest, TheMenuOpensTheWindowOfTheVariantAndItsCompletionStoresThere) {
    const Ingang& ingang = GetParam();
    // The table counts worksheets from 1, naarMenu from 0.
    naarMenu(ingang.blad - 1);
    kiesVariant(ingang.soort);
    Form* venster = game().top();
    ASSERT_NE(venster, nullptr);
    // typeid of the object gives its actual class, so a window of a base or derived class doesn't
    // pass.
    EXPECT_EQ(std::type_index(typeid(*venster)), ingang.venster);
    EXPECT_EQ(venster->Caption(), ingang.titel);
    EXPECT_EQ(game().window().windowTitle(), ingang.titel);

    auto* oefening = dynamic_cast<Oefenvenster*>(venster);
    ASSERT_NE(oefening, nullptr);
    // Two different values, so that points and attempts stored the wrong way round are noticed.
    MOD0709.punten = 7;
    MOD0709.pogingen = 9;
    Voltooien::voltooi(*oefening);
    const QByteArray bestand = fileBytes("Anna.dat");
    // Twelve records of 140 bytes, 1680 in all; the table uses the first ten, and the others must
    // stay blank.
    ASSERT_EQ(bestand.size(), 12 * 140);
    for (int blad = 1; blad <= 12; ++blad) {
        const QByteArray record = bestand.mid(140 * (blad - 1), 140);
        // The first ten bytes of a record aren't compared; the offsets below count from after
        // them.
        const QByteArray na = record.mid(10);
        if (blad != ingang.blad) {
            EXPECT_EQ(na.trimmed(), "") << "record " << blad;
            continue;
        }
        QByteArray verwacht(130, ' ');
        verwacht.replace(0, 5, toCp1252(FormatDate(services_.today)));
        // Each variant takes 30 bytes after the first ten: variant 2 has its points at 70 and its
        // attempts at 80. Three characters replace three, so the length stays 130.
        verwacht.replace(10 + 30 * ingang.soort, 3, "007");
        verwacht.replace(20 + 30 * ingang.soort, 3, "009");
        EXPECT_EQ(na.toStdString(), verwacht.toStdString()) << "record " << blad;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWorksheetAndVariant, RegistryTest, ::testing::ValuesIn(menu),
                         [](const ::testing::TestParamInfo<Ingang>& info) {
                             // Names must be unique and hold only letters, digits and underscores,
                             // as in "blad10_soort2".
                             return "blad" + std::to_string(info.param.blad) + "_soort" +
                                    std::to_string(info.param.soort);
                         });

} // namespace
