#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// A tappable activity building of the city that stands on no building position: the activity
// centre, the harbour building, the gold mine on their fixed anchors, and the locked areas on
// their area nodes. The city creates, places (setNamePos), hides and deletes them; their
// pictures, bubbles and taps come with the activity buildings, until then the node keeps what
// it is handed. The city's touch handling offers it taps. Main thread only.
class HVRActBuilding : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr int kActivityCentre = 9990002;  ///< on "m_hdNode"
    static constexpr int kGoldMine = 9990003;        ///< on "m_goldMineNode"
    static constexpr int kHarbour = 9990012;         ///< on "m_feiting"

    static HVRActBuilding* create(int activityId);
    int getActivityId() const { return m_activityId; }

    // Places the building at (x, y) of its anchor with its overlays on the layer and its sprites
    // in the batches from z base on.
    void setNamePos(int x, int y, engine::Node* particleLayer, engine::SpriteBatchNode* lockBatch,
                    engine::SpriteBatchNode* tileBatch, int zBase, engine::SpriteBatchNode* secondBatch);
    int getX() const { return m_x; }
    int getY() const { return m_y; }
    int getZBase() const { return m_zBase; }
    engine::Node* getParticleLayer() const { return m_particleLayer; }
    engine::SpriteBatchNode* getTileBatch() const { return m_tileBatch; }
    engine::SpriteBatchNode* getLockBatch() const { return m_lockBatch; }
    engine::SpriteBatchNode* getSecondBatch() const { return m_secondBatch; }
    bool isPlaced() const { return m_placed; }

    // Hides (shows) the main picture and the overlays.
    void hideSelf() { m_selfHidden = true; }
    void showSelf() { m_selfHidden = false; }
    bool isSelfHidden() const { return m_selfHidden; }
    // Takes the building's traces out of the scene's layers and batches.
    void onBuildDelete() { ++m_deletes; }
    int deleteCount() const { return m_deletes; }
    // Set once the area it stands for was opened; the city remakes an area building while clear.
    bool isOpened() const { return m_opened; }
    void setOpened(bool opened) { m_opened = opened; }
    // The main picture and the cargo reward button; none until the pictures come.
    engine::Sprite* getActBuildSpr() const { return nullptr; }
    engine::Node* getRewardBtn() const { return nullptr; }
    // The area z value: 1000 minus the area node's z order.
    void setAreaZ(int z) { m_areaZ = z; }
    int getAreaZ() const { return m_areaZ; }

    // Binds the touch areas "m_touchNode" and "m_touchNode2" of the building's layout.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The touch lies in the touch area or, when bound, the second one (none before the layout binds them).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event = nullptr);
    // A tap the city gave the building; counted until the activity buildings' taps come.
    void onTouchEnded(engine::Touch* touch, engine::Event* event = nullptr);
    int getTaps() const { return m_taps; }

    std::string getDescription() const override { return "HVRActBuilding"; }

protected:
    HVRActBuilding() = default;

private:
    int m_activityId = 0;
    int m_x = 0, m_y = 0, m_zBase = 0, m_areaZ = 0;
    bool m_placed = false;
    bool m_selfHidden = false;
    bool m_opened = false;
    int m_deletes = 0;
    int m_taps = 0;
    HVRSafeObject<engine::Node> m_touchNode, m_touchNode2;
    engine::Node* m_particleLayer = nullptr;  ///< plain: the scene's layers outlive the building
    engine::SpriteBatchNode* m_lockBatch = nullptr;
    engine::SpriteBatchNode* m_tileBatch = nullptr;
    engine::SpriteBatchNode* m_secondBatch = nullptr;
};
