#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRViewport.h"

class BattleUnit;
class HVRBattlePlayer;
class HVRBattleResult;
class HVRLabel;

// Scene 2: the replay of the battle records of HVRBattleObjectManager (filled before the scene is
// made) on the layout "BattleView". Both sides' units stand on the field; a round step every
// replaySpeed x 0.8 s broadcasts the round's results to them ("battle_sequence_result", then
// "battle_sequence_index") and shows "round:N" and every unit's troops. The replay ends when a side
// has no troops left, or five round steps after the report's last round when no side falls; the
// result dialog opens 2 s later, and its "battle_replay_battle" plays the kept report again from
// round 0. An attack naming a unit the field does not hold links nothing. Main thread only.
class BattleScene : public engine::Layer,
                    public engine::MemberVariableAssigner,
                    public ITouchDelegate,
                    public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "BattleView";
    // Round steps without a round to broadcast after which a replay that no side lost ends.
    static constexpr int kIdleStepsToEnd = 5;

    static BattleScene* create();
    ~BattleScene() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    virtual engine::Array* getArrAttackers() const { return m_arrAttackers.get(); }
    virtual void setArrAttackers(engine::Array* units) { m_arrAttackers = units; }
    virtual engine::Array* getAttGenerals() const { return m_attGenerals.get(); }
    virtual void setAttGenerals(engine::Array* units) { m_attGenerals = units; }
    virtual engine::Array* getArrDefenders() const { return m_arrDefenders.get(); }
    virtual void setArrDefenders(engine::Array* units) { m_arrDefenders = units; }
    virtual engine::Array* getDefGenerals() const { return m_defGenerals.get(); }
    virtual void setDefGenerals(engine::Array* units) { m_defGenerals = units; }
    virtual engine::Array* getSequenceList() const { return m_sequenceList.get(); }
    virtual void setSequenceList(engine::Array* sequences) { m_sequenceList = sequences; }
    virtual engine::Node* getJianNode() const { return m_jianNode.get(); }
    virtual void setJianNode(engine::Node* node) { m_jianNode = node; }
    virtual engine::Node* getBloodNode() const { return m_bloodNode.get(); }
    virtual void setBloodNode(engine::Node* node) { m_bloodNode = node; }

    bool init() override;
    // Touches on and "battle_replay_battle" followed.
    void onEnter() override;
    // The field emptied, touches off, the notice left, every timer stopped.
    void onExit() override;

    void setView();
    void initBattle();
    // The timers: the round step, the end check and the soldiers' depth.
    void updateSequence(float dt);
    void checkEnd(float dt);
    void updateSoldierOrder(float dt);
    // One round step, whatever time has gathered.
    void playRoundStep();
    // The troop unit of a side (0 attacker) at that position number; null when the field has none.
    BattleUnit* getUnitByIndex(int side, int pos) const;
    void showArmyForce();
    void showBattleResult(float dt);
    void replay(engine::Ref* ignored);
    void destory();
    void closeBattle();
    // Leaves the replay for the city.
    void goBackMainScene(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onX1click(engine::Ref* sender, engine::Control::EventType event);
    void onX2click(engine::Ref* sender, engine::Control::EventType event);
    void onX3click(engine::Ref* sender, engine::Control::EventType event);

    // Touches on the scene are taken and otherwise ignored.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    int getStep() const { return m_step; }
    float getElapsed() const { return m_elapsed; }
    // Whether the replay has ended (the result dialog follows 2 s after).
    bool isEnded() const { return m_ended; }
    HVRViewport* getCamera() const { return m_camera.get(); }
    engine::Node* getBattleNode() const { return m_battleNode.get(); }
    engine::Node* getSoldierNode() const { return m_soldierNode.get(); }
    engine::Node* getForceNode() const { return m_forceNode.get(); }
    HVRLabel* getRoundLabel() const { return m_sLabel.get(); }
    bool isTouchEnabled() const { return m_touch.isEnabled(); }
    std::string getDescription() const override { return "BattleScene"; }

private:
    BattleScene();
    // Stops the timers, lets the side still standing stand, and opens the result 2 s later.
    void endBattle();
    void unscheduleTimers();
    void linkAttack(const HVRBattleResult* result);
    void addUnits(HVRBattlePlayer* player, int side, bool generals, engine::Array* into);

    int m_step = 0;
    float m_elapsed = 0;
    int m_idleSteps = 0;
    bool m_ended = false;
    HVRSafeObject<engine::ControlButton> m_gobackBtn;
    HVRSafeObject<engine::Node> m_centerNode, m_battleNode, m_bgNode, m_soldierNode, m_forceNode;
    HVRSafeObject<HVRLabel> m_sLabel;
    HVRSafeObject<HVRViewport> m_camera;
    HVRSafeObject<engine::Array> m_arrAttackers, m_attGenerals, m_arrDefenders, m_defGenerals;
    HVRSafeObject<engine::Array> m_sequenceList;
    HVRSafeObject<engine::Node> m_jianNode, m_bloodNode;
    HVRTouchSwitch m_touch;
};
