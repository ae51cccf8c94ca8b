#pragma once

#include <memory>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"

class HVRMarchInfo;

// One figure of a march's formation on the world map: a picture in its block's parent sprite that
// walks, attacks by its class, spreads to its attack points and dies. A tap on it shows the
// march's troop information. The march record is referenced, not owned.
class HVRSoldier : public engine::Ref {
public:
    enum State { kWalking = 0, kAttacking = 1, kDead = 2 };
    static constexpr float kTouchWidth = 100;
    static constexpr float kTouchHeight = 150;
    static constexpr const char* kDefaultPicture = "107000";

    // Null for the hero (class 5) of a march without a picture-named "altarHeroId".
    static HVRSoldier* create(engine::Node* figureParent, engine::Node* effectParent, int soldierClass, float angle,
                              const engine::Vec2& position, HVRMarchInfo* march, int row, int column);
    ~HVRSoldier() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    void walk();
    void attack();
    void setDirection(float angle);
    void setPos(const engine::Vec2& position);
    // After the delay: dead, the dead picture, the effect gone.
    void playDeadAni(float delay);
    // Dictionaries "x", "y", "status" in the parent's space, walked in turn; then it attacks.
    void spreadTo(engine::Array* points);
    // Unscheduled, its actions stopped, its effect and its touch gone.
    void soldierDelete();
    // The first run prepares the attack effect; later ones throw stones at the target.
    void playRockAttackAnimation();
    // The frame name of the figure's picture for a direction (the mirror flag set by it).
    std::string getAnimateName(float angle, bool& mirror) const;
    // The attack effect's anchor and offset by direction (mirrored: the other side).
    struct EffectPlace {
        engine::Vec2 anchor;
        engine::Vec2 offset;
    };
    static EffectPlace getAnchorAndPosition(const std::string& direction, bool mirror);

    engine::Vec2 getCurrentPos() const { return m_pos; }
    int getParticleTag() const;
    int getState() const { return m_state; }
    int getSoldierClass() const { return m_class; }
    float getDirection() const { return m_direction; }
    engine::Sprite* getSprite() const { return m_sprite.get(); }
    engine::Sprite* getShadow() const { return m_shadow.get(); }
    engine::Sprite* getEffect() const { return m_effect.get(); }
    const std::string& getShownFrame() const { return m_shownFrame; }
    const std::string& getEffectName() const { return m_effectName; }
    bool isTouchEnabled() const { return m_touch && m_touch->isEnabled(); }
    engine::Node* getFigureParent() const { return m_parent; }
    // Per frame while the world shows: comes out of the start city.
    void update(float dt);

protected:
    HVRSoldier();
    bool init(engine::Node* figureParent, engine::Node* effectParent, int soldierClass, float angle,
              const engine::Vec2& position, HVRMarchInfo* march, int row, int column);

private:
    void resetAnimate();
    // The direction's one-picture animation of 0.14 s, its frame on the picture.
    engine::Animate* getAnimate(float angle, bool& mirror);
    // After a dead figure's last showing: the picture fades out in 2.2 s and leaves its parent.
    void playDeadAniBack();
    void createEffect(const std::string& direction, bool mirror);
    void clearEffect();
    void nextPoint();
    bool atCity() const;
    engine::Vec2 inEffectParent(const engine::Vec2& position) const;

    std::unique_ptr<HVRTouchSwitch> m_touch;
    HVRSafeObject<engine::Sprite> m_sprite;
    HVRSafeObject<engine::Sprite> m_shadow;  ///< kept beside the picture, attached to no parent
    HVRSafeObject<engine::Sprite> m_effect;
    HVRSafeObject<engine::Array> m_points;
    engine::Node* m_parent = nullptr;        ///< the block's figure parent (not retained)
    engine::Node* m_effectParent = nullptr;  ///< the army-effect layer (not retained)
    int m_class = 0;
    float m_direction = 0;
    int m_state = kWalking;
    engine::Vec2 m_pos;
    HVRMarchInfo* m_march = nullptr;
    int m_row = 0;
    int m_column = 0;
    std::string m_shownFrame;
    std::string m_effectName;
    bool m_effectMade = false;
    bool m_scheduled = false;
};
