#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRBattleGrid.h"
#include "Ext/HVRSafeObject.h"
#include "scene/battle/BattleSoldier.h"
#include "scene/battle/HVRBattleObjectManager.h"

class BattleScene;

// One unit of the replay: a troop unit or a general of one side, drawn as its leading soldier. It
// follows the scene's round broadcasts ("battle_sequence_result", "battle_sequence_index") while on
// the screen: walks to its enemy on a move, attacks on an attack, shows trap, skill and tower texts
// and takes the delayed hits of the attacks on it round by round, its troops never below 0; it
// falls whole once every attack on it has come due and their damage covers its troops. An entry
// whose other unit the field does not hold pairs nothing. Main thread only.
class BattleUnit : public engine::Node {
public:
    static BattleUnit* create();
    ~BattleUnit() override;

    virtual engine::Array* getSoldiers() const { return m_soldiers.get(); }
    virtual void setSoldiers(engine::Array* soldiers) { m_soldiers = soldiers; }
    virtual engine::Node* getSoldierNode() const { return m_soldierNode; }
    virtual void setSoldierNode(engine::Node* node) { m_soldierNode = node; }
    virtual engine::Sprite* getUnitBg() const { return m_unitBg.get(); }
    virtual void setUnitBg(engine::Sprite* sprite) { m_unitBg = sprite; }
    virtual engine::Array* getEffectFrames() const { return m_effectFrames.get(); }
    virtual void setEffectFrames(engine::Array* frames) { m_effectFrames = frames; }
    virtual engine::CallFunc* getCompleteFun() const { return m_completeFun.get(); }
    virtual void setCompleteFun(engine::CallFunc* callback) { m_completeFun = callback; }
    virtual engine::Node* getParticleContainer() const { return m_particleContainer.get(); }
    virtual void setParticleContainer(engine::Node* node) { m_particleContainer = node; }
    virtual HVRBattleHero* getBhero() const { return m_bhero.get(); }
    virtual void setBhero(HVRBattleHero* hero) { m_bhero = hero; }
    virtual HVRBattleResult* getCurrBattleResult() const { return m_currBattleResult.get(); }
    virtual void setCurrBattleResult(HVRBattleResult* result) { m_currBattleResult = result; }
    virtual engine::Sprite* getWordEff() const { return m_wordEff.get(); }
    virtual void setWordEff(engine::Sprite* sprite) { m_wordEff = sprite; }
    virtual engine::Node* getGroundNode() const { return m_groundNode.get(); }
    virtual void setGroundNode(engine::Node* node) { m_groundNode = node; }
    virtual engine::Array* getEnemyList() const { return m_enemyList.get(); }
    virtual void setEnemyList(engine::Array* list) { m_enemyList = list; }
    virtual engine::Array* getHurtList() const { return m_hurtList.get(); }
    virtual void setHurtList(engine::Array* list) { m_hurtList = list; }
    virtual HVRBattleGrid* getAttackPos() const { return m_attackPos.get(); }
    virtual void setAttackPos(HVRBattleGrid* grid) { m_attackPos = grid; }

    bool init() override;
    // Follows both round broadcasts.
    void onEnter() override;
    // Stops its timers, destory(), follows no broadcast.
    void onExit() override;

    // After side, kind, pos, home point and hero: the leading soldier and the troops per soldier.
    void initData();
    void destory();

    void handleBattleResult(engine::Ref* object);
    void updateSequenceIndex(engine::Ref* ignored);
    void playAnimation(SoldierStatus status, engine::CallFunc* callback, int loops, float delay);
    void updateSoldierOrder();
    void moveToEnemy(HVRBattleResult* result);
    void handleEnemyRelation(HVRBattleResult* result);
    void jianTaHandle(HVRBattleResult* result);
    void handleSkill(HVRBattleResult* result);
    void xianJingHandle(HVRBattleResult* result);
    void skResultHandle(HVRBattleResult* result);
    void gongBingAttack(float dt);
    void clearSoldierRelation(BattleSoldier* soldier);
    void setSoldierRelation(BattleSoldier* a, BattleSoldier* b, bool both);

    // The unit's leading soldier; null once destroyed.
    BattleSoldier* firstSoldier() const;
    bool isActorOf(const HVRBattleResult* result) const;
    bool isTargetOf(const HVRBattleResult* result) const;

    int getSide() const { return m_side; }
    void setSide(int side) { m_side = side; }
    int getPos() const { return m_pos; }
    void setPos(int pos) { m_pos = pos; }
    int getKind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    int getHurtApplied() const { return m_hurtApplied; }
    int getArmType() const { return m_armType; }
    float getHurtTotal() const { return m_hurtTotal; }
    float getForcePerSoldier() const { return m_forcePerSoldier; }
    float getKilledForce() const { return m_killedForce; }
    int getStep() const { return m_step; }
    int getLastHurtRound() const { return m_lastHurtRound; }
    int getState() const { return m_state; }
    const engine::Vec2& getHomePoint() const { return m_homePoint; }
    void setHomePoint(const engine::Vec2& point) { m_homePoint = point; }
    std::string getDescription() const override { return "BattleUnit"; }

protected:
    BattleUnit() = default;

private:
    BattleScene* scene() const;
    BattleUnit* unitOnField(int side, int pos) const;
    // Up to `fallen` soldiers other than the leading one fall; the last one's position is kept.
    // True when one fell.
    bool letSoldiersFall(int fallen, engine::Vec2* lastFallen);
    // The soldiers fallen for `value` troops at forcePerSoldier each; none without troops per soldier.
    int fallenFor(float value) const;
    void showHitNumber(int value, const engine::Vec2* lastFallen, bool fieldCentre);
    void showFloatingText(const std::string& text, const engine::Vec2& point, float rise);
    void loseTroops(int value);

    int m_side = 0;
    int m_pos = 0;
    int m_kind = 0;
    int m_hurtApplied = 0;
    int m_armType = 0;
    float m_hurtTotal = 0;
    float m_forcePerSoldier = 0;
    float m_killedForce = 0;
    int m_step = 0;
    int m_lastHurtRound = 0;
    int m_state = SOLDIER_STAND;
    engine::Vec2 m_homePoint;

    HVRSafeObject<engine::Array> m_soldiers;
    engine::Node* m_soldierNode = nullptr;  ///< the scene's, not retained
    HVRSafeObject<engine::Sprite> m_unitBg;
    HVRSafeObject<engine::Array> m_effectFrames;
    HVRSafeObject<engine::CallFunc> m_completeFun;
    HVRSafeObject<engine::Node> m_particleContainer;
    HVRSafeObject<HVRBattleHero> m_bhero;
    HVRSafeObject<HVRBattleResult> m_currBattleResult;
    HVRSafeObject<engine::Sprite> m_wordEff;
    HVRSafeObject<engine::Node> m_groundNode;
    HVRSafeObject<engine::Array> m_enemyList;
    HVRSafeObject<engine::Array> m_hurtList;
    HVRSafeObject<HVRBattleGrid> m_attackPos;
};
