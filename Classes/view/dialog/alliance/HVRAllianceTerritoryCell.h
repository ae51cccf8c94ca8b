#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

class HVRAllianceTerritoryInfo;

// One row of the alliance territory list (layout "AllianceTerritoryCell"): up to two buildings,
// half 1 and half 2. A placed one shows its state, defence or gathered amount and coordinates (a
// tap goes to its tile), an unplaced one its place button (officers of rank 4 and 5), a locked
// slot its lock (a tap explains how to unlock it).
class HVRAllianceTerritoryCell : public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner,
                                 public CCIFTouchNode {
public:
    static constexpr const char* kLayout = "AllianceTerritoryCell";
    static constexpr int kSheets[2] = {504, 502};
    static constexpr float kRaise = 24;
    // Placing needs this alliance rank.
    static constexpr int kPlaceRank = 4;

    // count: the section's item count; i: the row; tile: the list's origin tile; second may be
    // null; type: the row's kind (14 fort, 18 resource point).
    static HVRAllianceTerritoryCell* create(int count, int i, unsigned tile, HVRAllianceTerritoryInfo* first,
                                            HVRAllianceTerritoryInfo* second, int type);
    ~HVRAllianceTerritoryCell() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void OnPlaceBtnClick1(engine::Ref* sender, engine::Control::EventType event);
    void OnPlaceBtnClick2(engine::Ref* sender, engine::Control::EventType event);
    // Sends the map into placing mode for the half's building (1 or 2).
    void place(int half);

    int getType() const { return m_type; }
    // Per half (1 or 2): the tile of a placed building (-1 until set), the uid kept for placing,
    // the locked slot's name and number.
    int getTileOf(int half) const { return m_tileIndex[slot(half)]; }
    const std::string& getUidOf(int half) const { return m_uid[slot(half)]; }
    const std::string& getLockNameOf(int half) const { return m_lockName[slot(half)]; }
    int getLockNumberOf(int half) const { return m_lockNumber[slot(half)]; }
    engine::Node* getHalf(int half) const { return m_tNode[slot(half)].get(); }
    engine::Node* getPicNode(int half) const { return m_picNode[slot(half)].get(); }
    HVRLabel* getNameLabel(int half) const { return m_nameLabel[slot(half)].get(); }
    HVRLabel* getPlaceLabel(int half) const { return m_placeLabel[slot(half)].get(); }
    HVRLabel* getStatPlaceLabel(int half) const { return m_statPlaceLabel[slot(half)].get(); }
    HVRLabel* getDefLabel(int half) const { return m_defLabel[slot(half)].get(); }
    HVRLabel* getCoordLabel(int half) const { return m_coordLabel[slot(half)].get(); }
    HVRLabel* getStatUnplaceLabel(int half) const { return m_statUnplaceLabel[slot(half)].get(); }
    HVRLabel* getLockTipLabel(int half) const { return m_lockTipLabel[slot(half)].get(); }
    engine::Node* getCoordNode(int half) const { return m_coordNode[slot(half)].get(); }
    engine::Sprite* getLockNode(int half) const { return m_lockNode[slot(half)].get(); }
    engine::ControlButton* getPlaceButton(int half) const { return m_placeBtn[slot(half)].get(); }
    engine::Node* getHintNode() const { return m_hintBGNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceTerritoryCell"; }

private:
    HVRAllianceTerritoryCell(int count, int i, unsigned tile, int type)
        : m_count(count), m_row(i), m_tile(tile), m_type(type) {}
    using CCIFTouchNode::init;
    bool init(HVRAllianceTerritoryInfo* first, HVRAllianceTerritoryInfo* second);
    static int slot(int half) { return half == 2 ? 1 : 0; }
    void setData(HVRAllianceTerritoryInfo* first, HVRAllianceTerritoryInfo* second);
    void showHalf(int k, const HVRAllianceTerritoryInfo& info);
    void releaseSheets();

    int m_count = 0, m_row = 0;
    unsigned m_tile = 0;
    int m_type = 0;
    bool m_sheetsHeld = false;
    int m_tileIndex[2] = {-1, -1};
    int m_resType[2] = {0, 0};
    int m_lockNumber[2] = {0, 0};
    std::string m_uid[2], m_lockName[2];
    HVRSafeObject<engine::Node> m_tNode[2], m_bgNode[2], m_picNode[2], m_coordNode[2], m_infoBgPlace[2],
            m_statBgPlace[2];
    HVRSafeObject<HVRLabel> m_nameLabel[2], m_placeLabel[2], m_statPlaceLabel[2], m_defLabel[2], m_coordLabel[2],
            m_statUnplaceLabel[2], m_lockTipLabel[2];
    HVRSafeObject<engine::Sprite> m_coordIcon[2], m_lockNode[2];
    HVRSafeObject<engine::Scale9Sprite> m_underlineSpr[2];
    HVRSafeObject<engine::ControlButton> m_placeBtn[2];
    HVRSafeObject<engine::Node> m_hintBGNode;
};
