#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"

class HVRMarchInfo;

// One zombie of a horde: a picture in the horde's holder that walks, attacks at its attack
// position and dies. A tap on it shows the march's troop information.
class ZombieSoldier : public engine::Ref {
public:
    enum State { kWalking = 0, kAttacking = 1, kDead = 2 };
    static constexpr int kPictures = 8;
    static constexpr float kPictureTime = 0.1f;

    // The kind is the first part of its picture names (blank when it is no picture name).
    static ZombieSoldier* create(engine::Node* holder, const std::string& kind, float angle,
                                 const engine::Vec2& position, HVRMarchInfo* march);
    ~ZombieSoldier() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void walk();
    void attack();
    void setPos(const engine::Vec2& position);
    // 2 shows its death: pictures 0 to 7 once, a fade of 2 s, then it goes.
    void setState(int state);
    int getState() const { return m_state; }
    void setAttackPos(const engine::Vec2& position);
    void setAttackDirection(float angle) { m_attackDirection = angle; }
    bool hasAttackPos() const { return m_hasAttackPos; }
    const engine::Vec2& getAttackPos() const { return m_attackPos; }
    float getAttackDirection() const { return m_attackDirection; }
    void setZOrder(int z);
    // To its attack position in 1 s; a zombie without one stays where it is.
    void moveToCityAttackPos(float angle);
    // Picture name of a state ("attack" or "die") and number: kind + "_SW_<state>_<n>.png".
    std::string pictureName(const std::string& state, int number) const;
    // The touch off, the actions stopped.
    void soldierDelete();

    const std::string& getKind() const { return m_kind; }
    engine::Sprite* getSprite() const { return m_sprite.get(); }
    const engine::Vec2& getPos() const { return m_pos; }

protected:
    ZombieSoldier() = default;
    bool init(engine::Node* holder, const std::string& kind, float angle, const engine::Vec2& position,
              HVRMarchInfo* march);

private:
    void run(const std::string& state, bool forever);

    HVRSafeObject<engine::Sprite> m_sprite;
    std::unique_ptr<HVRTouchSwitch> m_touch;
    engine::Node* m_holder = nullptr;
    std::string m_kind;
    float m_direction = 0;
    engine::Vec2 m_pos;
    HVRMarchInfo* m_march = nullptr;
    int m_zOrder = 0;
    bool m_hasAttackPos = false;
    engine::Vec2 m_attackPos;
    float m_attackDirection = 0;
    int m_state = kWalking;
};

// A zombie horde: the figures of the march owner's "monster" list, turned to the march's
// direction, with the list of those that die.
class ZombiePhalanx : public engine::Ref {
public:
    static ZombiePhalanx* create(const std::string& name, float angle, int count, engine::Node* holder,
                                 HVRMarchInfo* march);
    ~ZombiePhalanx() override;
    virtual bool init(const std::string& name, float angle, int count, engine::Node* holder, HVRMarchInfo* march);

    void walk();
    void attack();
    // The first call kills the first half of the die list (rounded down), the next the rest.
    void zombieDie();
    void moveToCityAttackPos(float angle);
    // The dead count of the battle: a horde shows its own deaths instead.
    void beAttacked(int) {}
    // The offset of a figure turned by the angle (degrees) about the origin.
    static engine::Vec2 getAttactPoint(float angle, const engine::Vec2& offset);
    const std::vector<int>& getDieList() const { return m_dieList; }
    // Drawing orders by y: the lowest gets count + 1, then downwards.
    void setZOrder();

    // The die list of a horde: n drawn between figures - 4 and figures - 1 (at least 0), that
    // many of the keys (or all of them when fewer), in ascending order.
    static std::vector<int> makeDieList(const std::vector<int>& keys, std::mt19937& source);

    const std::map<int, HVRSafeObject<ZombieSoldier>>& getSoldiers() const { return m_soldiers; }
    int getDiePlayed() const { return m_diePlayed; }
    float getAngle() const { return m_angle; }
    const std::string& getName() const { return m_name; }
    void deleteSoldiers();

protected:
    ZombiePhalanx() = default;

private:
    std::string m_name;
    float m_angle = 0;
    int m_count = 0;
    engine::Node* m_holder = nullptr;
    std::map<int, HVRSafeObject<ZombieSoldier>> m_soldiers;
    HVRMarchInfo* m_march = nullptr;
    std::vector<int> m_dieList;
    int m_diePlayed = 0;
};

// The zombie attack of a march of type 8 or 9: one horde that walks to the target, attacks it and
// partly dies. The march record is referenced; the holder is retained.
class HVRMarchZombie : public engine::Ref {
public:
    enum State { kWalking = 0, kAttacking = 1 };
    static constexpr float kDefaultAttackTime = 10;
    static constexpr float kFirstAttack = 1.0f;
    static constexpr float kAttackInterval = 2.6f;
    static constexpr unsigned kAttacks = 4;
    static constexpr float kFirstDeaths = 1.5f;
    static constexpr float kLastDeaths = 3.0f;
    static constexpr int kFireItem = 24;

    static HVRMarchZombie* create(HVRMarchInfo* march, engine::Sprite* holder);
    ~HVRMarchZombie() override;
    virtual bool init(HVRMarchInfo* march, engine::Sprite* holder);

    void walk();
    void attck();
    void beAttacked();
    void zombieDie(float dt);
    void playAttackAnimation();
    void armyDelete();
    int getState() const { return m_state; }
    float getAttackTime() const { return m_attackTime; }
    bool hasAttackTime() const { return m_hasAttackTime; }
    void setAttackTime(float seconds) {
        m_attackTime = seconds;
        m_hasAttackTime = true;
    }
    std::string getMarchZombieUUID() const;
    bool isMarchToPlayer() const;
    static int getStartIndex(const HVRMarchInfo& march);
    static int getEndIndex(const HVRMarchInfo& march);

    const std::map<int, HVRSafeObject<ZombiePhalanx>>& getPhalanxes() const { return m_hordes; }
    engine::Sprite* getHolder() const { return m_holder.get(); }

protected:
    HVRMarchZombie() = default;

private:
    void initArmy();

    HVRMarchInfo* m_march = nullptr;
    HVRSafeObject<engine::Ref> m_marchHold;  ///< keeps the record while its figures refer to it
    std::map<int, HVRSafeObject<ZombiePhalanx>> m_hordes;
    HVRSafeObject<engine::Sprite> m_holder;
    int m_state = kWalking;
    bool m_hasAttackTime = false;
    float m_attackTime = kDefaultAttackTime;
    [[maybe_unused]] bool m_deleted = false;
};
