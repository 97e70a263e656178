// Times a fresh start of the game to its first painted frame on a virtual display, against the
// bare Qt program built beside it: the two started in turn, each run in a new process, and the
// figure that matters is their ratio pair by pair. A frame counts as painted when the first
// pixels of a new window reach the screen (the X server's damage report on the root window).
// Also the peak memory of both: at the first frame, and over the first second.
//
//   zs_bench_start [runs]        (default 15 runs of each program, for each sound setting)
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto frameTimeout = 10s;
constexpr auto settleTime = 300ms;
constexpr auto watchTime = 1s;

struct Figures {
    double frameMs = 0;
    double rssAtFrameMiB = 0;
    double rssPeakMiB = 0;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The peak resident memory of a running process so far.
double peakRssMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

// A virtual display of its own (Xvfb picks a free number) and a watch on its screen's pixels.
class Display {
public:
    Display() {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("no pipe");
        server_ = fork();
        if (server_ == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start (is it installed?)");
        name_ = ":" + number;
        connection_ = xcb_connect(name_.c_str(), nullptr);
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("no connection to " + name_);
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            throw std::runtime_error("the display has no damage extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));
        damage_ = xcb_generate_id(connection_);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        xcb_damage_create(connection_, damage_, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
    }
    ~Display() {
        xcb_disconnect(connection_);
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    const std::string& name() const { return name_; }

    // Lets what was drawn settle, then forgets it: the next report is new drawing.
    void quiet() {
        std::this_thread::sleep_for(settleTime);
        discardEvents();
        xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
        xcb_flush(connection_);
        sync();
        discardEvents();
    }

    // Waits until something is drawn on the screen; false when nothing came in time.
    bool waitForDrawing(Clock::time_point until) {
        const int fd = xcb_get_file_descriptor(connection_);
        while (Clock::now() < until) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool drawn = (event->response_type & 0x7f) == damageEvent_;
                free(event);
                if (drawn)
                    return true;
            }
            pollfd p{fd, POLLIN, 0};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            poll(&p, 1, int(std::max<long>(1, left.count())));
        }
        return false;
    }

private:
    void discardEvents() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            free(event);
    }
    void sync() {
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    pid_t server_ = 0;
    std::string name_;
    xcb_connection_t* connection_ = nullptr;
    xcb_damage_damage_t damage_ = 0;
    int damageEvent_ = 0;
};

struct Program {
    std::string label;
    std::filesystem::path path;
};

// One fresh start of program: the time to its first frame and its memory.
std::optional<Figures> start(Display& display, const Program& program, const char* audioDriver,
                             const std::filesystem::path& data) {
    display.quiet();
    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display.name().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("ZOMERSTAP_DATA", data.c_str(), 1);
        if (audioDriver)
            setenv("SDL_AUDIODRIVER", audioDriver, 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        if (chdir(program.path.parent_path().c_str()) != 0)
            _exit(127);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::optional<Figures> figures;
    if (display.waitForDrawing(begin + frameTimeout)) {
        const auto frame = Clock::now();
        // Held still while its memory is read, so that what it does after the frame is left out.
        kill(child, SIGSTOP);
        waitpid(child, nullptr, WUNTRACED);
        figures = Figures{std::chrono::duration<double, std::milli>(frame - begin).count(),
                          peakRssMiB(child), 0};
        kill(child, SIGCONT);
        std::this_thread::sleep_until(frame + watchTime);
        figures->rssPeakMiB = peakRssMiB(child);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return figures;
}

void compare(Display& display, const Program& game, const Program& bare, const char* audioDriver,
             int runs) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zs_bench_start_" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    std::vector<Figures> a, b;
    for (int i = 0; i < runs; ++i) {
        const auto one = start(display, game, audioDriver, data);
        const auto other = start(display, bare, audioDriver, data);
        if (!one || !other) {
            std::printf("  run %d: no frame within %lld s\n", i + 1,
                        static_cast<long long>(frameTimeout.count()));
            continue;
        }
        a.push_back(*one);
        b.push_back(*other);
    }
    std::filesystem::remove_all(data);
    std::printf("\nSDL_AUDIODRIVER=%s: %zu runs of each, in turn\n",
                audioDriver ? audioDriver : "(unset: the system's own sound back-ends)", a.size());
    if (a.empty())
        return;
    auto row = [&](const char* name, double Figures::*field) {
        std::vector<double> x, y, ratio;
        for (size_t i = 0; i < a.size(); ++i) {
            x.push_back(a[i].*field);
            y.push_back(b[i].*field);
            ratio.push_back(a[i].*field / b[i].*field);
        }
        std::printf("  %-28s %9.1f %9.1f %8.2f  (%.2f-%.2f)\n", name, median(x), median(y),
                    median(ratio), *std::min_element(ratio.begin(), ratio.end()),
                    *std::max_element(ratio.begin(), ratio.end()));
    };
    std::printf("  %-28s %9s %9s %8s  %s\n", "median", game.label.c_str(), bare.label.c_str(),
                "ratio", "(min-max of the ratios)");
    row("first frame (ms)", &Figures::frameMs);
    row("peak RSS at first frame (MiB)", &Figures::rssAtFrameMiB);
    row("peak RSS, first second (MiB)", &Figures::rssPeakMiB);
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    try {
        Display display;
        const Program game{"game", ZS_GAME};
        const Program bare{"bare Qt", ZS_BARE_QT};
        std::printf("A fresh process to its first painted frame on Xvfb 1280x1024, %s against %s\n",
                    game.path.c_str(), bare.path.c_str());
        compare(display, game, bare, nullptr, runs);
        compare(display, game, bare, "dummy", runs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zs_bench_start: %s\n", e.what());
        return 1;
    }
    return 0;
}
