#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRShiliCharacter.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The faction choice: the tribe (1) and the union (2) side by side, each with its hero, flag, icon
// and description. A tap on the other faction's icon or a swipe of kSwipePoints switches (animated);
// a tap on the shown faction's icon or the button confirms: "update.shili" is sent once and the
// dialog closes.
class HVRShowSelectGroupDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "SelectGroup";
    static constexpr int kTribe = 1;
    static constexpr int kUnion = 2;
    static constexpr float kSwipePoints = 40;
    // The shown icon's glow: over the union at (180, 240), over the tribe at (460, 240).
    static constexpr float kUnionGlowX = 180, kTribeGlowX = 460, kGlowY = 240;

    static HVRShowSelectGroupDlg* create();
    // Gives back common sheet 103 once, also after a failed init.
    ~HVRShowSelectGroupDlg() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void lianmengSelected(bool animated);
    void buluoSelected(bool animated);
    void showLMGlow();
    void showBLGlow();
    // The background of the shown faction: "selectgroupbg_1.png" or "selectgroupbg_2.png".
    void changeBg();
    void showDescriptionLabel();
    void arrowAct();
    bool isLianmengTouched(const engine::Vec2& point) const;
    bool isBuluoTouched(const engine::Vec2& point) const;
    bool isTouchNodeTouched(const engine::Vec2& point) const;
    // Sends the choice once and closes.
    void doSelect(int faction);
    void onEnsureClick(engine::Ref* sender, engine::Control::EventType event);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getShownFaction() const { return m_shown; }
    bool isSent() const { return m_sent; }
    engine::Node* getMember(const std::string& name) const;
    // A faction's hero (1 the tribe, 2 the union); null once the choice is sent.
    HVRShiliCharacter* getHero(int faction) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRShowSelectGroupDlg"; }

protected:
    HVRShowSelectGroupDlg();

private:
    // The faction's side: its icon scaled up with its glow, the other's down, the pairs moved.
    void select(int faction, bool animated);
    void placeHero(engine::Node* holder, const char* json, const char* atlas, const engine::Vec2& at, float scale);

    HVRSafeObject<engine::ControlButton> m_selectbtn;
    HVRSafeObject<engine::Node> m_mainNode, m_upNode, m_touchnode, m_node_relate_up, m_node_bottom;
    HVRSafeObject<engine::Node> m_buluo_hero, m_lianmeng_hero;
    HVRSafeObject<engine::Sprite> m_selectgroup_bg, m_buluo_flag, m_lianmeng_flag, m_leftarrow, m_rightarrow, m_gray_bg;
    HVRSafeObject<engine::Sprite> m_shili_glow, m_lianmeng_icon, m_buluo_icon, m_lianmeng_glow, m_buluo_glow;
    HVRSafeObject<HVRLabel> m_top_label, m_buluo_description, m_lianmeng_description, m_lianmeng_label, m_buluo_label;
    HVRSafeObject<HVRShiliCharacter> m_buluoSkeleton, m_lianmengSkeleton;  ///< the two heroes
    int m_shown = kTribe;
    bool m_sheetHeld = false;  ///< common sheet 103 is held
    bool m_sent = false;
    bool m_swiping = false;
    engine::Vec2 m_touchStart;
};
