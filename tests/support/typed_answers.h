#pragma once

#include "navigation/frmSCOREBORD.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "support/spel.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTest>

#include <cstddef>

// A window of typed answer boxes, opened from its menu by Anna, a new player. W describes the
// window:
//     using Venster = frmOPGAVE0602;           // with txtANTWOORD[vakken], picOEFNR, cmdEINDE
//     static constexpr int knop = 1;           // its button on the start screen, 0 to 9
//     static constexpr int soorten = 3;        // its variants
//     static constexpr const char* instructie; // the sound the little computer replays
//     static const QStringList& antwoorden(int soort); // the right answers, box by box
template <class W> class TypedAnswersTest : public SpelTest {
protected:
    using Venster = typename W::Venster;
    static constexpr int vakken = Venster::vakken;

    void SetUp() override {
        SpelTest::SetUp();
        for (short soort = 0; soort < W::soorten; ++soort)
            registreeroefening(W::knop + 1, soort, [] { platform::form<Venster>().Show(); });
        nieuweSpeler("Anna");
        blank = fileBytes("Anna.dat");
        naarMenu(W::knop);
    }

    // Opens the given variant from the menu; the sounds heard start with its instruction.
    Venster& open(int variant) {
        kiesVariant(variant);
        return platform::form<Venster>();
    }
    // Answers boxes 0 to last-1 of the variant right.
    void playUpTo(int variant, int last) {
        for (int i = 0; i < last; ++i)
            answer(W::antwoorden(variant)[i]);
    }

    QByteArray blank;
};

// What every window of typed answer boxes does alike. A window's tests run them with
//     INSTANTIATE_TYPED_TEST_SUITE_P(VerbForms, TypedAnswersTest, ::testing::Types<VerbForms>);
TYPED_TEST_SUITE_P(TypedAnswersTest);

TYPED_TEST_P(TypedAnswersTest, AClickOnABoxSendsTheFocusToTheCurrentBoxThenToKlaar) {
    constexpr int laatste = TestFixture::vakken - 1;
    for (int variant = 0; variant < TypeParam::soorten; ++variant) {
        SCOPED_TRACE(variant);
        auto& f = this->open(variant);
        this->playUpTo(variant, laatste);
        for (int i = 0; i < laatste; ++i) {
            this->click(f.txtANTWOORD[i]);
            EXPECT_TRUE(this->focused(f.txtANTWOORD[laatste])) << i;
        }
        this->answer(TypeParam::antwoorden(variant)[laatste]);
        for (int i : {0, laatste}) {
            this->click(f.txtANTWOORD[i]);
            EXPECT_TRUE(this->focused(f.cmdEINDE)) << i;
        }
        this->click(f.cmdEINDE);
        this->settle();
    }
}

// An answered box keeps its answer, and the focus that lands in it, by Shift+Tab or otherwise,
// goes on to the current box; after the end nothing is judged at all.
TYPED_TEST_P(TypedAnswersTest, AnAnsweredBoxKeepsItsAnswerAndSendsTheFocusOn) {
    constexpr int vakken = TestFixture::vakken;
    auto& f = this->open(0);
    this->playUpTo(0, 2);
    QTest::keyClick(this->game().window().windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(this->focused(f.txtANTWOORD[2]));
    f.txtANTWOORD[1].SetFocus();
    EXPECT_TRUE(this->focused(f.txtANTWOORD[2]));
    this->press(Qt::Key_Backspace);
    this->type("x");
    EXPECT_EQ(f.txtANTWOORD[1].Text(), TypeParam::antwoorden(0)[1]);
    EXPECT_TRUE(f.txtANTWOORD[1].Locked());
    EXPECT_EQ(MOD0709.pogingen, 2);

    this->press(Qt::Key_Backspace);
    for (int i = 2; i < vakken; ++i)
        this->answer(TypeParam::antwoorden(0)[i]);
    const QByteArray stored = this->fileBytes("Anna.dat");
    const std::size_t heard = this->services_.sounds.size();
    f.txtANTWOORD[vakken - 1].SetFocus();
    this->enter();
    EXPECT_EQ(MOD0709.pogingen, vakken);
    EXPECT_EQ(this->services_.sounds.size(), heard);
    EXPECT_EQ(this->fileBytes("Anna.dat"), stored);
}

TYPED_TEST_P(TypedAnswersTest, TheComputerReplaysTheInstructionUntilTheEnd) {
    auto& f = this->open(0);
    this->playUpTo(0, 3);
    this->click(f.picOEFNR);
    EXPECT_EQ(this->services_.sounds.back(),
              (platform::RecordingServices::Sound{TypeParam::instructie, platform::SND_ASYNC}));
    EXPECT_TRUE(this->focused(f.txtANTWOORD[3]));

    for (int i = 3; i < TestFixture::vakken; ++i)
        this->answer(TypeParam::antwoorden(0)[i]);
    this->services_.sounds.clear();
    this->click(f.picOEFNR);
    EXPECT_TRUE(this->services_.sounds.empty());
    EXPECT_TRUE(this->focused(f.cmdEINDE));
}

// Left with a quarter of the boxes answered, and with all but the last.
TYPED_TEST_P(TypedAnswersTest, LeavingBeforeTheEndStoresNothingAndShowsTheMenu) {
    using Venster = typename TestFixture::Venster;
    for (int answered : {TestFixture::vakken / 4, TestFixture::vakken - 1})
        for (bool closeButton : {false, true}) {
            SCOPED_TRACE(testing::Message() << answered << " answered, " << closeButton);
            auto& f = this->open(1);
            this->playUpTo(1, answered);
            if (closeButton)
                this->closeWindow();
            else
                this->click(f.cmdEINDE);
            this->settle();

            EXPECT_FALSE(this->game().template loaded<Venster>());
            EXPECT_FALSE(this->game().template loaded<frmSCOREBORD>());
            EXPECT_EQ(this->game().top(), &platform::form<frmSTART0709>());
            EXPECT_EQ(this->fileBytes("Anna.dat"), this->blank);
        }
}

REGISTER_TYPED_TEST_SUITE_P(TypedAnswersTest, AClickOnABoxSendsTheFocusToTheCurrentBoxThenToKlaar,
                            AnAnsweredBoxKeepsItsAnswerAndSendsTheFocusOn,
                            TheComputerReplaysTheInstructionUntilTheEnd,
                            LeavingBeforeTheEndStoresNothingAndShowsTheMenu);
