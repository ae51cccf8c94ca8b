#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRViewport.h"

class HVRGuideUnit;
class HVRWorldMapWater;
class HVRXMLParser;

// The opening sea battle of the tutorial (layout "BattleShipScene"): the layout's sprites regrouped
// into four batches, a sea below, a 4 s drift and the helicopter's flight to the base. One instance
// at a time; its owner is the node it is added to, and the next getInstance after its end makes a
// new one.
class FirstBattle : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "BattleShipScene";
    static constexpr float kDriftSeconds = 4.0f;
    static constexpr float kDriftSpeedX = 180;
    static constexpr float kDriftSpeedY = 50;

    static FirstBattle* getInstance();
    // Takes the instance off its parent (which ends it); nothing when it has none.
    static void purgeInstance();
    ~FirstBattle() override;

    void onEnter() override;
    void onExit() override;
    void showHelicopter();
    void pauseAct();
    void resumeAct();
    // One frame of the drift; watchEnd once 4 s have drifted.
    void updatePos(float dt);
    void move(float dx, float dy);

    float getDriftTime() const { return m_driftTime; }
    engine::Node* getMainNode() const { return m_mainNode.get(); }
    HVRWorldMapWater* getSea() const { return m_sea.get(); }
    engine::Sprite* getHelicopter(int which) const { return which == 0 ? m_helicopter1.get() : m_helicopter2.get(); }
    // 0 soldiers, 1 zombies 5, 2 zombies 6, 3 effects.
    engine::SpriteBatchNode* getBatch(int which) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "FirstBattle"; }

private:
    FirstBattle() = default;
    bool init() override;
    void watchEnd();
    void helicopterFlyEnd();
    engine::SpriteBatchNode* batchOf(engine::Node* layoutNode);
    void eachBatchSprite(const std::function<void(engine::Node*)>& visit) const;

    HVRSafeObject<engine::Node> m_zombieNode5, m_zombieNode6, m_soldierNode, m_effectNode1, m_mainNode;
    HVRSafeObject<engine::SpriteBatchNode> m_zombie5Batch, m_zombie6Batch, m_soldierBatch, m_effectBatch;
    HVRSafeObject<HVRWorldMapWater> m_sea;
    HVRSafeObject<engine::Sprite> m_helicopter1, m_helicopter2;
    float m_driftTime = 0;
    bool m_sheetsLoaded = false;
};

// The cargo ship's scripted battle over the city (timeline "local/cargo_battle.xml"): the units of
// its "people" items, its operations 0 to 4, paused while a dialog is open, skipped by a tap when
// asked.
class HVRCargoLayer : public engine::Layer, public ITouchDelegate {
public:
    static constexpr int kTag = 1987;  ///< its tag in the city scene
    static constexpr const char* kTimeline = "local/cargo_battle.xml";
    static constexpr int kPeopleBase = 10000;
    static constexpr int kOperationBase = 20000;
    static constexpr int kMachineGunTick = 31;
    static constexpr int kMostZombiesInAWave = 1000;
    // A uniform draw in [0, 1).
    using Random = std::function<float()>;

    // lockCamera: the city camera stays locked and the timeline's camera moves are forced;
    // skippable: the first tap ends the battle.
    static HVRCargoLayer* create(bool lockCamera, bool skippable);
    ~HVRCargoLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onPopViewIn(engine::Ref*);
    void onPopViewOut(engine::Ref*);
    void removeSelf(engine::Ref*);
    void onEnterFrame(float dt);
    void showSangShi(int num, const engine::Rect& area, const engine::Vec2& aim);

    bool getLockCamera() const { return m_lockCamera; }
    bool getSkippable() const { return m_skippable; }
    bool isFinished() const { return m_finished; }
    int getTickCount() const { return m_tickCount; }
    // The types of the operations run so far, in order.
    const std::vector<int>& getOperationsRun() const { return m_operationsRun; }
    // Dialogs open over the battle (it runs again when the last one closes).
    int getOpenDialogs() const { return m_openDialogs; }
    engine::Array* getUnits() const { return m_units.get(); }
    engine::SpriteBatchNode* getSoldierBatch() const { return m_soldierBatch.get(); }
    engine::SpriteBatchNode* getZombieBatch() const { return m_zombieBatch.get(); }
    engine::SpriteBatchNode* getEffectBatch() const { return m_effectBatch.get(); }
    // The zombie wave's draws (engine uniform numbers by default).
    void setRandom(Random random) { m_random = std::move(random); }
    std::string getDescription() const override { return "HVRCargoLayer"; }

private:
    HVRCargoLayer() = default;
    // The group's items by the tick they fire at, ids base to base + n - 1 in ascending order.
    static std::multimap<int, engine::Dictionary*> dueItems(engine::Dictionary* group, int base);
    void spawn(engine::Dictionary* item);
    void runOperation(engine::Dictionary* item);
    void endBattle();
    float draw();
    void stopLoops();

    HVRSafeObject<HVRXMLParser> m_timeline;
    std::multimap<int, engine::Dictionary*> m_duePeople, m_dueOperations;  ///< items held by the timeline
    HVRSafeObject<engine::Array> m_units;
    HVRSafeObject<engine::SpriteBatchNode> m_soldierBatch, m_zombieBatch, m_effectBatch;
    std::vector<unsigned int> m_loops;  ///< the effect loops it started
    std::vector<int> m_operationsRun;
    std::unique_ptr<HVRTouchSwitch> m_touch;
    Random m_random;
    int m_tickCount = 0;
    int m_openDialogs = 0;
    bool m_lockCamera = false;
    bool m_skippable = false;
    bool m_finished = false;
};
