#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// A moderator language's name (kind 1) or flag picture base name (kind 0); empty for an unknown
// code or another kind.
std::string getStringByType(const std::string& code, int kind);

// The full-screen backgrounds of the moderator views: the column of "technology_09.png" in the
// background holder and the four "UiFire_%d" effects in each fire node.
void addModeratorDecoration(engine::Node* background, engine::Node* fire1, engine::Node* fire2);

// The moderator contact (layout "MODContactView", full screen): the stored moderator language
// ("usd_mod_language", "en" when absent) with its flag, the contact button ("mod.choose", whose
// answer opens the moderator conversation), the programme's introduction (main building above
// level 9, else hint 132034), the language grid over "modlang.list.get"'s "langlist" and the
// support desk's conversation.
class MODContactView : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "MODContactView";
    static constexpr const char* kLanguageKey = "usd_mod_language";
    static constexpr int kFlagTag = 111;
    static constexpr int kOldFlagTag = 222;

    static MODContactView* create();
    ~MODContactView() override;

    // The stored moderator language.
    static std::string storedLanguage();

    void onEnter() override;
    void onExit() override;
    // Its requests' answers are dropped.
    void cleanup() override;
    // "changeFlagIcon": the flag of the posted code.
    virtual void changeFlagIcon(engine::Ref* object);

    void onClickSendMail(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickIntro(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickLanBtn(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickMailBtn(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // "modlang.list.get" answered: its "langlist" when that is an array.
    void onLanguageList(engine::Ref* result);
    // "mod.choose" answered: the conversation with the moderator it names.
    void onModerator(engine::Ref* result);

    engine::Array* getLanguageList() const { return m_langList.get(); }
    engine::Node* getLanNode() const { return m_lanNode.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "MODContactView"; }

private:
    MODContactView() = default;
    bool init() override;
    void showFlag(const std::string& code);

    HVRSafeObject<engine::Array> m_langList;
    HVRSafeObject<engine::ControlButton> m_contactBtn, m_howToBtn, m_lanBtn, m_mailBtn;
    HVRSafeObject<HVRLabel> m_introText;
    HVRSafeObject<engine::Node> m_bottomNode, m_bgContainer, m_fireNode1, m_fireNode2, m_lanNode;
};

// The grid of the moderator languages (layout "MODLanguageView2", full screen), four a row.
class MODLanguageView2 : public HVRBaseDialog, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MODLanguageView2";

    static MODLanguageView2* create(engine::Array* langList);
    ~MODLanguageView2() override;

    engine::ScrollView* getScrollView() const { return m_scroll.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MODLanguageView2"; }

private:
    MODLanguageView2() = default;
    bool initView(engine::Array* langList);

    HVRSafeObject<engine::ScrollView> m_scroll;
    HVRSafeObject<engine::Node> m_container, m_bottomNode, m_bgContainer, m_fireNode1, m_fireNode2;
    HVRSafeObject<engine::Scale9Sprite> m_upSpr, m_libBg;
    HVRSafeObject<HVRLabel> m_subTitle;
};

// One moderator language of the grid (layout "MODLanguageViewCell"): a tap within 30 points stores
// it, goes back to the contact view and posts "changeFlagIcon".
class MODLanguageViewCell : public CCTableViewTouchIFCell,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MODLanguageViewCell";

    static MODLanguageViewCell* create(const std::string& code);
    ~MODLanguageViewCell() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getCode() const { return m_code; }
    engine::Label* getNameLabel() const { return m_name.get(); }
    engine::Scale9Sprite* getIconBG() const { return m_iconBG.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MODLanguageViewCell"; }

private:
    MODLanguageViewCell() = default;
    bool initCell(const std::string& code);

    std::string m_code;
    engine::Vec2 m_beginPoint;
    HVRSafeObject<engine::Label> m_name;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<engine::Scale9Sprite> m_iconBG;
};

// The moderator programme's introduction (layout "IntroPopUpView", full screen): nine texts in a
// scroll view, the first at the top.
class IntroPopUpView : public HVRBaseDialog, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "IntroPopUpView";

    static IntroPopUpView* create();
    ~IntroPopUpView() override;

    engine::ScrollView* getScrollView() const { return m_scroll.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "IntroPopUpView"; }

private:
    IntroPopUpView() = default;
    bool init() override;

    HVRSafeObject<engine::ScrollView> m_scroll;
    HVRSafeObject<engine::Node> m_container, m_bottomNode, m_bgContainer, m_fireNode1, m_fireNode2;
};
