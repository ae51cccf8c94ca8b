#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRInputFieldMultiLine;
class HVRLabel;
class MailGiftCell;

// The mail composer (layout "MailWriteView"): a mail to a player through
// HVRMailController::sendMail, closed by "mail_send_success"; in gift mode an item sent as a gift
// mail ("mail.gift.send", spending item 200010) after a confirmation, one request at a time.
class MailWritePopUpView : public HVRBaseDialog,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "MailWriteView";
    static constexpr int kGiftConsumeItem = 200010;  ///< spent by every gift mail
    static constexpr int kGiftSlotTag = 10000;       ///< the scroll view and the slot in it
    static constexpr size_t kTitleBytes = 30;        ///< a longer text is cut for its title

    // The recipient, a text that is not used, the alliance id and the uid of the gift mail being
    // thanked; a recipient given with an alliance or a thanked mail cannot be changed.
    static MailWritePopUpView* create(const std::string& recipientName, const std::string& text,
                                      const std::string& allianceId, const std::string& thanksUid);
    // The gift composer: the recipient (possibly empty) and the slot's first item (-1 none).
    static MailWritePopUpView* createWithGift(const std::string& recipientName, int itemId);
    ~MailWritePopUpView() override;

    virtual bool initWithGift(int itemId);
    void onEnter() override;
    void onExit() override;

    // The title of a mail: the contents, cut to its first 29 bytes without splitting a UTF-8
    // character when longer than 30 bytes.
    static std::string titleOf(const std::string& contents);

    void updateBtnStatus(engine::Ref* object = nullptr);
    void onSendClick(engine::Ref* sender, engine::Control::EventType event);
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    void onSendGift();
    void onSendGiftBack(engine::Ref* object);
    void onChooseName(engine::Ref* sender, engine::Control::EventType event);
    void onChoosePlayer(engine::Ref* object);
    // Closes the view as its close button does ("mail_send_success").
    void onCloseEvent(engine::Ref* object = nullptr);

    const std::string& getToName() const { return m_recipientName; }
    bool isGift() const { return m_mode == 1; }
    int getGiftKind() const { return m_firstItem; }
    int getMode() const { return m_mode; }
    bool getIsSending() const { return m_isSending; }
    const std::string& getAllianceId() const { return m_allianceId; }
    const std::string& getThanksUid() const { return m_thanksUid; }
    HVRInputFieldMultiLine* getNameInput() const { return m_nameInput.get(); }
    HVRInputFieldMultiLine* getContentInput() const { return m_contentInput.get(); }
    engine::ControlButton* getSendBtn() const { return m_sendBtn.get(); }
    engine::Sprite* getMailIcon() const { return m_sprMailIcon.get(); }
    engine::Node* getPaper() const { return m_bgTop.get(); }
    // The gift slot in its scroll view; null outside gift mode.
    MailGiftCell* getGiftSlot() const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailWritePopUpView"; }

private:
    MailWritePopUpView() = default;
    bool init() override;
    // The layout, the title and the window's height; the growth of m_buildBG.
    bool loadLayout(float& growth);
    HVRInputFieldMultiLine* makeInput(const engine::Size& size, const char* background, int maxChars, int lines,
                                      const engine::Vec2& position, const engine::Color3B& colour,
                                      engine::Node* holder);

    std::string m_recipientName;
    std::string m_allianceId;
    std::string m_thanksUid;
    int m_firstItem = -1;
    int m_mode = 0;
    bool m_isSending = false;
    bool m_enteredBefore = false;
    bool m_sheetLoaded = false;
    HVRSafeObject<HVRInputFieldMultiLine> m_nameInput, m_contentInput;

    HVRSafeObject<engine::ControlButton> m_sendBtn, m_closeBtn;
    HVRSafeObject<engine::Node> m_titleContainer, m_contentContainer, m_nameContainer, m_downNode, m_listNode,
        m_nodeContent, m_waitingNode;
    HVRSafeObject<engine::Scale9Sprite> m_bg, m_buildBG;
    HVRSafeObject<engine::Sprite> m_bgTop, m_sprMailIcon;
    HVRSafeObject<HVRLabel> m_nameText, m_titleText, m_contentText;
};
