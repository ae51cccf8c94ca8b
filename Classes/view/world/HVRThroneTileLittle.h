#pragma once

#include <string>

#include "view/world/HVRThroneTile.h"

// The ring over a small-kingdom facility (tile types 21 to 24, world activities 7 to 10): the
// throne's ring with the facility's own phase and owner, the lord's gifts button in peace for its
// lord, and a second attacker set of information, occupation and rally while nobody holds it.
class HVRThroneTileLittle : public HVRThroneTile {
public:
    static HVRThroneTileLittle* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRThroneTileLittle"; }

    std::string getShowText() override;
    int getOwnerFlag() override;
    void setPeaceTimeButtons() override;
    // At war against a facility no one holds: no scout.
    virtual void setAttackerWarTimeButtons2();
    bool isSelfBuild() override;
    void onInfoClick(engine::Ref* sender, engine::Control::EventType event) override;
    // The lord's gifts of the facility, in the own kingdom.
    void onClickKing(engine::Ref* sender, engine::Control::EventType event) override;

protected:
    WorldActivityType activityType() const override { return m_info.getWorldActType(); }
    void chooseButtons() override;

private:
    explicit HVRThroneTileLittle(const HVRWorldCityInfo& info) : HVRThroneTile(info) {}
};
