#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRHeadImgNode;
class HVRLabel;
class HVRLabelTTF;
class HVRMailDialogInfo;
class HVRMailInfo;

// One message of the conversation view (layout "MailDialogCell.ccbi", 640 x 130): the player's own
// bubble on one side, the other party's with its head picture and translation line on the other,
// the time line above, or the header row's pull hint. The row holds its message and conversation.
// Its "onTranslateClick" control is the bubble's delete, asked before it goes.
class MailDialogCell : public CCTableViewTouchIFCell,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MailDialogCell.ccbi";
    static constexpr int kPullHintTag = 10001;
    static constexpr int kHeaderType = 3;        ///< the message type of the header row
    static constexpr float kTextWidth = 410;     ///< a bubble's text wraps at this width
    static constexpr float kBubbleWidth = 420;   ///< the widest bubble
    static constexpr float kTapTravel = 30;      ///< a finger that moved more is no tap
    static constexpr float kHeadSize = 75;
    static constexpr const char* kDeleteTitle = "105569";  ///< the delete control's label

    static MailDialogCell* create(HVRMailDialogInfo* message, HVRMailInfo* conversation, int index);
    ~MailDialogCell() override;
    void setData(HVRMailDialogInfo* message, HVRMailInfo* conversation, int index);
    void setCellStatus(bool pressed);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The delete of the other party's bubble: refused for a saved conversation, else asked.
    void onTranslateClick(engine::Ref* sender, engine::Control::EventType event);
    // Blocks the other party: refused when the block list is full, else asked; the confirmation
    // sends "chat.lock".
    void onShieldClick(engine::Ref* sender, engine::Control::EventType event);
    // The translation line tapped: the text and its translation swap, or the translation is asked.
    void toggleTranslation();

    // The code names the game's language (both Chinese, the same, or empty).
    static bool checkSameLangBySystem(const std::string& code);

    HVRMailDialogInfo* getMessage() const { return m_message.get(); }
    int getIndex() const { return m_index; }
    bool isShowingTranslation() const { return m_showingTranslation; }
    HVRLabel* getPullHintLabel() const { return m_pullHintLabel.get(); }
    HVRLabel* getTimeText() const { return m_timeText1.get(); }
    HVRLabelTTF* getContentText1() const { return m_contentText1.get(); }
    HVRLabelTTF* getContentText2() const { return m_contentText2.get(); }
    HVRLabel* getTranslateLabel() const { return m_translateLabel2.get(); }
    engine::Node* getMember(const std::string& name) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailDialogCell"; }

private:
    MailDialogCell() = default;
    bool init() override;
    bool isOwnMessage() const;
    void showOwn();
    void showOther();
    void setHead(engine::Node* holder, const std::string& picture);

    HVRSafeObject<HVRMailDialogInfo> m_message;
    HVRSafeObject<HVRMailInfo> m_conversation;
    int m_index = 0;
    HVRSafeObject<HVRLabel> m_pullHintLabel;
    HVRSafeObject<HVRHeadImgNode> m_headImg;
    engine::Vec2 m_touchStart;
    bool m_showingTranslation = false;

    HVRSafeObject<engine::Node> m_totalNode, m_timeNode, m_cellnode1, m_headNode1, m_cellnode2, m_headNode2,
        m_translateNode2, m_langNode2;
    HVRSafeObject<HVRLabel> m_timeText1, m_translateLabel2;
    HVRSafeObject<engine::Scale9Sprite> m_headBGSpr1, m_cellBGSpr1, m_cellBGSpr11, m_headBGSpr2, m_cellBGSpr2,
        m_cellBGSpr21;
    HVRSafeObject<engine::Sprite> m_cellBGSprArrow1, m_cellBGSprArrow11, m_cellBGSprArrow2, m_cellBGSprArrow21;
    HVRSafeObject<HVRLabelTTF> m_contentText1, m_contentText2;
    HVRSafeObject<engine::ControlButton> m_deleteBtn;
};
