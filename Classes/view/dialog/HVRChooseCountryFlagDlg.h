#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// One flag of the banner grid (layout "CountryFlagCell"): the flag at a larger side of
// kFlagSize and its mark. A touch that begins on the touch area inside the list and ends on the
// flag posts "select_banner_cell" with the code; every cell then marks only the posted code.
class CountryFlagCell : public CCTableViewTouchIFCell,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "CountryFlagCell";
    static constexpr float kFlagSize = 135;

    static CountryFlagCell* create(const std::string& code, engine::Node* touchArea);
    ~CountryFlagCell() override;

    // Binds the cell to a code: its flag, and its mark from the dialog's selection.
    void setData(const std::string& code, const std::string& selected = std::string());
    // "select_banner_cell": the mark follows the posted code.
    void onSelect(engine::Ref* object);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getCode() const { return m_code; }
    engine::Sprite* getFlag() const { return m_flag.get(); }
    engine::Node* getSelectNode() const { return m_selectNode.get(); }
    engine::Node* getClickNode() const { return m_clickNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "CountryFlagCell"; }

private:
    CountryFlagCell() = default;
    bool initCell(const std::string& code, engine::Node* touchArea);

    std::string m_code;
    HVRSafeObject<engine::Sprite> m_flag;
    engine::Node* m_touchArea = nullptr;  ///< the dialog's list, which outlives its cells
    HVRSafeObject<engine::Node> m_head, m_selectNode, m_clickNode;
    HVRSafeObject<HVRLabel> m_nameTxt;
};

// The kingdom's banner choice (layout "CountryChooseFlagView", full screen): 85 national flags in
// rows of four. It asks "kingdom.banner" for the current one and marks it; confirm is on only for
// another flag, and after a yes sends "kingdom.king.exec" type 2. A success posts
// "kingdom_banner_change" with the code and goes back to the previous view.
class HVRChooseCountryFlagDlg : public HVRBaseDialog,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner,
                                public HVRMultiColumnTableViewDataSource,
                                public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "CountryChooseFlagView";
    static constexpr int kGridsInRow = 4;

    static HVRChooseCountryFlagDlg* create();
    ~HVRChooseCountryFlagDlg() override;

    // The 85 flag codes, in order.
    static const std::vector<std::string>& flagCodes();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void onBannerReply(engine::Ref* result);
    // "select_banner_cell": the posted code becomes the selection.
    void onSelect(engine::Ref* object);
    void onChangeClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void confirmFun();
    void onChangeSuccess(engine::Ref* result);

    const std::string& getSelected() const { return m_selected; }
    const std::string& getCurrentBanner() const { return m_banner; }
    HVRMultiColumnTableView* getGrid() const { return m_grid.get(); }
    engine::ControlButton* getChangeButton() const { return m_changeBtn.get(); }
    engine::Node* getListContainer() const { return m_listContainer.get(); }

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRChooseCountryFlagDlg"; }

private:
    HVRChooseCountryFlagDlg() = default;
    bool initDialog();

    std::vector<std::string> m_codes;
    std::vector<HVRSafeObject<CountryFlagCell>> m_cells;  ///< every cell made so far
    HVRSafeObject<HVRMultiColumnTableView> m_grid;
    std::string m_selected;  ///< the code last posted
    std::string m_banner;    ///< the server's current banner
    HVRSafeObject<engine::Node> m_listContainer, m_viewBg;
    HVRSafeObject<engine::ControlButton> m_changeBtn;
};
