// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The window program's start beside the smallest Qt Widgets window: over five rounds it
// starts each in turn and prints, for both and as a ratio, the time from the start to the
// window being mapped on the X display, the CPU time the process used until then, and the
// resident memory and thread count 5 s after the start. Kalventor starts with default
// settings (a copy of its own in an empty folder, HOME empty). The times come from the X
// server's MapNotify of the process's top-level window, seen by this program, so both are
// measured the same way. Without DISPLAY it starts Xvfb, openbox and a private PulseAudio
// server with a null sink; without Xvfb it says it skipped and exits 0.
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int rounds = 5;
constexpr auto footprintAfter = 5s;
constexpr auto mapTimeout = 30s;
constexpr double target = 1.5;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

/// A folder of its own, removed with everything in it.
class Scratch {
public:
    explicit Scratch(const std::string& name) {
        std::string pattern = (fs::temp_directory_path() / (name + ".XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        m_path = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    [[nodiscard]] const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

std::optional<fs::path> onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const fs::path candidate = fs::path(folder) / tool;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

/// A started program, ended (SIGTERM, then SIGKILL) and reaped when this goes.
class Child {
public:
    /// Starts `argv` with this process's environment, its output into `log`; `keepFd`, when
    /// not -1, is handed down as descriptor `keepFd + 1`.
    Child(const std::vector<std::string>& argv, const fs::path& log, int keepFd = -1) {
        std::vector<char*> args;
        args.reserve(argv.size() + 1);
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions{};
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (keepFd >= 0) {
            posix_spawn_file_actions_adddup2(&actions, keepFd, keepFd + 1);
        }
        m_started = Clock::now();
        const int error =
            posix_spawn(&m_pid, args.front(), &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            m_pid = -1;
            throw std::runtime_error("cannot start " + argv.front());
        }
    }
    ~Child() { stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    [[nodiscard]] pid_t pid() const { return m_pid; }
    [[nodiscard]] Clock::time_point started() const { return m_started; }

    void stop() {
        if (m_pid <= 0) {
            return;
        }
        ::kill(m_pid, SIGTERM);
        const auto deadline = Clock::now() + 10s;
        int status = 0;
        while (::waitpid(m_pid, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    Clock::time_point m_started;
};

/// The X display, watched for the top-level windows its clients map.
class Display {
public:
    Display() : m_connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(m_connection) != 0) {
            xcb_disconnect(m_connection);
            throw std::runtime_error("cannot reach the X display");
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_pidAtom = atom("_NET_WM_PID");
        m_wmCheck = atom("_NET_SUPPORTING_WM_CHECK");
        xcb_flush(m_connection);
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// True once a window manager has announced itself on the root window.
    bool managed() { return cardinal(m_root, m_wmCheck, XCB_ATOM_WINDOW).has_value(); }

    /// Waits for `pid` to map a top-level window (not a menu or a tip); returns when that
    /// was seen, or nothing after `timeout`.
    std::optional<Clock::time_point> waitForMap(pid_t pid, std::chrono::milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* raw = xcb_poll_for_event(m_connection)) {
                const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw,
                                                                                       &std::free);
                if (mappedBy(event.get(), pid)) {
                    return Clock::now();
                }
            }
            pollfd watch{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&watch, 1, 10);
        }
        return std::nullopt;
    }

    /// Drops the events of earlier runs.
    void drain() {
        xcb_flush(m_connection);
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            std::free(event); // NOLINT(cppcoreguidelines-no-malloc): xcb's allocation
        }
    }

private:
    xcb_atom_t atom(const char* name) {
        const auto cookie =
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::optional<std::uint32_t> cardinal(xcb_window_t window, xcb_atom_t property,
                                          xcb_atom_t type) {
        const auto cookie = xcb_get_property(m_connection, 0, window, property, type, 0, 1);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) < 4) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
        return value;
    }

    /// A top-level window of `pid` that is mapped now (its own, not one of the window
    /// manager's frames or an override-redirect popup).
    bool isMappedWindowOf(xcb_window_t window, pid_t pid) {
        const auto cookie = xcb_get_window_attributes(m_connection, window);
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
            xcb_get_window_attributes_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply || reply->override_redirect != 0 || reply->map_state == XCB_MAP_STATE_UNMAPPED) {
            return false;
        }
        return cardinal(window, m_pidAtom, XCB_ATOM_CARDINAL) == static_cast<std::uint32_t>(pid);
    }

    bool mappedBy(const xcb_generic_event_t* event, pid_t pid) {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            // a new top-level window: its own map is reported to us from now on, and one
            // mapped before we asked shows in its state
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (created->parent != m_root || created->override_redirect != 0) {
                return false;
            }
            const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(m_connection, created->window, XCB_CW_EVENT_MASK, &mask);
            return isMappedWindowOf(created->window, pid);
        }
        case XCB_MAP_NOTIFY:
            return isMappedWindowOf(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window,
                                    pid);
        default:
            return false;
        }
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    xcb_atom_t m_wmCheck = XCB_ATOM_NONE;
};

/// A display and a sound server of the bench's own, when none is given.
class PrivateSession {
public:
    explicit PrivateSession(const Scratch& scratch) {
        startDisplay(scratch);
        if (const auto openbox = onPath("openbox")) {
            m_windowManager =
                std::make_unique<Child>(std::vector<std::string>{openbox->string(), "--sm-disable"},
                                        scratch.path() / "openbox.log");
            Display display;
            const auto deadline = Clock::now() + 10s;
            while (!display.managed() && Clock::now() < deadline) {
                std::this_thread::sleep_for(50ms);
            }
        } else {
            std::printf("openbox is not installed: the windows are mapped without a window "
                        "manager\n");
        }
        startSoundServer(scratch);
    }

private:
    void startDisplay(const Scratch& scratch) {
        const auto xvfb = onPath("Xvfb");
        std::array<int, 2> ends{};
        if (::pipe(ends.data()) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        // Xvfb picks a free display and writes its number down the descriptor
        m_display = std::make_unique<Child>(
            std::vector<std::string>{xvfb->string(), "-displayfd", std::to_string(ends[1] + 1),
                                     "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
            scratch.path() / "xvfb.log", ends[1]);
        ::close(ends[1]);
        std::string number;
        char c = 0;
        pollfd watch{ends[0], POLLIN, 0};
        while (::poll(&watch, 1, 10000) > 0 && ::read(ends[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        ::close(ends[0]);
        if (number.empty()) {
            throw std::runtime_error("Xvfb did not start");
        }
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
    }

    void startSoundServer(const Scratch& scratch) {
        const auto pulseaudio = onPath("pulseaudio");
        if (!pulseaudio) {
            std::printf("PulseAudio is not installed: the programs start without a sound "
                        "server\n");
            return;
        }
        const fs::path runtime = scratch.path() / "pulse";
        fs::create_directories(runtime / "pulse");
        const fs::path socket = runtime / "native";
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv("PULSE_SERVER", ("unix:" + socket.string()).c_str(), 1);
        m_soundServer = std::make_unique<Child>(
            std::vector<std::string>{
                pulseaudio->string(), "-n", "--daemonize=no", "--exit-idle-time=-1",
                "--use-pid-file=no",
                "--load=module-native-protocol-unix socket=" + socket.string() +
                    " auth-anonymous=1",
                "--load=module-null-sink sink_name=kalventor_bench norewinds=1"},
            scratch.path() / "pulseaudio.log");
        const auto deadline = Clock::now() + 10s;
        while (Clock::now() < deadline) {
            if (accepts(socket)) {
                return;
            }
            std::this_thread::sleep_for(50ms);
        }
        std::printf("the private PulseAudio server did not start\n");
    }

    static bool accepts(const fs::path& socketPath) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        const bool ok =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }

    // ended in reverse: the sound server, the window manager, then the display
    std::unique_ptr<Child> m_display;
    std::unique_ptr<Child> m_windowManager;
    std::unique_ptr<Child> m_soundServer;
};

struct Run {
    double mapped = 0;  ///< seconds from the start to the window being mapped
    double cpu = 0;     ///< CPU seconds of the process until then
    double rssMb = 0;   ///< resident memory 5 s after the start
    double threads = 0; ///< threads 5 s after the start
};

double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // the fields after the command's closing parenthesis; utime and stime are 14 and 15
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n >= 14) {
            ticks += std::stod(field);
        }
    }
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double statusValue(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stod(line.substr(key.size() + 1));
        }
    }
    return 0;
}

std::optional<Run> measure(Display& display, const fs::path& program, const fs::path& log) {
    const Scratch home("bench_startup_home");
    ::setenv("HOME", home.path().c_str(), 1);
    display.drain();
    Child child({program.string()}, log);
    const auto mapped = display.waitForMap(child.pid(), mapTimeout);
    if (!mapped) {
        return std::nullopt;
    }
    Run run;
    run.mapped = seconds(*mapped - child.started());
    run.cpu = cpuSeconds(child.pid());
    std::this_thread::sleep_until(child.started() + footprintAfter);
    run.rssMb = statusValue(child.pid(), "VmRSS") / 1024.0;
    run.threads = statusValue(child.pid(), "Threads");
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char* what, const char* unit, int precision, const std::vector<Run>& ours,
            const std::vector<Run>& peer, double Run::*field) {
    std::vector<double> a;
    std::vector<double> b;
    for (const Run& run : ours) {
        a.push_back(run.*field);
    }
    for (const Run& run : peer) {
        b.push_back(run.*field);
    }
    const double mine = median(a);
    const double theirs = median(b);
    std::printf("%s: kalventor %.*f%s, minimal Qt window %.*f%s, ratio %.2f (target ≤ %.1f)\n",
                what, precision, mine, unit, precision, theirs, unit,
                theirs > 0 ? mine / theirs : 0.0, target);
}

} // namespace

