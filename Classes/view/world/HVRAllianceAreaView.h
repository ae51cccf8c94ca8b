#pragma once

#include <string>

#include "Engine.h"
#include "view/world/HVRPlacementDialog.h"

// Places an alliance territory (fort) on free tiles outside every territory's range and sends
// "territory.create"; the server checks rank, place and price.
class HVRAllianceAreaView : public HVRPlacementDialog {
public:
    static constexpr const char* kLayout = "AllianceAreaView";
    static HVRAllianceAreaView* create(const std::string& uid, int tile);
    void onConfirmBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onCancelBtnClick(engine::Ref* sender, engine::Control::EventType event);
    // Sends the command for the chosen tile and closes.
    virtual void doBuy();
    const std::string& getAreaName() const { return m_uid; }
    const std::string& getUid() const { return m_uid; }
    int getTile() const { return m_tile; }
    std::string getDescription() const override { return "HVRAllianceAreaView"; }

protected:
    HVRAllianceAreaView(const std::string& uid, int tile) : m_uid(uid), m_tile(tile) {}
    bool init() override;
    // The building's picture table and whether three flags wave over it.
    virtual int pictureTable() const { return 44996; }
    virtual bool hasFlags() const { return true; }
    bool isTileFree(const engine::Vec2& tile) const override;
    // Builds the float node from the picture table, the buttons and the markers.
    bool initPlacement();

    std::string m_uid;
    int m_tile = 0;
};

// Places an alliance super mine of a resource type inside the own alliance's active territory
// range and sends "territory.resource.create".
class HVRSuperMineDlg : public HVRAllianceAreaView {
public:
    static constexpr const char* kLayout = "SuperMineView";
    static HVRSuperMineDlg* create(int resourceType, int tile);
    void doBuy() override;
    int getResourceType() const { return m_resourceType; }
    // 1 -> 44992, 2 -> 44994, 3 -> 44995, any other -> 44993.
    static int pictureTableOf(int resourceType);
    std::string getDescription() const override { return "HVRSuperMineDlg"; }

private:
    HVRSuperMineDlg(int resourceType, int tile) : HVRAllianceAreaView("", tile), m_resourceType(resourceType) {}
    bool init() override { return initPlacement(); }
    int pictureTable() const override { return pictureTableOf(m_resourceType); }
    bool hasFlags() const override { return false; }
    bool isTileFree(const engine::Vec2& tile) const override;

    int m_resourceType = 0;
};
