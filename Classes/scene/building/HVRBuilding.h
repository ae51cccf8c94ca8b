#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRTimedNodes.h"
#include "scene/building/HVRBuildingState.h"
#include "scene/building/HVRPerson.h"

class HVRBuildCCB;
class HVRBuildingGuide;
class HVRBuildingScene;
class HVRFunBuildInfo;

// The node of one of the city's 42 positions: a building (made for its key, such as 400000000) or
// a free position (made for its number, at most 1000). It loads the building's layout, draws its
// level badge, name plate, tile and lock, and hands its loose sprites to the scene's shared sprite
// batches so that the whole city draws in a handful of batches. The scene creates, places
// (setNamePos or setTileBatch, once) and deletes (onBuildDelete, before removal) the nodes.
// Main thread only.
class HVRBuilding : public HVRAniNode, public engine::MemberVariableAssigner, public HVRTimedBuildingNode {
public:
    static constexpr int kFreePositionLimit = 1000;  ///< a key up to this is a free position
    static constexpr int kTmpBuildTag = 9;           ///< the preview child

    // The city the nodes made next belong to (1 own city, 10 a visited city); set by the scene.
    static void setCityMode(int mode) { s_cityMode = mode; }
    static int getCityMode() { return s_cityMode; }
    // Faults of nodes are logged once per text; this forgets which were (a new session or test).
    static void forgetLoggedFaults();

    static HVRBuilding* create(int key, engine::Layer* namePlateLayer, engine::SpriteBatchNode* badgeBatch);
    ~HVRBuilding() override;
    bool initFunBuild(int key, engine::Layer* namePlateLayer, engine::SpriteBatchNode* badgeBatch);

    // Places a building node in the map layer and moves its sprites into the batches.
    void setNamePos(int x, int y, engine::Node* badgeAnchor, engine::Layer* particleLayer, engine::Layer* topLayer,
                    engine::SpriteBatchNode* lockBatch, engine::SpriteBatchNode* positionBatch,
                    engine::SpriteBatchNode* tileBatch, int zIndex, engine::SpriteBatchNode* blendBatch,
                    engine::SpriteBatchNode* effectBatch);
    // The same for a free position: its tile (and ruin marks) into the tile batch.
    void setTileBatch(int x, int y, engine::SpriteBatchNode* positionBatch, engine::SpriteBatchNode* tileBatch,
                      int zIndex);
    // A preview of a building type about to be placed: its layout's sprites in the batches.
    static HVRBuilding* createTmpBuild(int itemId, int x, int y, engine::SpriteBatchNode* positionBatch,
                                       engine::SpriteBatchNode* tileBatch, int zIndex,
                                       engine::SpriteBatchNode* blendBatch);
    bool initTmpBuild(int itemId, int x, int y, engine::SpriteBatchNode* positionBatch,
                      engine::SpriteBatchNode* tileBatch, int zIndex, engine::SpriteBatchNode* blendBatch);
    // Shows a preview of the type as the child tagged kTmpBuildTag / removes it.
    void showTmpBuild(int itemId);
    void hideTmpBuild();
    // Takes out of the shared layers and batches everything this node put there.
    void onBuildDelete();

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    int getBuildKey() const { return m_buildKey; }
    // True for a free position's node.
    bool isFreePosition() const { return m_buildKey <= kFreePositionLimit; }
    // The building record from the own or visited city table; null for a free position or a key
    // no longer there.
    HVRFunBuildInfo* getInfo() const;
    int getTouchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    // The record's uuid; empty without a record.
    std::string getUUID() const;
    // The position a move may take this node from, or -1.
    int getCurPos() const;

