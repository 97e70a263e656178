// Times what a child waits for: the start screen appearing, an exercise window opening,
// and an answer being judged (the board's own pauses left out).
#include "app/oefeningen.h"
#include "navigation/frmOPSTART.h"
#include "navigation/MOD0709.h"
#include "number_exercises/frmOPGAVE3404.h"
#include "platform/application.h"
#include "tests/support/recording_services.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

struct Game {
    Game() {
        qputenv("ZOMERSTAP_DATA", data.path().toUtf8());
        MOD0709 = {};
    }
    QTemporaryDir data;
    platform::RecordingServices services;
    platform::Application app{services};
};

void StartScreen(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        platform::form<frmOPSTART>();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(StartScreen)->Unit(benchmark::kMillisecond);

void OpenExercise(benchmark::State& state) {
    Game game;
    platform::form<frmOPSTART>().Show();
    for (auto _ : state) {
        auto& window = platform::form<frmOPGAVE3404>();
        QCoreApplication::processEvents();
        platform::Unload(window);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenExercise)->Unit(benchmark::kMillisecond);

void JudgeAnswer(benchmark::State& state) {
    Game game;
    platform::form<frmOPSTART>().Show();
    platform::form<frmOPGAVE3404>();
    QApplication::setActiveWindow(&game.app.window());
    QWindow* window = game.app.window().windowHandle();
    for (auto _ : state) {
        // A wrong answer keeps its box current, so every round judges the same box.
        QTest::keyClick(window, '1');
        QTest::keyClick(window, Qt::Key_Return);
    }
}
BENCHMARK(JudgeAnswer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    registreerOefeningen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
