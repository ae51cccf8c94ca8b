#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// The city walls' node (building 419000001): their touch areas, their fire state and their
// highlight; the walls' picture is drawn by the building node of that key. Main thread only.
class HVRWall : public HVRAniNode, public engine::MemberVariableAssigner {
public:
    static constexpr int kWallKey = 419000001;  ///< the walls' building key

    static HVRWall* create();
    ~HVRWall() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void setNamePos(int x, int y, engine::Layer* particleLayer, engine::SpriteBatchNode* batchA,
                    engine::SpriteBatchNode* batchB, int zIndex);
    void onBuildDelete();
    // The fire state from the defence left against the cap, every second.
    void onEnterFrame(float dt);

    // Defence burned away: (min(now, fireEnd) - received) x rate / 3600000 while the receipt lies
    // before the fire's end, whole points, never below 0 (times in milliseconds, rate per hour).
    static int burnedDefence(double now, double received, double fireEnd, double ratePerHour);
    // The walls' cap: their para2 plus effect 125, whole points, never below 0.
    static int defenceCap();

    int getFireState() const { return m_fireState; }
    // The layout the wall loaded; empty when missing.
    const std::string& getLayoutName() const { return m_layoutName; }
    // The timelines the fire state ran, oldest first.
    const std::vector<std::string>& getTimelinesRun() const { return m_timelinesRun; }
    engine::Node* getFireTouchNode() const { return m_fTouchNode.get(); }
    std::string getDescription() const override { return "HVRWall"; }

protected:
    HVRWall() = default;

private:
    void runTimeline(const char* name);

    int m_x = 0, m_y = 0, m_zIndex = 0;
    int m_fireState = 0;  ///< 0 normal, 1 burning
    int m_cityMode = 1;   ///< the city the wall was made for
    std::string m_layoutName;
    engine::Layer* m_particleLayer = nullptr;  ///< plain: the scene's layer outlives the wall
    engine::SpriteBatchNode* m_batchA = nullptr;
    engine::SpriteBatchNode* m_batchB = nullptr;
    HVRSafeObject<engine::Node> m_holder, m_nodeA, m_nodeB, m_fTouchNode, m_wallNode;
    std::vector<HVRSafeObject<engine::Node>> m_sprColors, m_backWalls, m_frontWalls, m_touchNodes;
    std::vector<std::string> m_timelinesRun;
};
