// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orvane-eval beside the calculators a terminal already has, as ratios of
// medians taken in one run, the programs taking turns:
//   one call    sh -c "orvane-eval '2 + 3'" at most 1.5 times
//               sh -c "echo 2+3 | bc", and at least 20 times quicker than
//               sh -c "qalc -t 2+3";
//   many lines  100,000 lines of "17 * 3 + 2 - 8 / 4" on standard input no
//               slower than bc on the same lines, from a file and through a
//               pipe, where orvane-eval hands on its results before each
//               read.
// Exits 1 when a ratio misses its mark, 2 when bc or qalc is missing.
//   terminal_bench [ORVANE_EVAL]   (default: the one built beside it)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Seconds from start to end of `sh -c command`, its standard input from
// `input` and its output into `output`.
double Run(const std::string& command, const char* input, const char* output) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string sh = "sh";
    std::string c = "-c";
    std::string script = command;
    char* argv[] = {sh.data(), c.data(), script.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "sh", &files, nullptr, argv, environ) != 0) {
        std::perror("sh");
        std::exit(2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&files);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(2);
    }
    return std::chrono::duration<double>(end - start).count();
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

bool Installed(const char* program) {
    // NOLINTNEXTLINE(bugprone-command-processor): the shell knows what is on PATH
    return std::system((std::string("command -v ") + program + " >/dev/null").c_str()) == 0;
}

std::string Read(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "r")) {
        char buffer[256];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

bool Holds(const char* name, double ratio, bool held, const char* mark) {
    std::printf("  %-40s %6.2f   %s  %s\n", name, ratio, mark, held ? "holds" : "MISSED");
    return held;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string eval = argc > 1 ? argv[1] : ORVANE_EVAL;
    for (const char* program : {"bc", "qalc"}) {
        if (!Installed(program)) {
            std::fprintf(stderr, "%s is not installed (Debian's package %s)\n", program, program);
            return 2;
        }
    }
    char folder[] = "/tmp/orvane-terminal-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) return 2;
    const std::string lines = std::string(folder) + "/lines";
    const std::string out = std::string(folder) + "/out";
    {
        std::FILE* file = std::fopen(lines.c_str(), "w");
        for (int i = 0; i < 100000; ++i) std::fputs("17 * 3 + 2 - 8 / 4\n", file);
        std::fclose(file);
    }

    const std::string ourCall = Quoted(eval) + " '2 + 3'";
    const std::string bcCall = "echo 2+3 | bc";
    const std::string qalcCall = "qalc -t 2+3";
    const std::string ourLines = Quoted(eval);
    const std::string bcLines = "bc";
    const std::string ourPipe = "cat " + Quoted(lines) + " | " + Quoted(eval);
    const std::string bcPipe = "cat " + Quoted(lines) + " | bc";

    // Each answers as it should, and every program is in the page cache.
    for (const std::string& call : {ourCall, bcCall, qalcCall}) {
        Run(call, "/dev/null", out.c_str());
        if (Read(out) != "5\n") {
            std::fprintf(stderr, "%s does not print 5\n", call.c_str());
            return 2;
        }
    }
    Run(ourLines, lines.c_str(), out.c_str());
    const std::string ours = Read(out);
    Run(bcLines, lines.c_str(), out.c_str());
    if (ours != Read(out) || ours.size() != 300000) {
        std::fprintf(stderr, "orvane-eval and bc disagree on the lines\n");
        return 2;
    }

    std::vector<double> our, bc, qalc, ourMany, bcMany, ourPiped, bcPiped;
    // Each program runs first as often as second, and none right after qalc,
    // whose run leaves the caches cold.
    for (int round = 0; round < 310; ++round) {
        const bool oursFirst = round % 2 == 0;
        if (oursFirst) our.push_back(Run(ourCall, "/dev/null", "/dev/null"));
        bc.push_back(Run(bcCall, "/dev/null", "/dev/null"));
        if (!oursFirst) our.push_back(Run(ourCall, "/dev/null", "/dev/null"));
        if (round % 10 == 4) qalc.push_back(Run(qalcCall, "/dev/null", "/dev/null"));
        if (round % 10 == 0 || round % 10 == 5) {
            if (round % 10 == 0) ourMany.push_back(Run(ourLines, lines.c_str(), "/dev/null"));
            bcMany.push_back(Run(bcLines, lines.c_str(), "/dev/null"));
            if (round % 10 == 5) ourMany.push_back(Run(ourLines, lines.c_str(), "/dev/null"));
        }
        if (round % 10 == 2 || round % 10 == 7) {
            if (round % 10 == 2) ourPiped.push_back(Run(ourPipe, "/dev/null", "/dev/null"));
            bcPiped.push_back(Run(bcPipe, "/dev/null", "/dev/null"));
            if (round % 10 == 7) ourPiped.push_back(Run(ourPipe, "/dev/null", "/dev/null"));
        }
    }
    std::remove(lines.c_str());
    std::remove(out.c_str());
    rmdir(folder);

    const double ourTime = Median(our), bcTime = Median(bc), qalcTime = Median(qalc);
    const double ourManyTime = Median(ourMany), bcManyTime = Median(bcMany);
    const double ourPipedTime = Median(ourPiped), bcPipedTime = Median(bcPiped);
    std::printf("medians of %zu, %zu and %zu runs through sh -c:\n", our.size(), qalc.size(), ourMany.size());
    std::printf("  %-40s %8.2f ms\n", ourCall.c_str(), ourTime * 1e3);
    std::printf("  %-40s %8.2f ms\n", bcCall.c_str(), bcTime * 1e3);
    std::printf("  %-40s %8.2f ms\n", qalcCall.c_str(), qalcTime * 1e3);
    std::printf("  %-40s %8.2f ms\n", "orvane-eval < 100,000 lines", ourManyTime * 1e3);
    std::printf("  %-40s %8.2f ms\n", "bc < the same lines", bcManyTime * 1e3);
    std::printf("  %-40s %8.2f ms\n", "the lines | orvane-eval", ourPipedTime * 1e3);
    std::printf("  %-40s %8.2f ms\n", "the lines | bc", bcPipedTime * 1e3);
    std::printf("ratios:\n");
    bool held = Holds("orvane-eval / bc, one call", ourTime / bcTime, ourTime <= 1.5 * bcTime, "(at most 1.5)");
    held &= Holds("qalc / orvane-eval, one call", qalcTime / ourTime, qalcTime >= 20 * ourTime, "(at least 20)");
    held &=
        Holds("orvane-eval / bc, 100,000 lines", ourManyTime / bcManyTime, ourManyTime <= bcManyTime, "(at most 1)");
    held &= Holds("orvane-eval / bc, the lines in a pipe", ourPipedTime / bcPipedTime, ourPipedTime <= bcPipedTime,
                  "(at most 1)");
    return held ? 0 : 1;
}
