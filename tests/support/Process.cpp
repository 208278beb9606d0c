/*
 * Runs a shell command in a process group of its own, tied to the test by two pipes. Finish closes
 * the input, reads the output to its end and only then waits, since a child stuck on a full pipe
 * would never exit. The destructor kills the group first if Finish has not run.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

Process::Process(const std::string& command) {
    std::signal(SIGPIPE, SIG_IGN);
    int input[2], output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("out of pipes");
    // `exec` keeps the shell from standing between the test and a simple command, and `env` allows
    // leading NAME=value settings.
    std::string line = "exec env " + command;
    _id = fork();
    if (_id == 0) {
        setpgid(0, 0);
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(127);
    }
    // Set on both sides of the fork, as either may run first.
    setpgid(_id, _id);
    close(input[0]);
    close(output[1]);
    _input = input[1];
    _output = output[0];
}

Process::~Process() {
    if (_id > 0) {
        Signal(SIGKILL);
        Finish();
    }
    close(_output);
}

void Process::Write(const std::string& text) {
    // One that has quit early is judged by its exit code and what it said.
    [[maybe_unused]] auto written = write(_input, text.data(), text.size());
}

std::optional<std::string> Process::ReadLine() {
    std::string line;
    for (char c = 0; read(_output, &c, 1) == 1; line += c)
        if (c == '\n') return line;
    return line.empty() ? std::nullopt : std::optional(line);
}

void Process::Signal(int signal) const {
    kill(-_id, signal);
}

Process::Result Process::Finish() {
    close(std::exchange(_input, -1));
    Result result;
    while (auto line = ReadLine()) result.output += *line + '\n';
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    // SIGKILL, for example, gives 128 + 9 = 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

Process::Result Process::Run(const std::string& command, const std::string& input) {
    Process process(command);
    process.Write(input);
    return process.Finish();
}