int main() {
    try {
        const Scratch scratch("bench_startup");
        std::unique_ptr<PrivateSession> session;
        if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') {
            if (!onPath("Xvfb")) {
                std::printf("bench_startup: skipped, no X display and Xvfb is not installed\n");
                return 0;
            }
            session = std::make_unique<PrivateSession>(scratch);
        }
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        // a copy in a folder of its own keeps its settings file there: every run starts with
        // the defaults
        const fs::path copy = scratch.path() / "kalventor";
        fs::copy_file(KALVENTOR_GUI, copy);
        const fs::path settings = scratch.path() / "kalventor.ini";
        Display display;
        std::vector<Run> ours;
        std::vector<Run> peer;
        std::printf("%d rounds, each program in turn (medians below)\n", rounds);
        for (int round = 1; round <= rounds; ++round) {
            std::error_code ignored;
            fs::remove(settings, ignored);
            const auto mine = measure(display, copy, scratch.path() / "kalventor.log");
            const auto theirs =
                measure(display, KALVENTOR_MINIMAL_WINDOW, scratch.path() / "minimal.log");
            if (!mine || !theirs) {
                std::printf("round %d: %s did not map a window within %lld s\n", round,
                            mine ? "the minimal Qt window" : "kalventor",
                            static_cast<long long>(mapTimeout.count()));
                return 1;
            }
            std::printf("round %d: kalventor mapped %.3f s, CPU %.2f s, %.1f MB, %.0f threads; "
                        "minimal Qt window mapped %.3f s, CPU %.2f s, %.1f MB, %.0f threads\n",
                        round, mine->mapped, mine->cpu, mine->rssMb, mine->threads, theirs->mapped,
                        theirs->cpu, theirs->rssMb, theirs->threads);
            ours.push_back(*mine);
            peer.push_back(*theirs);
        }
        report("start → mapped", " s", 2, ours, peer, &Run::mapped);
        report("CPU time to mapped", " s", 2, ours, peer, &Run::cpu);
        report("resident memory 5 s after start", " MB", 1, ours, peer, &Run::rssMb);
        report("threads 5 s after start", "", 0, ours, peer, &Run::threads);
    } catch (const std::exception& error) {
        std::printf("bench_startup: %s\n", error.what());
        return 1;
    }
    return 0;
}
