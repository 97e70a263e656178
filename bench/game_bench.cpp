// Times what a child waits for inside a running game, each against what it costs a plain Qt
// program where there is one:
// - opening each exercise window from its menu, the click to its first painted frame (the
//   window's prescribed sound left out);
// - judging a right and a wrong answer with the real services (sound included, the points
//   board left out);
// - the processor time a blocking wait takes per second, against an idle Qt event loop, and
//   how long Sleep(20) really lasts;
// - painting the crossword window and its picture alone again.
#include "app/oefeningen.h"
#include "navigation/frmOPSTART.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "number_exercises/frmOPGAVE3404.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/system_services.h"
#include "word_exercises/frmOPGAVE3101.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Services that neither sound nor wait: what is timed is the game's own work.
class SilentServices final : public platform::Services {
public:
    void sndPlaySoundA(const QString&, int) override {}
    void Sleep(int) override {}
    QDate Date() override { return QDate::currentDate(); }
    QLocale locale() override { return QLocale::system(); }
    void MsgBox(const QString&, const QString&) override {}
    void End() override { platform::app().end(); }
};

// The real services, the points board's roll (its steps of Sleep) left out.
class NoRollServices final : public platform::Services {
public:
    void sndPlaySoundA(const QString& path, int flag) override { real_.sndPlaySoundA(path, flag); }
    void Sleep(int) override {}
    QDate Date() override { return real_.Date(); }
    QLocale locale() override { return real_.locale(); }
    void MsgBox(const QString& text, const QString& title) override { real_.MsgBox(text, title); }
    void End() override { real_.End(); }

private:
    platform::SystemServices real_;
};

// A game with a player whose results file exists, and the given services.
template <class S> struct Game {
    Game() {
        qputenv("ZOMERSTAP_DATA", data.path().toUtf8());
        MOD0709 = {};
        MOD0709.spelerpad = "c:\\Jan";
        maakresultatenbestand();
    }
    ~Game() { MOD0709 = {}; }
    QTemporaryDir data;
    S services;
    platform::Application app{services};
};

QWindow* window(platform::Application& app) {
    QApplication::setActiveWindow(&app.window());
    return app.window().windowHandle();
}

void type(platform::Application& app, const QString& text) {
    for (QChar c : text)
        QTest::keyClick(window(app), c.toLatin1());
    QTest::keyClick(window(app), Qt::Key_Return);
}

void click(platform::Application& app, QWidget& widget) {
    QTest::mouseClick(window(app), Qt::LeftButton, Qt::NoModifier,
                      widget.mapTo(&app.window(), widget.rect().center()));
}

// The game's window at 1280 x 1024, where the repaints are timed.
void at1280x1024(platform::Application& app) {
    app.window().setWindowState(Qt::WindowNoState);
    app.window().setGeometry(0, 0, 1280, 1024);
    QCoreApplication::processEvents();
}

// In milliseconds of real time, with the processor time of the whole process beside it.
void realAndProcessorTime(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

// Notes the first paint of a widget that is not on the page it was told to ignore.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget& ignored) : ignored_(ignored) { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    void arm() { painted_ = false; }
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget != &ignored_ && !ignored_.isAncestorOf(widget))
                painted_ = true;
        }
        return false;
    }

private:
    QWidget& ignored_;
    bool painted_ = false;
};

