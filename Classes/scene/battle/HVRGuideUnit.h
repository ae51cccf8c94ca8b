#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The actor of the scripted tutorial battles' least form: its path, speed, action table and
// start-over rule, its sprite in the owning layer's batch, the walk along the path and the fade.
// The frame animations of each action come with the guide units.
enum UnitStatus { kUnitIdle = 0, kUnitAttack = 1, kUnitDie = 2, kUnitHurt = 3, kUnitWalk = 4 };

class HVRGuideUnit : public engine::Node {
public:
    static constexpr int kDefaultSpeed = 90;
    static HVRGuideUnit* create(int kind, engine::Node* batch, const std::string& resource, const std::string& path,
                                int speed, int zorder, const std::string& actions, float scale, float delay,
                                int repeat, int pictureMode, const std::string& tag);
    ~HVRGuideUnit() override;

    // One 0.1 s tick of the unit's own clock.
    void onEnterFrame(float dt);
    void moveOnePoint();
    void initSpr();
    void resetStatus();
    bool isDead() const { return m_dead; }
    engine::Vec2 getSprPosition() const;
    engine::Sprite* getSprite() const { return m_sprite.get(); }
    int getSpeed() const { return m_speed; }
    const std::vector<engine::Vec2>& getPath() const { return m_path; }
    const std::map<int, std::pair<int, int>>& getActionTable() const { return m_actions; }
    const std::string& getTag() const { return m_tag; }
    // Fades the sprite out (a pseudo-random 1.5 to 4 s when seconds is not above 0).
    void removeFromBatchNode(float seconds);
    std::string getDescription() const override { return "HVRGuideUnit"; }

private:
    HVRGuideUnit() = default;
    void runStatus(int status, int parameter);

    engine::Vec2 m_startPoint;
    int m_status = 0;
    HVRSafeObject<engine::Sprite> m_sprite;  ///< in the batch; held so that a walk never outlives it
    int m_kind = 1;
    std::string m_resource;
    std::vector<engine::Vec2> m_path;
    size_t m_pathIndex = 0;
    int m_speed = kDefaultSpeed;
    int m_zorder = 0;
    std::map<int, std::pair<int, int>> m_actions;
    int m_actionsRun = 0;
    float m_scale = 1;
    float m_delay = 0;
    int m_repeat = 0;
    int m_pictureMode = 0;
    std::string m_tag;
    engine::Node* m_batch = nullptr;  ///< the owning layer's batch
    int m_tick = 0;
    int m_starts = 0;
    bool m_dead = false;
    int m_lifeTicks = 0;
};
