#pragma once

#include <chrono>
#include <string>
#include <vector>

/// The real game program, run as a child process with its standard error captured.
class Program {
public:
    explicit Program(const std::vector<std::string>& arguments);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Reads standard error until a line contains the text, or the time runs out.
    bool WaitForLine(const std::string& fragment, std::chrono::seconds limit = std::chrono::seconds(30));
    void Signal(int signal);
    /// Waits for the program to end and returns its exit status (-1 if a signal ended it).
    int Wait();
    const std::string& Errors() const { return _errors; }

private:
    void ReadAvailable(int timeoutMilliseconds);

    int _pid = -1;
    int _errorPipe = -1;
    std::string _errors;
    bool _ended = false;
};

/// The path of the game program that the tests were built with.
std::string GameProgramPath();
