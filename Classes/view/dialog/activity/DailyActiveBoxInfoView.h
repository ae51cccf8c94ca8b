/*
 * Presents one daily box in a dialog that is its own layout owner, table data source and table
 * delegate, so layout binding, row requests and the button click all come back to the same object.
 * Instances come from create, as the constructor and init are private. m_point is the key to the
 * box in the shared controller, while m_rewards is the list taken at the last initBoxInfo and read
 * by the table methods.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// What a daily box holds (layout "DailyActiveBoxInfoView"), one BoxInfoCell per reward, titled by
// the box's state; its button claims a claimable box ("daily.quest.reward") and closes. A box out
// of reach offers a disabled button. A tap outside the content closes it.
class DailyActiveBoxInfoView : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner,
                               public engine::TableViewDataSource,
                               public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "DailyActiveBoxInfoView";
    // The same size serves for each row; an index outside the list gets a zero size instead.
    static constexpr float kRowWidth = 530;
    static constexpr float kRowHeight = 60;
    static constexpr float kTapSlack = 20;

    // The box of that threshold, its ordinal on the bar (1 for the first box).
    static DailyActiveBoxInfoView* create(const std::string& point, int index);
    // Detaches the table and releases the sheets that init took.
    ~DailyActiveBoxInfoView() override;

    // Refreshes the title, button and reward list but leaves the table alone; reloadData does
    // both.
    void initBoxInfo();
    // The argument is ignored; it is there so that the method can be registered as a notification
    // observer.
    void reloadData(engine::Ref* object = nullptr);
    // Closes the dialog in every state, whether or not a claim was sent.
    void onOkClick(engine::Ref* sender, engine::Control::EventType event);
    // The dialog may be gone once this returns, so a caller must not touch its members afterwards.
    void doCloseAction();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getPoint() const { return m_point; }
    // Null when the box is unknown or its info is not an Array.
    engine::Array* getRewards() const { return m_rewards.get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Label* getTitleLabel() const { return m_titleTTF.get(); }
    engine::Label* getCongratulationLabel() const { return m_congratuTTF.get(); }
    engine::ControlButton* getOkButton() const { return m_okBtn.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DailyActiveBoxInfoView"; }

private:
    DailyActiveBoxInfoView() = default;
    using HVRBaseDialog::init;
    // Fails only when the base init fails; an unknown box still gives a dialog, with an empty
    // list.
    bool init(const std::string& point, int index);
    // Returns 0 for an unknown box, which is handled like one out of reach.
    int state() const;

    std::string m_point;
    // Used for the title text alone; the box is looked up by m_point.
    int m_index = 0;
    // Tells the destructor whether there are sheets to give back.
    bool m_sheetsLoaded = false;
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Array> m_rewards;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Node> m_mainNode;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<engine::Node> m_congratureNode;
    HVRSafeObject<engine::Node> m_particleNode1;
    HVRSafeObject<engine::Node> m_particleNode2;
    HVRSafeObject<engine::Label> m_titleTTF;
    HVRSafeObject<engine::Label> m_congratuTTF;
    HVRSafeObject<engine::ControlButton> m_okBtn;
};