    // --- in the city ---
    // onEnter follows the node's notifications (state bubble, effects, move mode, highlight); the
    // trap workshop shows a pending skill reward soon after. onExit drops them and takes the
    // bubble, the tip, the repair bubble and the radar zombies along.
    void onEnter() override;
    void onExit() override;
    // A free position takes a touch on its visible tile, a building on its touch area; a building
    // of type 408000 or one waiting for an instant finish takes none.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // In building-move mode a tap chooses the building, then a position of the same kind;
    // otherwise the node greys and handles the tap 0.1 s later.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The tap after its short grey flash: a free position offers its build list, a lock its hint.
    void onClickThis(float dt);
    void onCanClick(float) { m_canClick = true; }
    bool canClick() const { return m_canClick; }
    // The camera target that keeps the 456-point button ring (scaled by s) on the window; (0, 0)
    // when no move is needed.
    static engine::Vec2 IsNeedMove(float x, float y, float s);
    // The job's time: the site shows while an upgrade or demolition runs and goes at its end; the
    // digits are made again then, or when forced.
    void setTime(int remainingSeconds, bool force);
    // The end of a construction or upgrade: the completion particles, the sound and the gain. The
    // finished queue is left to the queue controller.
    void onPlayUpEnd(bool instant);
    void onStopUpEffect(float dt);
    void playCompleteSound(float dt);
    // The completion particles shown, oldest first.
    const std::vector<std::string>& getParticlesShown() const { return m_particlesShown; }
    // Whether the node follows "msg_show_tower_state" (only the watch tower does).
    bool followsTowerState() const { return m_followsTowerState; }
    bool isTowerStateShown() const { return m_towerStateShown; }

    // The construction site while a build job runs, and its end (hideUping also shows the digits).
    void showUping(bool ignored);
    void hideUping();
    void changeBg();
    bool isUping() const { return m_isUping; }
    HVRBuildCCB* getSite() const { return m_site.get(); }

    void hideName();
    void showName();

    // --- look: tints, visibility, function nodes, output (HVRBuilding.cpp) ---
    // The node and what it put elsewhere (digits, tile frame, lock, repair mark, upper node) out of
    // sight; showSelf shows them again at full opacity, the tile frame staying hidden and the repair
    // mark hidden while a lock stands.
    void hideSelf();
    void showSelf();
    // The batched sprites and the digits turn transparent; showPic makes them opaque again and runs
    // the layout's "Default Timeline".
    void hidePic();
    void showPic();
    void setLvNumVisible(bool visible);
    // A free position's tile and marks: hidden only while the new-player tutorial is needed (the
    // argument is not used); shown again with the repair mark only where no lock stands.
    void hideTileWithoutBuild(int unused);
    void showTileWithoutBuild();
    // The pressed tint (grey picture, colour parts in the blink colour; the tile without a
    // picture), the normal one, and the colour parts in building colour `colorIndex` of the
    // player's faction. The walls' key tells the wall node.
    void setGray();
    void setWhite();
    void setColor(int colorIndex);
    // A node above the building on the scene's top layer, at (x + width / 2, y) with the
    // position's z order; nothing before setNamePos placed the building.
    void addFunBuildNode(engine::Node* node);
    void addFunBuildTileNode(engine::Node*) {}
    void drowPersonSpr(int, int) {}
    // True for a building key that drew nothing: type 408000, no record or an unknown type.
    bool isEmptyNode() const { return m_emptyNode; }
    const std::vector<HVRSafeObject<engine::Sprite>>& getColorParts() const { return m_sprColors; }
    engine::Sprite* getArrowSprite() const { return m_arrSpr.get(); }
    engine::Sprite* getLevelBackground() const { return m_lvBG.get(); }
    engine::Node* getHolder() const { return m_holder.get(); }

private:
    // Shows or hides a node; with `opacity` also sets it to 255 or 0.
    static void showNode(engine::Node* node, bool shown, bool opacity);
    // Puts the node made last time out of the layers and batches before a new initFunBuild.
    void dropFormerLook();
    // Tells the timed-production controllers about their building (null in another city).
    void attachTimedProduction(int type);
    // A deleted node is no controller's building any more.
    void detachTimedProduction();
    bool m_emptyNode = false;

public:

