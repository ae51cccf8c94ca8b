#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRWaitView;

// The Christmas hub's fourteen-day log-in page (layout "LogInForDays"): the fourteen day cells,
// the reward list of the selected day and the claim of the day due ("login14.checkin"). The claim
// ends with "christmas.loginRd.end", or with "christmas.request.fail", which keeps the button.
class ChristmasLoginRDView : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LogInForDays";
    static constexpr int kSpinnerMask = 64;
    static constexpr float kPageY = -682;  ///< where the hub places its pages

    static ChristmasLoginRDView* create();
    ~ChristmasLoginRDView() override;

    // The selected day's rewards and the claim button.
    void refreshRDData();
    void refreshClick(engine::Ref* object);
    void onHideRdBtn(engine::Ref* object);
    void onRdClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);

    int getSelectedDay() const { return m_selectedDay; }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }
    engine::ControlButton* getRdBtn() const { return m_rdBtn.get(); }
    HVRLabel* getBtnMsgLabel() const { return m_btnMsgLabel.get(); }
    engine::Node* getDayNode() const { return m_dayNode.get(); }
    engine::Node* getBgNode() const { return m_bgNode.get(); }
    engine::Node* getBottomNode() const { return m_bottomNode.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ChristmasLoginRDView"; }

private:
    ChristmasLoginRDView() = default;
    bool init() override;
    void removeSpinner();
    void onRequestFail(engine::Ref* object);

    HVRSafeObject<engine::ControlButton> m_rdBtn;
    HVRSafeObject<HVRLabel> m_btnMsgLabel;
    HVRSafeObject<engine::Node> m_mainNode;
    HVRSafeObject<engine::Node> m_bgNode;
    HVRSafeObject<engine::Node> m_dayNode;  ///< the day cells
    HVRSafeObject<engine::Node> m_bottomNode;
    HVRSafeObject<HVRLabel> m_rdTitleLabel;
    HVRSafeObject<engine::Node> m_infoList;  ///< the reward list's frame
    HVRSafeObject<engine::Scale9Sprite> m_listBG;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    int m_selectedDay = 0;
    HVRSafeObject<HVRWaitView> m_waitView;  ///< the claim's spinner
    bool m_sheetsHeld = false;
};
