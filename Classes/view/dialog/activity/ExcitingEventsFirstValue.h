#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRMarkupLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"

// The first-purchase page of the events hub (layout "ExcitingEventsFirstValueView"): the rewards
// of the first purchase in 550 x 65 rows, two rich-text lines, and one button. Before any purchase
// it closes the hub for the gift pack of kind 13; once paid it claims "first.pay.reward", disabled
// from the tap until the reply (an error or no answer gives it back); after the claim it is
// disabled and every row is ticked. A held row shows its name and description in the tip box.
class ExcitingEventsFirstValue : public CCIFTouchNode,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner,
                                 public engine::TableViewDataSource,
                                 public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "ExcitingEventsFirstValueView";
    static constexpr float kRowWidth = 550;
    static constexpr float kRowHeight = 65;
    static constexpr int kGiftPackKind = 13;
    static constexpr int kItemReward = 7;

    static ExcitingEventsFirstValue* create();
    ~ExcitingEventsFirstValue() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // The page takes no touches itself.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void setData();
    // Observer of "first_pay_btn_refresh": a claimed reward disables the button.
    void updateBtnLabel(engine::Ref* object = nullptr);
    // Observer of "first_pay_fly_reward": the rows take their ticks.
    void refreshView(engine::Ref* object = nullptr);
    // Observer of "msg_monthcrad_item_info_set": [name, description, ...] fills the tip box.
    void setDesNode(engine::Ref* object);
    // Observer of "msg_monthcrad_item_info_remove".
    void removeDesNode(engine::Ref* object = nullptr);
    void onFirstValueBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // "first.pay.reward" failed or was never answered.
    void onClaimFailed(engine::Ref* result = nullptr);

    // The row text of a reward record: "id;num" of an item's value, "type;num" of any other type;
    // empty for a record that is no dictionary or an item whose value is none.
    static std::string rowText(engine::Ref* record);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    const std::vector<std::string>& getRowTexts() const { return m_rowTexts; }
    bool isPaid() const { return m_paid; }
    bool isReceived() const { return m_received; }
    bool isClaiming() const { return m_claiming; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::ControlButton* getButton() const { return m_firstValueBtn.get(); }
    engine::Node* getListNode() const { return m_firstValueListNode.get(); }
    engine::Scale9Sprite* getBackground() const { return m_firstValueBg.get(); }
    engine::Node* getDesNode() const { return m_desNode.get(); }
    HVRLabel* getDesName() const { return m_desName.get(); }
    HVRLabel* getDesLabel() const { return m_desLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ExcitingEventsFirstValue"; }

private:
    ExcitingEventsFirstValue() = default;
    bool initPage();
    void releaseSheets();

    HVRSafeObject<engine::Scale9Sprite> m_firstValueBg;
    HVRSafeObject<engine::Node> m_firstValueListNode;
    HVRSafeObject<engine::Node> m_txtNode1, m_txtNode2;
    HVRSafeObject<HVRLabel> m_txtLabel3, m_txtLabel4, m_txtLabel5;
    HVRSafeObject<engine::ControlButton> m_firstValueBtn;
    HVRSafeObject<engine::Node> m_desNode;
    HVRSafeObject<HVRLabel> m_desName, m_desLabel;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<HVRMarkupLabel> m_richLabel1, m_richLabel2;
    std::vector<std::string> m_rowTexts;
    bool m_paid = false;
    HVRSafeObject<engine::Array> m_rewards;  ///< the game data's first-purchase rewards
    bool m_received = false;                 ///< claimed: every row ticked
    bool m_claiming = false;                 ///< "first.pay.reward" sent, no reply yet
    bool m_sheetsLoaded = false;
    HVRAliveToken<ExcitingEventsFirstValue> m_alive{this};  ///< the claim's callback reaches a living page only
};