    // --- effects and particles (HVRBuildingEffects.cpp) ---
    // The output boost glow of a resource building, checked each second: shown while the record's
    // boost end time lies after the world clock, gone after.
    void checkIncreasedStatus();
    // A particle system joins the last batch of its blend function, or a new batch on the particle
    // layer (the forge's on m_particleNode); the onHide... forms remove the batches of a family.
    void addParticleToBatch(engine::ParticleSystemQuad* particle);
    void addSpeParticleToBatch(engine::ParticleSystemQuad* particle);
    void addForgeFireParToBatch(engine::ParticleSystemQuad* particle);
    void onHideParticle();
    void onHideSpeParticle();
    void onHideForgeFirePar();
    // The standing particles of the building's type.
    void onShowParticle();
    // At placement: the standing particles of the temple (types 407000 and 421000 ask).
    void drowEffectSpr(int zIndex, int k);
    // Particles of an occasion: 1 a job to collect, 2 collected, 4 healing, 5 barbecue, 6 the
    // wishing pool's fountain, 7 the material workshop at work; other kinds nothing.
    void onShowParticleByType(int kind);
    // Troops leave a barracks: the scene's troop particle and marching troops.
    void onPlayParticle();
    void showFirePartical();
    void showForgeFire(float dt);
    // "msg_build_function_effect" with an integer key: the boost glow of that building.
    void buildFunctionEffect(engine::Ref* key);
    void onPlayBall(float dt);

    // The blinking highlight of the chosen building (the walls' key posts it for the wall).
    void playShadow();
    void stopShadow();
    // The green blink of the building whose key the text names, and its end.
    void playBuildShadow(engine::Ref* key);
    void stopBuildShadow(engine::Ref* key);

    // Building-move mode: the tile frames of the positions that may take part, by the number of
    // positions chosen (the building controller's move list).
    void onMoveBuild(engine::Ref* position);
    void onCancelLastMoveBuild(engine::Ref* position);
    void onCancelMoveBuild(engine::Ref* sender);
    // The particles of a finished move.
    void onChangeEnd();

    // The watch tower's repair: a bubble (while "onFixWatchTower" says "watchTowerUnFixed") and
    // radar zombies; a tap on the bubble plays the repair, the zombies fly off, a site stands for
    // a second and the repaired picture shows. Each step runs once per node.
    void showFixBubble();
    void onFixBubbleClick(engine::Ref* sender);
    void showFixEffect();
    void onFixEffectEnd(float dt);
    void afterWatchTowerFixed(float dt);
    // The bubble's menu item; null without a bubble.
    engine::Node* getFixRadarBubble() const;
    void showRadarZombies();
    void radarZombiesFly(float dt);
    void radarZombieFlyAction(engine::Node* zombie);
    void radarZombieFlyEnd(engine::Node* zombie);
    void showZombieAndBlood();
    void removeZombieAndBlood(float dt);
    // The watch tower's layout shows the tower state: "effects" when on, else "Default TimeLine".
    void showTowerStateEffect(bool on);

    // A barracks ruin whose type was unlocked: the lock goes, the repair mark shows.
    void playBingyingFixBubble();
    void hideBingyingFixBubble();
    // "msg_unlock_tile" with an integer position: that free position's tile fades in.
    void unLockTile(engine::Ref* position);

