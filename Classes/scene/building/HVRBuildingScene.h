#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniLayer.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRViewport.h"
#include "scene/building/HVRWall.h"

class HVRActBuilding;
class HVRAnimal;
class HVRBuildHero;
class HVRActBuildingBtnMenu;
class HVRBuilding;
class HVRBuildingBtnMenu;
class HVRRescueHelicopterBtnMenu;
class HVRTalkTip;
class HVRWall;

// The scene layer that shows a city: the player's own (scene 1) or a visited one (scene 10). The
// map layer holds the city layout with its 42 position nodes, one building node on each, and the
// shared sprite batches and overlay layers the nodes draw into. The building nodes come when the
// building sheets have loaded (buildingCallBack); once a second the pass (onEnterFrame) moves the
// own city's building jobs along and ends them. Main thread only.
class HVRGuideBattleLayer;

class HVRBuildingScene : public HVRAniLayer,
                         public engine::MemberVariableAssigner,
                         public ITouchDelegate,
                         public HVRCitySeam {
public:
    static constexpr int kPositions = 42;          ///< position nodes 0 to 41
    static constexpr float kMapWidth = 4616;       ///< content size of the map layer
    static constexpr float kMapHeight = 3920;
    static constexpr const char* kLayout = "buildingscene_3";  ///< the city layout

    static HVRBuildingScene* create(int sceneId);
    ~HVRBuildingScene() override;
    int getSceneId() const { return m_sceneId; }

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The building sheets have loaded: the batches and every building node are made.
    void buildingCallBack(engine::Ref* sender);
    // One building node per position from the city table (or the visited one).
    void onUpdateInfo();
    // The per-second pass over the own city's buildings.
    void onEnterFrame(float dt);

    // --- structure: rings, activity buildings, wall, tutorial, explore fields, heroes (HVRBuildingScene.cpp) ---
    static constexpr int kGoldMineFlagTag = 346;     ///< the gold mine's flag sprite on "m_goldMineNode"
    static constexpr int kGoldMineTag = 765;         ///< the gold mine building on its anchor
    static constexpr int kWallTag = 419000;          ///< the walls' node on position 1's node
    static constexpr const char* kWallSheet = "Imperial/Imperial_13.plist";

    // The rings and the talk tip, made once by init, hidden in the ring layer.
    HVRBuildingBtnMenu* getBuildingBtnMenu() const { return m_buildingBtnMenu.get(); }
    HVRActBuildingBtnMenu* getActBuildingBtnMenu() const { return m_actBuildingBtnMenu.get(); }
    HVRRescueHelicopterBtnMenu* getRescueHelicopterBtnMenu() const { return m_helicopterBtnMenu.get(); }
    engine::Node* getSOSBtn() const override;
    HVRTalkTip* getTalkTip() const { return m_talkTip.get(); }
    engine::Layer* getRingLayer() const { return m_ringLayer.get(); }
    engine::SpriteBatchNode* getLockBatch() const { return m_lockBatch.get(); }

    // A layout member the scene binds (see kRequiredMembers); null when the layout lacks it.
    engine::Node* getLayoutMember(const std::string& name) const override;
    // The required members the layout lacked, in the table's order; each was logged once.
    const std::vector<std::string>& getMissingMembers() const { return m_missingMembers; }
    engine::Node* getAreaNode(int area) const;
    engine::Node* getGoldMineNode() const override { return getLayoutMember("m_goldMineNode"); }
    engine::Node* getHvrGoldmineNode() const { return getGoldMineNode(); }
    // The first hero sprite ("hero1").
    engine::Node* getHangmu() const override { return getLayoutMember("hero1"); }
    void addToMovingLayer(engine::Node* node);
    // The tutorial arrow (hidden until a move shows it) and the sun node on the scene.
    engine::Node* getGuideArrow() const { return m_guideArrow.get(); }
    engine::Node* getSunNode() const { return m_sunNode.get(); }
    // The explore-field sprite of an area (tags 9993 to 9995) under "m_fieldExplorerNode".
    engine::Sprite* getExploreField(int tag) const;
    // The walkers' two lists of eight offsets.
    const std::vector<engine::Vec2>& getWalkerOffsets(int list) const { return m_walkerOffsets[list == 0 ? 0 : 1]; }
    int getAmbienceCounter() const { return m_ambienceCounter; }
    // The layout members "m_animalNode" and "m_sprColo..." in order of arrival.
    const std::vector<HVRSafeObject<engine::Node>>& getAnimalMarkers() const { return m_animalMarkers; }
    const std::vector<HVRSafeObject<engine::Sprite>>& getColourSprites() const { return m_colourSprites; }

    // The second sheet (13) has loaded: the walls' node on position 1 and the friends' gold mine.
    void wallCallBack(engine::Ref* sender);
    // The walls' node made anew on position 1 (the old one deleted first): after the walls' upgrade too.
    void remakeWallNode();
    HVRWall* getWallNode() const { return m_wallNode.get(); }

    // Activity buildings: the fixed three in the own city, one per open area of a visited city.
    void initBigTile();
    // Remakes each area building that is not opened yet for the areas the main level unlocks.
    void refreashTile();
    // "msg_init_activity_event": the activity centre once the activities open.
    void createActiveBd(engine::Ref* sender);
    // The repair mark on each barracks ruin (positions 6 to 9) whose type is unlocked, outside the tutorial.
    void refreshBingying();
    // Deletes the activity building of the id set with setActBuildingToRemove.
    void onRemoveActBuilding();
    void setActBuildingToRemove(int areaId) { m_actBuildingToRemove = areaId; }
    // The fixed activity building of an id (9990002, 9990003, 9990012); null when not made.
    HVRActBuilding* getFixedActBuilding(int activityId) const;
    // The area building of an area id; null when none.
    HVRActBuilding* getActBuilding(int areaId) const;
    const std::map<int, HVRActBuilding*>& getActBuildings() const { return m_actBuildings; }
    // The cargo ship's reward button when the city holds the ship; null otherwise.
    engine::Node* getCargoRewardNode() const override;
    // Camera moves to a fixed activity building (9990002 or 9990003); another id does nothing.
    void onMoveToActBuildAndOpen(int activityId, int kind, float duration, bool clamp);
    // The same with the tutorial arrow shown under it for 5 s; keepArrow keeps the view on go-back.
    void onMoveToActBuildingAndPlay(int activityId, bool keepArrow) override;
    bool isKeepArrow() const { return m_keepArrow; }
    void hideFlyArrow(float dt);

    // The rescue helicopter, held from the tutorial's or the helicopter's setting until onExit.
    void setRescueHelicopter(engine::Node* helicopter) { m_rescueHelicopter = helicopter; }
    engine::Node* getRescueHelicopterNode() const override { return m_rescueHelicopter.get(); }

    // Plain properties other parts set; the scene only clears the tutorial cartoons' states in init.
    engine::Layer* getBuildingLayer() const { return m_buildingLayer; }
    void setBuildingLayer(engine::Layer* layer) { m_buildingLayer = layer; }
    engine::Layer* getFixLayer() const { return m_fixLayer; }
    void setFixLayer(engine::Layer* layer) { m_fixLayer = layer; }
    engine::SpriteBatchNode* getBatchNode() const { return m_batchNode; }
    void setBatchNode(engine::SpriteBatchNode* batch) { m_batchNode = batch; }
    bool getIsInStartFight() const { return m_isInStartFight; }
    void setIsInStartFight(bool on) { m_isInStartFight = on; }
    bool getIsInStartFightGuide() const { return m_isInStartFightGuide; }
    void setIsInStartFightGuide(bool on) { m_isInStartFightGuide = on; }
    bool getIsInCargoBattle() const { return m_isInCargoBattle; }
    void setIsInCargoBattle(bool on) { m_isInCargoBattle = on; }
    bool getIsInFristCargoBattle() const { return m_isInFristCargoBattle; }
    void setIsInFristCargoBattle(bool on) { m_isInFristCargoBattle = on; }
    bool getIsJumpOverCargoClickGuide() const { return m_isJumpOverCargoClickGuide; }
    void setIsJumpOverCargoClickGuide(bool on) { m_isJumpOverCargoClickGuide = on; }

    // The tutorial's start, 0.5 s after the buildings stand on the first showing, else at once.
    void startGuide(float dt) override;

    // Operations of the city's later features (population, ambience, tutorial, effects and other
    // features) that the scene calls; each records its name until its feature comes.
    const std::vector<std::string>& laterCalls() const { return m_laterCalls; }
    void onFlyCargoOutPut(engine::Ref* sender);
    void updateLeader(engine::Ref*) {}
    void guideShowHero(engine::Ref*) { noteLater("guideShowHero"); }
    void initArrowOnQuest();
    void showWatchTowerCrash();
    void clearCurShowGuideBuildId();
    void getFriendsData();
    void removeAlarmArrow(bool clearKey);
    int getExploreEffectCounter() const { return m_exploreEffectCounter; }

private:
    using SceneHandler = void (HVRBuildingScene::*)(engine::Ref*);
    struct Observer {
        const char* name;
        SceneHandler handler;
    };
    // The notifications the scene follows from onEnter to onExit.
    static const std::vector<Observer>& observers();
    void noteLater(const char* operation) { m_laterCalls.emplace_back(operation); }
    void initStructure();
    void makeHeroes();
    void checkRequiredMembers();
    void startTutorial();
    // Makes an activity building on its anchor and places it.
    HVRActBuilding* placeActBuilding(int activityId, engine::Node* anchor, engine::SpriteBatchNode* secondBatch);
    // Makes the building of an area on its node (its sprites for the lock batch), entered in the
    // activity building table.
    void placeAreaBuilding(int areaId, engine::Node* areaNode);
    void dropActBuilding(int areaId);
    void exitStructure();

    HVRSafeObject<HVRBuildingBtnMenu> m_buildingBtnMenu;
    HVRSafeObject<HVRActBuildingBtnMenu> m_actBuildingBtnMenu;
    HVRSafeObject<HVRRescueHelicopterBtnMenu> m_helicopterBtnMenu;
    HVRSafeObject<HVRTalkTip> m_talkTip;
    HVRSafeObject<HVRWall> m_wallNode;
    HVRSafeObject<engine::Node> m_guideArrow, m_sunNode, m_nightLightNode, m_crashView;
    HVRSafeObject<engine::Node> m_rescueHelicopter;  ///< set by the tutorial and the helicopter
    std::map<std::string, HVRSafeObject<engine::Node>> m_members;  ///< the required members bound
    std::vector<std::string> m_missingMembers;
    std::vector<HVRSafeObject<engine::Node>> m_animalMarkers;
    std::vector<HVRSafeObject<engine::Sprite>> m_colourSprites;
    std::vector<engine::Vec2> m_walkerOffsets[2];
    std::map<int, HVRSafeObject<HVRActBuilding>> m_fixedActBuildings;  ///< activity id -> building
    std::map<int, HVRActBuilding*> m_actBuildings;                    ///< area id -> building; the tree owns them
    int m_actBuildingToRemove = 0;
    engine::Layer* m_buildingLayer = nullptr;  ///< plain properties: nothing in the scene sets them
    engine::Layer* m_fixLayer = nullptr;
    engine::SpriteBatchNode* m_batchNode = nullptr;
    bool m_isInStartFight = false;  ///< the tutorial cartoons' states
    bool m_isInStartFightGuide = false;
    bool m_isInCargoBattle = false;
    bool m_isInFristCargoBattle = false;
    bool m_isJumpOverCargoClickGuide = false;
    bool m_keepArrow = false;
    int m_ambienceCounter = 0;
    int m_exploreEffectCounter = 0;
    std::vector<std::string> m_laterCalls;

public:

    // --- one-second pass (HVRBuildingScenePass.cpp) ---
    static constexpr int kAwardParticlesTag = 10086;  ///< the online reward's particles on "m_award_node"
    static constexpr int kGlassUpperTag = 8765;       ///< the broken-glass pictures on the running scene
    static constexpr int kGlassLowerTag = 8764;
    // Selects the building with that key as if it was tapped: the last selection is forgotten
    // and the node handles a tap.
    void showBuildBtns(int key) override;
    // The position whose button ring a tap opened last; -1 when none.
    int getLastSelectedPosition() const { return m_lastSelectedPosition; }
    void setLastSelectedPosition(int position) { m_lastSelectedPosition = position; }
    // What the pass asks each second of the node of a building in that state: a bit set of
    // kShowState (canShowState) and kIncreasedStatus (checkIncreasedStatus).
    static constexpr int kShowState = 1;
    static constexpr int kIncreasedStatus = 2;
    static int bubbleChecksFor(int key, int state);
    // The broken glass over the screen while the city burns after a lost defence.
    void showGlassEffect();
    void removeGlassEffect();
    bool isGlassShown() const { return m_glassShown; }
    // The ambience the pass counter drives; counted until the ambience comes.
    void showRain();
    void showSunshine();
    void onCrowOnFly();
    struct AmbienceCalls {
        int rains = 0;
        int sunshines = 0;
        int crowFlights = 0;
    };
    const AmbienceCalls& ambienceCalls() const { return m_ambienceCalls; }
    // The online-reward button and its label, and the node whose children stand for the fire.
    engine::Node* getAwardNode() const { return m_awardNode.get(); }
    engine::Node* getAwardLabel() const { return getLayoutMember("m_award_label"); }
    engine::Node* getFailEffectNode() const { return m_failEffectNode.get(); }

private:
    // One building's step of the walk; the key of a building to remove (the walk ends), else 0.
    int passBuilding(int key, int now);
    void passAmbience();
    void checkFailGlass();
    void refreshOnlineReward();

    int m_lastSelectedPosition = -1;
    bool m_isDay = true;           ///< the ambience's day flag
    bool m_sunshineBlocked = false;  ///< a shower keeps the sun away
    bool m_glassShown = false;
    AmbienceCalls m_ambienceCalls;

public:

    // --- placement ---
    void onCreateBuild(int key);
    void onOpenBuildEnd(int key);
    void onUpgradeNewBuild(int key);
    void onResetBuild(int key);
    // The city's colours change with the main building's third level; counted until the colour
    // feature comes.
    void changeBuildingColors(float dt);
    int colourChanges() const { return m_colourChanges; }
    // A position for a new building of the type, a constructing building's key, or -1.
    int findCanBuildTile(int position, int type) override;
    // Two positions swapped ("oldBuild1", "oldBuild2", "newBuild1", "newBuild2", "pos1", "pos2").
    void onFinishMoveBuild(engine::Ref* dict);
    // The node of the type's highest building, the main picture for type 415000, or for a free
    // position its ground picture; null otherwise. lockCamera is kept for the camera.
    engine::Node* getBuildById(int typeOrPosition, bool lockCamera) override;
    // The preview of the build list on a position.
    void showTmpBuild(int position, int type) override;
    void hideTmpBuild(int position) override;
    void onRemoveTmpBuild(engine::Ref* sender);
    bool isCameraLocked() const;
    // "questStateUpdate": the glow node goes to the tile the recommended quest points at (quests
    // "2200101" and "2400101"); other quests empty it. Nothing in a visited city.
    void checkTileGlow(engine::Ref* sender);
    engine::Node* getGlowNode() const { return m_glowNode.get(); }
    // With a 424000 building the building-name layer's child 10000 leaves it; each call counted.
    void hideParticle();
    int particleHides() const { return m_particleHides; }

private:
    // Drops the node's entry from the scene building table when the entry is that node.
    void forgetNode(HVRBuilding* node);
    int m_particleHides = 0;

public:

    // --- camera ---
    static constexpr int kFlashTag = 987654;  ///< the flash layer of moveToPosQ on the scene
    static constexpr float kStartScale = 0.595f;
    HVRViewport* getCamera() const { return m_camera.get(); }
    // Moves so that map point (x, y) lands on the screen anchor of the kind, at the scale, over
    // the duration (seconds; 0 or less: at once).
    void onMoveToPos(float x, float y, int kind, float duration, float scale, bool clamp, bool force) override;
    // The same anchors with a quick move and a flash of the whole screen.
    void moveToPosQ(float x, float y, int kind, float duration, float scale, bool clamp, bool force);
    // Moves so that (x, y) lands on the screen point at the current scale.
    void onMoveToPosDir(float x, float y, float screenX, float screenY, float duration, bool clamp);
    // Centres the highest building of a type (1: position 0; up to 41: that position) and highlights it.
    void onMoveToBuild(int typeOrPosition, bool tabletZoom) override;
    // Centres a building node by key (above 1000) or position.
    void onMoveToBuildAndOpen(int keyOrPosition, int kind, float duration, bool clamp) override;
    // "msg_move_to_position": "time", "x", "y", "scale".
    void moveMapToPosition(engine::Ref* dict);
    void onSaveCurPos(engine::Ref* sender);
    void onGoBackOldPos(engine::Ref* sender);
    void setUnMoveScence(bool lock) override;
    void onEnableMoveScence(float dt);
    void stopMoveToPos() override;
    // Where map point (x, y) is drawn in the map layer's parent.
    engine::Vec2 onGetSceenPt(float x, float y) const;
    float getTouchLayerScale() const override { return m_mapLayer->getScale(); }
    float onGetTouchLayerScale() const { return getTouchLayerScale(); }
    int onOpenBuild(int value) { return value; }
    engine::Vec2 getLastTargetPoint() const { return m_lastTargetPoint; }
    engine::Vec2 getLastTargetPosition() const { return m_lastTargetPosition; }
    bool hasSavedView() const { return m_viewSaved; }
    bool isFirstEntry() const { return m_firstEntry; }
    // While set (2 s after the tutorial's end) every move uses the start scale.
    void setForcedZoom(bool on) { m_forcedZoom = on; }
    bool isForcedZoom() const { return m_forcedZoom; }
    // "guide_end": the forced zoom for 2 s (clearGuideState ends it).
    void guideEnd(engine::Ref* sender);
    void clearGuideState(float dt);
    // The tap the tutorial waits for, a building type or position; -1 for none.
    void setClickId(int id) override { ClickId = id; }
    int getClickId() const { return ClickId; }
    // While set and the tutorial arrow shows, going back keeps the view.
    void setKeepArrow(bool keep) { m_keepArrow = keep; }
    void setGuideArrow(engine::Node* arrow) { m_guideArrow = arrow; }
    // The key of the building node onMoveToBuild highlighted last; 0 when none.
    int lastShadowPlayed() const { return m_lastShadowPlayed; }

    // --- guide bubble (HVRBuildingGuide.cpp) ---
    // Hides the quest arrow while a building guide story plays; counted until the arrow comes.
    void hideArrowOnQuest();
    int questArrowHides() const { return m_questArrowHides; }

private:
    int m_questArrowHides = 0;

public:
    // --- touch (HVRBuildingSceneTouch.cpp) ---
    // The camera's single taps. The begin decides which animal, talk tip or building lies under
    // the finger; the end gives the tap to the first taker of a fixed order (the national flag, the
    // ships, the heroes, zombies, the quest board, the training ground, the online reward, then
    // buildings, animals, the talk tip, explore fields,
    // the fixed activity buildings, the help board, the wall, the fountain, the explore-base
    // effect). A handled tap end locks touches for kTouchLockSeconds; a building tap sets the
    // single-touch lock, cleared kSingleTouchSeconds after the tap end.
    static constexpr float kTouchLockSeconds = 0.5f;
    static constexpr float kSingleTouchSeconds = 0.2f;
    using ITouchDelegate::onSingleTouchBegin;
    using ITouchDelegate::onSingleTouchEnd;
    void onSingleTouchBegin(engine::Touch* touch) override;
    void onSingleTouchEnd(engine::Touch* touch) override;
    // A tapped building: its sound, the ring at (x, y) (the prison's from main level 6 on, else a
    // hint) and its analytics screen.
    void onShowBtnsView(int x, int y, int key);
    struct RingOpening {
        int x, y, key;
    };
    // The ring's openings asked for, oldest first.
    const std::vector<RingOpening>& ringOpenings() const { return m_ringOpenings; }
    // An activity building's tap: its ring at (x, y), or closed when it shows that id already.
    void onShowSpeBtnsView(int x, int y, int activityId);
    int getActRingShownId() const { return m_actRingShownId; }
    // Forgets the position whose ring a tap opened.
    void onResetLastBuildId() { m_lastSelectedPosition = -1; }
    void unLockTouch(float dt);
    void canSingleTouch(float dt);
    bool isTouchUnlocked() const { return m_touchUnlocked; }
    // The city's touch switch: while off (a guide camera move) no tap reaches anything.
    void setTouchEnabled(bool enabled) override { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    bool isSingleTouchLocked() const { return m_singleTouchLocked; }
    // The position whose building lay under the finger at the last touch begin; -1 when none.
    int getTouchedPosition() const { return m_touchedPosition; }
    // The talk tip took the last touch begin.
    bool isTalkTipTouched() const { return m_talkTipTouched; }
    // Ends the touched building's highlight, hides both rings and clears the single-touch lock
    // kSingleTouchSeconds later.
    void closeBuildingButton() override;
    // The engine layer's touches: the camera hears them; a cancelled touch ends as an ended one.
    void onTouchesBegan(const std::vector<engine::Touch*>&, engine::Event*) {}
    void onTouchesMoved(const std::vector<engine::Touch*>&, engine::Event*) {}
    void onTouchesEnded(const std::vector<engine::Touch*>&, engine::Event*) {}
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesEnded(touches, event);
    }
    // The national flag on the map (set by the flag's display); a tap on it outside the new-player
    // guide opens the flag picker.
    void setNationalFlag(engine::Node* flag) { m_nationalFlag = flag; }
    engine::Node* getNationalFlag() const { return m_nationalFlag.get(); }
    // The two walking heroes (slot 0 or 1; another slot is ignored); null when none.
    void setBuildHero(int slot, HVRBuildHero* hero);
    HVRBuildHero* getBuildHero(int slot) const;
    // The animal that took the last touch begin, by its place among the animal layer's children;
    // -1 when none.
    int getTouchedAnimal() const { return m_touchedAnimal; }
    // The picture of the explore base's next stage (set by the explore fields' display); a tap on it
    // while shown counts the explore-effect counter up and plays the next stage.
    void setExploreBaseEffect(engine::Sprite* effect) { m_exploreBaseEffect = effect; }
    engine::Sprite* getExploreBaseEffect() const { return m_exploreBaseEffect.get(); }
    // Stage 2 or 3 of the explore base (its base levels, timeline and buildings 2 s later); the
    // tutorial moves on in every case.
    void playExploreBaseEffect(int stage);
    // The stages asked of playExploreBaseEffect, oldest first.
    const std::vector<int>& exploreBaseStages() const { return m_exploreBaseStages; }

private:
    enum class FixedTaker {
        None,  ///< nothing before the buildings took the tap
        Took,  ///< taken; the common end follows
        Ends,  ///< the tap ends at once
    };
    // The takers of a finished tap before the buildings.
    FixedTaker giveTapToFixedTakers(engine::Touch* touch);
    // A tap on a position's building: a second tap on the selected one forgets the selection.
    // False when the single-touch lock drops it.
    bool tapPosition(int position, engine::Touch* touch);
    // The takers after the buildings (no building, or the tutorial's ground tap).
    void giveTapToGround(engine::Touch* touch);
    void endTap();
    int touchedPositionFor(engine::Touch* touch) const;

    // A tutorial battle on the 3000 layer that does not let taps through.
    bool isGuideBattleBlocking() const;
    // The first animal of the animal layer that accepts the touch, or -1.
    int touchedAnimalFor(engine::Touch* touch) const;
    HVRAnimal* getAnimalAt(int index) const;

    // The ground takers that decide nothing but play or open (help board, fountain, explore base).
    bool giveTapToGroundObjects(engine::Touch* touch);
    void hideActRing();

    std::vector<RingOpening> m_ringOpenings;
    bool m_touchUnlocked = true;
    bool m_touchEnabled = true;
    bool m_singleTouchLocked = false;
    int m_touchedPosition = -1;
    bool m_talkTipTouched = false;
    int m_actRingShownId = 0;
    int m_touchedAnimal = -1;
    HVRSafeObject<engine::Node> m_nationalFlag;
    HVRSafeObject<engine::Node> m_buildHeroes[2];  ///< HVRBuildHero nodes
    HVRSafeObject<engine::Sprite> m_exploreBaseEffect;
    std::vector<int> m_exploreBaseStages;

public:
    // --- what the building effects ask of the scene; kept until the watch tower's alarm comes
    // (HVRBuildingEffects.cpp calls it); the fly effects' calls are logged here too ---
    // The alarm light from a world point.
    void showAlarmLight(const engine::Vec2& at);
    struct EffectCall {
        std::string name;
        int a, b, c;
    };
    const std::vector<EffectCall>& effectCalls() const { return m_effectCalls; }

    // --- look-ups ---
    engine::Layer* getMapLayer() const { return m_mapLayer.get(); }
    engine::Node* getPositionNode(int position) const;
    // The node standing on the position, or null.
    HVRBuilding* getBuildingNodeAt(int position) const;
    // The node drawn for a building key, or null.
    HVRBuilding* getBuildingNode(int key) const;
    const std::map<int, HVRBuilding*>& getSceneBuildings() const { return m_buildings; }
    engine::SpriteBatchNode* getTileBatch() const { return m_tileBatch.get(); }
    engine::SpriteBatchNode* getBadgeBatch() const { return m_badgeBatch.get(); }
    engine::SpriteBatchNode* getPositionBatch(int position) const;
    // The construction batch of a build queue (1101-1104), in front of or behind the building;
    // null for another queue.
    engine::SpriteBatchNode* getSiteBatch(int queueId, bool front) const;
    bool isBuildingsReady() const { return m_buildingsReady; }
    bool isBuildingSelected() const { return m_buildingSelected; }
    // The node of the first inner position whose building is the watch tower; null when none.
    HVRBuilding* getWatchTowerNode() const;
    // The guide's framing and cartoons (HVRBuildingSceneGuideTargets.cpp).
    engine::Node* getGuideWatchTower() const override;
    engine::Node* getFixRadarBubble() const override;
    bool runGuideCartoon(const std::string& name) override;
    void stopGuideShadow(engine::Node* target) override;
    // Hides the name plate of every position's node.
    void hideBuildName() override;
    // Passes that ran on the own city (the pass counter).
    int getPassCount() const { return m_passCount; }

    // Hides the quest arrow and stops its timer.
    void removeArrowOnQuest();
    int questArrowRemovals() const { return m_questArrowRemovals; }
    // Ends the shadow highlight of the building with that key (the last key asked is kept).
    void stopShadow(int buildingKey);
    int lastShadowStopped() const { return m_lastShadowStopped; }
    // Plays the harvest of a building: icons fly from it to the counters (type -1 also tells the
    // building itself).
    void onFlyOutPut(int buildingKey, int amount, int type);
    struct FlyOut {
        int buildingKey;
        int amount;
        int type;
    };
    const std::vector<FlyOut>& flyOuts() const { return m_flyOuts; }
    // Plays an item's picture flying out of a node with the amount (type -1 as for onFlyOutPut).
    void onFlyOutPutZombie(engine::Node* node, int itemId, int amount, int type) override;
    struct ItemFlyOut {
        HVRSafeObject<engine::Node> node;
        int itemId;
        int amount;
        int type;
    };
    const std::vector<ItemFlyOut>& itemFlyOuts() const { return m_itemFlyOuts; }
    // Shows the building with that key in a colour by number (the castle colours).
    void updateBuildingColorById(int buildingKey, int colour) override;
    struct Colouring {
        int buildingKey;
        int colour;
    };
    const std::vector<Colouring>& colouredBuildings() const { return m_colouredBuildings; }
    std::string getDescription() const override { return "HVRBuildingScene"; }
    // The configuration download after login: marks it started in the game data, hands a new
    // update manager to the game controller (its delegate) and starts it.
    void downloadXML(float dt);

    // --- city animals (HVRBuildingSceneAnimals.cpp) ---
    static constexpr int kAnimalLayerZ = 60;
    // Makes the animal layer on the map layer once; the layer comes back.
    engine::Layer* makeAnimalLayer();
    engine::Layer* getAnimalLayer() const { return m_animalLayer.get(); }
    // Places an animal of the kind (1 big, 0 small) on the spot's animal marker; recorded as handed.
    // Nothing is placed for a spot without a marker or while there is no animal layer.
    void addHVRAnimal(int spot, int kind) override;
    struct AnimalPlaced {
        int spot;
        int kind;
    };
    const std::vector<AnimalPlaced>& animalsPlaced() const { return m_animalsPlaced; }
    // --- zombies (HVRBuildingSceneZombies.cpp) ---
    // Puts the zombie manager on the map layer (z 1000) in the own city when zombies are on, the
    // new-player guide is over and no manager exists; returns the manager there, or null.
    class HVRZombieManager* addZombieManager();
    // --- the rescue helicopter (HVRBuildingSceneHelicopter.cpp) ---
    static constexpr int kHelicopterLayerZ = 2000;
    // Puts the rescue helicopter on its pad, on a layer of its own on the map layer (once), with
    // the city's helicopter ring, in the state its flight data gives; the helicopter comes back.
    class HVRRescueHelicopter* showRescueHelicopter();
    // The rescue helicopter shown, or null.
    class HVRRescueHelicopter* getRescueHelicopter() const;
    engine::Layer* getHelicopterLayer() const { return m_helicopterLayer.get(); }
    // From the rescue and explore dialogs: 0 asks for a rescue, 1 starts it, another value starts
    // an explore task's flight.
    void helicopterCall(int step) override;

public:
    // --- tutorial cartoons (HVRBuildingSceneCartoon.cpp) ---
    // The chapters the tutorial's steps start; each records its name (oldest first), moves the
    // camera, shows and hides nodes and posts "guide_index_change" when its chapter is over.
    static constexpr int kLandedSoldierTag = 30000;  ///< the landed soldiers on the map: 30000, 30001
    void showMainShip();
    void moveToMainShip();
    void moveToMainShipEnd(float dt);
    void launchMissle();
    void moveToBadShip(float dt);
    void watchBase();
    void watchBaseSecond(float dt);
    void backToShip(float dt);
    void backToShipEnd(float dt);
    void watchFirstBattle();
    void showFlyToBaseOnShip();
    // The helicopter and its shadow fly from the ship to the base; the soldiers land.
    void showFlyToBase();
    void helicopterDisappear();
    void troopMove();
    // Walks a landed soldier from one point to another, fades it out and removes it; the callback
    // runs between the fade and the removal.
    void troopMoveAnim(engine::Sprite* soldier, const engine::Vec2& from, const engine::Vec2& to,
                       engine::CallFunc* callback);
    void troopMoveEndCall();
    void raisingFlag(float dt);
    void afterNationalFlagUp();
    void showPowerBuild();
    // The building node at the position shows its picture.
    void guideBuild(int position);
    void moveToCollectHero();
    void moveToHeroEnd(float dt);
    void showFirstHero();
    void afterMoveToHero(float dt);
    void showSkipCartoon();
    void showAllHideBuilding();
    void afterShowAllHideBuilding(float dt);
    void afterZombieKilled();
    void watchSoldier1();
    void watchSoldier2();
    void newGuideEnd();
    void moveToKugong() override;
    // The cargo ship's battle: guided (the first, through the tutorial) or not; its end and reward.
    void showCargoBattle(bool guided, bool second);
    void onCargoBattleOver();
    void onCargoBattleFinish();
    // The tutorial's guide battle (HVRBuildingSceneFirstBattle.cpp): onPlayBattle adds the battle
    // layer to the map's battle node (z 0, tag 101988) and enters the in-start-fight state;
    // onFristBattleOver leaves it and sets the step "14010100"; onFirstBattleGuide hands a step to
    // the tutorial inside the battle.
    HVRGuideBattleLayer* onPlayBattle();
    // The guide battle on the map, or null.
    HVRGuideBattleLayer* getGuideBattle() const;
    void onFristBattleFinish() {}
    void onFristBattleOver();
    void onFirstBattleGuide(const std::string& step);
    // A red frame over the whole screen blinking for the given seconds.
    static constexpr int kBlinkRedTag = 101989;
    void showBlinkRed(float seconds);
    // Shakes the map (a running shake stops and the map goes back to its place first).
    static constexpr int kShakeActionTag = 101990;
    void shake();
    void onCargoGetFinish();
    const std::vector<std::string>& cartoonCalls() const { return m_cartoonCalls; }
    // The guide battle ship over the main ship (from showMainShip until the hero or the reveal).
    class HVRGuideBattleShip* getGuideBattleShip() const;
    engine::Sprite* getHelicopter(int which) const { return which == 0 ? m_helicopter.get() : m_helicopterShadow.get(); }
    void setMainShip(engine::Node* ship) { m_mainship = ship; }
    engine::Node* getMainShip() const { return m_mainship.get(); }
    // The first altar hero node (shown by showFirstHero) and the node that receives the cargo layer.
    void setGuideHeroNode(engine::Node* hero) { m_guideHeroNode = hero; }
    void setBattleHolder(engine::Node* holder) { m_battleHolder = holder; }
    engine::Node* getBattleHolder() const;
    engine::Node* mapBattleNode() const;  // the map layer's child that holds the guide battle
    // The scene calls of the cartoons' other city parts (the explore fields, the troops, the base's
    // pictures, the soldiers) recorded until those parts answer them, oldest first.
    const std::vector<std::string>& cartoonHooks() const { return m_cartoonHooks; }

    // --- cartoons no tutorial step starts (HVRBuildingSceneBackupTroops.cpp) ---
    // The backup troops: the picture "backup_troop.png" with the player's flag under
    // "flag_cover.png" on the running scene, the camera at the road's start, then fifteen soldiers
    // in five rows of three march the road's legs into the city, the camera following; at the end
    // they fade out and the backup soldiers join the army data.
    static constexpr int kBackupPictureTag = 30010;  ///< the picture on the running scene
    static constexpr int kBackupTroopZ = 1502;       ///< the troop node on the map layer
    static constexpr int kTroopWalkTag = 30011;      ///< each soldier's walk animation
    static constexpr const char* kFocusTroopsKey = "HVRBuildingScene::focusOnTroops";
    // The road: its start and the end of each leg, with the leg's facing and speed (points a second).
    struct TroopLeg {
        engine::Vec2 to;
        const char* facing;
        float speed;
    };
    static const engine::Vec2 kBackupTroopStart;
    static const std::vector<TroopLeg>& backupTroopLegs();
    // The free soldiers the backup brings, by soldier type.
    static const std::vector<std::pair<const char*, int>>& backupTroopSoldiers();
    void showBackupTroopCartoon();
    void backTroopCartoonAction();
    void moveToBackupTroops(float dt);
    void showBackUpTroops(float dt);
    // Legs 1 and 2 (north-west), 3 (south-west), 4 (west), 5 (north-west); the ends turn the troops.
    void troopsMoveOne();
    void troopsMoveTwo();
    void troopsMoveThree();
    void troopsMoveFour();
    void troopsMoveOneEnd();
    void troopsMoveTwoEnd();
    void troopsMoveThreeEnd();
    void troopsMoveFourEnd();
    // The last leg (south-west) through the gate; then the soldiers fade out and join the army data.
    void troopsEnterCity();
    // Every soldier of the troops faces a way.
    void troopsTurnSW();
    void troopsTurnNW();
    void troopsTurnW();
    // One soldier faces a way: its walk replaced by that way's walk.
    void setTroopSW(engine::Sprite* soldier);
    void setTroopNW(engine::Sprite* soldier);
    void setTroopW(engine::Sprite* soldier);
    // The looping walk of a facing: "soldier_<facing>_move_%d.png" 0 to 7, 0.07 s each; null when
    // no frame exists.
    static engine::Action* getTroopMoveAni(const std::string& facing);
    // The camera on the marching troops (every 0.1 s while they march).
    void focusOnTroops(float dt);
    void addFakeTroopData();
    engine::Node* getBackupTroopNode() const { return m_backupTroops.get(); }
    // The facing the troops turned to last; empty before they march.
    const std::string& getTroopFacing() const { return m_troopFacing; }
    // The city tour: the camera over the castle, to the force's front door, then the tour's post.
    void watchCity();
    void moveToFrontDoor(float dt);
    void watchDialog(float dt);
    // The camera on the rescue call button, then the chapter's post.
    void watchSOS();
    void onWatchSOSEnd(float dt);
    // The guide hero walks to the lord, who turns to face it; then the chapter's post.
    void showGuideHero();
    void lianMengNPCTurn();
    void afterGuideHeroMoved();
    // The cargo ship on "m_cargoNode" once the tutorial is over (when the city lacks it).
    HVRActBuilding* addCargoBuildAfterGuide();

    // --- fly effects: harvests, power balls, troops and sparks (HVRBuildingSceneFly.cpp) ---
    // The resource kinds of a flight, tried from the top: a building type (key / 1000 for a
    // building key) or the kind argument of onFlyOutPut.
    struct FlyKind {
        int buildingType;        ///< -1 matches no type
        int kind;                ///< the kind argument (0 to 3); -1 matches none
        const char* sound;       ///< null: none
        const char* icon;        ///< frame prefix of the fly tip
        const char* screen;      ///< analytics screen; null: none
        engine::Vec2 target;     ///< in the display's fly layer; the gold row's x counts from the right edge
        int resourceIndex;       ///< the icon the display bounces at the end
    };
    // The row for a type or a kind (the last row, no sound, for any other).
    static const FlyKind& flyKindFor(int buildingType, int kind);
    // Where a flight to that row ends in the display's fly layer.
    static engine::Vec2 flyTargetOf(const FlyKind& row);
    // A map point in the display's fly layer: converted to the window, then less its height in y.
    engine::Vec2 flyStartOf(const engine::Vec2& mapPoint) const;
    // The power ball of a building: mode 0 adds the level's power to the player's building power
    // first; mode 1 only the power pulse.
    void flyBall(int buildingKey, int mode, bool flag);
    // "msg_science_power_add": the ball of the highest research institute, pulse only.
    void onPowerADD(engine::Ref* sender);
    // "msg_change_scence_and_show_harvest": the pending harvest-skill text "seconds|x|y" is taken;
    // with exactly three parts the camera goes to (x, y), the output of those seconds is added
    // and "msg_show_skill_harvest" posted. Another text is cleared and does nothing.
    void showHarvestEffect(engine::Ref* sender);
    void scheduleHarvestEffect(float dt);
    // Training is over: the waiting soldier of the building type's group walks onto its target
    // ("soldierStart%d" to "soldierEnd%d") in 2 s, fades in 0.5 s and is removed.
    static constexpr int kWalkingTroopTag = 7700;  ///< a soldier on its way no longer waits
    static int troopGroupOf(int buildingType);
    void onPlayMoveTroops(int buildingKey);
    // Soldiers waiting in a group: its children tagged 0, 1, 2, ... without a gap.
    int waitingTroops(int group) const;
    // A node leaves its parent and the soldier rows are refreshed.
    void removeSelf(engine::Node* node);
    // The experience sparks and the power pulse from a point (mode 0 both, 1 pulse only, 2 sparks only).
    void onFlyTroopParticle(int x, int y, int mode);
    void playFlyTroopParticle(float dt);
    void onFlyTroopEnd(engine::Ref* particle);
    void flyPowerActiong(engine::Ref* sender);
    // "power" and "powerEnd" post "msg.show.power.particle" with "0" and "1"; "exp" posts
    // "msg.show.exp.particle"; other texts nothing.
    void onFlyTroopEndToUI(engine::Ref* text);
    void playPowerAni(float) {}
    int getSparkWaves() const { return m_sparkWaves; }
    int getFlyMode() const { return m_flyMode; }
    engine::Vec2 getFlyOrigin() const { return engine::Vec2(m_flyOriginX, m_flyOriginY); }
    // The sparks of the running waves on the scene.
    const std::vector<HVRSafeObject<engine::Node>>& getTroopSparks() const { return m_troopSparks; }
    // A spinning resource piece (1 money, 2 wood, 3 iron) added to the parent; other types add nothing.
    void makeFlyMc(int type, engine::Node* parent);

private:
    void noteCartoon(const char* name) { m_cartoonCalls.emplace_back(name); }
    void noteHook(const char* name) { m_cartoonHooks.emplace_back(name); }
    void cameraTo(float x, float y, float duration, float scale, bool force = true);
    void postGuideIndex(const char* what);
    engine::Node* castleNode() const;
    HVRActBuilding* cargoBuilding() const;
    std::vector<std::string> m_cartoonCalls;
    std::vector<std::string> m_cartoonHooks;
    HVRSafeObject<engine::Node> m_guideBattleShip;
    HVRSafeObject<engine::Sprite> m_helicopter, m_helicopterShadow;
    HVRSafeObject<engine::Node> m_guideHeroNode, m_battleHolder;
    HVRSafeObject<engine::Node> m_backupTroops;
    std::string m_troopFacing;
    void setTroopFacing(engine::Sprite* soldier, const char* facing);
    void troopsTurn(const char* facing);
    // Moves the troops along legs [first, last] and runs the callback at the end.
    void marchLegs(size_t first, size_t last, engine::CallFunc* then);

public:
    // --- city tutorial scripting (HVRBuildingSceneGuide.cpp) ---
    static constexpr int kAlarmShadeTag = 1236;  ///< the black layer under the alarm light
    void retGuideEnd(float dt);
    void dealWithSthIgonrUnMove(float dt);
    // The node the tutorial frames for an area "BU_<type>_<key>"; null when none.
    engine::Node* getBuildNameById(int type, const std::string& key, int num, bool showLight) override;
    // The tap of a step that passes by itself, from the guide's automatic-pass parameter.
    void autoClickGuideArea() override;
    void autoClickGuideArea(const std::string& param);
    void autoClickBuildBtn(int type, const std::string& key);
    void autoClickHangmu();
    // Goes to a building key (above 1000) or position; keepCamera keeps the view on going back.
    void onMoveToBuildAndPlay(int target, bool keepCamera) override;
    // A building guide bubble on the first building that takes one, from the guide-id range.
    bool addFunBuildGuide() override;
    void removeFunBuildGuide() override;
    std::string getGuildFunBuildId(const std::string& id) const;
    // The guide ids addFunBuildGuide visits for a range lo..hi from a start, in order.
    static std::vector<int> funBuildGuideOrder(int lo, int hi, int start);
    // The guide ids the last addFunBuildGuide visited, in order.
    const std::vector<int>& lastFunBuildGuideVisit() const { return m_funGuideVisit; }
    int getCurShowGuideBuildPos() const { return m_curShowGuidePos; }
    // The quest arrow: shown after the player idles in the city for its countdown.
    void updateArrowOnQuest(float dt);
    void showArrowOnQuest();
    void updateQuestArrowInfo();
    void updateQuestArrowTime();
    int getQuestArrowTime() const;
    engine::Node* getQuestArrow() const { return m_questArrow.get(); }
    int getQuestArrowDelay() const { return m_questArrowDelay; }
    int getQuestArrowLimit() const { return m_questArrowLimit; }
    float getQuestArrowCountdown() const { return m_questArrowCountdown; }
    bool isQuestArrowShown() const { return m_questArrowShown; }
    struct QuestArrowSettings {
        int delay, step, limit, unlockLevel;
    };
    QuestArrowSettings getQuestArrowSettings() const {
        return {m_questArrowDelay, m_questArrowStep, m_questArrowLimit, m_questArrowUnlockLevel};
    }
    // The guide arrow over the first barracks, then hidden.
    void playArrowOnAvailableTroopBuilding();
    void playArrowClickEnd();
    void playArrowClick();
    void stopPlayArrowOnTroopBuilding(float dt);
    void stopArrowClick(float dt);
    const std::vector<engine::Vec2>& getArrowPoints() const { return m_arrowPoints; }
    // The repaired watch tower's alarm, which starts the zombie tutorial.
    void alarmLightFlyEnd(engine::Node* light);
    void callForZombie(float dt);
    // The alarm's zombie call, kept until the zombie push command comes.
    int zombieCalls() const { return m_zombieCalls; }
    // Tutorial steps the city's own flows do not start.
    static constexpr int kAlarmArrowTag = 99999;     ///< the alarm arrow on the running scene
    static constexpr const char* kHideAlarmArrowKey = "HVRBuildingScene::hideAlarmArrow";
    static constexpr const char* kStopWatchTowerArrowKey = "HVRBuildingScene::stopPlayArrowOnWatchTower";
    static constexpr const char* kStopArrowClickKey = "HVRBuildingScene::stopArrowClick";
    // The alarm arrow at (500, 340) on the running scene for 8 s.
    void initAlarmArrow();
    void hideAlarmArrow(float dt);
    // The camera and the guide arrow on the watch tower for 10 s.
    void playArrowOnWatchTower();
    void stopPlayArrowOnWatchTower(float dt);
    // The guide arrow's points over every farm and mine of positions 17 to 26, for 2 s.
    void makeCanPlayArrowPoint();
    // The tap redirect cleared and the camera on the top of the watch tower.
    void moveToWatchTowerCrash();
    // The camera on the zombie, then the zombie's guide.
    void moveToFlagZombie();
    // Back to the own city when this scene shows another.
    void goHome();
    void fixWatchTower();

private:
    HVRBuilding* nodeOfMaxType(int type) const;
    bool isCityCurrent() const;
    bool isDialogOpen() const;
    // Opens the login offer of a kind of HVRActivityController::getLoginShowDlg (0 none).
    void openLoginOffer(int kind);
    int m_curShowGuidePos = -1;
    std::vector<int> m_funGuideVisit;
    HVRSafeObject<engine::Node> m_questArrow;
    float m_questArrowCountdown = 0;
    bool m_questArrowShown = false;
    int m_questArrowDelay = 10, m_questArrowStep = 3, m_questArrowLimit = 0, m_questArrowUnlockLevel = 5;
    std::vector<engine::Vec2> m_arrowPoints;
    int m_arrowPointIndex = 0;
    int m_zombieCalls = 0;

public:
    // --- population and explore fields (HVRBuildingScenePopulation.cpp) ---
    // The soldier rows of the training ground: the layout's 40 figures and their waves in one batch
    // (made once, z 1999 on the map layer); each row shows its class's free soldiers, one figure a
    // hundred (at least one, at most ten), none while the tutorial is needed.
    static constexpr int kSoldierBatchZ = 1999;
    void initSoldiers();
    // Runs for a null sender, or in the own city.
    void refreshSoldiers(engine::Ref* sender);
    engine::SpriteBatchNode* getSoldierBatch() const { return m_soldierBatch.get(); }
    // The soldier figure (or its wave) of row 1-4 and index 1-10; null when the layout lacks it.
    engine::Node* getSoldierFigure(int row, int index, bool wave) const;
    // "beginTrain" / "cancleTrain" with an integer barracks type: the trainee beside the barracks.
    void beginTrainSoldier(engine::Ref* sender);
    void cancelTrainSoldier(engine::Ref* sender);
    // Whether the trainee of slot 0-3 stands (0 or 1).
    int getTraineeCount(int slot) const { return slot >= 0 && slot < 4 ? m_trainees[slot] : 0; }
    // The city animals: the arrow batch (z 200) and the animal layer (z 60) on the map layer, then
    // one big animal per big spot and one small per small spot of the building controller. Once;
    // the own city runs it with its soldiers when the controller has animals.
    static constexpr int kArrowBatchZ = 200;
    void initHVRAnimals();
    engine::SpriteBatchNode* getArrowBatch() const { return m_arrowBatch.get(); }
    // The explore fields: the fields up to the first locked area's explore id are shown and that
    // area's explore sprite shimmers (none when no area is locked).
    void showExploreField();
    // "msg_unlock_tile": an area id of an explore sprite refreshes the fields; anything else nothing.
    void unLockTile(engine::Ref* sender);
    void exploreField(int areaId);
    // A tapped explore sprite: a hint below the area's main level, else the area's dialog.
    void onClickExploreField(engine::Sprite* sprite);
    // Base-level nodes 1 to n shown; the base-explore nodes emptied.
    void exploreBaseByState(int n);
    // The tutorial's base display. While the tutorial is needed the outer walls (positions 2, 3,
    // 41) and every tile hide, and the activity building 9990012.
    void hideBuildOutWall();
    // The highest building of 411000 and of 402000 hides (shows).
    void hideFreeBuilds();
    void showFreeBuilds();
    // The positions of a base level (1 to 3) show with their tiles; another level does nothing.
    void showBaseBuildingByLv(int level);
    // The picture of base-explore node n (1 or 2) shimmers there and the camera looks at it.
    void showExploreBaseEffect(int n);
    // The two landed soldiers of the landing cartoon (tags 30000 and 30001 on the map layer).
    void showTroop();
    void showSoldier(float dt);
    // Every building re-tinted with the city colour (after the login data set is applied).
    void updateAllBuildingsColor() override;
    // The tutorial's base stages: the fixed base (then the flag), levels 2 and 3 (then the bad
    // ship unless skipped), and level 2 onwards; playExploreAll runs the stages still to come.
    void showFixBase(float dt);
    void showBaseLv2(float dt);
    void showBaseLv3(float dt);
    void showBaseFromLv2(float dt);
    void playExploreAll(float dt);
    void setExploreEffectCounter(int counter) { m_exploreEffectCounter = counter; }
    // Plays a timeline of the city layout when it has one.
    void playCityTimeline(const char* name);

    // --- ambience (HVRBuildingSceneAmbience.cpp) ---
    static constexpr int kFlashTag1990 = 1990;       ///< the lightning sprite on the scene
    static constexpr int kBirdZ = 2100;              ///< the two bird nodes on the map layer
    static constexpr int kHeroZ = 1503;              ///< the walking heroes on the map layer
    // Day from 06:00 to 17:59 of the device's local hour (through the game clock): by day the
    // flag is set (flares at once when the scene has run over 60 passes); by night the flares go.
    void checkDayTime(bool entry);
    void changeDayOrNight(bool, bool) { noteLater("changeDayOrNight"); }
    // The device's local hour of the game clock (0 to 23).
    static int localHour();
    // The day of the month of the game clock, given to the Christmas and harbour events.
    void rememberToday();
    // A castle-colour item used: the camera on the castle and the colour picker opened; after a
    // saved colour the camera on the lord and the colour change 0.75 s later.
    static constexpr const char* kChangeColorsKey = "HVRBuildingScene::changeBuildingColors";
    void showChangeColorPanel() override;
    void showChangeColorResult() override;
    void setSunAngle(float dt);
    void clearDrop(float dt);
    void clearWu(float) {}
    void removeflashEffect();
    void showSnow() {}
    void showParticle() { noteLater("showParticle"); }
    // The weather at the scene's entry: the rain node for the rainy look, a shower by chance.
    void startWeather();
    void showWaterEffect();
    void addEffectWaterParticleToBatch(engine::ParticleSystem* particle);
    void playFountain();
    void removeFountain(int tag);
    void showFireBuild(engine::Ref* sender);
    void showUnFireBuild(engine::Ref* sender);
    void altarHeroCome(engine::Ref* sender);
    void initMc2();
    void showHeroPanda();
    void showchangeColorEffects(float dt);
    // The castle colour change's fireworks: index and points (set by the colour change).
    void setColorEffects(int index, const std::vector<engine::Vec2>& points);
    int getColorEffectIndex() const { return m_colorEffectIndex; }
    const std::vector<engine::Vec2>& getColorEffectPoints() const { return m_colorEffectPoints; }
    static constexpr const char* kColorEffectsKey = "HVRBuildingScene::showchangeColorEffects";
    engine::Node* getColorEffectNode() const { return m_colorEffectNode.get(); }
    void setColorEffectNode(engine::Node* node) { m_colorEffectNode = node; }
    bool isDay() const { return m_isDay; }
    bool isShowerOn() const { return m_sunshineBlocked; }
    bool isSunScheduled() const;
    bool isFireShown() const { return m_fireShown; }
    int getAltarHeroCount() const { return m_altarHeroCount; }
    engine::Node* getRainParticle() const { return m_rainParticle.get(); }
    engine::Node* getRainNode() const { return m_rainNode.get(); }
    engine::Node* getBirdNode(int index) const { return m_birdNodes[index == 0 ? 0 : 1].get(); }
    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getWaterBatches() const { return m_waterBatches; }
    // The altar heroes and their halos, one pair per summon (set by the scene's layout).
    void setAltarHero(int index, engine::Node* hero, engine::Node* halo);
    // Ambience the city's own flows do not start.
    static constexpr int kWatchGlowTag = 1745;       ///< the watch tower's glow on the map layer
    static constexpr int kDragonZ = 2100;            ///< the dragon node on the map layer
    static constexpr const char* kWaveKey = "HVRBuildingScene::playWaveParticle";
    void addNightLight() {}
    void removeAllNightLight();
    engine::Node* getNightLightNode() const { return m_nightLightNode.get(); }
    void makeCloud() {}
    void initBgTree() {}
    void onMakeDragon() {}
    // The dragon node from (0, 3200) to (4120, -200) in 35 s.
    void onDragonFly();
    engine::Node* getDragonNode() const { return m_dragonNode.get(); }
    // The lightning: "shandian_1.png" scaled 5 at (W/2 - 50, H/2), tag 1990, fading out in 1 s
    // every 15 s.
    void showflashEffect();
    void playWatchGlow();
    // The altar's walking hero (kind 1) on the map layer.
    void showAltarMoveHero();
    // The river and ripple particles on "m_shaderWater", a "Ripple" wave every 2 s.
    void makeWater();
    void playWaveParticle(float dt);
    void showZcFire();
    void showParticleOnGoldMiner();
    void showParticleOnPenquan();
    void showParticleOnUiFire();
    void showParticleOnMinerFire();
    // The particle into the newest batch of the holder with its blend function, or a new batch
    // on the holder (a layout member by name); the batch, or null without holder or particle.
    engine::ParticleBatchNode* addParticleToBatch(engine::ParticleSystem* particle, const std::string& holder);
    engine::ParticleBatchNode* addgoldMinerParticleToBatch(engine::ParticleSystem* particle);
    engine::ParticleBatchNode* addPenQuanParticleToBatch(engine::ParticleSystem* particle);
    engine::ParticleBatchNode* addUiFireParticleToBatch(engine::ParticleSystem* particle);
    engine::ParticleBatchNode* addMinerFireParticleToBatch(engine::ParticleSystem* particle);
    engine::ParticleBatchNode* addWuParticleToBatch(engine::ParticleSystem* particle);
    engine::ParticleBatchNode* addCloudParticleToBatch(engine::ParticleSystem* particle);
    engine::ParticleBatchNode* addHeroParticleToBatch(engine::ParticleSystem* particle);
    // The batches made on a holder so far.
    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getParticleBatches(const std::string& holder);
    // The defence-fail scene in "m_failEffectNode": scorch sprites and their fire particles.
    void addDefenseFailEffect();

    // --- other features (HVRBuildingSceneFeatures.cpp) ---
    static constexpr int kFlagZ = 201;               ///< the national flag on the map layer
    static constexpr int kTalkQuietSeconds = 600;    ///< an NPC talk after ten quiet minutes
    static constexpr const char* kFlagKey = "TheNationalFlag";
    static constexpr const char* kLikeMarkPrefix = "fb_like_";
    void onNationalFlagModify(engine::Ref* sender);
    void showFlag();
    void hideFlag();
    void onFBLikeResult(engine::Ref* sender);
    // The store key of the like mark: a fixed prefix and the MD5 of the like-page link.
    static std::string likeMarkKey(const std::string& link);
    void onShowTalkView(engine::Ref* sender);
    // The talk counter is the pass's second counter.
    void reSetTalkTime() { m_secondCounter = 0; }
    int getTalkCounter() const { return m_secondCounter; }
    void setTalkCounter(int seconds) { m_secondCounter = seconds; }
    void getScienceData();
    // Binds the device's advertising id once, only with the player's consent and without limited
    // ad tracking; an empty or "missed" id marks the device id "missed".
    void recordGaid();
    void startTimerCompForPla(engine::Ref* sender);
    void timerCompForPlay(float dt);
    // The two install reports (no flow calls them); each sends one GET for the recorded advertising
    // id, only with the player's consent and without limited ad tracking. The keys and ids are
    // settings.
    bool trackDBM();
    bool trackTencent();
    // The last report's address (empty when none was sent).
    const std::string& lastTrackUrl() const { return m_lastTrackUrl; }
    static std::string simple_xor(const std::string& text, const std::string& key);
    static std::string UrlEncode(const std::string& text);
    // The next-day reward's troops: a sign on the screen, the camera to the force's gate, nine
    // soldiers marching in on the map layer (z 1501) and spreading out.
    static constexpr int kNextDayTroopZ = 1501;
    void onGetNextDayRwd(engine::Ref* sender);
    // The sign "a.png" on the running scene: it fades in, the camera goes to the gate, it fades out.
    void onGetRwdTroopWalk();
    void onGetRwdMoveToPos();
    void createNextDayTroops(float dt);
    void NextDayTroopsMoveOne();
    void NextDayTroopssMoveOneEnd();
    engine::Node* getNextDayTroopNode() const { return m_nextDayTroopNode.get(); }
    // The upper-cased recorded advertising id's MD5.
    static std::string deviceIdHash();
    // The gold mine's waiting workers (the friends' data hand it over); kept for the mine's view.
    void setWaitKugongCount(int count) override { m_waitKugongCount = count; }
    void fadeGoldMine(bool working) override;
    int getWaitKugongCount() const { return m_waitKugongCount; }
    // The faction choice as a pop-up (no flow opens it).
    void showSelectGroup(float dt);
    // The help typewriters (no flow starts them): the help board's bubble ("m_desNode1") types the
    // texts "101230" and "101231", the feedback board's ("m_desNode2") "Help", one letter every
    // kTypeSeconds; the whole text stays kTypedPauseSeconds, then the bubble empties. The first
    // repeat comes kHelpAgainSeconds later, every later one kHelpLaterSeconds later.
    static constexpr int kHelpBubbleTag = 6601;
    static constexpr float kTypeSeconds = 0.1f;
    static constexpr float kTypedPauseSeconds = 2;
    static constexpr float kHelpAgainSeconds = 10;
    static constexpr float kHelpLaterSeconds = 60;
    void onShowHTPAnim();
    void onShowHTPAgainAnim();
    void onShowHTPAgainLaterAnim();
    void onShowFeedbackAnim();
    void onShowFeedbackAgainAnim();
    void onShowFeedbackAgainLaterAnim();
    // The text the help board types: "101230", a line break, "101231".
    static std::string helpBoardText();
    // A board's bubble; null before its first typing or without the board.
    class HVRLabel* getHelpBubble(const std::string& board) const;
    // The attention zoom (no flow starts it): outside the tutorial (no saved "guideStep"), the camera
    // on the guard building (the main building's "guard" type) when the city has it, else on the
    // building tapped last; then the zoom grows by kAttentionStep every kAttentionTick seconds up
    // to kAttentionScale.
    static constexpr float kAttentionScale = 1.35f;
    static constexpr float kAttentionStep = 0.04f;
    static constexpr float kAttentionTick = 0.01f;
    static constexpr const char* kAttentionKey = "HVRBuildingScene::showAttention1";
    // Whether the city has the guard building the main building's "guard" attribute names.
    bool isGeneralOnFormationBuilding() const;
    // False when nothing was aimed at.
    bool showAttention();
    void showAttention1(float dt);

private:
    HVRBuildingScene() = default;
    bool initScene(int sceneId);
    engine::Layer* addMapLayer(int z);
    engine::SpriteBatchNode* addBatch(const char* frame, int z, engine::Node* parent = nullptr);
    void makePositionBatches();
    // Places a building node (with its badge anchor) or an empty node on its position node.
    void placeNode(HVRBuilding* node, int position);
    // Takes the node off the position and gives it an empty node.
    void removeBuilding(int key);
    void dropNodeAt(int position);
    void getBuildingSelect(engine::Ref*) { m_buildingSelected = true; }
    void getBuildingUnselected(engine::Ref*) { m_buildingSelected = false; }
    void onOpenNewBuild(engine::Ref* sender);

    int m_sceneId = 1;
    bool m_exiting = false;
    bool m_buildingsReady = false;
    bool m_buildingSelected = false;
    bool m_firstEntry = false;
    int m_passCount = 0;
    int m_secondCounter = 0;
    int m_colourChanges = 0;
    int m_waitKugongCount = 0;
    int m_tmpBuildPosition = -1;  ///< the position showTmpBuild marked
    void setUpCamera();
    // Starts the timed move of the map layer to the target, scaling from oldScale to scale.
    void animateTo(const engine::Vec2& target, float oldScale, float scale, float duration, bool clamp);
    // The common start of the moves: the kind's scale and clamp rules, the layer scaled, the
    // target point and position kept; the target position comes back.
    engine::Vec2 beginMove(float x, float y, int kind, float& scale, bool& clamp);
    void removeFlash();
    engine::Vec2 targetFor(float x, float y, float anchorX, float anchorY, float scale) const;
    // The middle of a building node in map points.
    static engine::Vec2 middleOf(engine::Node* node);

    HVRSafeObject<HVRViewport> m_camera;
    engine::Vec2 m_lastTargetPoint{938, 1925};
    engine::Vec2 m_lastTargetPosition;
    bool m_viewSaved = false;
    float m_savedScale = 1.0f;
    float m_savedX = 0, m_savedY = 0;
    bool m_forcedZoom = false;
    int ClickId = -1;
    int m_lastShadowPlayed = 0;
    HVRSafeObject<engine::Layer> m_mapLayer;
    HVRSafeObject<engine::Layer> m_namePlateLayer, m_particleLayer, m_topLayer, m_ringLayer;
    HVRSafeObject<engine::SpriteBatchNode> m_tileBatch, m_badgeBatch, m_lockBatch, m_effectBatch;
    std::vector<HVRSafeObject<engine::SpriteBatchNode>> m_siteBatches;  ///< construction sites, in pairs
    std::array<HVRSafeObject<engine::Node>, kPositions> m_positionNodes;
    std::array<HVRSafeObject<engine::Node>, kPositions> m_badgeAnchors;  ///< "buildLv%d"
    std::map<int, engine::Node*> m_areaNodes;                            ///< "m_bigTileNode%d", not retained
    std::map<int, HVRSafeObject<engine::SpriteBatchNode>> m_positionBatches;
    std::map<int, HVRBuilding*> m_buildings;  ///< building key -> node; the tree owns the nodes
    std::vector<engine::Node*> m_arrivalOrdered;  ///< bound nodes that take their order of arrival
    HVRSafeObject<engine::Node> m_failEffectNode, m_lingzhuNode, m_questNPC, m_mainship, m_awardNode;
    HVRSafeObject<engine::Node> m_glowNode;

    int m_questArrowRemovals = 0;
    int m_lastShadowStopped = 0;
    std::vector<FlyOut> m_flyOuts;  ///< the harvests played, oldest first
    std::vector<ItemFlyOut> m_itemFlyOuts;  ///< the item flights played, oldest first
    std::vector<Colouring> m_colouredBuildings;  ///< colours shown, oldest first
    std::vector<EffectCall> m_effectCalls;       ///< the building effects' calls, oldest first
    std::vector<AnimalPlaced> m_animalsPlaced;   ///< the animals placed, oldest first
    HVRSafeObject<engine::Layer> m_animalLayer;
    // the rescue helicopter
    HVRSafeObject<engine::Layer> m_helicopterLayer;
    // --- fly effects ---
    float m_flyOriginX = 0, m_flyOriginY = 0;  ///< where the experience sparks start
    int m_sparkWaves = 0;                      ///< waves of sparks still to play
    int m_flyMode = 0;                         ///< 0 sparks and pulse, 1 pulse only, 2 sparks only
    int m_powerPulses = 0;                     ///< 1 when a pulse starts; each pulse counts it down
    std::vector<HVRSafeObject<engine::Node>> m_troopSparks;
    // population and explore fields
    HVRSafeObject<engine::SpriteBatchNode> m_soldierBatch, m_arrowBatch;
    int m_trainees[4] = {0, 0, 0, 0};
    bool m_animalsSetUp = false;
    HVRSafeObject<engine::Sprite> m_landedSoldiers[2];
    // ambience and other features
    HVRSafeObject<engine::Node> m_rainParticle, m_rainNode, m_colorEffectNode, m_nextDayTroopNode;
    HVRSafeObject<engine::Node> m_birdNodes[2];
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_waterBatches;
    std::map<std::string, std::vector<HVRSafeObject<engine::ParticleBatchNode>>> m_ambientBatches;
    HVRSafeObject<engine::Node> m_dragonNode;
    std::vector<HVRSafeObject<engine::Node>> m_altarHeroes, m_altarHalos;
    std::vector<engine::Vec2> m_colorEffectPoints;
    int m_colorEffectIndex = 0;
    int m_altarHeroCount = 0;
    bool m_fireShown = false;
    std::string m_lastTrackUrl;
    engine::Vec2 m_attentionPoint;  ///< the map point the attention zoom keeps in the middle
    // Types the text into the board's bubble, then empties it and runs the next step.
    void typeOnBoard(const std::string& board, const std::string& text, void (HVRBuildingScene::*then)());
};
