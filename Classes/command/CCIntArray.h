#pragma once

#include <vector>

#include "base/Values.h"

// An array of engine integers sent to the server as an integer collection.
class CCIntArray : public engine::Array {
public:
    static CCIntArray* create();
    static CCIntArray* create(const std::vector<int>& values);

    void addInt(int value);
};
