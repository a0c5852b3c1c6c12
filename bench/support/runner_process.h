#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#ifndef FERN_RUNNER_PATH
#error "a benchmark that starts the runner is built with FERN_RUNNER_PATH"
#endif

namespace fern::bench {

// How a runner process ended, with what it used.
struct RunnerExit {
    int status = 0;
    rusage usage{};
    bool ok() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// Starts the runner with these arguments, its output thrown away, and waits for it to end.
inline RunnerExit RunRunnerProcess(std::initializer_list<std::string_view> arguments) {
    std::vector<std::string> words{"fernhollow"};
    for (std::string_view argument : arguments)
        words.emplace_back(argument);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    RunnerExit exit;
    const pid_t child = ::fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execv(FERN_RUNNER_PATH, argv.data());
        ::_exit(127);
    }
    ::wait4(child, &exit.status, 0, &exit.usage);
    return exit;
}

}  // namespace fern::bench
