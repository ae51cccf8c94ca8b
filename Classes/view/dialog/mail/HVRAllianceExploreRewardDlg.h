#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The reward breakdown of an alliance explore report (layout "AllianceExploreRewardView"): in one
// scrolling column, bottom up, one section per kill reward (the reward, then its dice two a row,
// the highest rolls in red) and on top the section of rate rewards (one row per attacker). A kill
// section holds as many dice rows as its rolls need, so every roll shows. Share, delete (which
// closes every dialog) and save; a report from the chat (detached) hides the three.
class HVRAllianceExploreRewardDlg : public HVRBaseDialog,
                                    public engine::MemberVariableAssigner,
                                    public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "AllianceExploreRewardView";
    static constexpr int kSheet = 305;
    static constexpr int kRowStep = 140;       ///< a dice or attacker row
    static constexpr int kDiceStep = 150;      ///< between two dice rows
    static constexpr int kKillGap = 150;       ///< between two kill sections
    static constexpr int kRateGap = 155;       ///< below the rate section, per kill section
    static constexpr int kRowIndent = 30;

    // Where a kill section lies and what it holds.
    struct KillSection {
        int y = 0;          ///< bottom of the section in the content
        int diceRows = 0;   ///< rows of two rolls
        int height = 0;     ///< (diceRows + 1) x 140
    };
    // The layout of the column: the kill sections bottom up, the rate section and the whole height.
    struct Layout {
        std::vector<KillSection> kills;
        int rateY = 0;
        int contentHeight = 0;
    };
    // The column of the report's kill rewards (their roll counts) and attackers.
    static Layout layoutOf(const HVRMailAllianceMonsterInfo& mail);
    // The highest "diceNum" of a kill reward's rolls; 0 when none is above 0.
    static int highestRoll(const engine::Dictionary* killReward);

    // Null without a record.
    static HVRAllianceExploreRewardDlg* create(HVRMailAllianceMonsterInfo* mail);
    ~HVRAllianceExploreRewardDlg() override;

    void onEnter() override;

    void onShareClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onDeleteClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onOkDeleteMail();
    void onAddSaveClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRMailAllianceMonsterInfo* getMail() const { return m_mail.get(); }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    // The node of the column's sections and rows.
    engine::Node* getContent() const { return m_content.get(); }
    engine::ControlButton* getShareBtn() const { return m_shareBtn.get(); }
    engine::ControlButton* getDeleteBtn() const { return m_deleteBtn.get(); }
    engine::ControlButton* getAddSaveBtn() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveBtn() const { return m_unSaveBtn.get(); }
    HVRLabel* getTitleTTF() const { return m_titleTTF.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceExploreRewardDlg"; }

private:
    HVRAllianceExploreRewardDlg() = default;
    bool initWith(HVRMailAllianceMonsterInfo* mail);
    void buildList();
    void showActionButtons();
    void onSaveChanged(engine::Ref* result);

    HVRSafeObject<HVRMailAllianceMonsterInfo> m_mail;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Node> m_content;
    bool m_sheet = false;
    HVRAliveToken<HVRAllianceExploreRewardDlg> m_alive{this};

    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<HVRLabel> m_titleTTF, m_timeTTF;
    HVRSafeObject<engine::ControlButton> m_shareBtn, m_deleteBtn, m_unSaveBtn, m_addSaveBtn;
};
