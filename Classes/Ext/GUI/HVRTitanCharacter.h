#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRTitanCharacterInfo.h"

// The animated figure of one combatant of the titan game: the hero, an enemy of a wave or the
// boss. The titan controller creates it into a place of the scene, damages the first living one
// and lets it die; the figure only animates.
class HVRTitanCharacter : public engine::Sprite {
public:
    static constexpr int kAnimFrames = 8;
    static constexpr float kAttackFrameTime = 0.05f;
    static constexpr float kDieFrameTime = 0.1f;

    // Null when the first frame cannot be set.
    static HVRTitanCharacter* create(const std::string& picture, TitanCharacterCategory category);
    bool init(const std::string& picture, TitanCharacterCategory category);

    // The attack loop, for ever; the hero also fires its muzzle flash.
    void attack();
    // The death frames once, then a fade-out; the figure keeps its place.
    void die();
    bool isDead() const { return m_dead; }
    void particleForDie();
    void createHeroAttackEffect();

    TitanCharacterCategory getCategory() const { return m_category; }
    const std::string& getPicture() const { return m_picture; }
    // Seconds before the attack loop starts: 0 for the hero, 0 to 1.9 for the others.
    float getStartDelay() const { return m_startDelay; }
    engine::Sprite* getAttackEffect() const { return m_attackEffect.get(); }
    std::string getDescription() const override { return "HVRTitanCharacter"; }

    // The first frame's name; empty for an unknown category.
    static std::string getTitanCharacterPic(const std::string& picture, int category);
    // The looping attack action (null for an unknown category).
    static engine::Action* getTitanCharacterAttackAnim(const std::string& picture, int category);
    // The death action (null for the hero and an unknown category).
    static engine::FiniteTimeAction* getTitanCharacterDieAnim(const std::string& picture, int category);
    // The generator of the start delays, reseeded for repeatable waves.
    static void seedRandom(uint32_t seed);

    ~HVRTitanCharacter() override;

private:
    HVRTitanCharacter() = default;

    HVRSafeObject<engine::Sprite> m_attackEffect;
    TitanCharacterCategory m_category = TITAN_HERO;
    std::string m_picture;
    float m_startDelay = 0;
    bool m_dead = false;
};
