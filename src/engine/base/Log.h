#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

namespace emberlyn {

enum class LogLevel {
    Debug,
    Warning,  ///< Something failed, and the game carries on without it.
    Missing,  ///< A picture, sound or text that the code asked for does not exist.
};

using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Sends the log to `sink` instead of standard error; an empty sink restores that.
void setLogSink(LogSink sink);

/// Writes one line. Any thread may call it.
void writeLog(LogLevel level, const std::string& line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports a missing resource, as in logMissing("picture", name). It fails a running test.
void logMissing(const std::string& kind, const std::string& name);

}  // namespace emberlyn
