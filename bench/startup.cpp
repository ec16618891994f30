// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up measurement: how long from exec until the first top-level window
// is mapped and first painted, and what the program costs one second later.
//
//   startup [--rounds N] [--peers] [--fonts DIR] [--env NAME,...] PROGRAM...
//
// Starts its own Xvfb, then runs the programs interleaved (A B A B ...),
// each with a fresh temporary HOME, in C.UTF-8, after one warm-up round; the
// font caches are up to date and shared, as a user's are.
// With --fonts, every program also runs with the fonts of DIR added to the
// system's through a fontconfig file of the benchmark's own (A B A' B' ...):
// how start-up grows with the fonts a desktop has. With --env, every
// program runs in each of the environments named, in the same rounds:
//   nobus     no session bus (the default)
//   a11y      a session bus with an accessibility bus registered and no
//             screen reader, as every desktop session has
//   gnome     that, and GNOME's desktop name: Qt's GTK 3 theme where installed
//   gnome-qt  a11y's, with Qt's own GNOME theme chosen by QT_QPA_PLATFORMTHEME;
//             without GNOME's desktop name, under which Qt loads GTK 3's
//             theme plugin whatever that variable names
//   kde       that, and KDE's desktop names: KDE's platform theme
// An X client of its own watches the root window: CreateNotify of a
// top-level window puts a damage watch on it, MapNotify marks "mapped", the
// first damage after that "painted", the last damage of that first burst
// (none for 50 ms after it) "frame". CPU time is the sum of the process's
// threads' on-CPU time (schedstat); memory is VmRSS and the PSS and private
// dirty pages of smaps_rollup. The platform theme in force is read from the
// process's memory maps (a plugin) or, where none is mapped, named as the
// toolkit's built-in one the environment selects.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Sample {
    int round = 0;
    double mapMs = 0, paintMs = 0, frameMs = 0;
    double cpuPaintMs = 0, cpuSecondMs = 0;
    double rssMiB = 0, pssMiB = 0, dirtyMiB = 0;
    std::string theme;  // the theme plugin mapped, "" for none
};

// An environment the programs run in: its variables, and the session bus
// and accessibility bus it has, each started for the whole run.
struct Environment {
    std::string name;
    std::vector<std::pair<std::string, std::string>> variables;
    std::string busAddress;  // "" for none
    bool accessibilityBus = false;
    std::vector<pid_t> services;
};

// On-CPU time of all threads of a process, in milliseconds.
double CpuMs(pid_t pid) {
    double ns = 0;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* tasks = opendir(dir.c_str())) {
        while (dirent* entry = readdir(tasks)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream in(dir + "/" + entry->d_name + "/schedstat");
            double onCpu = 0;
            // The first number in schedstat is the time on the CPU in nanoseconds. A thread that
            // ends between the listing and this read adds nothing.
            if (in >> onCpu) ns += onCpu;
        }
        closedir(tasks);
    }
    return ns / 1e6;
}

double KiBField(const std::string& path, const std::string& field) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field, 0) == 0) return std::strtod(line.c_str() + field.size(), nullptr) / 1024.0;
    }
    return 0;
}

