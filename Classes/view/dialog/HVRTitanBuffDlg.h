#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// One buff of a titan skill (layout "TitanBuffDlg"): its name, description, price and whether it
// is unlocked. Unlocking ("update.buff.hung") needs the price within the purchase baseline of
// light balls and the skill at the buff's unlock level. Every touch is claimed; one that ends
// outside the body closes the pop-up and then runs its two close callbacks.
class HVRTitanBuffDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TitanBuffDlg";

    // The callbacks (retained; either may be null) run after the pop-up has closed.
    static HVRTitanBuffDlg* create(const std::string& skillId, const std::string& buffId, engine::CallFunc* onClose,
                                   engine::CallFunc* onClose2);

    void onEnter() override;
    void onExit() override;

    void onLearnBtnClick(engine::Ref* sender, engine::Control::EventType event);
    // The reply to the unlock: the pop-up shows the buff learned (while shown).
    void onBuySuccess(engine::Ref* result);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getSkillId() const { return m_skillId; }
    const std::string& getBuffId() const { return m_buffId; }
    unsigned getSkillLevel() const { return m_skillLevel; }
    double getPrice() const { return m_price; }
    int getUnlockLevel() const { return m_unlockLevel; }
    engine::ControlButton* getLearnBtn() const { return m_learn_btn.get(); }
    HVRLabel* getLearnedLabel() const { return m_learned_label.get(); }
    HVRLabel* getPriceLabel() const { return m_lightball_label.get(); }
    HVRLabel* getNameLabel() const { return m_name_label.get(); }
    engine::Node* getBody() const { return m_sprBG.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTitanBuffDlg"; }

private:
    HVRTitanBuffDlg() = default;
    using HVRBaseDialog::init;
    bool init(const std::string& skillId, const std::string& buffId, engine::CallFunc* onClose,
              engine::CallFunc* onClose2);
    void showLearned();

    HVRSafeObject<HVRLabel> m_name_label;
    HVRSafeObject<HVRLabel> m_lightball_label;
    HVRSafeObject<HVRLabel> m_content_label;
    HVRSafeObject<HVRLabel> m_learned_label;
    HVRSafeObject<engine::Sprite> m_icon;
    HVRSafeObject<engine::ControlButton> m_learn_btn;
    HVRSafeObject<engine::Node> m_sprBG;

    std::string m_skillId;
    std::string m_buffId;
    HVRSafeObject<engine::CallFunc> m_onClose;
    HVRSafeObject<engine::CallFunc> m_onClose2;
    unsigned m_skillLevel = 0;
    double m_price = 0;
    int m_unlockLevel = 0;
    bool m_known = false;   ///< the skill has the buff
    bool m_buying = false;
};
