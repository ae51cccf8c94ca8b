#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"

// The troops of a training building marching out across the city: soldier sprites leave the
// building in waves of nine along the city's walking path from the building's position, fade out
// on arrival, and when the last has arrived the layer and its batch node leave the scene and
// "msg_troops_change" is posted. The batch node is a sibling of the layer in the parent layer.
// The layer must be in the running scene for the walks and its observers. Main thread only.
class HVRMainCityArmy : public engine::Layer {
public:
    static constexpr int kMaxSoldiers = 52;
    static constexpr int kTutorialSoldiers = 9;
    static constexpr float kWaveSeconds = 1.3f;
    static constexpr float kSpeed = 130;

    // Null, with nothing added to the parent, when the building's position has no walking path.
    static HVRMainCityArmy* create(engine::Layer* parentLayer, engine::SpriteBatchNode* node, int buildingKey);
    ~HVRMainCityArmy() override;

    // Creates and starts one soldier of the kind.
    void MackSoldier(int kind, int index);
    void checkZOrder(engine::Ref* soldier);
    void soldierStop(engine::Ref* soldier);
    // Ends the march.
    void changeBatchNode();
    void restart() {}

    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // The soldier count for a troop count: troops ^ 0.3, from 1 to 52.
    static int soldiersForTroops(int troops);

    engine::SpriteBatchNode* getSoldierBatch() const { return m_batch.get(); }
    const std::vector<engine::Vec2>& getPath() const { return m_path; }
    const std::vector<int>& getZOrders() const { return m_zOrders; }
    int getSoldierCount() const { return m_soldierCount; }
    int getArrivedCount() const { return m_arrivedCount; }
    bool isTouchEnabled() const { return m_touch.isEnabled(); }
    std::string getDescription() const override { return "HVRMainCityArmy"; }

protected:
    HVRMainCityArmy();
    bool init(engine::Layer* parentLayer, engine::SpriteBatchNode* node, int buildingKey);

private:
    HVRSafeObject<engine::SpriteBatchNode> m_batch;
    std::vector<engine::Vec2> m_path;
    std::vector<int> m_zOrders;
    int m_soldierCount = 0;
    int m_arrivedCount = 0;
    HVRSafeObject<engine::SpriteBatchNode> m_givenBatch;
    HVRTouchSwitch m_touch;
};
