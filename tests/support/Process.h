#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

/// A shell command running beside the test. It is killed, with all that it started, when this goes.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// To its standard input.
    void Write(const std::string& text);
    /// From its standard output and error together; none once it has closed them.
    std::optional<std::string> ReadLine();
    void Signal(int signal) const;

    struct Result {
        /// 128 and up for a signal.
        int exitCode = 0;
        std::string output;
    };
    /// Ends its input and waits for it, with the output not read so far.
    Result Finish();

    static Result Run(const std::string& command, const std::string& input = {});

private:
    pid_t _id = 0;
    int _input = -1;
    int _output = -1;
};
