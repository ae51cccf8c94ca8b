#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine.h"

// One row of a push route table: the push name, its handler and the condition under which the
// handler takes the push.
struct PushRoute {
    using Handler = void (*)(engine::Dictionary*);
    using Condition = bool (*)();

    const char* cmd;
    Handler handler;
    Condition condition = nullptr;  ///< null: always taken
};

// A route table, checked once when it is built: a name is routed by one row only. A later row of
// a name that an earlier row routes already is refused: it is logged and left out, so the first
// row keeps the name.
class PushRouteTable {
public:
    PushRouteTable(const PushRoute* rows, size_t count);

    // The row that routes the name; null when none does.
    const PushRoute* find(const std::string& cmd) const;
    // Every routed name, in table order.
    const std::vector<std::string>& names() const { return m_names; }
    // The names of the refused rows, in table order.
    const std::vector<std::string>& refused() const { return m_refused; }

private:
    std::unordered_map<std::string, const PushRoute*> m_routes;
    std::vector<std::string> m_names;
    std::vector<std::string> m_refused;
};
