// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/terminal/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orvane_test {

namespace {

// Reads the file whole and in binary, so line ends reach the comparisons unchanged. A file that
// cannot be opened gives an empty string, not an exception.
std::string Slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// Input and output pass through files, which never fill up as pipes can.
Run RunProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
               const std::vector<std::string>& environment) {
    char folder[] = "/tmp/orvane-eval-test-XXXXXX";
    // mkdtemp writes the unique name over the X's, which is why the template is a writable array
    // and not a pointer to a literal.
    if (mkdtemp(folder) == nullptr) throw std::runtime_error("no temporary folder");
    const std::string in = std::string(folder) + "/in";
    const std::string out = std::string(folder) + "/out";
    const std::string err = std::string(folder) + "/err";
    // The temporary stream closes at the end of this statement, so the input is fully written
    // before the child opens it.
    std::ofstream(in, std::ios::binary) << input;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A session of its own has no terminal, wherever the tests are run from.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // These pointers refer to the strings' own buffers, so the words must stay unchanged until the
    // spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables(environment);
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string inherited = *variable;
        // The name keeps its '=', so a given LC_ALL=C replaces LC_ALL=de_DE but leaves a variable
        // such as LC_ALLOW alone.
        const std::string name = inherited.substr(0, inherited.find('=') + 1);
        bool replaced = false;
        for (const std::string& given : environment) replaced = replaced || given.starts_with(name);
        if (!replaced) variables.push_back(inherited);
    }
    // Pointers are taken only once the list is complete, because a later push_back could move the
    // strings.
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    // The program is taken as a path, without a search of PATH. Failure comes back as the return
    // value, so it is kept for after the cleanup.
    const int spawned = posix_spawn(&pid, program.c_str(), &files, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    Run run;
    if (spawned == 0) {
        int status = 0;
        // Waiting comes before reading, so the files hold all the program wrote. There is no time
        // limit: a program that hangs holds up the caller.
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = Slurp(out);
        run.err = Slurp(err);
    }
    // rmdir takes only an empty folder, so the files go first; one that was never created is
    // passed over.
    for (const std::string& path : {in, out, err}) std::remove(path.c_str());
    rmdir(folder);
    if (spawned != 0) throw std::runtime_error("cannot start " + program);
    return run;
}

}  // namespace orvane_test