    // The hourly output with its bonus of a resource building (m_outPut).
    void onCheckOutPut();
    // "msg_show_skill_harvest" with the seconds as text: the harvest animation, then the text.
    void showHarvestAni(engine::Ref* seconds);
    void showFlyOut(float dt);
    // The waiting output floats up at the type's interval.
    void onStartFlyOutPut();
    void onFlyOutPut(float dt);
    // The trap workshop's skill reward (the game data's "id|count"): particles, the item's icon and
    // its count; the pending text is cleared.
    void playFortSkillEffect(float dt);
    void playFortSkillEffect(engine::Ref* sender);
    // Fades the special-effect sprite and nodes in (true) or out (false; then their visibility
    // follows the state display).
    void onPlaySpeEffect(bool show);
    void onShowSpeEffect(float dt);
    void addSpeNode(engine::Node* node) { m_speNodes.emplace_back(node); }

    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getParticleBatches() const { return m_particleBatches; }
    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getSpeBatches() const { return m_speBatches; }
    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getForgeBatches() const { return m_forgeBatches; }
    bool hasGlowMarker() const { return static_cast<bool>(m_glowMarker); }
    engine::Sprite* getTileFrame() const { return m_tileFrame.get(); }
    engine::Menu* getFixMenu() const { return m_fixMenu.get(); }
    engine::Node* getFixEffectNode() const { return m_fixEffectNode.get(); }
    engine::Node* getZombieBloodNode() const { return m_zombieBloodNode.get(); }
    const std::vector<HVRSafeObject<engine::Sprite>>& getRadarZombies() const { return m_radarZombies; }
    int getOutPut() const { return m_outPut; }
    int getHarvestSeconds() const { return m_harvestSeconds; }
    engine::Sprite* getSpeSprite() const { return m_speSprite.get(); }

private:
    static void removeBatches(std::vector<HVRSafeObject<engine::ParticleBatchNode>>& batches);
    // A named particle at (dx, dy) from the building's origin, into the standing or the special
    // batches; null when the particle controller makes none.
    engine::ParticleSystemQuad* batchParticle(const std::string& name, float dx, float dy, bool special);
    // The city scene this node stands in; null elsewhere.
    HVRBuildingScene* cityScene() const;
    // Move mode concerns a node with a movable position and a frame (a free one only with its tile).
    bool takesPartInMove() const;
    void tileFramePulse(float from, float to);
    void blinkColourParts();
    void stopColourParts();

    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_particleBatches, m_speBatches, m_forgeBatches;
    HVRSafeObject<engine::Sprite> m_glowMarker, m_speSprite;
    std::vector<HVRSafeObject<engine::Node>> m_speNodes;  ///< faded with m_speSprite
    HVRSafeObject<engine::Menu> m_fixMenu;
    HVRSafeObject<engine::Node> m_fixEffectNode, m_zombieBloodNode;
    std::vector<HVRSafeObject<engine::Sprite>> m_radarZombies;  ///< kept after they flew: shown once
    int m_harvestSeconds = 0;
    int m_outPut = 0;

public:

    // --- guide bubble (HVRBuildingGuide.cpp) ---
    // Puts the idle-building guide's bubble over the building on the top layer (a bubble shown
    // already goes first); false while the building shows a state bubble, or without a top layer
    // or touch area to stand on.
    bool addFunBuildGuide(const std::string& guideId);
    // Takes the bubble away and tells the tutorial that no building guide shows; nothing without one.
    void removeFunBuildGuide();
    HVRBuildingGuide* getGuide() const;

private:
    // Whether a state bubble stands over the building.
    bool showsStateBubble() const;
    HVRSafeObject<engine::Node> m_guide;  ///< the guide bubble, an HVRBuildingGuide

public:

    // --- taps, notifications and state display (HVRBuildingTaps.cpp) ---
    // The per-second state display for a building Idle or Upgrading: the bubble, the layout's
    // animations and the particles the building's work calls for.
    void canShowState();
    // The upgrade arrow, each second while the record is Idle: shown exactly while an upgrade
    // could start now (level, state, unlock, own city, a free build queue, main level, resources,
    // items); it bounces while shown.
    void onUpdateUpIcon(float dt);
    void onPlayUpIcon();
    void stopUpIcon();
    bool isUpIconShown() const;
    engine::Sprite* getUpArrow() const { return m_arrSpr.get(); }
    // The touch handed on by the scene: onTouchEnded when it lies on the node's area.
    bool retTouch(engine::Touch* touch, engine::Event* event);
    bool isTouchInBtns(engine::Touch*, engine::Event*) const { return false; }
    // The next tap comes from the scene's ring logic (it leaves the camera lock alone).
    void onSetClickType() { m_clickType = 1; }
    int getClickType() const { return m_clickType; }

