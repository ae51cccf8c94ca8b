#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRViewport.h"

class HVRXMLParser;
class HVRGuideUnit;
class HVRTouchSwitch;

// The new-player tutorial's scripted battle in front of the city, played from the timeline
// "local/guide_battle.xml": units of the "people" group and the "Operation" items, each at its
// "born" time, on a 0.1 s tick. Lives on the city's map node (city-map coordinates).
class HVRGuideBattleLayer : public engine::Layer, public ITouchDelegate {
public:
    static constexpr int kTag = 101988;  ///< its tag on the city's battle layer
    static constexpr const char* kTimeline = "local/guide_battle.xml";
    static constexpr int kPeopleBase = 10000;
    static constexpr int kOperationBase = 20000;
    static constexpr int kBatchCapacity = 29;
    static constexpr int kShootTick = 40;  ///< the machine gun starts at 4.0 s

    static HVRGuideBattleLayer* create();
    // Adds a new battle to the city's map node (z 0, tag kTag) and puts the city in its
    // in-start-fight state; the battle, or null without a city map.
    static HVRGuideBattleLayer* playOnCity();
    ~HVRGuideBattleLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    // False while the battle plays on: the city ignores taps.
    virtual bool getCanClick() const { return m_canClick; }
    void setCanClick(bool canClick) { m_canClick = canClick; }

    void battleBuildGuideEnd();
    void removeSelf(engine::Ref* object);
    void onKaAppear(engine::Ref* object);
    void onTankAppear(engine::Ref* object);
    void onEnterFrame(float dt);
    void playShootSound(float dt);

    // --- the operations ---
    void showSangShi(int num, const engine::Rect& area, int moveType, const engine::Vec2& aim,
                     const std::string& speedRect, int bossDecrease, float distance);
    void showSangShiWithAimPoint(int num, const engine::Rect& area, const engine::Vec2& aim,
                                 const std::string& speedRect, int bossDecrease);
    void showSangShiWithNoriAimPoint(int num, const engine::Rect& area, const engine::Vec2& aim,
                                     const std::string& speedRect, int bossDecrease, float distance);
    void showSangShiWithStandy(int num, const engine::Rect& area, const engine::Vec2& aim,
                               const std::string& speedRect, int bossDecrease);
    void showDeadSanshi(float start, float end, float num, float deadDelay);
    void showSangShiDui(const std::vector<std::string>& points, const std::string& res, float rotation);
    void showUnitsScatterFromOnePoint(const std::string& resource, int num, const engine::Vec2& origin,
                                      const engine::Vec2& target, int r, const std::string& speedRect,
                                      const std::string& action);
    void showLineupUnitsMove(const std::string& resource, int num, const engine::Vec2& leftBottom,
                             const engine::Vec2& rightUp, const engine::Vec2& dir, const std::string& speedRect,
                             const std::string& action);
    void showBulletsFromLine(int num, const engine::Vec2& leftBottom, const engine::Vec2& rightUp,
                             const engine::Vec2& dir, const std::string& delayRect, int repeat, float scale);
    void showAnimation(const std::string& points, float scale, const std::string& frameFormat, int frameCount);
    void showNewBomb(const engine::Vec2& target);
    void bombHit(engine::Node* node);
    void bombDamageArea(const engine::Rect& rect);
    void screenShake();
    void showMissile(const engine::Vec2& from, const engine::Vec2& to, float time, const std::string& res);
    void showBomb(engine::Ref* object);
    void showAirPlane(const engine::Vec2& from, const engine::Vec2& to, float time);
    void showChenTuAnimation(const std::string& res, const engine::Vec2& from, const engine::Vec2& to,
                             float moveTime, float delay);
    void showFireman(int, const std::string&, const engine::Vec2&, const engine::Vec2&, const engine::Vec2&) {}
    void addParticleToBatch(engine::ParticleSystem* particle);
    static engine::Vec2 splitSrtingToPoint(const std::string& text, const std::string& separator);

