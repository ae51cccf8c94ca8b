#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVROfficeInfo;

// The king's rename pop-up (layout "KingdomNameChangeView"): the server checks a name once the
// text has rested kRestSeconds; confirm is on only while the box shows the name last accepted
// and it is 1 to kMaxLength characters long. Two confirmations send "kingdom.king.exec" type 3
// with the shown name; a success renames the king's record, posts "kingdom_name_change" and
// closes. A touch that ends outside the body closes it.
class KingdomNameChangeView : public HVRBaseDialog,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "KingdomNameChangeView";
    static constexpr int kMaxLength = 10;        ///< characters
    static constexpr float kRestSeconds = 0.5f;  ///< the text rests this long before a check
    static constexpr int kBadMark = 0;           ///< tags of m_nameOkNode's marks
    static constexpr int kGoodMark = 1;

    static KingdomNameChangeView* create(HVROfficeInfo* king);
    ~KingdomNameChangeView() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Every frame: the length rule, then a check of a text that rested and was not sent yet.
    void checkName(float dt);
    // The server's answer about a name sent for checking.
    void checkNameCallBack(const std::string& name, engine::Ref* result);
    void onChangeNameClick(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void confirmFun1();
    void confirmFun2();
    void modifyNameSuccess(engine::Ref* result);

    engine::EditBox* getEditBox() const { return m_editBox.get(); }
    engine::ControlButton* getNameButton() const { return m_nameBtn.get(); }
    engine::Node* getNameOkNode() const { return m_nameOkNode.get(); }
    HVRLabel* getKingText() const { return m_kingTxt.get(); }
    const std::string& getLastSentName() const { return m_lastSent; }
    const std::string& getAcceptedName() const { return m_accepted; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "KingdomNameChangeView"; }

private:
    KingdomNameChangeView() = default;
    bool initView(HVROfficeInfo* king);
    // Confirm and the marks: on only for an acceptable text.
    void showState(bool acceptable);
    std::string shownText() const;

    HVRSafeObject<HVROfficeInfo> m_king;
    HVRSafeObject<engine::EditBox> m_editBox;
    std::string m_lastSent;   ///< the last name sent for checking
    std::string m_accepted;   ///< the last name the server accepted
    std::string m_resting;    ///< the text seen last frame
    float m_restTime = 0;     ///< how long it has stayed so
    std::string m_renaming;   ///< the name of the rename in flight
    HVRSafeObject<engine::Node> m_clickArea, m_inputNode, m_nameOkNode;
    HVRSafeObject<engine::ControlButton> m_nameBtn;
    HVRSafeObject<HVRLabel> m_kingTxt, m_tip1, m_tip2;
};
