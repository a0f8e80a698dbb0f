#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace anvil {

/// A program that a test has started, talks to by lines, and kills at the latest when this goes.
class ChildProcess {
public:
    /// `command[0]` is looked up on the PATH. `environment` holds "NAME=value" entries, which
    /// replace the test's own. Standard error goes to `errorFile`.
    ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                 const std::string& errorFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void Write(const std::string& text) const;
    void CloseInput() const;
    /// The next line of its standard output; nothing once that has ended, or when the time is up.
    std::optional<std::string> ReadLine(std::chrono::seconds timeLimit);
    void Signal(int signal) const;
    /// Its exit status; -1 when a signal has ended it, or when the time is up.
    int Wait(std::chrono::seconds timeLimit);

private:
    pid_t id = 0;
    /// Our end of the socket that is its standard input and output.
    int channel = -1;
    std::string unread;
};

}  // namespace anvil
