#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "ui/EditBox.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRWaitView;
class CCSliderBar;

// The pop-up that confirms buying an item for a currency (layout "StoreBuyConfirmDialog"): cost
// types 0 to 7 are resources (5 gold), above 7 the id of an item whose units pay. OK checks the
// currency, asks again for more than one unit, runs the yes call-back with the count (an engine
// integer) and waits behind a spinner for "buy.confirm.ok". The wait ends on purchaseFailed() (the
// caller's failure road) or after kWaitSeconds, keeping the dialog open.
class HVRStoreBuyConfirmDlg : public HVRBaseDialog,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner,
                              public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "StoreBuyConfirmDialog";
    static constexpr float kWaitSeconds = 30;
    static constexpr int kGold = 5;

    static HVRStoreBuyConfirmDlg* show(const std::string& picture, const std::string& name,
                                       const std::string& description, int unitPrice, int quality,
                                       engine::CallFuncO* yesCallback, const engine::Vec2& startPosition,
                                       int costType, int amount);
    static HVRStoreBuyConfirmDlg* create(const std::string& picture, const std::string& name,
                                         const std::string& description, int unitPrice, int quality,
                                         int costType, int amount);
    ~HVRStoreBuyConfirmDlg() override;
    using HVRBaseDialog::init;
    bool init(const std::string& picture, const std::string& name, const std::string& description, int unitPrice,
              int quality, int costType, int amount);

    // Shows the count controls with the count 1 of at most `maximum`.
    void showSliderBar(int maximum);
    // Count n (above 1; held at the maximum), the slider and the box following.
    void setSlideeBarDefault(int n);
    void setEffNodeRect(const engine::Rect& rect, bool effect);

    void setYesCallback(engine::CallFuncO* callback) { m_yesCallback = callback; }
    engine::CallFuncO* getYesCallback() const { return m_yesCallback.get(); }
    void setCloseCallback(engine::CallFunc* callback) { m_closeCallback = callback; }
    engine::CallFunc* getCloseCallback() const { return m_closeCallback.get(); }
    void setStartPos(const engine::Vec2& position) { m_startPos = position; }
    const engine::Vec2& getStartPos() const { return m_startPos; }

    void keypressedBtnOk(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onAddClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSubClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void moveSlider(engine::Ref* sender, engine::Control::EventType event);
    // Starts the purchase: spinner, "buy.confirm.ok" observed, the yes call-back with the count.
    void onOKBuy();
    // Entering: the picture slides in from the start position and the frame fades in.
    void showDialog();
    // "buy.confirm.ok": the spinner goes, the picture grows into the frame's place, the reward
    // effect follows after 0.8 s and the flight after 1.5 s.
    void playBuyEffect(engine::Ref* object = nullptr);
    // The sound and the particles at the frame; the highlight at the target when it is shown.
    void showEffect();
    // The picture flies into the target, or shrinks in place without one; then hideEffect.
    void flyIcon();
    // Fades the target's highlight out, then closes; closes at once without it.
    void hideEffect();
    // The caller's purchase failed: the spinner goes and OK works again.
    void purchaseFailed();
    void closeDialog();

    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    int getCount() const { return m_count; }
    int getMaximum() const { return m_max; }
    int getUnitPrice() const { return m_unitPrice; }
    int getCostType() const { return m_costType; }
    bool isWaiting() const { return m_waitView.get() != nullptr; }
    const engine::Vec2& getTargetPos() const { return m_targetPos; }
    CCSliderBar* getSlider() const { return m_slider.get(); }
    engine::EditBox* getEditBox() const { return m_editBox.get(); }
    engine::Node* getMember(const std::string& name) const;
    // The total cost is affordable (the paying item's units, or the resource).
    bool isAffordable() const;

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

    std::string getDescription() const override { return "HVRStoreBuyConfirmDlg"; }

protected:
    HVRStoreBuyConfirmDlg() = default;

private:
    long long total() const { return static_cast<long long>(m_unitPrice) * m_count; }
    void setCount(long long count);
    void setCostString();
    void endWait();

    HVRSafeObject<engine::CallFuncO> m_yesCallback;
    HVRSafeObject<engine::CallFunc> m_closeCallback;
    engine::Vec2 m_startPos, m_targetPos;
    engine::Size m_targetSize;
    engine::Vec2 m_iconPlace;  ///< the picture's place in the layout
    float m_iconScale = 1;     ///< the picture's scale in the layout
    int m_unitPrice = 0;
    int m_costType = 0;
    int m_max = 1;
    int m_count = 1;
    bool m_effect = true;
    bool m_hasTarget = false;  ///< a target rectangle whose position or size is not zero
    bool m_settingSlider = false;
    bool m_closed = false;
    bool m_closing = false;  ///< a touch outside started the closing animation
    HVRSafeObject<HVRWaitView> m_waitView;
    HVRSafeObject<CCSliderBar> m_slider;
    HVRSafeObject<engine::EditBox> m_editBox;
    HVRSafeObject<engine::ControlButton> m_btnOk;
    HVRSafeObject<HVRLabel> m_costNum, m_lblDesc, m_lblTitle, m_lblEffect;
    HVRSafeObject<engine::Node> m_costNode, m_nodeIcon, m_subNode, m_sprBG, m_editNode, m_numNode, m_barNode;
    HVRSafeObject<engine::Node> m_sprIconBG, m_sprEffect;
};
