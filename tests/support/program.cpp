/*
 * Starts the game in a child process whose standard error flows through a pipe into one growing
 * string. Waiting for a line and waiting for the end both fill that string through the same
 * bounded read, and the destructor kills and reaps a child that nobody waited for.
 */
#include "support/program.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

/// What runs the game for a build made for another processor (an emulator and its options), else nothing.
std::vector<std::string> RunnerWords() {
    // Splits at each '|' and drops empty pieces: "a||-b" gives "a" and "-b". At the last piece
    // find returns npos, which min turns into the size, so the loop ends.
    std::vector<std::string> words;
    const std::string runner = STILLWATER_PROGRAM_RUNNER;
    for (std::size_t start = 0; start < runner.size();) {
        const std::size_t end = std::min(runner.find('|', start), runner.size());
        if (end > start) words.push_back(runner.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

Program::Program(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    _pid = fork();
    if (_pid == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<std::string> words = RunnerWords();
        words.push_back(GameProgramPath());
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // These pointers lead into the strings of words, which must not change from here until
        // execvp.
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only if execvp failed. _exit skips the exit handlers and buffers copied from the
        // test process.
        _exit(127);
    }
    // While the parent held this write end open, the pipe would never report its end.
    close(pipeEnds[1]);
    _errorPipe = pipeEnds[0];
}

Program::~Program() {
    if (!_ended) {
        kill(_pid, SIGKILL);
        Wait();
    }
    close(_errorPipe);
}

void Program::ReadAvailable(int timeoutMilliseconds) {
    pollfd descriptor{_errorPipe, POLLIN, 0};
    if (poll(&descriptor, 1, timeoutMilliseconds) <= 0) return;
    char buffer[4096];
    const ssize_t count = read(_errorPipe, buffer, sizeof buffer);
    if (count > 0) _errors.append(buffer, static_cast<std::size_t>(count));
}

bool Program::WaitForLine(const std::string& fragment, std::chrono::seconds limit) {
    // An emulated processor runs the game many times slower; the limit is there to catch a hang.
    const int slowdown = RunnerWords().empty() ? 1 : 10;
    const auto end = std::chrono::steady_clock::now() + limit * slowdown;
    // Searches everything read so far, so text that came before the call matches at once.
    while (_errors.find(fragment) == std::string::npos) {
        if (std::chrono::steady_clock::now() > end) return false;
        ReadAvailable(100);
    }
    return true;
}

void Program::Signal(int signal) { kill(_pid, signal); }

int Program::Wait() {
    int status = 0;
    waitpid(_pid, &status, 0);
    _ended = true;
    // Last output can still sit in the pipe after the exit; up to ten reads of 4096 bytes gather
    // it.
    for (int i = 0; i < 10; ++i) ReadAvailable(10);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameProgramPath() { return STILLWATER_PROGRAM; }
