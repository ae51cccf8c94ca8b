#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The alliance explore report (layout "AllianceExploreMailView"): the explore's name, the leader,
// the monster's tile, its hit points left as a percentage and a bar, and one AllianceExploreMailCell
// per attacker; a button opens the reward breakdown (HVRAllianceExploreRewardDlg). Share into the
// alliance chat, delete and save; a report from the chat (detached) hides the three and loads the
// mail pictures itself. A monster without full hit points reads "0%" with the bar hidden.
class HVRAllianceExploreMailDlg : public HVRBaseDialog,
                                  public engine::MemberVariableAssigner,
                                  public engine::SelectorResolver,
                                  public HVRTableViewDelegate,
                                  public engine::TableViewDataSource {
public:
    static constexpr const char* kLayout = "AllianceExploreMailView";
    static constexpr int kSheet = 6;
    static constexpr int kSharePost = 11;  ///< the chat post kind of a shared explore report
    static constexpr float kRowWidth = 570;
    static constexpr float kRowHeight = 140;      ///< a row of up to two rewards
    static constexpr float kTallRowHeight = 280;  ///< a row of three rewards or more

    // Null without a record.
    static HVRAllianceExploreMailDlg* create(HVRMailAllianceMonsterInfo* mail);
    ~HVRAllianceExploreMailDlg() override;

    // Text "1000126": the explore's name by the record's "index".
    static std::string nameLine(const HVRMailAllianceMonsterInfo& mail);
    // "mchp" / "mmhp" of "def"; 0 for no full hit points or a value that is no number.
    static float hpRatio(const HVRMailAllianceMonsterInfo& mail);
    // The save buttons by the save flag (unSave for an unsaved mail); a detached report hides them
    // with share and delete.
    static void showActionButtons(const HVRMailInfo& mail, engine::ControlButton* share, engine::ControlButton* remove,
                                  engine::ControlButton* unSave, engine::ControlButton* addSave);
    // The won rewards of an attacker (by its "uid"); null for none.
    static engine::Array* wonRewards(const HVRMailAllianceMonsterInfo& mail, const engine::Dictionary* attacker);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    void onRewardClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onShareClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onDeleteClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onOKDeleteMail();
    void onAddSaveClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    HVRMailAllianceMonsterInfo* getMail() const { return m_mail.get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Scale9Sprite* getBar() const { return m_bar.get(); }
    HVRLabel* getProgressTTF() const { return m_progressTTF.get(); }
    HVRLabel* getTitleTTF(int line) const;
    engine::ControlButton* getShareBtn() const { return m_shareBtn.get(); }
    engine::ControlButton* getDeleteBtn() const { return m_deleteBtn.get(); }
    engine::ControlButton* getAddSaveBtn() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveBtn() const { return m_unSaveBtn.get(); }
    engine::ControlButton* getRewardBtn() const { return m_rewardBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceExploreMailDlg"; }

private:
    HVRAllianceExploreMailDlg() = default;
    bool initWith(HVRMailAllianceMonsterInfo* mail);
    void onSaveChanged(engine::Ref* result);

    HVRSafeObject<HVRMailAllianceMonsterInfo> m_mail;
    HVRSafeObject<engine::Array> m_attackers;
    HVRSafeObject<engine::TableView> m_table;
    bool m_sheet = false;
    HVRAliveToken<HVRAllianceExploreMailDlg> m_alive{this};

    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_listBG, m_bar;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::ControlButton> m_rewardBtn, m_addSaveBtn, m_unSaveBtn, m_shareBtn, m_deleteBtn;
    HVRSafeObject<HVRLabel> m_titleTTF0, m_titleTTF1, m_titleTTF2, m_timeTTF, m_progressTTF;
};
