#pragma once

#include "Engine.h"

// The speech tip the city's walkers show. The city makes one, hidden, under its rings; the
// texts and their timing come with the walkers.
class HVRTalkTip : public engine::Node {
public:
    static HVRTalkTip* create(int kind);
    int getKind() const { return m_kind; }
    std::string getDescription() const override { return "HVRTalkTip"; }

protected:
    HVRTalkTip() = default;

private:
    int m_kind = 0;  ///< as created
};