    // The state bubble on the scene's top layer (it may refuse to be made: then none).
    void addFunBuildState();
    void removeFunBuildState();
    HVRBuildingState* getBuildingState() const { return m_buildState.get(); }
    // "msg_show_time_bar" / "msg_remove_state" with a building key; other keys are ignored.
    void onShowBuildState(engine::Ref* key);
    void onRemoveBuildState(engine::Ref* key);
    // "msg_quick_troops" with "key;auto": a finished job of this building shows its collect view
    // (auto 1 also collects it).
    void quickProduceTroop(engine::Ref* text);
    // A finished job of the building's queue type waits to be collected.
    bool isCanRecState() const;
    // The bubble shows its collect target (queue job or output).
    bool canGetOrRec() const;
    engine::Node* getGuideNode(const std::string& name) const;
    bool autoClickKey(const std::string& name);

    // The layout animation last run by the state display or the taps; empty for none.
    const std::string& getLastAnimation() const { return m_lastAnimation; }
    bool isStateShown() const { return m_stateShown; }
    bool isFullShown() const { return m_fullShown; }
    bool isFreeShown() const { return m_freeShown; }

    // The lock: it bounces once the main building reached the opening level, and a tap opens it.
    void onOpenLock();
    void playLockJump();
    void playOpenLock();
    bool isLockReady() const { return m_lockReady; }
    // The wishing pool's talk tip on the top layer.
    void addTips();
    void removeTips();
    engine::Node* getTipNode() const { return m_tipNode.get(); }
    // An instant upgrade's wait ends.
    void onResetDirc(float dt);

private:
    struct Followed {
        const char* name;
        void (HVRBuilding::*handler)(engine::Ref*);
    };
    static const Followed kFollowed[];
    void onClickFreePosition(HVRBuildingScene* city);
    // The training buildings collect a finished job before the ring opens.
    void collectFinishedJob(int type);
    void moveCameraToRing(HVRBuildingScene* city);
    void openToolWorkshop(HVRBuildingScene* city);
    // The scene this node stands in; null outside a city scene.
    HVRBuildingScene* findCityScene() const;
    bool canUpgradeNow(const HVRFunBuildInfo& record) const;
    void runAnimation(const std::string& name);
    void queueState(const HVRFunBuildInfo& record);
    void resourceState(const HVRFunBuildInfo& record);
    void featureState(const HVRFunBuildInfo& record, bool holds, int button, bool& jobShown,
                      void (HVRBuildingState::*check)());
    void hospitalAnimation();
    int m_clickType = 0;
    bool m_lockReady = false;
    bool m_stateShown = false, m_prisonJobShown = false, m_sacrificeJobShown = false, m_storeJobShown = false;
    bool m_freeShown = false, m_fullShown = false;
    std::string m_helpAnim;
    std::string m_lastAnimation;
    HVRSafeObject<HVRBuildingState> m_buildState;
    HVRSafeObject<engine::Node> m_tipNode;

public:

