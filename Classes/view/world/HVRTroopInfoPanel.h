#pragma once

#include <string>

#include "Engine.h"
#include "view/world/HVRBaseTile.h"

class HVRMarchInfo;

// The troop panel over a march on the world map: the marching player's name, a status line with
// the target's coordinates (own march) or the time left (another's), and up to three buttons
// (speed up, recall, march details) by whose march it is. It is built over the tile record of
// index 0 and closes by a button, by a touch ending outside its buttons, and within 0.2 s of its
// march ending or leaving the table.
class HVRTroopInfoPanel : public HVRBaseTile {
public:
    static constexpr const char* kTickKey = "troop_panel_tick";

    // Null when the march is not in the table or has reached its end time.
    static HVRTroopInfoPanel* create(const std::string& uuid);
    bool init() override;
    const std::string& getUuid() const { return m_uuid; }
    // Own: owner type 0, or a rally another leads that an own march has joined.
    bool isOwnMarch() const { return m_own; }
    // The buttons the march's panel shows (0 to 3), counted from slot 1.
    int getTroopButtonCount() const { return m_buttonCount; }

    // The status text, every 0.2 s; closes the panel once the march is gone or ended.
    void timeCount(float dt = 0);
    void clickSpeedUp(engine::Ref* sender, engine::Control::EventType event);
    void onCallBackClick(engine::Ref* sender, engine::Control::EventType event);
    void onMarchInfoClick(engine::Ref* sender, engine::Control::EventType event);
    void onMarchInfoHeiqishiClick(engine::Ref* sender, engine::Control::EventType event);
    // Closes; the world stops following the march.
    void closeThis() override;

    void onEnter() override;
    void onExit() override;
    // Claims a touch that does not start on button 1, 2 or 3; its end closes the panel.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    std::string getDescription() const override { return "HVRTroopInfoPanel"; }

private:
    HVRTroopInfoPanel(const HVRWorldCityInfo& info, const std::string& uuid) : HVRBaseTile(info), m_uuid(uuid) {}
    HVRMarchInfo* march() const;
    void setButtons(const HVRMarchInfo& march);
    void openDetails(bool monster);
    std::string m_uuid;
    bool m_own = false;
    int m_buttonCount = 0;
    void showButtons(int count);
};