// Worksheet button (1 to 10, "blad") and variant ("soort") of the start screen and the menu.
void OpenExercise(benchmark::State& state) {
    const int blad = int(state.range(0));
    const int soort = int(state.range(1));
    Game<SilentServices> game;
    auto& start = platform::form<frmOPSTART>();
    QCoreApplication::processEvents();
    type(game.app, "Jan");
    click(game.app, start.cmdSTART[blad - 1].widget());
    auto& menu = platform::form<frmSTART0709>();
    QCoreApplication::processEvents();
    FirstPaint watch(menu.page());
    for (auto _ : state) {
        watch.arm();
        click(game.app, menu.cmdSOORT[soort].widget());
        while (!watch.painted())
            QCoreApplication::processEvents();
        state.PauseTiming();
        if (game.app.top() == &menu)
            state.SkipWithError("no exercise window opened");
        else
            platform::Unload(*game.app.top());
        menu.Show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenExercise)
    ->ArgNames({"blad", "soort"})
    ->ArgsProduct({{1}, {0, 1}})
    ->ArgsProduct({{2}, {0, 1, 2}})
    ->ArgsProduct({{3, 4, 5}, {0}})
    ->ArgsProduct({{6}, {0, 1}})
    ->ArgsProduct({{7}, {0, 1}})
    ->ArgsProduct({{8}, {0, 1}})
    ->ArgsProduct({{9}, {0}})
    ->ArgsProduct({{10}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

const QStringList keys = {"400", "7200", "1200",  "320",   "9120",  "25",
                          "960", "8800", "50",    "9835",  "8000",  "80",
                          "560", "1400", "10040", "80000", "51005", "48995"};

// Sheet 31 in its first variant, the menu beneath and no points board.
struct Sheet31 : Game<NoRollServices> {
    Sheet31() {
        MOD0709.blad = 10;
        MOD0709.toonscore = 0;
        platform::form<frmSTART0709>().Show();
        reopen();
    }
    void reopen() {
        if (app.loaded<frmOPGAVE3404>())
            platform::Unload(platform::form<frmOPGAVE3404>());
        MOD0709.soort = 0;
        platform::form<frmOPGAVE3404>();
        QCoreApplication::processEvents();
    }
    void answer(const QString& text) { type(app, text); }
};

// A right answer: the box is masked and the laser sound (0.30 s) played to its end.
void JudgeRightAnswer(benchmark::State& state) {
    Sheet31 game;
    game.answer(keys[0]); // the sound device opened before timing
    int box = 1;
    for (auto _ : state) {
        game.answer(keys[box]);
        // The last box ends the exercise with its applause: start again before it.
        if (++box == keys.size() - 1) {
            state.PauseTiming();
            game.reopen();
            box = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(JudgeRightAnswer)->Iterations(10)->Apply(realAndProcessorTime);

// A wrong answer: the box is emptied and the wrong sound (2.78 s) played to its end.
void JudgeWrongAnswer(benchmark::State& state) {
    Sheet31 game;
    game.answer("1"); // the sound device opened before timing
    for (auto _ : state)
        game.answer("1");
}
BENCHMARK(JudgeWrongAnswer)->Iterations(3)->Apply(realAndProcessorTime);

// One second of a Qt event loop with nothing to do: the yardstick of the waits below.
void IdleQtSecond(benchmark::State& state) {
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
BENCHMARK(IdleQtSecond)->Iterations(5)->Apply(realAndProcessorTime);

// One second of Sleep: the windows kept painted, input held back.
void BlockingWaitSecond(benchmark::State& state) {
    Game<platform::SystemServices> game;
    for (auto _ : state)
        platform::Sleep(1000);
}
BENCHMARK(BlockingWaitSecond)->Iterations(5)->Apply(realAndProcessorTime);

// Sleep(20), the step of the points board's roll.
void Sleep20(benchmark::State& state) {
    Game<platform::SystemServices> game;
    for (auto _ : state)
        platform::Sleep(20);
}
BENCHMARK(Sleep20)->Iterations(250)->Unit(benchmark::kMillisecond)->UseRealTime();

// The crossword window painted again after a letter, at the scale of a 1280 x 1024 window:
// its cells over the picture, and the picture beneath them.
void RepaintCrossword(benchmark::State& state) {
    Game<SilentServices> game;
    MOD0709.blad = 9;
    platform::form<frmSTART0709>().Show();
    auto& crossword = platform::form<frmOPGAVE3101>();
    at1280x1024(game.app);
    for (auto _ : state)
        crossword.Image1.widget().repaint();
}
BENCHMARK(RepaintCrossword)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The crossword's picture alone in a window of the same design size, painted again.
class PictureOnly final : public platform::Form {
public:
    PictureOnly() {
        setDesignSize(12000, 9000);
        picture.Move(240, 300);
        picture.setPicture(platform::LoadPicture(":/kruiswoord.png"));
    }
    platform::Image picture{*this};
};

void RepaintPicture(benchmark::State& state) {
    Game<SilentServices> game;
    auto& window = platform::form<PictureOnly>();
    window.Show();
    at1280x1024(game.app);
    for (auto _ : state)
        window.picture.widget().repaint();
}
BENCHMARK(RepaintPicture)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    registreeroefeningen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
