#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRWaitView;
class TimeExchangeView;

// The port activity's pop-up (layout "PortActView") with two pages behind two tabs: the online-time
// boxes and the seven-day sign-in. With the cargo reward on only the sign-in is offered; kind 3
// shows the sign-in alone, another non-zero kind opens on it, 0 on the boxes.
class HVRPortActDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "PortActView";
    static constexpr int kSevenDayKind = 3;
    static constexpr float kPageY = -170;

    static HVRPortActDlg* create(int kind, bool offerOnClose);
    // With offerOnClose and a main building above level 2, opens the recharge offer of kind 12.
    ~HVRPortActDlg() override;

    void onClickTimeRwdBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClickDailyRwdBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // "port.data.init": the online-time data arrived (1); "port.signIn.init": the sign-in days.
    void retData(engine::Ref* value);

    int getKind() const { return m_kind; }
    const std::string& getTitle() const { return m_title; }
    TimeExchangeView* getTimePage() const { return m_timePage.get(); }
    engine::Node* getDailyPage() const { return m_dailyPage.get(); }
    HVRWaitView* getWaitView() const { return m_wait.get(); }
    engine::Node* getMainNode() const { return m_mainNode.get(); }
    engine::Node* getActNode() const { return m_actNode.get(); }
    engine::ControlButton* getTimeRwdBtn() const { return m_timeRwdBtn.get(); }
    engine::ControlButton* getDailyRwdBtn() const { return m_dailyRwdBtn.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRPortActDlg"; }

private:
    HVRPortActDlg() = default;
    using HVRBaseDialog::init;
    bool init(int kind, bool offerOnClose);
    void setTitle();
    void requestData();
    void refreshData();
    void showWait();
    void removeWait();
    void addTimePage();
    void addDailyPage();
    void showPage(bool timePage);

    HVRSafeObject<engine::Node> m_bgContainer;
    HVRSafeObject<engine::Node> m_mainNode;
    HVRSafeObject<engine::ControlButton> m_timeRwdBtn;
    HVRSafeObject<engine::ControlButton> m_dailyRwdBtn;
    HVRSafeObject<engine::Node> m_actNode;
    HVRSafeObject<TimeExchangeView> m_timePage;
    HVRSafeObject<engine::Node> m_dailyPage;
    HVRSafeObject<HVRWaitView> m_wait;
    std::string m_title;
    int m_kind = 0;
    bool m_offerOnClose = false;
};
