#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRMailInfo;
class HVRWaitView;

// The gift mail's reader (layout "MailGiftReadView"): the sender, the message, the gift with its
// collect button ("mail.reward", a spinner until the answer) that turns into the thank-you reply
// once collected, save and delete. It holds its mail: a push replacing the map's record leaves it
// alive. Saving changes the mail only on the server's success.
class MailGiftReadPopUpView : public HVRBaseDialog,
                              public engine::MemberVariableAssigner,
                              public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "MailGiftReadView";
    static constexpr int kGoldIconTag = 99;

    // Null without a mail.
    static MailGiftReadPopUpView* create(HVRMailInfo* mail);
    ~MailGiftReadPopUpView() override;

    void onEnter() override;
    void onExit() override;
    // The reward button by the mail's state; a "mailGetRewardRefresh" of this mail also ends the spinner.
    void refreshContent(engine::Ref* object);
    void onRewardClick(engine::Ref* sender, engine::Control::EventType event);
    void onAddSaveClick(engine::Ref* sender, engine::Control::EventType event);
    void onDeleteClick(engine::Ref* sender, engine::Control::EventType event);
    void onOkDeleteMail();

    HVRMailInfo* getMail() const { return m_mail.get(); }
    HVRWaitView* getRewardWaitView() const { return m_rewardWaitView.get(); }
    engine::ControlButton* getRewardBtn() const { return m_rewardBtn.get(); }
    engine::ControlButton* getAddSaveBtn() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveBtn() const { return m_unSaveBtn.get(); }
    engine::Node* getGiftNode() const { return m_giftNode.get(); }
    HVRLabel* getContentLabel() const { return m_contentLabel.get(); }
    HVRLabel* getRewardTitle() const { return m_rewardTitle.get(); }
    HVRLabel* getNameText() const { return m_nameText.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailGiftReadPopUpView"; }

private:
    MailGiftReadPopUpView() = default;
    bool initWith(HVRMailInfo* mail);
    void showSaveState();
    bool rewardWaiting() const;
    void onRewardFailed(engine::Ref* result);
    void onSaved(engine::Ref* result);
    void onUnsaved(engine::Ref* result);

    HVRSafeObject<HVRMailInfo> m_mail;
    HVRSafeObject<HVRWaitView> m_rewardWaitView;
    HVRSafeObject<HVRLabel> m_contentLabel;
    bool m_sheetLoaded = false;
    HVRAliveToken<MailGiftReadPopUpView> m_alive{this};

    HVRSafeObject<engine::Scale9Sprite> m_bg, m_buildBG, m_line, m_sprContent;
    HVRSafeObject<HVRLabel> m_nameText, m_titleText, m_timeText, m_contentText, m_rewardTitle, m_rewardDesc;
    HVRSafeObject<engine::ControlButton> m_rewardBtn, m_addSaveBtn, m_unSaveBtn, m_deleteBtn;
    HVRSafeObject<engine::Node> m_totalNode, m_giftNode, m_userHeadContainer, m_rewardNode, m_listNode;
};
