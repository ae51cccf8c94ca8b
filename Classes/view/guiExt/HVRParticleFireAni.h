#pragma once

#include <cstdint>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

// A small touchable fire: the effects UiFire_1 to UiFire_4 burn in the fire node; a tap inside the
// almost invisible touch area either makes the fire grow (lighting it again when it is out) or, at
// random once it is no longer fresh, puts it out with a flicker. Taps closer than 201 ms together
// (monotonic clock) are ignored. Touch is on while the node is on stage.
class HVRParticleFireAni : public CCIFTouchNode {
public:
    static constexpr int64_t kTouchGapMilliseconds = 201;  ///< least time between two taken touches

    static HVRParticleFireAni* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Node* getFireNode() const { return fireNode.get(); }
    engine::Node* getEffectNode() const { return effectNode.get(); }
    engine::Scale9Sprite* getTouchArea() const { return touchArea; }
    bool getIsFresh() const { return isFresh; }

    std::string getDescription() const override { return "HVRParticleFireAni"; }
    ~HVRParticleFireAni() override;

protected:
    HVRParticleFireAni() = default;

private:
    // The four effects name_1 to name_4 at the origin, into the node.
    static void addEffects(engine::Node* node, const char* name);

    HVRSafeObject<engine::Node> fireNode;    ///< the burning fire
    HVRSafeObject<engine::Node> effectNode;  ///< the effects of taps
    engine::Scale9Sprite* touchArea = nullptr;  ///< retained
    bool isFresh = true;
    int64_t lastTouchTime = 0;  ///< monotonic milliseconds of the last taken touch
};
