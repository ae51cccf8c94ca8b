#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One entry of the rankings menu (layout "AllRankListSmallCell"): its label, and a tap that
// opens its ranking or shows its hint card. Touches ending outside the block's visible window
// (the clip node) are not taps.
class AllRankListSmallCell : public CCIFTouchNode,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllRankListSmallCell";
    static constexpr float kTapSlack = 20;
    // The entries.
    enum Entry {
        kPlayerPower = 1,     ///< player ranking of kind 1
        kPlayerHonor = 2,     ///< kind 2
        kPlayerBuilding = 3,  ///< kind 3
        kPlayerLevel = 4,     ///< kind 4
        kAlliancePower = 20,  ///< alliance ranking of kind 1
        kAllianceKills = 21,  ///< a hint card only
        kEquipment = 30,      ///< the equipment power ranking's local list
    };

    static AllRankListSmallCell* create(int id, engine::Node* clipNode);
    ~AllRankListSmallCell() override;

    // The entry's label: its INI texts joined with one blank; empty for an unknown id.
    static std::string labelOf(int id);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // What a tap does: opens the entry's dialog or shows its hint card.
    void open();

    int getId() const { return m_id; }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    engine::Node* getTouchArea() const { return m_cellBG.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllRankListSmallCell"; }

private:
    AllRankListSmallCell() = default;
    bool init(int id, engine::Node* clipNode);

    HVRSafeObject<HVRLabel> m_nameLabel, m_desLabel;
    HVRSafeObject<engine::Scale9Sprite> m_cellBG, m_cellBG2;
    int m_id = 0;
    engine::Node* m_clipNode = nullptr;  ///< the block's m_listNode; it outlives the entry
    engine::Vec2 m_touchStart;
};
