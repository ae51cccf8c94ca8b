#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRInputFieldMultiLine;
class HVRLabel;

// The king's mail to the kingdom (layout "KingdomMailView"): a header picture with an alliance and
// a player line, a fixed text and an empty field of up to 300 characters. No request delivers the
// text yet, so the send button stays hidden; a sent mail ("mail_send_success") closes the view.
class KingdomMailView : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "KingdomMailView";
    static constexpr int kMaxChars = 300;
    static KingdomMailView* create(const std::string& picture, const std::string& allianceLine,
                                   const std::string& playerLine);
    ~KingdomMailView() override;

    void onEnter() override;
    void onExit() override;
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    // Reads the field's text; nothing more.
    void onSendClick(engine::Ref* sender, engine::Control::EventType event);

    HVRInputFieldMultiLine* getInput() const { return m_input.get(); }
    engine::ControlButton* getSendButton() const { return m_sendBtn.get(); }
    engine::Sprite* getMailIcon() const { return m_sprMailIcon.get(); }
    const std::string& getReadText() const { return m_readText; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "KingdomMailView"; }

private:
    KingdomMailView();
    bool initWith(const std::string& picture, const std::string& allianceLine, const std::string& playerLine);
    void refreshSendButton();
    void onTextChange(engine::Ref*);
    void onMailSent(engine::Ref*);

    bool m_entered = false;
    bool m_sheetLoaded = false;
    std::string m_readText;
    HVRSafeObject<HVRInputFieldMultiLine> m_input;
    HVRSafeObject<engine::ControlButton> m_sendBtn, m_closeBtn;
    HVRSafeObject<engine::Node> m_contentContainer, m_downNode, m_listNode, m_kingNode, m_iconNode;
    HVRSafeObject<engine::Scale9Sprite> m_bg, m_buildBG, m_sprDownBorder;
    HVRSafeObject<HVRLabel> m_contentText, m_allianceTxt, m_playerTxt;
    HVRSafeObject<engine::Sprite> m_sprMailIcon;
};
