#pragma once

#include <map>
#include <string>

#include "view/world/HVRBaseTile.h"

// The ring over the throne: the buttons by the phase of the throne war (world activity 0) and by
// whose side the throne is on; information, the kingdom's screens, occupation, support, rallies,
// scouting and the own troops there. Another kingdom shows the peace set whatever its phase; in
// the own kingdom without an activity entry the ring has no buttons.
class HVRThroneTile : public HVRBaseTile {
public:
    static HVRThroneTile* create(HVRWorldCityInfo& info);
    ~HVRThroneTile() override;
    std::string getDescription() const override { return "HVRThroneTile"; }

    // The owner's alliance id, else the owner's uid, else empty.
    virtual std::string getShowText();
    // 1 when owned (uid or alliance), else 0: the occupation's march type.
    virtual int getOwnerFlag();
    virtual void setPeaceTimeButtons();
    virtual void setNotOpenTimeButtons();
    virtual void setDefenderWarTimeButtons();
    virtual void setAttackerWarTimeButtons();
    // The object is the player's side's.
    virtual bool isSelfBuild();
    virtual void onInfoClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void onClickKing(engine::Ref* sender, engine::Control::EventType event);
    virtual void onClickOccupy(engine::Ref* sender, engine::Control::EventType event);
    virtual void onClickRally(engine::Ref* sender, engine::Control::EventType event);
    virtual void onTroopClick(engine::Ref* sender, engine::Control::EventType event);
    virtual void onClickScout(engine::Ref* sender, engine::Control::EventType event);
    virtual void onClickSurpport(engine::Ref* sender, engine::Control::EventType event);

    // The caption key a slot was given; empty for none.
    std::string getCaptionKey(int slot) const;
    // The tile marches, rallies, scouts and troop look-ups go to: the main tile, else the tile.
    uint32_t targetIndex() const;
    // The uuid of the last own march (by uuid) bound for the target; empty when none.
    std::string ownMarchUuid() const;

protected:
    explicit HVRThroneTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
    bool init() override;
    // The activity whose phase picks the buttons.
    virtual WorldActivityType activityType() const { return WORLD_ACT_THRONE; }
    // Picks the button set by kingdom, phase and side.
    virtual void chooseButtons();
    // The ring for the count, cleared of captions.
    void beginButtons(int count);
    void setButton(int slot, const char* captionKey, TileButtonState state,
                   void (HVRThroneTile::*handler)(engine::Ref*, engine::Control::EventType));
    // The stored phase of the activity; false when the world holds no entry for it.
    bool storedPhase(int& phase) const;

private:
    std::map<int, std::string> m_captionKeys;
};