std::string TempDir(const char* prefix) {
    std::string pattern = std::string("/tmp/") + prefix + "XXXXXX";
    // mkdtemp() writes the chosen name over the six X's in place, so the pattern is the folder's
    // path afterwards. The caller removes the folder.
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

// The platform theme plugin the process has mapped, by file name.
// "not Qt" for a program without Qt's GUI library.
std::string ThemePlugin(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    bool qt = false;
    while (std::getline(maps, line)) {
        const std::size_t at = line.find("/platformthemes/");
        if (at != std::string::npos) return line.substr(at + std::strlen("/platformthemes/"));
        qt = qt || line.find("/libQt6Gui.so") != std::string::npos;
    }
    return qt ? "" : "not Qt";
}

// The toolkit's built-in theme an environment selects where no plugin loads.
std::string BuiltInTheme(const Environment& environment) {
    for (const auto& [name, value] : environment.variables) {
        if (name == "QT_QPA_PLATFORMTHEME") return value;
    }
    for (const auto& [name, value] : environment.variables) {
        if (name == "XDG_CURRENT_DESKTOP") return value == "KDE" ? "kde" : "gnome";
    }
    return "generic";
}

class Display {
public:
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    // `cache` is the programs' cache folder, the same for every run.
    Display(const std::string& name, const std::string& cache) : name_(name), cache_(cache) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            connection_ = xcb_connect(name.c_str(), nullptr);
            if (!xcb_connection_has_error(connection_)) break;
            xcb_disconnect(connection_);
            connection_ = nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!connection_) {
            std::fprintf(stderr, "cannot connect to %s\n", name.c_str());
            std::exit(1);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "the X server has no DAMAGE extension\n");
            std::exit(1);
        }
        damageEvent_ = damage->first_event;
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Runs the program, with the fonts of `fontconfigFile` where one is
    // given, and watches its first window.
    std::optional<Sample> Run(const std::string& program, const std::string& fontconfigFile,
                              const Environment& environment) {
        const std::string home = TempDir("orvane-home-");
        const std::string runtime = TempDir("orvane-run-");
        chmod(runtime.c_str(), 0700);
        Drain();
        const auto start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            setenv("DISPLAY", name_.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("LANG", "C.UTF-8", 1);
            for (const char* name :
                 {"LC_ALL", "XDG_CONFIG_HOME", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                  "KDE_FULL_SESSION", "KDE_SESSION_VERSION", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GTK_THEME",
                  "NO_AT_BRIDGE", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}) {
                unsetenv(name);
            }
            if (environment.busAddress.empty()) {
                unsetenv("DBUS_SESSION_BUS_ADDRESS");
            } else {
                setenv("DBUS_SESSION_BUS_ADDRESS", environment.busAddress.c_str(), 1);
            }
            for (const auto& [name, value] : environment.variables) setenv(name.c_str(), value.c_str(), 1);
            if (!fontconfigFile.empty()) setenv("FONTCONFIG_FILE", fontconfigFile.c_str(), 1);
            setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        Sample sample;
        std::optional<xcb_window_t> mapped;
        bool painted = false;
        std::map<xcb_window_t, xcb_damage_damage_t> damages;
        Clock::time_point lastDamage;
        const auto deadline = start + std::chrono::seconds(20);
        const auto quiet = std::chrono::milliseconds(50);
        while (Clock::now() < deadline && !(painted && Clock::now() - lastDamage > quiet)) {
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (!event) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            const auto now = Clock::now();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (create->parent == root_) {
                    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                    xcb_damage_create(connection_, damage, create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    damages[create->window] = damage;
                    xcb_flush(connection_);
                }
            } else if (type == XCB_MAP_NOTIFY && !mapped) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->event == root_ && !map->override_redirect) {
                    mapped = map->window;
                    sample.mapMs = Ms(now - start);
                }
            } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY && mapped) {
                auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (notify->drawable == *mapped && !(painted && now - lastDamage > quiet)) {
                    if (!painted) {
                        sample.paintMs = Ms(now - start);
                        sample.cpuPaintMs = CpuMs(pid);
                        painted = true;
                    }
                    sample.frameMs = Ms(now - start);
                    lastDamage = now;
                }
                xcb_damage_subtract(connection_, notify->damage, XCB_NONE, XCB_NONE);
                xcb_flush(connection_);
            }
            free(event);
        }
        if (painted) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(static_cast<int>(sample.mapMs)) +
                                          std::chrono::seconds(1));
            const std::string proc = "/proc/" + std::to_string(pid);
            sample.cpuSecondMs = CpuMs(pid);
            sample.rssMiB = KiBField(proc + "/status", "VmRSS:");
            sample.pssMiB = KiBField(proc + "/smaps_rollup", "Pss:");
            sample.dirtyMiB = KiBField(proc + "/smaps_rollup", "Private_Dirty:");
            sample.theme = ThemePlugin(pid);
        }
        for (auto& [window, damage] : damages) xcb_damage_destroy(connection_, damage);
        xcb_flush(connection_);
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        AwaitDestroyed(damages);
        std::filesystem::remove_all(home);
        std::filesystem::remove_all(runtime);
        if (!painted) return std::nullopt;
        return sample;
    }

