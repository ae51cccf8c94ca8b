#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The cafeteria's boost period; its building, timer and commands come with the city economy.
class HVRFoodShopController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRFoodShopController, getInstance)

    // Back to the initial state: the times, the food reduce and the time last zeroed, the building
    // released, the timer node forgotten (not removed).
    void clearFoodShop();

    void setFoodShopBuild(engine::Node* building) { m_building = building; }
    engine::Node* getFoodShopBuild() const { return m_building.get(); }
    void setUpdateNode(engine::Node* node) { m_updateNode = node; }
    engine::Node* getUpdateNode() const { return m_updateNode; }

    double startTime = 0;  ///< world seconds the period began
    double endTime = 0;    ///< world seconds it ends
    int foodReduce = 0;    ///< food upkeep saved while it runs
    int getFoodReduce() const { return foodReduce; }
    int timeLast = 0;      ///< seconds the period lasts

    // Login step 25: the entry "20150820" of the login data's "effectState".
    void initData(engine::Dictionary* data) { m_loginData = data; }
    engine::Dictionary* getLoginData() const { return m_loginData.get(); }

    // --- asked by the building ring until the cafeteria's timer and commands come ---
    // True while the period runs (the world clock is before its end).
    bool isInState() const;
    // Serves the food of the cafeteria with that uuid; kept (oldest first) until the command comes.
    void useFood(const std::string& buildingUuid) { m_foodUses.push_back(buildingUuid); }
    const std::vector<std::string>& getFoodUses() const { return m_foodUses; }

private:
    HVRFoodShopController() = default;
    HVRSafeObject<engine::Dictionary> m_loginData;

    HVRSafeObject<engine::Node> m_building;
    engine::Node* m_updateNode = nullptr;  ///< not retained
    std::vector<std::string> m_foodUses;
};
