/*
 * Runs a program with one end of a socket pair as its standard input and output and talks to it in
 * text over the other end. What arrives is gathered in `unread` until a line is complete, so one
 * read can serve several calls. The process id stays set until `Wait` has collected the exit
 * status, and signals and the destructor go by it.
 */
#include "support/engine/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace anvil {

using Clock = std::chrono::steady_clock;

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                           const std::string& errorFile) {
    // setpriv ends the child with this process, also if that crashes.
    std::vector<std::string> words = {"setpriv", "--pdeathsig", "KILL", "env"};
    // The order matters, as `env` takes the leading NAME=value words as settings and runs the
    // first word after them: setpriv --pdeathsig KILL env A=1 program argument.
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // These pointers reach into `words`, which must not change until the program has been spawned.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // Unlike a pipe, a socket can be written to without a signal when the child has gone.
    int ends[2];
    // Close-on-exec keeps both ends out of the child. The copies that dup2 makes there do not
    // carry the flag, so it holds just its standard streams.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    channel = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the child's end open, a read would never see the end of the output.
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    // Collects the killed child, so that no zombie is left behind.
    if (id != 0) waitpid(id, nullptr, 0);
    close(channel);
}

void ChildProcess::Write(const std::string& text) const {
    send(channel, text.data(), text.size(), MSG_NOSIGNAL);
}

void ChildProcess::CloseInput() const {
    // Closes one direction only: the child reads the end of its input, and its output can still be
    // read.
    shutdown(channel, SHUT_WR);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::seconds timeLimit) {
    std::size_t end = 0;
    while ((end = unread.find('\n')) == std::string::npos) {
        pollfd watched{channel, POLLIN, 0};
        // When the time runs out, the part of a line that has arrived stays in `unread`, and a
        // later call goes on from there.
        if (poll(&watched, 1, static_cast<int>(std::chrono::milliseconds(timeLimit).count())) <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t count = read(channel, chunk, sizeof chunk);
        if (count <= 0) return std::nullopt;
        unread.append(chunk, static_cast<std::size_t>(count));
    }
    std::string line = unread.substr(0, end);
    // Drops the newline too: "one\ntw" gives "one" and leaves "tw".
    unread.erase(0, end + 1);
    return line;
}

void ChildProcess::Signal(int signal) const {
    if (id != 0) kill(id, signal);
}

int ChildProcess::Wait(std::chrono::seconds timeLimit) {
    for (const auto deadline = Clock::now() + timeLimit; id != 0 && Clock::now() < deadline;) {
        int status = 0;
        if (waitpid(id, &status, WNOHANG) == id) {
            // Once collected, the number may be given to another process, so it is cleared before
            // anything can signal it again.
            id = 0;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

}  // namespace anvil
