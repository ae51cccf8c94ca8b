#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "command/CommandBase.h"
#include "view/world/HVRWorldTileDialogs.h"

class HVRLabel;

// The scout dialog of a tile (layout "ScoutInfo.ccbi"): the holder, the coordinates, and the cost
// and time "world.scout.detail" states; its button sends the scout march ("world.march", kind 1).
// The button waits for the detail and acts once; the food goes only when the march is accepted.
class HVRScoutDlg : public HVROldBaseTile {
public:
    static constexpr const char* kScoutLayout = "ScoutInfo.ccbi";
    static constexpr const char* kDefaultPicture = "g026";
    static constexpr float kPictureSize = 90;
    explicit HVRScoutDlg(const HVRWorldCityInfo& info) : HVROldBaseTile(info) {}

    bool init() override;
    // Leaving the tree drops the detail request's hold on the dialog.
    void cleanup() override;
    void onDetailCallback(engine::Ref* result);
    void onClickButtonScout(engine::Ref* sender, engine::Control::EventType event);
    // The march's answer: an accepted one takes the cost from the food; every answer goes on to
    // the world scene.
    static void onScoutMarch(engine::Ref* result, int cost);

    int getScoutCost() const { return m_scoutCost; }
    int getScoutTime() const { return m_scoutTime; }
    bool hasDetail() const { return m_hasDetail; }
    // The holder line: "(" tag ")" name, or the name alone.
    static std::string holderLine(const HVRWorldCityInfo& info);
    // The picture name of a reply's "pic": a picture name, else "g026".
    static std::string pictureName(const HVRWorldCityInfo& info, const std::string& pic);

    engine::Label* getNameLabel() const { return m_name.get(); }
    HVRLabel* getTimeLabel() const { return m_time.get(); }
    HVRLabel* getCostLabel() const { return m_cost.get(); }
    HVRLabel* getTilePointLabel() const { return m_tilePoint.get(); }
    engine::Node* getHideNode() const { return m_hideNode.get(); }
    engine::Node* getPicContainer() const { return m_picContainer.get(); }
    engine::ControlButton* getScoutButton() const { return m_btnScout.get(); }
    std::string getDescription() const override { return "HVRScoutDlg"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;

private:
    int m_scoutCost = 0;
    int m_scoutTime = 0;
    bool m_hasDetail = false;
    bool m_sent = false;
    HVRSafeObject<CommandBase> m_request;
    HVRSafeObject<HVRLabel> m_titleNew, m_owner, m_country, m_tilePoint, m_information, m_scoutTimeLabel, m_time,
        m_cost, m_buttonName;
    HVRSafeObject<engine::Label> m_name;
    HVRSafeObject<engine::Node> m_picContainer, m_hideNode;
    HVRSafeObject<engine::ControlButton> m_btnScout;
};
