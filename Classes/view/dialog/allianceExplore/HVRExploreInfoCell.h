#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// One explore point (layout "ExploreInfoCell"): the monster's name and level, the tile's
// coordinates and its distance from the city. A tap goes to the tile on the world map.
class HVRExploreInfoCell : public CCTableViewTouchIFCell,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ExploreInfoCell";
    static constexpr int kSheet = 313;
    // A travel from this on is a drag, not a tap.
    static constexpr float kTapDistance = 15;
    static constexpr int kWorldScene = 11;

    // `point` carries "pointId" (the tile index) and "itemId" (the monster's item id).
    static HVRExploreInfoCell* create(engine::Dictionary* point);
    ~HVRExploreInfoCell() override;
    void setInfo(engine::Dictionary* point);
    // The place line: coordinates and distance, numbers without decimals.
    static std::string placeText(const engine::Vec2& tile, double distance);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getTileIndex() const { return m_tileIndex; }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getLevelLabel() const { return m_levelLabel.get(); }
    engine::Label* getPlaceLabel() const { return m_placeLabel.get(); }
    engine::Node* getMainNode() const { return m_mainNode.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    std::string getDescription() const override { return "HVRExploreInfoCell"; }

private:
    HVRExploreInfoCell() = default;
    bool initCell(engine::Dictionary* point);

    bool m_sheetLoaded = false;
    int m_tileIndex = 0;
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Label> m_placeLabel;
    HVRSafeObject<engine::Node> m_mainNode, m_picNode;
    HVRSafeObject<HVRLabel> m_nameLabel, m_levelLabel;
};
