/*
 * Sends each log line to the current sink, or to standard error when the sink is empty. A capture
 * swaps its own sink in when constructed and puts the previous one back when destroyed, so nested
 * captures must end in reverse order.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators, which then reads as an error.
    return "error";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    fmt::print(stderr, "{}: {}\n", ToString(level), message);
    std::fflush(stderr);
}

Log::Sink Log::SetSink(Sink sink) {
    auto previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why a capture must stay where it was made.
    _previous = Log::SetSink([this](LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

std::vector<std::string> LogCapture::At(LogLevel level) const {
    std::vector<std::string> result;
    for (const auto& line : _lines)
        if (line.level == level) result.push_back(line.text);
    return result;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& line : _lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}
