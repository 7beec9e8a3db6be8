/*
 * Passes each line to one process-wide sink, or to standard error while none is set. One mutex
 * guards both the sink and the writing, so lines from several threads come out one at a time.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace emberlyn {
namespace {

struct LogState {
    // Recursive, so that a sink which itself logs does not deadlock on its own thread.
    std::recursive_mutex mutex;
    LogSink sink;
};

// Never destroyed: worker threads may still log while the process exits.
LogState& state() {
    static auto* instance = new LogState;
    return *instance;
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(state().mutex);
    state().sink = std::move(sink);
}

void writeLog(LogLevel level, const std::string& line) {
    const std::scoped_lock lock(state().mutex);
    if (state().sink) {
        state().sink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Debug ? "" : "warning: ", line.c_str());
    }
}

void logMissing(const std::string& kind, const std::string& name) {
    writeLog(LogLevel::Missing, fmt::format("missing {} \"{}\"", kind, name));
}

}  // namespace emberlyn
