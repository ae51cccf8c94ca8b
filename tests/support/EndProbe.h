#pragma once

#include "Engine.h"

// A Ref that counts its end in the counter it is given (to see when the last reference went).
class EndProbe : public engine::Ref {
public:
    explicit EndProbe(int* ends) : m_ends(ends) {}
    ~EndProbe() override { ++*m_ends; }

private:
    int* m_ends;
};
