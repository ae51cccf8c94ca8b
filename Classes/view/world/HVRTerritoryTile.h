#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "command/CommandBase.h"
#include "view/world/HVRBaseTile.h"

// What the alliance fort and resource point rings share: the detail request of the main tile, the
// main record the reply fills (the world controller's table), the per-frame title and the recall.
class HVRTerritoryBaseTile : public HVRBaseTile {
public:
    static constexpr int kIconSize = 30;
    // The tile holding the values: the anchor of the four tiles, or the tile itself.
    uint32_t mainIndex() const;
    // The main record in the world controller's table; null when the table lacks it.
    HVRWorldCityInfo* mainRecord() const;
    bool isRequesting() const { return m_requesting; }
    int getShownState() const { return m_shownState; }
    // The value the title shows now (defence or amount).
    int64_t getShownValue() const { return m_shownValue; }
    bool isStationed() const;
    // The player's city protection lasts.
    static bool inProtection();

    void requestDetail();
    void onDetailCallback(engine::Ref* result);
    virtual void updateView() = 0;
    void update(float dt) override;
    void onExit() override;
    // Leaving the tree drops the detail request's hold on the ring.
    void cleanup() override;
    HVROldBaseTile* getFavoriteView() override;

protected:
    explicit HVRTerritoryBaseTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
    bool initTerritory();
    // Copies the reply into the main record; false leaves the view alone.
    virtual void readDetail(engine::Dictionary* reply, HVRWorldCityInfo& main) = 0;
    // The title text and colour for now (server seconds); false leaves the title alone.
    virtual bool titleAt(const HVRWorldCityInfo& main, double now, int64_t& value, engine::Color3B& colour,
                         bool& colourKept) const = 0;
    // Recalls the own march at the main tile; after an accepted answer only, the incoming-enemy
    // entries of kind 0 or 4 bound for the tile go. False when nothing stays there.
    bool recall();
    // Clears the world controller's march target marks.
    static void clearMarchMarks();
    void ring(int count, std::initializer_list<std::pair<int, std::pair<const char*, TileButtonState>>> slots);
    void onClickButton(engine::Ref* sender, engine::Control::EventType event);
    virtual void onAction(int state) = 0;

    bool m_requesting = false;
    HVRSafeObject<CommandBase> m_request;
    int m_shownState = 0;
    int64_t m_shownValue = 0;
};

// The ring of an alliance fort (city type 14).
class HVRTerritoryTile : public HVRTerritoryBaseTile {
public:
    static HVRTerritoryTile* create(HVRWorldCityInfo& info);
    bool init() override;
    // The local state: 0 to 6 the own alliance's fort by its server state, 7 to 9 another's.
    int getState() const;
    void updateView() override;
    int getGarrisonLimit() const { return m_garrisonLimit; }
    int getGarrisonCount() const { return m_garrisonCount; }
    bool garrisonFull() const { return m_garrisonLimit > 0 && m_garrisonCount >= m_garrisonLimit; }
    std::string getDescription() const override { return "HVRTerritoryTile"; }

protected:
    void readDetail(engine::Dictionary* reply, HVRWorldCityInfo& main) override;
    bool titleAt(const HVRWorldCityInfo& main, double now, int64_t& value, engine::Color3B& colour,
                 bool& colourKept) const override;
    void onAction(int state) override;

private:
    explicit HVRTerritoryTile(const HVRWorldCityInfo& info) : HVRTerritoryBaseTile(info) {}
    int m_garrisonLimit = 0;
    int m_garrisonCount = 0;
};

// The ring of an alliance resource point (city type 18).
class HVRTerritoryResourceTile : public HVRTerritoryBaseTile {
public:
    static HVRTerritoryResourceTile* create(HVRWorldCityInfo& info);
    bool init() override;
    // The local state: 0 to 3 and 5 the own alliance's point by its server state, 4 another's.
    int getState() const;
    void updateView() override;
    // The "al.search" answer: the point's alliance among "list" opens its page.
    void showAllianceInfo(engine::Ref* result);
    std::string getDescription() const override { return "HVRTerritoryResourceTile"; }

protected:
    void readDetail(engine::Dictionary* reply, HVRWorldCityInfo& main) override;
    bool titleAt(const HVRWorldCityInfo& main, double now, int64_t& value, engine::Color3B& colour,
                 bool& colourKept) const override;
    void onAction(int state) override;

private:
    explicit HVRTerritoryResourceTile(const HVRWorldCityInfo& info) : HVRTerritoryBaseTile(info) {}
    bool m_shifted = false;  ///< the icon and title stand 20 points left
};
