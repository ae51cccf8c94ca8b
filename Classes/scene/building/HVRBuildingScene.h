#pragma once

#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The city scene layer (own city 1, a visited city 10); the city comes with the city scene.
class HVRBuildingScene : public engine::Layer {
public:
    static HVRBuildingScene* create(int sceneId);
    int getSceneId() const { return m_sceneId; }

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
    // Hides the name of the building the player last touched.
    void hideBuildName() { ++m_buildNameHides; }
    int buildNameHides() const { return m_buildNameHides; }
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
    int m_sceneId = 1;
    int m_questArrowRemovals = 0;
    int m_lastShadowStopped = 0;
    int m_buildNameHides = 0;
    std::vector<FlyOut> m_flyOuts;  ///< the harvests played, oldest first
    std::vector<ItemFlyOut> m_itemFlyOuts;  ///< the item flights played, oldest first
    int m_buttonRingCloses = 0;
    std::vector<Colouring> m_colouredBuildings;  ///< colours shown, oldest first
};