private:
    // The server frees a client's windows and everything else it holds in
    // one pass once it sees the connection close. The next program starts
    // after that pass, not during it, as on a desktop nobody starts a
    // program while the server is still busy with the last one.
    void AwaitDestroyed(const std::map<xcb_window_t, xcb_damage_damage_t>& windows) {
        std::set<xcb_window_t> left;
        for (const auto& [window, damage] : windows) left.insert(window);
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (!left.empty() && Clock::now() < deadline) {
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (!event) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
                left.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
            }
            free(event);
        }
        // A round trip: the server has finished the pass that sent those.
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    void Drain() {
        // Sends what is still buffered, then drops the events that have arrived, without waiting
        // for more.
        xcb_flush(connection_);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) free(event);
    }

    std::string name_;
    std::string cache_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
};

// Works on a copy, which it sorts. An even count gives the mean of the middle two: 3, 1, 2, 10
// gives 2.5. The list must not be empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A fontconfig file that adds the fonts of `dir` to the system's, with a
// cache folder of its own, filled here: the programs run with a fresh HOME,
// where a user's cache would be empty.
std::string ManyFontsConfig(const std::string& dir, const std::string& folder) {
    std::string file = folder + "/fonts.conf";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before fc-cache reads it.
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                        << "<fontconfig>\n  <cachedir>" << folder << "/cache</cachedir>\n"
                        << "  <include>/etc/fonts/fonts.conf</include>\n"
                        << "  <dir>" << std::filesystem::absolute(dir).string() << "</dir>\n</fontconfig>\n";
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("FONTCONFIG_FILE", file.c_str(), 1);
        freopen("/dev/null", "w", stdout);
        execlp("fc-cache", "fc-cache", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A failed exec ends in 127 and so stops here as well; without a filled cache the runs would
    // also time the scan of the fonts.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "fc-cache failed for %s\n", dir.c_str());
        std::exit(1);
    }
    return file;
}

// How many fonts fontconfig offers with that file ("" for the system's).
int FontCount(const std::string& fontconfigFile) {
    const std::string command =
        (fontconfigFile.empty() ? std::string() : "FONTCONFIG_FILE='" + fontconfigFile + "' ") + "fc-list : file";
    int lines = 0;
    // NOLINTNEXTLINE(bugprone-command-processor): the command is the benchmark's own
    if (FILE* list = popen(command.c_str(), "r")) {
        // Counts the lines of the list by their newlines; a list that cannot be started counts as
        // 0.
        for (int c; (c = std::fgetc(list)) != EOF;) lines += c == '\n';
        pclose(list);
    }
    return lines;
}

// The output of a command, "" where it fails.
std::string Output(const std::string& command) {
    std::string text;
    // NOLINTNEXTLINE(bugprone-command-processor): the commands are the benchmark's own
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        if (pclose(pipe) != 0) text.clear();
    }
    return text;
}

// Starts a service in the background with the bus of the environment; its
// output goes nowhere.
pid_t StartService(const Environment& environment, const std::vector<std::string>& command) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DBUS_SESSION_BUS_ADDRESS", environment.busAddress.c_str(), 1);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        argv.reserve(command.size() + 1);
        for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

bool NameOwned(const Environment& environment, const char* name) {
    const std::string reply = Output("DBUS_SESSION_BUS_ADDRESS='" + environment.busAddress +
                                     "' dbus-send --session --print-reply --dest=org.freedesktop.DBus "
                                     "/org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:" +
                                     name + " 2>/dev/null");
    return reply.find("boolean true") != std::string::npos;
}

