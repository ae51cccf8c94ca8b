#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The explosions on a city under attack: a hidden blast picture and a set of clips shown one
// after another while playing.
class HVRAttackCityEffect : public engine::Node {
public:
    static constexpr float kClipStep = 0.4f;
    static constexpr int kClips = 3;
    static constexpr int kClipPictures = 8;

    // The blast picture goes to the parent at the position (z 9999), beside the effect itself.
    static HVRAttackCityEffect* create(const engine::Vec2& position, engine::Node* parent);
    ~HVRAttackCityEffect() override;

    void play();
    void stop();
    bool isPlaying() const { return m_playing; }
    engine::Sprite* getBlast() const { return m_blast.get(); }
    const std::vector<engine::Node*>& getClips() const { return m_clips; }
    int getShownClip() const { return m_next - 1; }

    // A clip of `count` pictures named by the pattern filled with (value, picture number), from a
    // random picture on, at the scale, anchored in its middle, playing, in the parent. Null when
    // the pattern names no pictures.
    static engine::Node* createEffect(engine::Node* parent, const std::string& pattern, int value, int count, float scale);
    // The attack points of a kind around the origin at an angle (degrees): dictionaries "x", "y"
    // and "direction". Kind 5: one point opposite the angle; kinds 1 to 4 from the table items
    // "7000003", "7000004", "7000005" and "7000007" of "attack_effect" ("radius" and "points",
    // each a list split by "|": a radius and an angle from the approach each); kind 4 turns to the
    // nearest of its sides first.
    static void getAttackPoints(int kind, float angle, engine::Array* points);

    std::string getDescription() const override { return "HVRAttackCityEffect"; }

protected:
    HVRAttackCityEffect() = default;
    bool init(const engine::Vec2& position, engine::Node* parent);

private:
    void stepClip(float dt);
    void hideClips();

    HVRSafeObject<engine::Sprite> m_blast;
    std::vector<engine::Node*> m_clips;  ///< children
    int m_next = 0;
    bool m_playing = false;
};
