#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"

// The fifteen flag kinds in picker order.
extern const std::array<const char*, 15> AllianceFlagNames;

// An alliance flag: the kind's picture in the player's faction look with the kind's particle
// emitters over it. It claims a touch at most once per 200 ms of the monotonic clock and never
// swallows, so the views beneath it still get their touches.
class HVRAllianceFlagParNode : public engine::Layer {
public:
    // Null when initialisation fails.
    static HVRAllianceFlagParNode* create(const std::string& name);
    ~HVRAllianceFlagParNode() override;

    void onEnter() override;
    void onExit() override;
    bool init() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    static constexpr int kFlagTag = 444;

    // The holder of the emitters; null for a name that is no kind.
    engine::Node* getParticleHolder() const { return m_particleHolder.get(); }
    const std::string& getFlagName() const { return m_flagName; }
    int getFaction() const { return m_faction; }
    int64_t getLastTouchTime() const { return m_lastTouchTime; }
    bool isTouchEnabled() const { return m_touch.isEnabled(); }
    std::string getDescription() const override { return "HVRAllianceFlagParNode"; }

protected:
    explicit HVRAllianceFlagParNode(const std::string& name);

private:
    void addParticles();

    HVRSafeObject<engine::Node> m_particleHolder;
    std::string m_flagName;
    int m_faction = 0;
    int64_t m_lastTouchTime = 0;
    HVRTouchSwitch m_touch;
};
