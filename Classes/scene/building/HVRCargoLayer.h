#pragma once

#include "Engine.h"

// The cargo ship's short cartoon, shown over the city before its reward can be taken. So far it
// keeps how it was started; the cartoon comes with the city's cartoons.
class HVRCargoLayer : public engine::Layer {
public:
    static constexpr int kTag = 1987;  ///< its tag in the city scene

    // guided: the first watch, with the tap guide; second: the later, shorter form.
    static HVRCargoLayer* create(bool guided, bool second);
    bool isGuided() const { return m_guided; }
    bool isSecond() const { return m_second; }
    std::string getDescription() const override { return "HVRCargoLayer"; }

private:
    HVRCargoLayer() = default;
    bool m_guided = false;
    bool m_second = false;
};
