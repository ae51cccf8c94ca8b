/*
 * Formats diagnostics and passes them, one at a time under a mutex, to the sink or stderr.
 */
#include "platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex g_logMutex;
std::function<void(const std::string&)> g_sink;
}  // namespace

void setLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_sink = std::move(sink);
}

void logMessage(const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 2047 characters.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(g_logMutex);
    // Called with the lock held, so a sink must not log itself.
    if (g_sink)
        g_sink(buffer);
    else
        std::fprintf(stderr, "%s\n", buffer);
}

}  // namespace engine
