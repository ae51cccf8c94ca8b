#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRFriendInfo;
class HVRHeadImgNode;
class HVRLabel;

// One row of the friend list (layout "QELGoldmineFriendsCell"): name, castle level, on-line state
// or time since off line, face; accept and reject for an applicant, chat for a friend; a tap on
// the user area opens the profile.
class HVRFriendCell : public CCTableViewTouchIFCell,
                      public engine::MemberVariableAssigner,
                      public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "QELGoldmineFriendsCell";
    static constexpr float kWidth = 640, kHeight = 138, kFace = 100;

    static HVRFriendCell* create(const std::string& uid, engine::Node* listHolder);
    ~HVRFriendCell() override;
    void setData(const std::string& uid);
    const std::string& getUid() const { return m_uid; }

    // "1" + minutes for under a minute, else the largest of days, hours, minutes, then " " and the
    // "ago" text; for seconds since the player went off line.
    static std::string offLineText(int seconds);

    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getLevelLabel() const { return m_lblLevel.get(); }
    HVRLabel* getOnlineLabel() const { return m_onlineLabel.get(); }
    engine::ControlButton* getAcceptButton() const { return m_acceptBtn.get(); }
    engine::ControlButton* getCancelButton() const { return m_cancelBtn.get(); }
    engine::ControlButton* getChatButton() const { return m_chatBtn.get(); }

    void onClickAcceptBtn(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickCancelBtn(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickChatBtn(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickUser(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRFriendCell"; }

private:
    HVRFriendCell();
    bool initWith(const std::string& uid, engine::Node* listHolder);

    std::string m_uid;
    engine::Node* m_listHolder = nullptr;  ///< the list's holder node, which outlives the row
    HVRSafeObject<HVRHeadImgNode> m_headImgNode;
    HVRSafeObject<engine::Node> m_infoNode, m_touchNode1, m_iconNode, m_iconNode2, m_titleNode, m_touchNode2;
    HVRSafeObject<engine::Sprite> m_arrowSpr;
    HVRSafeObject<HVRLabel> m_vipLabel, m_nameLabel, m_lblLevel, m_onlineLabel, m_groupLabel, m_numLabel;
    HVRSafeObject<engine::ControlButton> m_acceptBtn, m_cancelBtn, m_chatBtn;
};

// The friend list (layout "QELGoldmineFriendsListdlg"): applicants first, then friends on line by
// falling castle level, then friends off line by the latest off-line time. Opening it asks for
// fresh friend data and counts every pending application as seen.
class HVRGoldMineFriendListDlg : public HVRBaseDialog,
                                 public engine::TableViewDataSource,
                                 public engine::MemberVariableAssigner,
                                 public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "QELGoldmineFriendsListdlg";
    static constexpr float kRowWidth = 640, kRowHeight = 125;

    static HVRGoldMineFriendListDlg* create();
    ~HVRGoldMineFriendListDlg() override;
    bool init() override;

    // The order of the list: a before b. A strict weak order, so equal rows keep their place.
    static bool comesBefore(const HVRFriendInfo& a, const HVRFriendInfo& b);
    // The uids of the friends table with relation 1 or 3, in the list's order.
    static std::vector<std::string> orderedUids();

    void refreshData();
    void refreshView(engine::Ref* object = nullptr);
    void onAddFriendClick(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    const std::vector<std::string>& getUids() const { return m_uids; }
    engine::TableView* getList() const { return m_tableView.get(); }
    HVRLabel* getTipLabel() const { return m_tipLabel.get(); }
    HVRLabel* getCountLabel() const { return m_lblCount.get(); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRGoldMineFriendListDlg"; }

private:
    HVRGoldMineFriendListDlg();

    std::vector<std::string> m_uids;
    HVRSafeObject<engine::TableView> m_tableView;
    HVRSafeObject<HVRLabel> m_lblTitle, m_tipLabel, m_lblCount;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::Scale9Sprite> m_commonBg;
    bool m_sheetsLoaded = false;
};
