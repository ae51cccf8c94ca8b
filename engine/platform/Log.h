#pragma once

#include <functional>
#include <string>

namespace engine {

// Engine diagnostics go to stderr unless a sink is set (tests capture them).
void logMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine
