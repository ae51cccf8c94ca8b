#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniLayer.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRViewport.h"
#include "scene/building/HVRWall.h"

class HVRBuilding;

// The scene layer that shows a city: the player's own (scene 1) or a visited one (scene 10). The
// map layer holds the city layout with its 42 position nodes, one building node on each, and the
// shared sprite batches and overlay layers the nodes draw into. The building nodes come when the
// building sheets have loaded (buildingCallBack); once a second the pass (onEnterFrame) moves the
// own city's building jobs along and ends them. Main thread only.
class HVRBuildingScene : public HVRAniLayer, public engine::MemberVariableAssigner, public ITouchDelegate {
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

    // --- one-second pass (HVRBuildingScenePass.cpp) ---
    static constexpr int kAwardParticlesTag = 10086;  ///< the online reward's particles on "m_award_node"
    static constexpr int kGlassUpperTag = 8765;       ///< the broken-glass pictures on the running scene
    static constexpr int kGlassLowerTag = 8764;
    // Selects the building with that key as if it was tapped: the last selection is forgotten
    // and the node handles a tap.
    void showBuildBtns(int key);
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
    engine::Node* getAwardLabel() const { return m_awardLabel.get(); }
    engine::Node* getFailEffectNode() const { return m_failEffectNode.get(); }
    // The pass's layout members ("m_award_label"); false for another name.
    bool assignPassMember(const std::string& name, engine::Node* node);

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
    HVRSafeObject<engine::Node> m_awardLabel;  ///< "m_award_label"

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
    int findCanBuildTile(int position, int type);
    // Two positions swapped ("oldBuild1", "oldBuild2", "newBuild1", "newBuild2", "pos1", "pos2").
    void onFinishMoveBuild(engine::Ref* dict);
    // The node of the type's highest building, the main picture for type 415000, or for a free
    // position its ground picture; null otherwise. lockCamera is kept for the camera.
    engine::Node* getBuildById(int typeOrPosition, bool lockCamera);
    // The preview of the build list on a position.
    void showTmpBuild(int position, int type);
    void hideTmpBuild(int position);
    void onRemoveTmpBuild(engine::Ref* sender);
    bool isCameraLocked() const;
    // "questStateUpdate": the glow node goes to the tile the recommended quest points at (quests
    // "2200101" and "2400101"); other quests empty it. Nothing in a visited city.
    void checkTileGlow(engine::Ref* sender);
    engine::Node* getGlowNode() const { return m_glowNode.get(); }
    // The placement's layout members ("m_questSymbol"); false for another name.
    bool assignPlacementMember(const std::string& name, engine::Node* node);
    // Hides the quest tile's particles; counted until the ambience comes.
    void hideParticle() { ++m_particleHides; }
    int particleHides() const { return m_particleHides; }
    // The walls' node made anew on position 1's node (the old one deleted first).
    static constexpr int kWallTag = 419000;
    void remakeWallNode();
    HVRWall* getWallNode() const { return m_wallNode.get(); }
    // The keys of the buildings a move put down, oldest first; their move particles come with
    // the effects.
    const std::vector<int>& movesEnded() const { return m_movesEnded; }

private:
    // Drops the node's entry from the scene building table when the entry is that node.
    void forgetNode(HVRBuilding* node);
    HVRSafeObject<engine::Node> m_questSymbol;
    HVRSafeObject<HVRWall> m_wallNode;
    std::vector<int> m_movesEnded;
    int m_particleHides = 0;

public:

    // --- camera ---
    static constexpr int kFlashTag = 987654;  ///< the flash layer of moveToPosQ on the scene
    static constexpr float kStartScale = 0.595f;
    HVRViewport* getCamera() const { return m_camera.get(); }
    // Moves so that map point (x, y) lands on the screen anchor of the kind, at the scale, over
    // the duration (seconds; 0 or less: at once).
    void onMoveToPos(float x, float y, int kind, float duration, float scale, bool clamp, bool force);
    // The same anchors with a quick move and a flash of the whole screen.
    void moveToPosQ(float x, float y, int kind, float duration, float scale, bool clamp, bool force);
    // Moves so that (x, y) lands on the screen point at the current scale.
    void onMoveToPosDir(float x, float y, float screenX, float screenY, float duration, bool clamp);
    // Centres the highest building of a type (1: position 0; up to 41: that position) and highlights it.
    void onMoveToBuild(int typeOrPosition, bool tabletZoom);
    // Centres a building node by key (above 1000) or position.
    void onMoveToBuildAndOpen(int keyOrPosition, int kind, float duration, bool clamp);
    // "msg_move_to_position": "time", "x", "y", "scale".
    void moveMapToPosition(engine::Ref* dict);
    void onSaveCurPos(engine::Ref* sender);
    void onGoBackOldPos(engine::Ref* sender);
    void setUnMoveScence(bool lock);
    void onEnableMoveScence(float dt);
    void stopMoveToPos();
    // Where map point (x, y) is drawn in the map layer's parent.
    engine::Vec2 onGetSceenPt(float x, float y) const;
    float getTouchLayerScale() const { return m_mapLayer->getScale(); }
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
    void setClickId(int id) { m_clickId = id; }
    int getClickId() const { return m_clickId; }
    // While set and the tutorial arrow shows, going back keeps the view.
    void setKeepArrow(bool keep) { m_keepArrow = keep; }
    bool isKeepArrow() const { return m_keepArrow; }
    engine::Node* getGuideArrow() const { return m_guideArrow.get(); }
    void setGuideArrow(engine::Node* arrow) { m_guideArrow = arrow; }
    // The highlight of the building node moved to last (onMoveToBuild); the effect comes later.
    int lastShadowPlayed() const { return m_lastShadowPlayed; }

