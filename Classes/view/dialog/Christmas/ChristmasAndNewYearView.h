#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class ChristmasLoginRDView;
class HVRSnowBallActDlg;
class HVRWaitView;
class SocksExchangeView;

// The Christmas and New Year hub of phases 3 to 6 (layout "ChristmasAndNewYearActView"): the
// event tab (the socks exchange in phases 3 and 4, the snowball game in 5 and 6) and the daily
// tab (the fourteen-day log-in page). It asks the controller for the data its pages lack and
// builds each page when its data are held ("christmas.data.init"); phases 4 and 6 open the
// countdown over it. A failed request ("christmas.request.fail") takes its spinner away.
class ChristmasAndNewYearView : public HVRBaseDialog,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ChristmasAndNewYearActView";
    static constexpr const char* kBackgroundTile = "technology_09.png";
    static constexpr float kPageY = -682;
    static constexpr int kSpinnerMask = 64;
    static constexpr int kSpinnerSize = 64;

    static ChristmasAndNewYearView* create(int kind);

    // Asks for what the pages lack, or builds them from the data held.
    void requestData();
    void refreshData();
    // "christmas.data.init": 1 the log-in days, 2 the snowball data, 3 the socks levels.
    void retData(engine::Ref* object);
    void addBG();
    void onClickSnowBallBtn(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickDailyRewardBtn(engine::Ref* = nullptr,
                               engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);

    int getKind() const { return m_kind; }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }
    SocksExchangeView* getSocksPage() const { return m_socksPage.get(); }
    HVRSnowBallActDlg* getSnowPage() const { return m_snowPage.get(); }
    ChristmasLoginRDView* getLoginPage() const { return m_loginPage.get(); }
    engine::ControlButton* getSnowBallBtn() const { return m_snowBallBtn.get(); }
    engine::ControlButton* getDailyRewardBtn() const { return m_dailyRewardBtn.get(); }
    engine::Node* getBgContainer() const { return m_bgContainer.get(); }
    engine::Node* getActNode() const { return m_actNode.get(); }

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ChristmasAndNewYearView"; }

private:
    ChristmasAndNewYearView() = default;
    using HVRBaseDialog::init;
    bool init(int kind);
    bool socksKind() const { return m_kind == 3 || m_kind == 4; }
    void showSpinner();
    void removeSpinner();
    // The page at y -682, hidden, in m_actNode.
    void placePage(engine::Node* page);
    void buildLoginPage();
    void buildEventPage();
    // Once the log-in page and an event page stand: no spinner, the event tab.
    void showWhenReady();
    void onRequestFail(engine::Ref* object);

    HVRSafeObject<engine::Node> m_bgContainer;  ///< the tiled background
    HVRSafeObject<engine::Node> m_mainNode;
    HVRSafeObject<engine::ControlButton> m_snowBallBtn;     ///< the event tab
    HVRSafeObject<engine::ControlButton> m_dailyRewardBtn;  ///< the daily tab
    HVRSafeObject<engine::Node> m_actNode;                  ///< the pages' parent
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<SocksExchangeView> m_socksPage;
    HVRSafeObject<HVRSnowBallActDlg> m_snowPage;
    HVRSafeObject<ChristmasLoginRDView> m_loginPage;
    int m_kind = 0;                         ///< the phase, 3 to 6
    HVRSafeObject<HVRWaitView> m_waitView;  ///< while data are asked
};
