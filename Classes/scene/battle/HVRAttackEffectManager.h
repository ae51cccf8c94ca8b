#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// One effect of "local/soldier_effect.xml": its frame pattern, scale and offset per facing.
struct EffectInfo {
    explicit EffectInfo(const engine::Dictionary* item);
    // "x,y" as decimal integers; the first piece is x and the last one y; (0, 0) when empty.
    static engine::Vec2 getPos(const std::string& text);

    std::string effectAttack;  ///< "effect_attack": "%s" the facing, one integer the frame
    float scale = 0;
    engine::Vec2 offsetL, offsetR, offsetT, offsetB, offsetTR, offsetTL, offsetBR, offsetBL;
};

// Looping attack effects beside fighting sprites: a blank holder sprite beside the node (a child of
// the node's parent) carries the effect's animation. The table is read once, on first use.
class HVRAttackEffectManager {
public:
    static constexpr const char* kFile = "local/soldier_effect.xml";
    static constexpr const char* kGroup = "soldier_effect";
    static constexpr int kFirstId = 1000;
    static constexpr int kLastId = 9999;
    static constexpr int kLastFrame = 24;
    static constexpr const char* kHolderPicture = "nothing1.png";

    // Made on first use and kept; the full reset ends it with the other singletons.
    HVR_SINGLETON(HVRAttackEffectManager, shared, purge)
    ~HVRAttackEffectManager();

    // Shows effectName beside the node for the facing, mirrored when flipped. Nothing for a null
    // node, a node without parent or an unknown name.
    void addAttackEffect(engine::Node* node, const std::string& effectName, const std::string& facing, bool flipped);
    // Drops the node's holder (and its references) whatever the node's parent.
    void removeAttackEffect(engine::Node* node);

    const EffectInfo* findEffect(const std::string& name) const;
    size_t effectCount() const { return m_effects.size(); }
    // The node's holder sprite; null without one.
    engine::Sprite* holderOf(engine::Node* node) const;
    size_t holderCount() const { return m_holders.size(); }

private:
    HVRAttackEffectManager() = default;
    void initSingleton() { initConfig(); }
    void initConfig();

    std::map<std::string, EffectInfo> m_effects;
    std::map<engine::Node*, engine::Sprite*> m_holders;  ///< each node and holder retained once
};
