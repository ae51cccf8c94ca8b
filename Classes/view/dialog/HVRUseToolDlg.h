#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/HVRItemRow.h"

class HVRLabel;
class HVRWaitView;

// One row of the use-item dialog (layout "QELUseToolCell"): an item with "use" when owned or "buy"
// (for gold, then use) when not; the row 300000 is the lord skill "601000", usable when learnt and
// not cooling down. What a use does depends on the dialog's action key.
class HVRUseToolCell : public CCTableViewTouchIFCell,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELUseToolCell";
    static constexpr int kSkillRow = 300000;

    static HVRUseToolCell* create(int itemId, const std::string& key, engine::Dictionary* params,
                                  engine::Node* listArea);
    ~HVRUseToolCell() override;
    void setData(int itemId, const std::string& key, engine::Dictionary* params);

    void onClickUseBtn(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickBuyBtn(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Buys one unit silently; the purchase's success runs the use step.
    void buy();
    void onUseTool(engine::Ref* result = nullptr);
    // The item's count changed: the spinner goes.
    void onToolChange(engine::Ref* object);

    // Whether the lord has learnt skill "601000" and it is not cooling down.
    static bool lordSkillReady();

    int getItemId() const { return m_itemId; }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }
    engine::ControlButton* getUseButton() const { return m_row.useBtn.get(); }
    engine::ControlButton* getBuyButton() const { return m_row.buyBtn.get(); }
    HVRLabel* getNumLabel() const { return m_row.numLabel.get(); }

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRUseToolCell"; }

private:
    HVRUseToolCell() = default;
    bool init(int itemId, const std::string& key, engine::Dictionary* params, engine::Node* listArea);
    void showSpinner();
    void dropSpinner();

    int m_itemId = 0;
    std::string m_key;
    HVRSafeObject<engine::Dictionary> m_params;
    float m_price = 0;
    engine::Node* m_listArea = nullptr;  ///< the dialog's list area, holding this row
    HVRSafeObject<HVRWaitView> m_waitView;
    HVRItemRow m_row;
    HVRSafeObject<HVRLabel> m_des2Label;
    HVRSafeObject<engine::Node> m_lockNode;
};

// The item window of one action (layout "QELUseToolView"), keyed by its action: "city.move",
// "march.cancel", "march.cancel.rally", "change.nickName", "use.mate.box", "change.pic",
// "use.vip", "use.vip.activity", "lottery.buy1", "lottery.buy2". The key chooses the rows, the
// purchase's question and what a use does; the dictionary carries the caller's parameters
// ("marchId", "point", "nickName", "pic").
class HVRUseToolDlg : public HVRBaseDialog,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner,
                      public HVRMultiColumnTableViewDataSource,
                      public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELUseToolView";

    // An empty title key takes the action's default title.
    static HVRUseToolDlg* create(const std::string& listKey = "", engine::Dictionary* dict = nullptr,
                                 const std::string& title = "");
    ~HVRUseToolDlg() override;
    // The rows of an action key.
    static std::vector<int> listOf(const std::string& listKey);

    const std::string& getListKey() const { return m_listKey; }
    engine::Dictionary* getDict() const { return m_dict.get(); }
    const std::string& getTitle() const { return m_title; }
    const std::vector<int>& getItems() const { return m_items; }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }
    HVRLabel* getNumText() const { return m_numTTF.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }

    void updateInfo();
    void refreashData(engine::Ref* object = nullptr);

    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRUseToolDlg"; }

private:
    HVRUseToolDlg() = default;
    using HVRBaseDialog::init;
    bool init(const std::string& listKey, engine::Dictionary* dict, const std::string& title);
    void showCounts();

    std::string m_listKey;
    HVRSafeObject<engine::Dictionary> m_dict;
    std::string m_title;
    std::vector<int> m_items;
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<HVRLabel> m_numTTF;
};