    // --- guide bubble (HVRBuildingGuide.cpp) ---
    // Hides the quest arrow while a building guide story plays; counted until the arrow comes.
    void hideArrowOnQuest();
    int questArrowHides() const { return m_questArrowHides; }

private:
    int m_questArrowHides = 0;

public:
    // --- touch: the building ring of a tapped building (HVRBuildingSceneTouch.cpp) ---
    // A tapped building: its sound, the ring at (x, y) (the prison's from main level 6 on, else a
    // hint) and its analytics screen.
    void onShowBtnsView(int x, int y, int key);
    struct RingOpening {
        int x, y, key;
    };
    // The ring's openings asked for, oldest first (the ring comes with the structure).
    const std::vector<RingOpening>& ringOpenings() const { return m_ringOpenings; }

private:
    std::vector<RingOpening> m_ringOpenings;

public:
    // --- what the building effects ask of the scene; kept until the fly effects, the troops and
    // the watch tower's alarm come (HVRBuildingEffects.cpp calls them) ---
    // The ball of sparks from a building whose power grew.
    void flyBall(int buildingKey, int mode, bool flag) { m_effectCalls.push_back({"flyBall", buildingKey, mode, flag}); }
    // The troop sparks from a map point.
    void onFlyTroopParticle(int x, int y, int mode) { m_effectCalls.push_back({"onFlyTroopParticle", x, y, mode}); }
    // Troops march out of the building.
    void onPlayMoveTroops(int buildingKey) { m_effectCalls.push_back({"onPlayMoveTroops", buildingKey, 0, 0}); }
    // The alarm light from a world point.
    void showAlarmLight(const engine::Vec2& at) {
        m_effectCalls.push_back({"showAlarmLight", static_cast<int>(at.x), static_cast<int>(at.y), 0});
    }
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
    // Hides the name plate of every position's node.
    void hideBuildName();
    // Passes that ran on the own city (the pass counter).
    int getPassCount() const { return m_passCount; }

    // Hides the quest arrow and stops its timer.
    void removeArrowOnQuest() { ++m_questArrowRemovals; }
    int questArrowRemovals() const { return m_questArrowRemovals; }
    // Ends the shadow highlight of the building with that key.
    void stopShadow(int buildingKey) { m_lastShadowStopped = buildingKey; }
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
    void onFlyOutPutZombie(engine::Node* node, int itemId, int amount, int type);
    struct ItemFlyOut {
        HVRSafeObject<engine::Node> node;
        int itemId;
        int amount;
        int type;
    };
    const std::vector<ItemFlyOut>& itemFlyOuts() const { return m_itemFlyOuts; }
    // Closes the button ring around the chosen building.
    void closeBuildingButton() { ++m_buttonRingCloses; }
    int buttonRingCloses() const { return m_buttonRingCloses; }
    // Shows the building with that key in a colour by number (the castle colours).
    void updateBuildingColorById(int buildingKey, int colour) { m_colouredBuildings.push_back({buildingKey, colour}); }
    struct Colouring {
        int buildingKey;
        int colour;
    };
    const std::vector<Colouring>& colouredBuildings() const { return m_colouredBuildings; }
    std::string getDescription() const override { return "HVRBuildingScene"; }
    // The configuration download after login: marks it started in the game data, hands a new
    // update manager to the game controller (its delegate) and starts it.
    void downloadXML(float dt);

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
    void onBuildingSelected(engine::Ref*) { m_buildingSelected = true; }
    void onBuildingUnselected(engine::Ref*) { m_buildingSelected = false; }
    void onOpenNewBuild(engine::Ref* sender);

    int m_sceneId = 1;
    bool m_exiting = false;
    bool m_buildingsReady = false;
    bool m_buildingSelected = false;
    bool m_firstEntry = false;
    int m_passCount = 0;
    int m_secondCounter = 0;
    int m_colourChanges = 0;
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
    int m_clickId = -1;
    bool m_keepArrow = false;
    HVRSafeObject<engine::Node> m_guideArrow;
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
    int m_buttonRingCloses = 0;
    std::vector<Colouring> m_colouredBuildings;  ///< colours shown, oldest first
    std::vector<EffectCall> m_effectCalls;       ///< the building effects' calls, oldest first
};
