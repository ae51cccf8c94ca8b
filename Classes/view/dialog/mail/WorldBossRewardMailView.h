#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The world boss reward mail (layout "WorldBossRewardMailView"): title, date, the mail's text,
// one row per reward of the reward text (frame, icon, name, amount) and the collect button in one
// scrolling column, with delete and save. An uncollected reward keeps the mail from deletion
// (hint "105512"). Opened before its content, it asks for it ("mail.read") under the wait
// spinner and lays out on its own "mailContentRead". A refused collect enables the button again.
class WorldBossRewardMailView : public HVRBaseDialog,
                                public engine::MemberVariableAssigner,
                                public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "WorldBossRewardMailView";
    static constexpr int kSheets[] = {7, 8, 205, 206};
    static constexpr int kRowStep = 120;  ///< between two reward rows
    static constexpr int kNameTag = 1;    ///< a reward row's name label
    static constexpr int kCountTag = 2;   ///< a reward row's amount label
    static constexpr int kIconTag = 3;    ///< a reward row's icon
    static constexpr int kQualityTag = 4;  ///< a reward row's quality frame

    // Null without a record.
    static WorldBossRewardMailView* create(HVRMailInfo* mail);
    ~WorldBossRewardMailView() override;

    void onEnter() override;
    void onExit() override;

    // Lays the content out; as the observer of "mailContentRead" and "mailGetRewardRefresh" only
    // for its own uid.
    void refreshContent(engine::Ref* sender = nullptr);
    void onRewardClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onDeleteClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onOkDeleteMail();
    void onAddSaveClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRMailInfo* getMail() const { return m_mail.get(); }
    // The reward rows of the last layout, top first.
    const std::vector<engine::Node*>& getRewardRows() const { return m_rows; }
    engine::ControlButton* getRewardBtn() const { return m_rewardBtn.get(); }
    engine::Node* getRewardNode() const { return m_rewardNode.get(); }
    engine::Node* getContent() const { return m_content.get(); }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::ControlButton* getAddSaveBtn() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveBtn() const { return m_unSaveBtn.get(); }
    HVRLabel* getTitleText() const { return m_titleText.get(); }
    HVRLabel* getTimeText() const { return m_timeText.get(); }
    HVRLabel* getRewardTitleText() const { return m_rewardTitleText.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "WorldBossRewardMailView"; }

private:
    WorldBossRewardMailView() = default;
    bool initWith(HVRMailInfo* mail);
    // The mail text's background grows with a taller text, moving what lies below it.
    void resetContent();
    void refrehsReward();
    void setAllBtnPosition();
    void showSaveState();
    void onRewardFailed(engine::Ref* result);
    void onSaveChanged(engine::Ref* result);

    HVRSafeObject<HVRMailInfo> m_mail;
    int m_height = 0;  ///< the running height of the content, 0 or below
    bool m_sheets = false;
    std::vector<engine::Node*> m_rows;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Node> m_content;
    HVRSafeObject<engine::ControlButton> m_rewardBtn;
    HVRAliveToken<WorldBossRewardMailView> m_alive{this};

    HVRSafeObject<engine::Node> m_contentContainer, m_totalNode, m_rewardNode, m_rewardContainer;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_listBG, m_kuangBG, m_text_bg;
    HVRSafeObject<HVRLabel> m_titleText, m_timeText, m_rewardTitleText;
    HVRSafeObject<engine::ControlButton> m_deleteBtn, m_addSaveBtn, m_unSaveBtn;
};
