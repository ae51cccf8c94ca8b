#pragma once

#include "base/Ref.h"

// A command parameter sent to the server as a boolean (the engine Bool is not sent).
class CCBoolean : public engine::Ref {
public:
    static CCBoolean* create(bool value);
    explicit CCBoolean(bool value) : _value(value) {}
    bool getValue() const { return _value; }

private:
    bool _value;
};
