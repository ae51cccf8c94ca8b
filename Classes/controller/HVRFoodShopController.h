#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRTimedPeriod.h"

// The cafeteria's food-saving period (building type 460000): while it runs the army's food upkeep
// is lowered by the server's amount. Keeps the period from the login data and from the reply of
// "build.consume.food.upgrade", schedules its two device notices, and, while the own city shows
// the cafeteria, keeps the timer node above it fresh twice a second. Times are server
// milliseconds, compared with the world map's clock (HVRWorldController::getTime). Main thread only.
class HVRFoodShopController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRFoodShopController, getInstance)

    static constexpr int kBuildingType = 460000;
    static constexpr int kEndNoticeId = 20150820;   ///< the period ends
    static constexpr int kIdleNoticeId = 20150821;  ///< the cafeteria has stood idle "idle_time" seconds
    static constexpr float kRefreshInterval = 0.5f;

    virtual double getStartTime() const { return startTime; }
    virtual void setStartTime(double milliseconds) { startTime = milliseconds; }
    virtual double getEndTime() const { return endTime; }
    virtual void setEndTime(double milliseconds) { endTime = milliseconds; }
    virtual int getFoodReduce() const { return foodReduce; }
    virtual void setFoodReduce(int food) { foodReduce = food; }
    virtual int getTimeLast() const { return timeLast; }
    virtual void setTimeLast(int seconds) { timeLast = seconds; }
    virtual engine::Node* getFoodShopBuild() const { return m_slot.getBuilding(); }
    // Attaches the cafeteria's node (retained) and puts the timer node above it; null detaches it
    // and takes the timer node away.
    virtual void setFoodShopBuild(engine::Node* building);
    virtual HVRTimerNode* getUpdateNode() const { return m_slot.getTimer(); }
    virtual void setUpdateNode(HVRTimerNode* node) { m_slot.setTimer(node); }

    // The login data's period: the entry "20150820" of "effectState".
    void initData(engine::Dictionary* data);
    engine::Dictionary* getLoginData() const { return m_loginData.get(); }
    // The period a "build.consume.food.upgrade" reply started; shows the hint card.
    void parseData(engine::Dictionary* params);
    // The period runs: its end is still ahead.
    bool isInState() const;
    // Whole seconds left, never negative.
    int getCountDownTime() const;
    // The timer node's icon, or null without a timer node (the tutorial points at it).
    engine::Node* getUpdateTouchNode() const;
    // Back to the initial state: the times, the food reduce and the time last zeroed, the building
    // released, the timer node forgotten (not removed).
    void clearFoodShop();
    // Sends "build.consume.food.upgrade" for the cafeteria of the uuid.
    void useFood(const std::string& uuid);

    // The timer node made and put above the attached building when it is an HVRBuilding.
    void addUpdateNode();
    // Particles, timer node and button brought in line with the period.
    void refreshState();
    // Every frame; refreshes every kRefreshInterval seconds while a building is attached.
    void update(float dt);

    // The food saved per hour: the cafeteria's para2 / 3600.
    static double getRate();
    // The food a period saves: rate x para1, truncated.
    static int getTotal();
    // The database's "idle_time" of item 460000 in seconds, read once.
    int getIdleTime();

    double startTime = 0;  ///< server milliseconds the period began
    double endTime = 0;    ///< server milliseconds it ends
    int foodReduce = 0;    ///< food upkeep saved while it runs ("currCost"), 0 otherwise
    int timeLast = 0;      ///< seconds the period lasts

    void initSingleton();
    static void destroySingleton(HVRFoodShopController* controller);

private:
    HVRFoodShopController() = default;

    // Reads the period's times and food reduce.
    void readPeriod(engine::Dictionary* data);
    // Notice 20150820 cancelled and scheduled again for the period's end.
    void scheduleEndNotice();
    // Notice 20150821 cancelled and scheduled again idle_time seconds after the end.
    void scheduleIdleNotice();

    HVRSafeObject<engine::Dictionary> m_loginData;
    HVRTimedPeriod::BuildingSlot m_slot;  ///< the building node and its timer node
    float m_elapsed = 0;  ///< time since the last refresh
    int m_idleTime = -1;  ///< -1 until read
};
