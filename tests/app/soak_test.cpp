#include "app/oefeningen.h"
#include "navigation/oefenvenster.h"
#include "platform/application.h"
#include "support/spel.h"

#include <malloc.h>
#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

using namespace platform;

namespace {

// Font, glyph and style caches fill during the first hundred or so openings.
constexpr int warmUp = 100;
constexpr int opens = 500;
// The heap is looked at after every stretch of this many openings. Qt's caches, hash tables and
// worker threads still make it grow now and then by a step, more often on a busy machine; what
// every opening keeps makes nearly every stretch grow.
constexpr int stretch = 25;
constexpr int stretches = opens / stretch;

// glibc keeps recently freed blocks in a per-thread cache that counts as in use; without it
// the heap in use is exactly what the program holds.
const QString withoutCache = "glibc.malloc.tcache_count=0";

// Bytes of the heap in use now.
long heapInUse() {
    return long(mallinfo2().uordblks);
}

// Opening and closing the exercises again and again, as a class does all day.
class SoakTest : public SpelTest {
protected:
    void SetUp() override {
        SpelTest::SetUp();
        registreeroefeningen();
        nieuweSpeler("Anna");
    }
    // Opens the first variant of worksheet button knop from its menu and closes it with
    // "Klaar".
    void openAndClose(int knop) {
        naarMenu(knop);
        kiesVariant(0);
        auto* venster = dynamic_cast<Oefenvenster*>(game().top());
        ASSERT_NE(venster, nullptr) << "button " << knop;
        click(venster->cmdEINDE);
        settle();
        ASSERT_FALSE(game().loaded<std::remove_reference_t<decltype(*venster)>>());
        // What the recording services note of each opening is the test's, not the game's.
        services_.log.clear();
        services_.sounds.clear();
        services_.sleeps.clear();
        services_.messages.clear();
    }
};

TEST_F(SoakTest, MemoryStaysFlatOverHundredsOfOpenedExercises) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory back on purpose";
#endif
    if (!qEnvironmentVariable("GLIBC_TUNABLES").contains(withoutCache)) {
        // The cache can only be turned off at a program's start: the same test, run anew.
        QProcess again;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("GLIBC_TUNABLES", withoutCache);
        again.setProcessEnvironment(environment);
        again.setProcessChannelMode(QProcess::MergedChannels);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        again.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
        ASSERT_TRUE(again.waitForFinished(120'000));
        const QByteArray output = again.readAll();
        std::fputs(output.constData(), stdout);
        EXPECT_EQ(again.exitCode(), 0) << output.constData();
        return;
    }
    for (int i = 0; i < warmUp; ++i)
        openAndClose(i % 10);
    const long before = heapInUse();
    long highest = before;
    int grown = 0;
    for (int i = 1; i <= opens; ++i) {
        openAndClose(i % 10);
        if (i % stretch == 0 && heapInUse() > highest) {
            highest = heapInUse();
            ++grown;
        }
    }
    std::printf("heap after warm-up: %+ld bytes over %d opens, grown in %d of %d stretches\n",
                heapInUse() - before, opens, grown, stretches);
    EXPECT_LT(grown, stretches * 3 / 4);
}

} // namespace
