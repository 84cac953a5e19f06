#include "support/program.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

Program::Program(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    _pid = fork();
    if (_pid == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        std::string program = GameProgramPath();
        argv.push_back(program.data());
        std::vector<std::string> copies = arguments;
        for (auto& argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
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
    const auto end = std::chrono::steady_clock::now() + limit;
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
    for (int i = 0; i < 10; ++i) ReadAvailable(10);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameProgramPath() { return STILLWATER_PROGRAM; }
