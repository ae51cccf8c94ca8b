#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRHeadImgNode;
class HVRLabel;
class HVRShieldInfo;

// One blocked chat player (layout "QELShieldUnlockCellBG"): the head picture, the name with its
// alliance tag, the power and the button that lifts the block ("chat.unlock" with the entry's
// uuid, at once).
class HVRShieldUnlockCell : public CCTableViewTouchIFCell,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELShieldUnlockCellBG";
    static constexpr float kPictureSize = 100;

    static HVRShieldUnlockCell* create(HVRShieldInfo* entry);
    ~HVRShieldUnlockCell() override;
    void setCellData(HVRShieldInfo* entry);
    // "(ABC) Bob" with a tag, "Bob" without.
    static std::string shownName(const HVRShieldInfo& entry);

    void onEnter() override;
    void onExit() override;
    void onUnBlockClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRShieldInfo* getEntry() const { return m_entry.get(); }
    HVRLabel* getNameText() const { return m_nameText.get(); }
    HVRLabel* getPowerText() const { return m_power.get(); }
    engine::ControlButton* getUnBlockButton() const { return m_unBlockBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRShieldUnlockCell"; }

private:
    HVRShieldUnlockCell() = default;
    bool initCell(HVRShieldInfo* entry);

    HVRSafeObject<HVRShieldInfo> m_entry;  ///< kept: the list may drop it before the rows reload
    HVRSafeObject<HVRHeadImgNode> m_headImg;
    HVRSafeObject<engine::ControlButton> m_unBlockBtn;
    HVRSafeObject<HVRLabel> m_nameText;
    HVRSafeObject<HVRLabel> m_power;
    HVRSafeObject<engine::Node> m_picContainer;
};

// The players blocked in chat (layout "QELShieldUnLockView"), one row each. The game data's block
// list is asked for ("chat.shield.list") only until it is loaded once; the rows follow every
// "refreshShieldPanel".
class HVRShieldUnlockDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public HVRMultiColumnTableViewDataSource,
                           public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELShieldUnLockView";
    static constexpr float kRowWidth = 365;
    static constexpr float kRowHeight = 130;

    static HVRShieldUnlockDlg* create();
    ~HVRShieldUnlockDlg() override;

    void onEnter() override;
    void onExit() override;

    // Sends "chat.shield.list".
    void getData();
    // Reloads the rows from the block list.
    void loadDataBack();
    // Observer of "refreshShieldPanel".
    void refreshView(engine::Ref* object);
    void onCloseBtnClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRMultiColumnTableView* getTable() const { return m_table.get(); }

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRShieldUnlockDlg"; }

private:
    HVRShieldUnlockDlg() = default;
    bool initDialog();

    HVRSafeObject<HVRMultiColumnTableView> m_table;
    HVRSafeObject<engine::Node> m_container, m_BG;
};
