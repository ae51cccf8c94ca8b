#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// The city walls' node (building 419000001): their touch areas, their fire state and their
// highlight; the walls' picture is drawn by the building node of that key, whose press and
// highlight the wall follows through notifications. Main thread only.
class HVRWall : public HVRAniNode, public engine::MemberVariableAssigner {
public:
    static constexpr int kWallKey = 419000001;         ///< the walls' building key
    static constexpr int kDefenseDialogKey = 400000000;  ///< the key the defence view opens with

    static HVRWall* create();
    ~HVRWall() override;
    void onEnter() override;
    void onExit() override;
    bool init() override;
    // Only in the own city: a touch on a touch area is taken; one on the visible defence sign
    // opens the city defence view and is taken.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // A tap: grey now, white again 0.1 s later, tappable again 0.2 s after that.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void setNamePos(int x, int y, engine::Layer* particleLayer, engine::SpriteBatchNode* batchA,
                    engine::SpriteBatchNode* batchB, int zIndex);
    void onBuildDelete();
    // Pressed and normal look: the walls grey or white, the colour parts in the blink or the
    // building colour of the city the wall was made for.
    void setGray(engine::Ref* sender = nullptr);
    void setWhite(engine::Ref* sender = nullptr);
    // The highlight: the visible walls and the colour parts pulse until stopShadow.
    void playShadow(engine::Ref* sender = nullptr);
    void stopShadow(engine::Ref* sender = nullptr);
    // The fire state from the defence left against the cap, every second.
    void onEnterFrame(float dt);
    void onClickThis(float dt);
    void onCanClick(float) { m_canClick = true; }
    bool canClick() const { return m_canClick; }
    // The unlock: timeline 1, then playFadeOut when it completes.
    void onPlayUnlock();
    void playFadeOut();
    // Takes the particle batches off the particle layer.
    void onHideParticle();
    // Into the particle layer's batch of the system's blend function (made when missing).
    void addParticleToBatch(engine::ParticleSystemQuad* particle);
    // The building node's hooks the wall has no use for.
    void canShowState() {}
    void drowEffectSpr(int, int) {}
    void drowPersonSpr(int, int) {}
    void onShowParticle() {}

    // Defence burned away: (min(now, fireEnd) - received) x rate / 3600000 while the receipt lies
    // before the fire's end, whole points, never below 0 (times in milliseconds, rate per hour).
    static int burnedDefence(double now, double received, double fireEnd, double ratePerHour);
    // The defence lost per hour: "world_fire2" k1 while the city stands outside the central zone
    // (grid type not 0), k3 inside it.
    static double burnRate();
    // The walls' cap: their para2 plus effect 125, whole points, never below 0.
    static int defenceCap();

    int getFireState() const { return m_fireState; }
    // The layout the wall loaded; empty when missing.
    const std::string& getLayoutName() const { return m_layoutName; }
    // The timelines the fire state ran, oldest first.
    const std::vector<std::string>& getTimelinesRun() const { return m_timelinesRun; }
    engine::Node* getFireTouchNode() const { return m_fTouchNode.get(); }
    const std::vector<HVRSafeObject<engine::Node>>& getBackWalls() const { return m_backWalls; }
    const std::vector<HVRSafeObject<engine::Node>>& getFrontWalls() const { return m_frontWalls; }
    const std::vector<HVRSafeObject<engine::Node>>& getColourParts() const { return m_sprColors; }
    const std::vector<HVRSafeObject<engine::Node>>& getTouchNodes() const { return m_touchNodes; }
    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getParticleBatches() const { return m_particleBatches; }
    std::string getDescription() const override { return "HVRWall"; }

protected:
    HVRWall() = default;

private:
    void runTimeline(const char* name);
    // Every back and front wall.
    std::vector<engine::Node*> walls() const;

    int m_x = 0, m_y = 0, m_zIndex = 0;
    bool m_canClick = true;
    int m_fireState = 0;  ///< 0 normal, 1 burning
    int m_cityMode = 1;   ///< the city the wall was made for
    std::string m_layoutName;
    engine::Layer* m_particleLayer = nullptr;  ///< plain: the scene's layer outlives the wall
    engine::SpriteBatchNode* m_batchA = nullptr;
    engine::SpriteBatchNode* m_batchB = nullptr;
    HVRSafeObject<engine::Node> m_holder, m_nodeA, m_nodeB, m_fTouchNode, m_wallNode;
    std::vector<HVRSafeObject<engine::Node>> m_sprColors, m_backWalls, m_frontWalls, m_touchNodes;
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_particleBatches;  ///< on the particle layer
    std::vector<std::string> m_timelinesRun;
};