// A session bus of its own, and on it the accessibility bus that every
// desktop session registers, with no screen reader asking for it.
void StartBuses(Environment& environment) {
    // A child of this process, which ends it and waits for it.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t daemon = fork();
    if (daemon == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        freopen("/dev/null", "w", stderr);
        execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string address;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') address += c;
    close(pipeEnds[0]);
    if (address.empty()) {
        std::fprintf(stderr, "%s: no session bus could be started\n", environment.name.c_str());
        std::exit(1);
    }
    environment.busAddress = address;
    environment.services.push_back(daemon);
    const char* launcher = "/usr/libexec/at-spi-bus-launcher";
    if (access(launcher, X_OK) != 0) {
        std::fprintf(stderr, "%s: %s is missing (at-spi2-core)\n", environment.name.c_str(), launcher);
        std::exit(1);
    }
    environment.services.push_back(StartService(environment, {launcher}));
    for (int attempt = 0; attempt < 100 && !environment.accessibilityBus; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        environment.accessibilityBus = NameOwned(environment, "org.a11y.Bus");
    }
    if (!environment.accessibilityBus) {
        std::fprintf(stderr, "%s: the accessibility bus did not register\n", environment.name.c_str());
        std::exit(1);
    }
}

Environment MakeEnvironment(const std::string& name) {
    Environment environment{name, {}, {}, false, {}};
    if (name == "nobus") return environment;
    if (name != "a11y" && name != "gnome" && name != "gnome-qt" && name != "kde") {
        std::fprintf(stderr, "unknown environment %s (nobus, a11y, gnome, gnome-qt, kde)\n", name.c_str());
        std::exit(2);
    }
    StartBuses(environment);
    if (name == "gnome") {
        environment.variables = {
            {"XDG_CURRENT_DESKTOP", "GNOME"}, {"XDG_SESSION_DESKTOP", "gnome"}, {"DESKTOP_SESSION", "gnome"}};
    } else if (name == "gnome-qt") {
        environment.variables = {{"QT_QPA_PLATFORMTHEME", "gnome"}};
    } else if (name == "kde") {
        environment.variables = {{"XDG_CURRENT_DESKTOP", "KDE"},
                                 {"XDG_SESSION_DESKTOP", "KDE"},
                                 {"DESKTOP_SESSION", "plasma"},
                                 {"KDE_FULL_SESSION", "true"},
                                 {"KDE_SESSION_VERSION", "6"}};
    }
    return environment;
}

void StopServices(Environment& environment) {
    for (auto service = environment.services.rbegin(); service != environment.services.rend(); ++service) {
        kill(*service, SIGTERM);
        waitpid(*service, nullptr, 0);
    }
    environment.services.clear();
}

// The release, as /etc/os-release names it, and Qt's version, from the name
// of its core library.
std::string Release() {
    std::ifstream in("/etc/os-release");
    std::string line, release = "unknown release";
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            release = line.substr(std::strlen("PRETTY_NAME="));
            release.erase(std::remove(release.begin(), release.end(), '"'), release.end());
        }
    }
    const std::string qt = Output("readlink -f /usr/lib/*/libQt6Core.so.6 2>/dev/null");
    const std::size_t at = qt.find(".so.");
    if (at != std::string::npos) release += ", Qt " + qt.substr(at + 4, qt.find('\n', at) - at - 4);
    return release;
}

// One program with one set of fonts in one environment.
struct Subject {
    std::string program;
    std::string fontconfigFile;  // "" for the system's fonts
    const Environment* environment;
    // The key of the samples and the medians, so it has to differ from subject to subject.
    std::string label;
};

using SampleField = double Sample::*;

struct Column {
    const char* name;
    SampleField field;
};

}  // namespace

