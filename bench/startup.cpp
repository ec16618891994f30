// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up measurement: how long from exec until the first top-level window
// is mapped and first painted, and what the program costs one second later.
//
//   startup [--rounds N] [--peers] [--fonts DIR] PROGRAM...
//
// Starts its own Xvfb, then runs the programs interleaved (A B A B ...),
// each with a fresh temporary HOME, after one warm-up round. With --fonts,
// every program also runs with the fonts of DIR added to the system's
// through a fontconfig file of the benchmark's own (A B A' B' ...): how
// start-up grows with the fonts a desktop has. An X client of
// its own watches the root window: CreateNotify of a top-level window puts a
// damage watch on it, MapNotify marks "mapped", the first damage after that
// marks "painted". CPU time is the sum of the process's threads' on-CPU time
// (schedstat); memory is VmRSS and the PSS of smaps_rollup.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// What one run gives. Times count from just before the fork; cpuSecondMs and the two memory
// figures are read together, one second after the window was mapped. The fields are all doubles so
// that a Column can point at any of them.
struct Sample {
    double mapMs = 0, paintMs = 0;
    double cpuPaintMs = 0, cpuSecondMs = 0;
    double rssMiB = 0, pssMiB = 0;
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

// Finds the first line that begins with the field's name and turns its KiB into MiB; atof() skips
// the blanks before the number and stops at the unit. The match is at the start of the line, so
// "Pss:" does not pick up "SwapPss:". Gives 0 where the file or the field is missing.
double KiBField(const std::string& path, const std::string& field) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + field.size()) / 1024.0;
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

// One X connection that serves the runs one after another. Run() reads its events from the shared
// queue, so two runs must not overlap.
class Display {
public:
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    explicit Display(const std::string& name) : name_(name) {
        // The server has only just been forked and may not listen yet: up to 100 tries, 50 ms
        // apart, give it about 5 seconds.
        for (int attempt = 0; attempt < 100; ++attempt) {
            connection_ = xcb_connect(name.c_str(), nullptr);
            if (!xcb_connection_has_error(connection_)) break;
            // xcb_connect() returns an object even when it fails, and that has to be released too.
            // The null set next is how the check after the loop knows that no try succeeded.
            xcb_disconnect(connection_);
            connection_ = nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!connection_) {
            std::fprintf(stderr, "cannot connect to %s\n", name.c_str());
            std::exit(1);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // On the root window this mask reports the creation and mapping of its direct children,
        // which are the top-level windows.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "the X server has no DAMAGE extension\n");
            std::exit(1);
        }
        // The server assigns an extension's event numbers at run time, so Run() adds
        // XCB_DAMAGE_NOTIFY to this base.
        damageEvent_ = damage->first_event;
        // The DAMAGE protocol wants the version negotiated before its other requests. The answer
        // itself is not used, just freed.
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Runs the program, with the fonts of `fontconfigFile` where one is
    // given, and watches its first window.
    std::optional<Sample> Run(const std::string& program, const std::string& fontconfigFile) {
        const std::string home = TempDir("orvane-home-");
        const std::string runtime = TempDir("orvane-run-");
        chmod(runtime.c_str(), 0700);
        // Events left by the program before, such as a late map, would otherwise be taken for this
        // one's.
        Drain();
        // Taken before the fork, so the cost of fork and exec is part of the times.
        const auto start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            setenv("DISPLAY", name_.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            // Either of these, if inherited, would lead the program past the fresh HOME to the
            // user's own settings or cache.
            unsetenv("XDG_CONFIG_HOME");
            unsetenv("XDG_CACHE_HOME");
            if (!fontconfigFile.empty()) setenv("FONTCONFIG_FILE", fontconfigFile.c_str(), 1);
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            // Reached when exec fails. The parent then sees no window and gives up at the
            // deadline.
            _exit(127);
        }
        Sample sample;
        std::optional<xcb_window_t> mapped;
        bool painted = false;
        std::map<xcb_window_t, xcb_damage_damage_t> damages;
        const auto deadline = start + std::chrono::seconds(20);
        while (!painted && Clock::now() < deadline) {
            // Polled rather than waited for, so that the deadline is still checked when no event
            // comes. The sleep of 200 microseconds limits how finely the times resolve.
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (!event) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            const auto now = Clock::now();
            // The top bit marks an event sent by another client; without it the type compares
            // equal either way.
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (create->parent == root_) {
                    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                    // Set up at creation, ahead of the mapping, so that the first paint finds the
                    // watch in place. This level reports once when the damage goes from empty to
                    // non-empty, then stays silent until it is subtracted.
                    xcb_damage_create(connection_, damage, create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    damages[create->window] = damage;
                    xcb_flush(connection_);
                }
            } else if (type == XCB_MAP_NOTIFY && !mapped) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // Override-redirect windows, such as menus and tooltips, do not count as the
                // program's window. The first other one mapped is kept for the rest of the run.
                if (map->event == root_ && !map->override_redirect) {
                    mapped = map->window;
                    sample.mapMs = Ms(now - start);
                }
            } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY && mapped) {
                auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (notify->drawable == *mapped) {
                    sample.paintMs = Ms(now - start);
                    sample.cpuPaintMs = CpuMs(pid);
                    painted = true;
                }
                // Emptying the damage region lets the next drawing in that window be reported
                // again.
                xcb_damage_subtract(connection_, notify->damage, XCB_NONE, XCB_NONE);
                xcb_flush(connection_);
            }
            free(event);
        }
        if (painted) {
            // The second runs from the mapping, not from the paint: mapped at 183.7 ms, the
            // program is measured 1,183 ms after the start. If the paint came later than that,
            // there is no wait.
            std::this_thread::sleep_until(start + std::chrono::milliseconds(static_cast<int>(sample.mapMs)) +
                                          std::chrono::seconds(1));
            const std::string proc = "/proc/" + std::to_string(pid);
            sample.cpuSecondMs = CpuMs(pid);
            sample.rssMiB = KiBField(proc + "/status", "VmRSS:");
            sample.pssMiB = KiBField(proc + "/smaps_rollup", "Pss:");
        }
        // The watches belong to this connection, which outlives the run, so they would pile up
        // from run to run.
        for (auto& [window, damage] : damages) xcb_damage_destroy(connection_, damage);
        xcb_flush(connection_);
        kill(pid, SIGTERM);
        int status = 0;
        // Waiting for the end keeps this program from overlapping the next one, and from using its
        // folders while they are removed.
        waitpid(pid, &status, 0);
        std::filesystem::remove_all(home);
        std::filesystem::remove_all(runtime);
        if (!painted) return std::nullopt;
        return sample;
    }

