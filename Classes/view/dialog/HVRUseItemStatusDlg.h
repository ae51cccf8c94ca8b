#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/HVRItemRow.h"

class HVRLabel;

// One status item row (layout "QELUseToolCell"): name, description, owned count, icon; "use" when
// owned, "buy" (for gold, then use) when not. A protection item used while the player holds
// captured lords asks 78000190 first.
class UseItemStatusCell : public CCTableViewTouchIFCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELUseToolCell";

    static UseItemStatusCell* create(int itemId, const std::string& key, int type);
    void setData(int itemId, const std::string& key, int type);

    void onClickUseBtn(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickBuyBtn(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onYes();
    void onUseTool(engine::Ref* result = nullptr);
    // Uses the item after the captured lords' question.
    void shifangAndUseTool();

    int getItemId() const { return m_itemId; }
    engine::ControlButton* getUseButton() const { return m_row.useBtn.get(); }
    engine::ControlButton* getBuyButton() const { return m_row.buyBtn.get(); }
    engine::Node* getBuyNode() const { return m_row.buyNode.get(); }
    HVRLabel* getNumLabel() const { return m_row.numLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "UseItemStatusCell"; }

private:
    UseItemStatusCell() = default;
    bool init(int itemId, const std::string& key, int type);

    int m_itemId = 0;
    std::string m_key;
    int m_type = 0;
    float m_price = 0;
    bool m_confirmed = false;
    HVRItemRow m_row;
    HVRSafeObject<HVRLabel> m_des2Label;
    HVRSafeObject<engine::Node> m_lockNode;
};

// The status item dialog of one status type (layout "QELUseItemStatusView"; the type equals the
// "type2" of its items, 1 the protection): the running effect's time left with a shrinking bar, the
// description and the items offered for the type (owned or priced), each with use or buy-and-use.
// Without a running effect the time bar hides and the list takes its 60 points.
class HVRUseItemStatusDlg : public HVRBaseDialog,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELUseItemStatusView";
    static constexpr float kRowHeight = 156;

    static HVRUseItemStatusDlg* create(int statusType, const std::string& title, const std::string& text);
    ~HVRUseItemStatusDlg() override;
    bool init() override;

    int getStatusType() const { return m_statusType; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getText() const { return m_text; }
    const std::vector<int>& getItems() const { return m_items; }
    int getRemaining() const { return m_remaining; }
    int getRebuilds() const { return m_rebuilds; }
    float getListHeight() const { return m_listHeight; }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    engine::Node* getTimeNode() const { return m_timeNode.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    engine::ScrollView* getList() const { return m_list.get(); }

    // The item ids offered for a status type: the list the opener filled, owned or priced ones.
    static std::vector<int> offeredItems(int statusType);
    void refeashData();
    void updateTime(float dt = 0);
    void resetTime(engine::Ref* object);

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRUseItemStatusDlg"; }

private:
    HVRUseItemStatusDlg() = default;
    // The list's height, offset and view size after m_infoList's height changed.
    void fitList();

    int m_statusType = 0;
    std::string m_title;
    std::string m_text;
    int m_endSeen = 0;
    int m_remaining = 0;
    int m_rebuilds = 0;
    float m_contentHeight = 0;
    float m_listHeight = 0;
    engine::Size m_barSize;
    std::vector<int> m_items;
    HVRSafeObject<engine::Node> m_marker;
    HVRSafeObject<engine::ScrollView> m_list;
    HVRSafeObject<engine::Node> m_infoList, m_timeNode;
    HVRSafeObject<engine::Scale9Sprite> m_bg, m_bar;
    HVRSafeObject<HVRLabel> m_timeLabel, m_descriptionText;
};
