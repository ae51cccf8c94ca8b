#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The animation state of a soldier sprite.
enum ActionStatus {
    ACTION_STAND = 0,   ///< the first attack frame
    ACTION_MOVE = 1,    ///< walking
    ACTION_ATTACK = 2,  ///< attacking
    ACTION_HURT = 3,    ///< being hit
    ACTION_DIE = 4,     ///< dying
};

// One animated soldier: the node carries the logic, its picture is a sprite of the batch node
// given at creation (the sprite outlives the node there). Frames are named
// "<picture>_<variant>_<walking facing>_<action>_<frame>_<force>.png"; the east-side facings show
// the mirrored art of their west-side counterpart. A walk posts "msg_check_zorder" at the start of
// every segment and "msg_soldier_stop" at its end (object: the soldier). Main thread only.
class BattleSoldier2 : public engine::Node {
public:
    static constexpr float kDefaultSpeed = 90;
    static constexpr int kEndless = 2147483647;

    // Null when the set-up fails.
    static BattleSoldier2* create(engine::Node* batchNode, engine::Node* node, int kind, int variant, int force,
                                  const std::string& pictureName, const std::string& facing, bool flag);
    ~BattleSoldier2() override;

    // The sprite of the new soldier's first "NW" walking frame, in the batch node at z-order 1,
    // then turned to the facing.
    bool init() override;

    virtual engine::CallFunc* getCompleteFun() const { return m_completeFun.get(); }
    virtual void setCompleteFun(engine::CallFunc* callback) { m_completeFun = callback; }
    virtual int getLoopTimes() const { return m_loopTimes; }
    virtual void setLoopTimes(int loops) { m_loopTimes = loops; }
    virtual engine::Node* getBatchNode() const { return m_batchNode.get(); }
    virtual void setBatchNode(engine::Node* node) { m_batchNode = node; }
    virtual engine::Node* getContainer() const { return m_container.get(); }
    virtual void setContainer(engine::Node* node) { m_container = node; }
    virtual engine::Sprite* getIconSpr() const { return m_iconSpr.get(); }
    virtual void setIconSpr(engine::Sprite* sprite) { m_iconSpr = sprite; }
    virtual engine::Sprite* getShadowArmy() const { return m_shadowArmy.get(); }
    virtual void setShadowArmy(engine::Sprite* sprite) { m_shadowArmy = sprite; }
    virtual int getShili() const { return m_shili; }
    virtual void setShili(int force) { m_shili = force; }
    virtual engine::Node* getPNode() const { return m_pNode.get(); }
    virtual void setPNode(engine::Node* node) { m_pNode = node; }

    void onEnter() override;
    // Stops the soldier's scheduled callbacks.
    void onExit() override;

    // The eight-way facing of the line from one point to the other.
    static std::string getDirection(const engine::Vec2& from, const engine::Vec2& to);

    // Turns the soldier; with play the current status's animation starts again.
    void changeDirect(const std::string& facing, bool play);
    // Loops 0: once for an attack of kind 100 or 101, endless otherwise. A null callback clears it.
    void playAnimation(ActionStatus status, float delay, engine::CallFunc* callback, int loops);
    void playDie();
    // Walks the path at the speed (90 for 0), starting after the delay.
    void moveToPosition(const std::vector<engine::Vec2>& path, float delay, float speed);
    void moveOnePoint(float dt);
    void moveOnePoint();
    void setSoldierPosition(const engine::Vec2& position);
    // The sprite's current position.
    engine::Vec2 getSoldierPosition() const;
    // Fades the sprite out over the seconds (negative: 1.5 to 4 s at random); it stays in the batch.
    void removeFromBatchNode(float seconds);
    void setSprScale(float) {}

    ActionStatus getStatus() const { return m_status; }
    int getKind() const { return m_kind; }
    const std::string& getFacing() const { return m_facing; }
    const std::string& getWalkFacing() const { return m_walkFacing; }
    const std::string& getPictureName() const { return m_pictureName; }
    int getVariant() const { return m_variant; }
    const std::vector<engine::Vec2>& getPath() const { return m_path; }
    int getPathIndex() const { return m_pathIndex; }
    float getSpeed() const { return m_speed; }
    bool getFlag() const { return m_flag; }
    // The frame name of an action, frame number and the current walking facing.
    std::string frameName(const char* action, int frame) const;
    std::string getDescription() const override { return "BattleSoldier2"; }

protected:
    BattleSoldier2() = default;

private:
    // Plays the frames of the stored status on the sprite with the stored loop count.
    void animationStep();

    std::string m_pictureName;
    int m_variant = 0;
    engine::Vec2 m_soldierPosition;
    ActionStatus m_status = ACTION_STAND;
    int m_kind = 0;
    std::string m_walkFacing;
    std::string m_facing;
    std::vector<engine::Vec2> m_path;
    int m_pathIndex = 0;
    float m_speed = kDefaultSpeed;
    HVRSafeObject<engine::CallFunc> m_completeFun;
    int m_loopTimes = 0;
    HVRSafeObject<engine::Node> m_batchNode;
    HVRSafeObject<engine::Sprite> m_iconSpr;
    int m_shili = 0;
    HVRSafeObject<engine::Node> m_pNode;
    HVRSafeObject<engine::Node> m_container;
    HVRSafeObject<engine::Sprite> m_shadowArmy;
    bool m_flag = false;
};
