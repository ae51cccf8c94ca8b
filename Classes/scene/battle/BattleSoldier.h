#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// What a replay soldier is doing.
enum SoldierStatus {
    SOLDIER_STAND = 0,
    SOLDIER_MOVE = 1,
    SOLDIER_ATTACK = 2,
    SOLDIER_HURT = 3,  ///< never requested
    SOLDIER_DIE = 4,
};

// The animated sprite of a replay unit: it stands, walks, attacks and dies with frames chosen by
// its facing ("a030_1_<facing>_<action>_<n>.png"), keeps up to three enemies offered one by one,
// turns to its first living enemy and keeps its depth on the field (lower is in front). Its
// container (picture and number) lives in the batch node given at creation. Main thread only.
class BattleSoldier : public engine::Node {
public:
    static constexpr int kEndless = 2147483647;
    static constexpr int kMaxOfferedEnemies = 3;

    static BattleSoldier* create(engine::Node* batchNode, engine::Node* pNode, int arm, int side, bool leading);
    ~BattleSoldier() override;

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
    virtual engine::Array* getEnemyList() const { return m_enemyList.get(); }
    virtual void setEnemyList(engine::Array* list) { m_enemyList = list; }
    virtual engine::Node* getPNode() const { return m_pNode.get(); }
    virtual void setPNode(engine::Node* node) { m_pNode = node; }

    bool init() override;
    // Clears dead enemies every 0.6 s while on the screen.
    void onEnter() override;
    // Stops the clearing and lets its enemies go.
    void onExit() override;
    void destory();

    // Adds the number label to the container and places it.
    void setSoldierPosition(const engine::Vec2& point);
    const engine::Vec2& getSoldierPosition() const { return m_position; }

    // Loops 0: once for an attack of an archer (arm type 3) or tower (100), endless otherwise.
    void playAnimation(SoldierStatus status, float delay, engine::CallFunc* callback, int loops);
    // Direction 1: the enemy is above, 2: below; the walk never leads away from it vertically.
    void movePoint(const engine::Vec2& point, float time, float delay, int direction);
    void playMove();
    void playAttack();
    void playSoldierDie(float delay);
    void playDieComplete();
    // Hides the container; the soldier stays in the tree.
    void removeFromBatchNode();
    void delayPlayAnimation();
    void delayAttack(float dt);
    void clearEnemy(float dt);
    void updateSoldierOrder(float dt);
    void resetDirection();

    // Ignored when already listed or three are listed.
    void addOneEnemy(BattleSoldier* soldier);
    void addArrayToEnemy(engine::Array* soldiers);
    bool checkHaveEnemy() const;
    bool checkSoldierDie() const { return m_status == SOLDIER_DIE; }
    static std::string getDirection(const engine::Vec2& from, const engine::Vec2& to);
    // The larger of the whole x and y distances over 70 (fast) or 95 points per second.
    static float getNeedTime(const engine::Vec2& from, const engine::Vec2& to, bool fast);

    int getSide() const { return m_side; }
    const std::string& getDirectionText() const { return m_direction; }
    float getMoveDuration() const { return m_moveDuration; }
    SoldierStatus getStatus() const { return m_status; }
    int getArm() const { return m_arm; }
    int getArmType() const { return m_armType; }
    int getNumber() const { return m_number; }
    void setNumber(int number) { m_number = number; }
    const std::string& getPictureName() const { return m_pictureName; }
    bool isLeading() const { return m_leading; }
    // "a030_1_<facing>_<action>_<n>.png" for the current facing.
    std::string pictureOf(const char* action, int n) const;
    std::string getDescription() const override { return "BattleSoldier"; }

protected:
    BattleSoldier() = default;

private:
    BattleSoldier* firstLivingEnemy() const;
    void reorderContainer(float y);

    int m_side = 0;
    std::string m_direction;
    engine::Vec2 m_position;
    float m_moveDuration = 0;
    SoldierStatus m_status = SOLDIER_STAND;
    int m_arm = 0;
    int m_armType = -1;
    int m_number = 0;
    std::string m_pictureName;
    bool m_leading = false;
    HVRSafeObject<engine::CallFunc> m_completeFun;
    int m_loopTimes = 0;
    HVRSafeObject<engine::Node> m_batchNode;
    HVRSafeObject<engine::Node> m_container;
    HVRSafeObject<engine::Sprite> m_iconSpr;
    HVRSafeObject<engine::Array> m_enemyList;
    HVRSafeObject<engine::Node> m_pNode;
};