    // --- what the battle holds ---
    const std::vector<HVRSafeObject<HVRGuideUnit>>& getGeneralList() const { return m_generalList; }
    const std::vector<HVRSafeObject<HVRGuideUnit>>& getZombieList() const { return m_zombieList; }
    const std::vector<HVRSafeObject<HVRGuideUnit>>& getRiflemanList() const { return m_riflemanList; }
    int getTickCount() const { return m_ticks; }
    bool isEnded() const { return m_ended; }
    bool isMassDeath() const { return m_massDeath; }
    engine::Node* getStoryOverlay() const { return m_storyOverlay; }
    engine::Node* getMissileContainer() const { return m_missileContainer.get(); }
    engine::SpriteBatchNode* getSoldierBatch() const { return m_soldierBatch; }
    engine::SpriteBatchNode* getZombieBatch() const { return m_zombieBatch; }
    engine::SpriteBatchNode* getUpperSoldierBatch() const { return m_upperSoldierBatch; }
    engine::SpriteBatchNode* getEffectBatch() const { return m_effectBatch; }
    engine::SpriteBatchNode* getPlaneBatch() const { return m_planeBatch; }
    size_t particleBatchCount() const { return m_particleBatches.size(); }
    // The ids due at a tick, in the order they run (people first).
    std::vector<std::string> dueIds(int tick) const;
    // The operation types run so far, in order.
    const std::vector<int>& getOperationsRun() const { return m_operationsRun; }
    // The looping effects started and not yet stopped by the battle.
    const std::vector<unsigned int>& getLoops() const { return m_loops; }
    std::string getDescription() const override { return "HVRGuideBattleLayer"; }

protected:
    HVRGuideBattleLayer() = default;

private:
    using UnitList = std::vector<HVRSafeObject<HVRGuideUnit>>;
    // The present decimal ids from the base, ascending, by the tick their "born" falls on.
    void indexGroup(const std::string& name, int base, std::map<int, std::vector<std::string>>& due);
    // A unit of a "people" item added to the layer; null without a path point.
    HVRGuideUnit* spawnItem(engine::Dictionary* entry, bool scripted);
    void spawnPeople(const std::string& id);
    void addSoldier(HVRGuideUnit* unit);
    // The three debris particles of an explosion.
    void addDebris(const engine::Vec2& position);
    // The fixed-id spawn of the vehicle sequence: paused, general list, three batches.
    void spawnScripted(int firstId, int lastId);
    void runOperation(const std::string& id);
    void checkZombieDead();
    void massiveZombieDead();
    void afterToopsMoved();
    void afterTankMoved();
    void removeScriptedSprites();
    void startLoop(const char* name);
    void stopLoops();
    HVRGuideUnit* makeZombie(const std::string& name, const std::string& path, int speed, const std::string& action,
                             int repeat);
    std::string chooseZombieName(int bossDecrease, bool thirdDraw);
    engine::Node* missileContainer();
    engine::Dictionary* item(const std::string& id) const;

    HVRSafeObject<HVRXMLParser> m_timeline;
    std::map<int, std::vector<std::string>> m_duePeople;      ///< tick -> "people" ids, ascending
    std::map<int, std::vector<std::string>> m_dueOperations;  ///< tick -> "Operation" ids, ascending
    UnitList m_generalList;
    UnitList m_zombieList;
    UnitList m_riflemanList;
    engine::SpriteBatchNode* m_soldierBatch = nullptr;
    engine::SpriteBatchNode* m_zombieBatch = nullptr;
    engine::SpriteBatchNode* m_upperSoldierBatch = nullptr;
    engine::SpriteBatchNode* m_effectBatch = nullptr;
    engine::SpriteBatchNode* m_planeBatch = nullptr;
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_particleBatches;
    int m_ticks = 0;
    bool m_ended = false;
    bool m_massDeath = false;
    bool m_canClick = true;
    engine::Node* m_storyOverlay = nullptr;  ///< held by the running scene
    std::vector<HVRSafeObject<engine::Sprite>> m_scriptedSprites;
    HVRSafeObject<engine::Node> m_missileContainer;
    std::vector<int> m_operationsRun;
    std::vector<unsigned int> m_loops;
    std::unique_ptr<HVRTouchSwitch> m_touch;
};
