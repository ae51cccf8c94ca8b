#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The numbered actions of a tutorial battle unit.
enum UnitStatus {
    UnitStatus_Idle = 0,
    UnitStatus_Attack = 1,
    UnitStatus_Die = 2,
    UnitStatus_Hurt = 3,
    UnitStatus_Walk = 4,
    UnitStatus_Tip = 5,
    UnitStatus_Vanish = 6,
    UnitStatus_Climb = 7,
    UnitStatus_Explode = 8,
    UnitStatus_MoveOnce = 9,
};

// One actor of the scripted tutorial battles: a soldier or vehicle (kind 1), a zombie (kind 2) or
// an effect (any other kind), driven by a path and a timed action table on its own 0.1 s clock.
// Its sprite lives in one of the layer's batches; the unit node only carries its speech tip.
class HVRGuideUnit : public engine::Node {
public:
    static constexpr int kDefaultSpeed = 90;
    static constexpr int kTipTag = 9999;
    static const engine::Vec2 kBasePoint;  ///< (961, 2153): the city's base

    static HVRGuideUnit* create(int kind, engine::Node* batch, const std::string& resource, const std::string& path,
                                int speed, int zorder, const std::string& actions, float scale, float delay,
                                int repeat, int pictureMode, const std::string& tag);
    ~HVRGuideUnit() override;

    void onEnterFrame(float dt);
    void runAction(UnitStatus status, int parameter);
    void runAction2(UnitStatus status, int parameter);
    void runAction3(UnitStatus status, int parameter);
    void moveOnePoint();
    void initSpr();
    void resetStatus();

    static std::string getDirection(const engine::Vec2& from, const engine::Vec2& to);
    static std::string getWalkDirect(const std::string& direction);
    void changeDirect(const std::string& direction);
    std::string getPrefix(const std::string& action) const;
    static std::string getIdxStr(int index) { return std::to_string(index); }

    bool isDead() const { return m_dead; }
    engine::Vec2 getSprPosition() const;
    void zombieDead();
    void zombieRandomDead();
    void pauseCurAction();
    void resumeActions();
    void removeFromBatchNode(float seconds);
    // Removes the speech tip; one shown by showTip posts its "popup_view_out".
    void showTipCallback();

    // --- what the unit holds ---
    engine::Sprite* getSprite() const { return m_sprite.get(); }
    int getKind() const { return m_kind; }
    const std::string& getResource() const { return m_resource; }
    const std::string& getFacing() const { return m_facing; }
    const std::string& getTag() const { return m_tag; }
    int getStatus() const { return m_status; }
    int getSpeed() const { return m_speed; }
    int getTick() const { return m_tick; }
    int getStarts() const { return m_starts; }
    int getLifeTicks() const { return m_lifeTicks; }
    const std::vector<engine::Vec2>& getPath() const { return m_path; }
    const std::map<int, std::pair<int, int>>& getActionTable() const { return m_actionTable; }
    // The frame delay of the last animation started, and its frame names.
    float getLastFrameDelay() const { return m_lastDelay; }
    const std::vector<std::string>& getLastFrames() const { return m_lastFrames; }
    std::string getDescription() const override { return "HVRGuideUnit"; }

private:
    HVRGuideUnit() = default;
    // The common start of the three handlers: false when the status plays nothing, there is no
    // live sprite, or the status is the speech tip (shown here).
    bool beginAction(UnitStatus status, int parameter);
    // Collects frames by name until the first missing one.
    void collectFrames(const std::vector<std::string>& names);
    void playFrames(bool loop, float delay);
    void runByKind(UnitStatus status, int parameter);
    void playCargoDeathSound();
    void showTip(int key);
    void effectFor(UnitStatus status);

    engine::Vec2 m_startPoint;
    int m_status = 0;
    std::string m_facing = "N";
    std::string m_legDirection;
    HVRSafeObject<engine::Sprite> m_sprite;
    int m_kind = 1;
    std::string m_resource;
    std::vector<engine::Vec2> m_path;
    int m_pathIndex = 0;
    int m_speed = kDefaultSpeed;
    int m_zorder = 0;
    std::map<int, std::pair<int, int>> m_actionTable;
    int m_actionsRun = 0;
    float m_scale = 1.0f;
    float m_delay = 0;
    int m_repeat = 0;
    int m_pictureMode = 0;
    std::string m_tag;
    engine::Node* m_batch = nullptr;
    int m_tick = 0;
    int m_starts = 0;
    bool m_dead = false;
    int m_lifeTicks = 0;
    int m_tipsOpen = 0;  ///< speech tips shown whose "popup_view_out" is still to come

    std::vector<engine::SpriteFrame*> m_frames;  ///< the frames being collected (cache-owned)
    std::vector<std::string> m_lastFrames;
    float m_lastDelay = 0;
};