int main(int argc, char** argv) {
    int rounds = 15;
    std::vector<std::string> programs;
    bool peers = false;
    std::string fontsDir;
    std::vector<std::string> environmentNames;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc) {
            const std::string_view text = argv[++i];
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rounds);
            if (error != std::errc() || end != text.data() + text.size() || rounds < 1) rounds = 0;
        } else if (arg == "--peers") {
            peers = true;
        } else if (arg == "--fonts" && i + 1 < argc) {
            fontsDir = argv[++i];
        } else if (arg == "--env" && i + 1 < argc) {
            std::istringstream names(argv[++i]);
            for (std::string name; std::getline(names, name, ',');) environmentNames.push_back(name);
        } else {
            programs.push_back(arg);
        }
    }
    if (peers) {
        for (const char* peer :
             {"/usr/bin/xcalc", "/usr/bin/speedcrunch", "/usr/bin/galculator", "/usr/bin/mate-calc"}) {
            if (access(peer, X_OK) == 0) programs.push_back(peer);
        }
    }
    if (programs.empty() || rounds < 1) {
        std::fprintf(stderr, "usage: startup [--rounds N] [--peers] [--fonts DIR] [--env NAME,...] PROGRAM...\n");
        return 2;
    }
    if (environmentNames.empty()) environmentNames.push_back("nobus");
    // Programs of the same name, such as two builds of one, by their paths.
    std::vector<std::string> names;
    for (const std::string& program : programs) {
        const std::filesystem::path path(program);
        const bool shared = std::count_if(programs.begin(), programs.end(), [&](const std::string& other) {
                                return std::filesystem::path(other).filename() == path.filename();
                            }) > 1;
        names.push_back(shared ? program : path.filename().string());
    }

    std::vector<std::string> fontSets = {""};
    std::string fontFolder;
    if (!fontsDir.empty()) {
        fontFolder = TempDir("orvane-fonts-");
        fontSets.push_back(ManyFontsConfig(fontsDir, fontFolder));
    }
    std::vector<Environment> environments;
    environments.reserve(environmentNames.size());
    for (const std::string& name : environmentNames) environments.push_back(MakeEnvironment(name));
    std::vector<Subject> subjects;
    for (const Environment& environment : environments) {
        const std::string place = environments.size() > 1 ? " @" + environment.name : "";
        for (const std::string& fontSet : fontSets) {
            const std::string suffix = fontSet.empty() ? "" : " +fonts";
            for (std::size_t i = 0; i < programs.size(); ++i) {
                std::string label = names[i];
                label += suffix;
                label += place;
                subjects.push_back({programs[i], fontSet, &environment, label});
            }
        }
    }

    int number = 90 + static_cast<int>(getpid() % 100);
    while (access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0) ++number;
    const std::string display = ":" + std::to_string(number);
    const pid_t xvfb = fork();
    if (xvfb == 0) {
        freopen("/dev/null", "w", stderr);
        execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // A user's font caches are up to date: where a font folder is newer than
    // the system's cache of it, fontconfig would scan it in every run with a
    // fresh HOME, so the runs share a cache folder that fc-cache fills first.
    const std::string cache = TempDir("orvane-cache-");
    for (const std::string& fontSet : fontSets) {
        Output("XDG_CACHE_HOME='" + cache + "' " + (fontSet.empty() ? "" : "FONTCONFIG_FILE='" + fontSet + "' ") +
               "fc-cache >/dev/null 2>&1");
    }
    int failures = 0;
    std::map<std::string, std::vector<Sample>> samples;
    {
        Display x(display, cache);
        for (int round = 0; round <= rounds; ++round) {  // round 0 warms up
            for (const Subject& subject : subjects) {
                const auto sample = x.Run(subject.program, subject.fontconfigFile, *subject.environment);
                if (!sample) {
                    std::fprintf(stderr, "%s: no window painted within 20 s\n", subject.label.c_str());
                    ++failures;
                    continue;
                }
                if (round > 0) {
                    samples[subject.label].push_back(*sample);
                    samples[subject.label].back().round = round;
                }
            }
        }
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    for (Environment& environment : environments) StopServices(environment);

    const Column columns[] = {
        {"map ms", &Sample::mapMs},          {"paint ms", &Sample::paintMs},
        {"frame ms", &Sample::frameMs},      {"CPU@paint ms", &Sample::cpuPaintMs},
        {"CPU@1s ms", &Sample::cpuSecondMs}, {"RSS MiB", &Sample::rssMiB},
        {"PSS MiB", &Sample::pssMiB},        {"dirty MiB", &Sample::dirtyMiB},
    };
    std::printf("%s\n", Release().c_str());
    std::printf("%d interleaved rounds after one warm-up, on Xvfb %s, in C.UTF-8; medians, [min, max] for times\n",
                rounds, display.c_str());
    std::printf("fonts: %d of the system", FontCount(""));
    if (fontSets.size() > 1) std::printf("; +fonts: %d with %s", FontCount(fontSets[1]), fontsDir.c_str());
    std::printf("\n");
    for (const Environment& environment : environments) {
        std::printf("environment %s: session bus %s, accessibility bus %s, no screen reader", environment.name.c_str(),
                    environment.busAddress.empty() ? "no" : "yes", environment.accessibilityBus ? "yes" : "no");
        for (const auto& [name, value] : environment.variables) std::printf(", %s=%s", name.c_str(), value.c_str());
        std::printf("\n");
    }
    // The theme each program had in force, as most of its runs had it.
    std::printf("\n%-32s %-26s", "program", "platform theme");
    for (const Column& c : columns) std::printf(" %22s", c.name);
    std::printf("\n");
    std::map<std::string, std::vector<double>> medians;
    for (const Subject& subject : subjects) {
        const auto& list = samples[subject.label];
        if (list.empty()) continue;
        std::map<std::string, int> themes;
        for (const Sample& sample : list) ++themes[sample.theme];
        const std::string plugin = std::max_element(themes.begin(), themes.end(), [](const auto& a, const auto& b) {
                                       return a.second < b.second;
                                   })->first;
        const std::string theme = plugin.empty() ? "built-in " + BuiltInTheme(*subject.environment) : plugin;
        std::printf("%-32s %-26s", subject.label.c_str(), theme.c_str());
        for (const Column& c : columns) {
            std::vector<double> values;
            for (const Sample& s : list) values.push_back(s.*c.field);
            const double median = Median(values);
            medians[subject.label].push_back(median);
            char cell[64];
            if (c.field == &Sample::mapMs || c.field == &Sample::paintMs || c.field == &Sample::frameMs) {
                std::snprintf(cell, sizeof cell, "%.1f [%.1f, %.1f]", median,
                              *std::min_element(values.begin(), values.end()),
                              *std::max_element(values.begin(), values.end()));
            } else {
                std::snprintf(cell, sizeof cell, "%.1f", median);
            }
            std::printf(" %22s", cell);
        }
        std::printf("\n");
    }
    const auto printRatios = [&](const char* title, const auto& baseOf) {
        bool titled = false;
        for (const Subject& subject : subjects) {
            const std::string base = baseOf(subject);
            if (base.empty() || base == subject.label || !medians.contains(subject.label) || !medians.contains(base)) {
                continue;
            }
            if (!titled) std::printf("\n%s:\n", title);
            titled = true;
            std::printf("%-32s %-26s", subject.label.c_str(), "");
            for (std::size_t i = 0; i < medians[subject.label].size(); ++i) {
                std::printf(" %22.2f", medians[subject.label][i] / medians[base][i]);
            }
            std::printf("\n");
        }
    };
    // The floor is the second program named (bare_window); here, with the
    // same fonts in the same environment.
    const std::size_t programCount = programs.size();
    const auto floorOf = [&](const Subject& subject) {
        const auto index = static_cast<std::size_t>(&subject - subjects.data());
        return subjects[index - index % programCount + 1].label;
    };
    if (programCount > 1) {
        printRatios("ratios to the floor with the same fonts in the same environment", floorOf);
        // On a busy machine the speed drifts from round to round: each round's
        // ratio to the floor run just before or after it, and their median.
        std::printf("\nper-round ratios to the floor, median [min, max]:\n%-59s", "program");
        for (const Column& c : columns) {
            if (c.field == &Sample::mapMs || c.field == &Sample::paintMs || c.field == &Sample::frameMs) {
                std::printf(" %22s", c.name);
            }
        }
        std::printf("\n");
        for (const Subject& subject : subjects) {
            const std::string base = floorOf(subject);
            if (base == subject.label) continue;
            std::printf("%-59s", subject.label.c_str());
            for (const SampleField field : {&Sample::mapMs, &Sample::paintMs, &Sample::frameMs}) {
                std::vector<double> ratios;
                for (const Sample& sample : samples[subject.label]) {
                    for (const Sample& floor : samples[base]) {
                        if (floor.round == sample.round && floor.*field > 0)
                            ratios.push_back(sample.*field / floor.*field);
                    }
                }
                char cell[64] = "-";
                if (!ratios.empty()) {
                    std::snprintf(cell, sizeof cell, "%.2f [%.2f, %.2f]", Median(ratios),
                                  *std::min_element(ratios.begin(), ratios.end()),
                                  *std::max_element(ratios.begin(), ratios.end()));
                }
                std::printf(" %22s", cell);
            }
            std::printf("\n");
        }
    }
    printRatios("ratios of +fonts to the system's fonts", [&](const Subject& subject) {
        const auto index = static_cast<std::size_t>(&subject - subjects.data());
        const std::size_t perEnvironment = programCount * fontSets.size();
        return index % perEnvironment >= programCount ? subjects[index - programCount].label : std::string();
    });
    if (!fontFolder.empty()) std::filesystem::remove_all(fontFolder);
    std::filesystem::remove_all(cache);
    return failures ? 1 : 0;
}