private:
    void Drain() {
        // Sends what is still buffered, then drops the events that have arrived, without waiting
        // for more.
        xcb_flush(connection_);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) free(event);
    }

    std::string name_;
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
    if (FILE* list = popen(command.c_str(), "r")) {
        // Counts the lines of the list by their newlines; a list that cannot be started counts as
        // 0.
        for (int c; (c = std::fgetc(list)) != EOF;) lines += c == '\n';
        pclose(list);
    }
    return lines;
}

// One program with one set of fonts.
struct Subject {
    std::string program;
    std::string fontconfigFile;  // "" for the system's fonts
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
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (arg == "--peers") {
            peers = true;
        } else if (arg == "--fonts" && i + 1 < argc) {
            fontsDir = argv[++i];
        } else {
            programs.push_back(arg);
        }
    }
    if (peers) {
        // Peers that are installed go after the programs named on the command line, so the second
        // one named keeps its place as the floor.
        for (const char* peer : {"/usr/bin/speedcrunch", "/usr/bin/galculator", "/usr/bin/mate-calc"}) {
            if (access(peer, X_OK) == 0) programs.push_back(peer);
        }
    }
    if (programs.empty()) {
        std::fprintf(stderr, "usage: startup [--rounds N] [--peers] [--fonts DIR] PROGRAM...\n");
        return 2;
    }

    std::vector<std::string> fontSets = {""};
    std::string fontFolder;
    if (!fontsDir.empty()) {
        fontFolder = TempDir("orvane-fonts-");
        fontSets.push_back(ManyFontsConfig(fontsDir, fontFolder));
    }
    std::vector<Subject> subjects;
    // The font sets form the outer loop, which lays the subjects out in blocks with the same order
    // of programs: A, B, A +fonts, B +fonts. The ratios below find their bases by this layout.
    for (const std::string& fontSet : fontSets) {
        const std::string suffix = fontSet.empty() ? "" : " +fonts";
        for (const std::string& program : programs) {
            subjects.push_back({program, fontSet, std::filesystem::path(program).filename().string() + suffix});
        }
    }

    // Starts between 90 and 189 by process number, so that two benchmarks at once tend to start
    // apart: process 4321 begins at 111. The loop then steps past displays whose socket exists.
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
    int failures = 0;
    std::map<std::string, std::vector<Sample>> samples;
    {
        // Held open over the runs, since an X server resets when its last client leaves. The block
        // closes it before the server is told to end.
        Display x(display);
        // Taking turns within a round spreads a slow spell of the machine over the subjects. With
        // 15 rounds this loop runs 16 times.
        for (int round = 0; round <= rounds; ++round) {  // round 0 warms up
            for (const Subject& subject : subjects) {
                const auto sample = x.Run(subject.program, subject.fontconfigFile);
                if (!sample) {
                    std::fprintf(stderr, "%s: no window painted within 20 s\n", subject.label.c_str());
                    // A miss in the warm-up round counts too, and makes the exit status 1.
                    ++failures;
                    continue;
                }
                if (round > 0) samples[subject.label].push_back(*sample);
            }
        }
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);

    const Column columns[] = {
        {"map ms", &Sample::mapMs},          {"paint ms", &Sample::paintMs}, {"CPU@paint ms", &Sample::cpuPaintMs},
        {"CPU@1s ms", &Sample::cpuSecondMs}, {"RSS MiB", &Sample::rssMiB},   {"PSS MiB", &Sample::pssMiB},
    };
    std::printf("%d interleaved rounds after one warm-up, on Xvfb %s; medians, [min, max] for times\n", rounds,
                display.c_str());
    std::printf("fonts: %d of the system", FontCount(""));
    if (fontSets.size() > 1) std::printf("; +fonts: %d with %s", FontCount(fontSets[1]), fontsDir.c_str());
    std::printf("\n\n%-28s", "program");
    for (const Column& c : columns) std::printf(" %22s", c.name);
    std::printf("\n");
    std::map<std::string, std::vector<double>> medians;
    for (const Subject& subject : subjects) {
        const auto& list = samples[subject.label];
        // A subject without samples gets no row and no medians, which also keeps the empty list
        // away from Median().
        if (list.empty()) continue;
        std::printf("%-28s", subject.label.c_str());
        for (const Column& c : columns) {
            std::vector<double> values;
            for (const Sample& s : list) values.push_back(s.*c.field);
            const double median = Median(values);
            // Stored in the order of the columns, so the same index means the same column in the
            // ratios.
            medians[subject.label].push_back(median);
            char cell[64];
            if (c.field == &Sample::mapMs || c.field == &Sample::paintMs) {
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
    // Prints a table of medians divided by those of a base, whose label baseOf gives, or "" for
    // none. Subjects that are their own base, or where either side has no medians, are left out;
    // the title waits for the first row, so an empty table prints nothing.
    const auto printRatios = [&](const char* title, const auto& baseOf) {
        bool titled = false;
        for (const Subject& subject : subjects) {
            const std::string base = baseOf(subject);
            if (base.empty() || base == subject.label || !medians.contains(subject.label) || !medians.contains(base)) {
                continue;
            }
            if (!titled) std::printf("\n%s:\n", title);
            titled = true;
            std::printf("%-28s", subject.label.c_str());
            for (std::size_t i = 0; i < medians[subject.label].size(); ++i) {
                std::printf(" %22.2f", medians[subject.label][i] / medians[base][i]);
            }
            std::printf("\n");
        }
    };
    // The floor is the second program named (bare_window); here, with the
    // same fonts.
    const std::size_t programCount = programs.size();
    if (programCount > 1) {
        printRatios("ratios to the floor with the same fonts", [&](const Subject& subject) {
            // The place comes from the address, so baseOf has to be handed the element of subjects
            // itself, not a copy.
            const auto index = static_cast<std::size_t>(&subject - subjects.data());
            // Goes back to the start of the subject's block, then one on. With three programs,
            // index 5 gives 5 - 2 + 1 = 4, the floor with the added fonts.
            return subjects[index - index % programCount + 1].label;
        });
    }
    printRatios("ratios of +fonts to the system's fonts", [&](const Subject& subject) {
        const auto index = static_cast<std::size_t>(&subject - subjects.data());
        // One block back is the same program with the system's fonts: with three programs, index 4
        // gives 1. The first block has no base, so without --fonts this table stays out.
        return index >= programCount ? subjects[index - programCount].label : std::string();
    });
    // Removed this late because the runs and the font count above read the configuration in it.
    if (!fontFolder.empty()) std::filesystem::remove_all(fontFolder);
    return failures ? 1 : 0;
}