    // --- what the node shows, for the scene and its tests ---
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getZIndex() const { return m_zIndex; }
    // The layout the node loaded; empty for a free position, a refused name or a missing file.
    const std::string& getLayoutName() const { return m_layoutName; }
    engine::Sprite* getTileSprite() const { return m_tileSpr.get(); }
    engine::Sprite* getLockSprite() const { return m_lockSpr.get(); }
    engine::Sprite* getRepairButton() const { return m_repairBtn.get(); }
    engine::Sprite* getMainSprite() const { return m_spr.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    engine::Scale9Sprite* getNamePlate() const { return m_namePlate.get(); }
    const std::vector<HVRSafeObject<engine::Sprite>>& getLevelDigits() const { return m_lvDigits; }
    const std::vector<HVRSafeObject<engine::Sprite>>& getBatchedSprites() const { return m_batchedSprites; }
    // A walker of the building, deleted with it.
    void addPerson(HVRPerson* person) { if (person) m_persons.emplace_back(person); }
    const std::vector<HVRSafeObject<HVRPerson>>& getPersons() const { return m_persons; }
    engine::Node* getUpperNode() const { return m_upperNode.get(); }
    engine::Node* getParticleNode() const { return m_particleNode.get(); }
    // The layout's "m_particle_buttom": a timed building's period glow goes there.
    engine::Node* getParticleButtom() const { return m_particleButtom.get(); }

    // A layout name from database text is used only when it is letters, digits and "_".
    static bool isSafeLayoutName(const std::string& name);

    std::string getDescription() const override { return "HVRBuilding"; }

protected:
    HVRBuilding() = default;

private:
    static int s_cityMode;

    void initFreePosition(int position);
    void initBuildingLayout(HVRFunBuildInfo& record);
    void makeLevelBadge(int level);
    void makeNamePlate(const std::string& nameKey);
    void makeTileFrame(int position);
    // Takes a sprite from its parent into the batch at z (dropped when the textures differ).
    bool moveIntoBatch(engine::Sprite* sprite, engine::SpriteBatchNode* batch, int z);
    void playLoop(const HVRFunBuildInfo* record);
    // Moves the layout's sprite layer into the batches from z base + k on; the next k.
    int batchLayoutSprites(const engine::Vec2& offset, engine::SpriteBatchNode* positionBatch,
                           engine::SpriteBatchNode* blendBatch, int base, int k);

    int m_touchPriority = 0;
    bool m_isUping = false;
    int m_width = 0, m_height = 0;
    int m_buildKey = 0;
    int m_cityMode = 1;          ///< the city the node was made for
    int m_x = 0, m_y = 0;        ///< position in the map layer, from setNamePos or setTileBatch
    int m_badgeX = 0, m_badgeY = 0;
    float m_arrowBaseY = 0;
    bool m_canClick = true;
    bool m_placed = false;       ///< setNamePos or setTileBatch ran
    bool m_followsTowerState = false;
    bool m_towerStateShown = false;  ///< "msg_show_tower_state" said true
    void onShowTowerState(engine::Ref* flag);
    void placeLevelDigits();
    int m_zIndex = 0;
    engine::Vec2 m_tileOffset;   ///< the tile's offset from the node's position
    std::string m_layoutName;

    HVRSafeObject<engine::Node> m_touchNode, m_lvNode, m_particleButtom, m_holder;
    HVRSafeObject<engine::Sprite> m_spr, m_arrSpr, m_lvBG, m_box, m_tileSpr, m_tileFrame, m_lockSpr, m_repairBtn;
    HVRSafeObject<engine::Node> m_upperNode, m_particleNode, m_extraNode;
    HVRSafeObject<engine::Scale9Sprite> m_namePlate;
    HVRSafeObject<HVRBuildCCB> m_site;
    engine::Layer* m_namePlateLayer = nullptr;  ///< plain: the scene's layers outlive the node
    engine::Layer* m_particleLayer = nullptr;
    engine::Layer* m_topLayer = nullptr;
    engine::SpriteBatchNode* m_badgeBatch = nullptr;
    engine::SpriteBatchNode* m_positionBatch = nullptr;
    engine::SpriteBatchNode* m_lockBatch = nullptr;
    engine::SpriteBatchNode* m_tileBatch = nullptr;
    engine::SpriteBatchNode* m_blendBatch = nullptr;
    engine::SpriteBatchNode* m_effectBatch = nullptr;
    std::vector<HVRSafeObject<engine::Sprite>> m_spEffects;       ///< layout "m_spEffec..." sprites
    std::vector<HVRSafeObject<engine::Sprite>> m_sprColors;       ///< layout "m_sprColo..." parts
    std::vector<HVRSafeObject<engine::Sprite>> m_batchedSprites;  ///< in the position, tile or effect batch
    std::vector<HVRSafeObject<engine::Sprite>> m_blendSprites;    ///< in the blend batch
    std::vector<HVRSafeObject<HVRPerson>> m_persons;              ///< the building's walkers
    std::vector<HVRSafeObject<engine::Sprite>> m_lvDigits;
    std::vector<std::string> m_particlesShown;

public:

    // --- a timed building's node, for its controller (HVRBuildingTimed.cpp) ---
    engine::Node* getPeriodGlowHolder() const override { return getParticleButtom(); }
    const HVRFunBuildInfo* getPeriodRecord() const override { return getInfo(); }
    // The cafeteria's, the prison's or the clone building's timer node, put on with addFunBuildNode.
    HVRTimerNode* addTimerNode(int buildingType) override;
};
