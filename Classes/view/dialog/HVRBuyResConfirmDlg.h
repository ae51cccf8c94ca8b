#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The pop-up that lists the resources a job lacks and what they cost in gold (layout
// "ConfirmDialog"); OK calls its opener's method, which then starts the job paying the shortfall.
// It computes and checks nothing itself. The opener is not retained: an opener that goes first
// calls forgetTarget (its destructor), so a later OK only closes the pop-up.
class HVRBuyResConfirmDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ConfirmDialog";
    using Method = void (engine::Ref::*)();

    // The missing food, wood, iron, stone and money (0 for none), the gold price, the opener and its
    // method (either may be null), a tip and a button text replacing "102177" and "102131" when not
    // empty.
    static HVRBuyResConfirmDlg* create(int food, int wood, int iron, int stone, int money, int gold,
                                       engine::Ref* target, Method method, const std::string& tipText,
                                       const std::string& buttonText);
    template <class T>
    static HVRBuyResConfirmDlg* create(int food, int wood, int iron, int stone, int money, int gold, T* target,
                                       void (T::*method)(), const std::string& tipText,
                                       const std::string& buttonText) {
        return create(food, wood, iron, stone, money, gold, static_cast<engine::Ref*>(target),
                      static_cast<Method>(method), tipText, buttonText);
    }
    ~HVRBuyResConfirmDlg() override;

    using HVRBaseDialog::init;
    virtual bool init(int food, int wood, int iron, int stone, int money, int gold, engine::Ref* target,
                      Method method, const std::string& tipText, const std::string& buttonText);

    // The opener is going: OK no longer calls it.
    void forgetTarget() { m_target = nullptr; }
    engine::Ref* getTarget() const { return m_target; }

    // OK: the opener's method (while this pop-up is still open), then the pop-up closes.
    void keyPressedBtnOk(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Cancel, also a touch outside the panel: the pop-up closes, nobody is told.
    void keyPressedBtnCancel(engine::Ref* sender = nullptr,
                             engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    engine::Node* getResNode() const { return m_resNode.get(); }
    engine::Node* getPanel() const { return m_bg.get(); }
    HVRLabel* getTipLabel() const { return m_tipTxt.get(); }
    HVRLabel* getNeedLabel() const { return m_needTip.get(); }
    HVRLabel* getButtonLabel() const { return m_btnTxt.get(); }
    HVRLabel* getGoldLabel() const { return m_useGoldTxt.get(); }
    engine::Sprite* getAdviser() const { return m_womanSp.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRBuyResConfirmDlg"; }

protected:
    HVRBuyResConfirmDlg() = default;

private:
    int m_food = 0, m_wood = 0, m_iron = 0, m_stone = 0, m_money = 0;
    int m_gold = 0;
    engine::Ref* m_target = nullptr;  ///< not retained
    Method m_method = nullptr;
    std::string m_tipText, m_buttonText;
    bool m_closed = false;

    HVRSafeObject<HVRLabel> m_tipTxt, m_needTip, m_btnTxt, m_useGoldTxt;
    HVRSafeObject<engine::Node> m_resNode, m_bg;
    HVRSafeObject<engine::ControlButton> m_btnOk;
    HVRSafeObject<engine::Sprite> m_womanSp;
};
