#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// What the dialogs of the layout "UseResToolView" share: the layout's members (the list area and
// its background, the four tabs' buttons, nodes and labels, the two item icons, the offer area and the
// touch area) with the tabs' handlers, and the one-column list of item ids, which a reload keeps
// at its scroll offset as far as the new rows allow.
class HVRResToolListDlg : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public HVRMultiColumnTableViewDataSource,
                          public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "UseResToolView";

    ~HVRResToolListDlg() override;

    virtual void onClickWoodBtn(engine::Ref* sender, engine::Control::EventType event) = 0;
    virtual void onClickStoneBtn(engine::Ref* sender, engine::Control::EventType event) = 0;
    virtual void onClickIronBtn(engine::Ref* sender, engine::Control::EventType event) = 0;
    virtual void onClickFoodBtn(engine::Ref* sender, engine::Control::EventType event) = 0;

    const std::vector<int>& getItemIds() const { return m_itemIds; }
    HVRMultiColumnTableView* getList() const { return m_list.get(); }

    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView*) override { return static_cast<ssize_t>(m_itemIds.size()); }
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 1; }
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

protected:
    HVRResToolListDlg() = default;
    // The rows become `ids`; the list reloads at its former offset, held within its new bounds.
    void reloadKeepingOffset(std::vector<int> ids);

    std::vector<int> m_itemIds;
    HVRSafeObject<HVRMultiColumnTableView> m_list;
    HVRSafeObject<engine::Node> m_infoList, m_buildBG, m_woodNode, m_foodNode, m_ironNode, m_stoneNode, m_resPayNode,
        m_touchNode;
    HVRSafeObject<engine::ControlButton> m_woodBtn, m_stoneBtn, m_foodBtn, m_ironBtn;
    HVRSafeObject<HVRLabel> m_woodLabel, m_stoneLabel, m_foodLabel, m_ironLabel;
    HVRSafeObject<engine::Sprite> m_itemIcon, m_itemIcon2;
};
