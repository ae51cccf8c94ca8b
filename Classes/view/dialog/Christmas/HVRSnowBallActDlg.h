#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRLabelBMFont;
class HVRWaitView;

// The Christmas hub's snowball page (layout "SnowBallActivityCCB"): a resource throw of one ball
// or a gold volley at the snowman, the buy button, the throws left today, the countdown to the
// refresh and the throw's flights, floating experience texts and multiplier. The Christmas
// controller holds the data; the server charges and rewards, the page checks the costs for display.
// A refused or unanswered throw or buy clears the busy flag and the spinners and redraws.
class HVRSnowBallActDlg : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "SnowBallActivityCCB";
    static constexpr int kFlightSteps = 20;
    static constexpr int kTopLevel = 5;

    static HVRSnowBallActDlg* create();
    ~HVRSnowBallActDlg() override;

    // The 20 points of a flight from `from` to `to`, the last the target itself; a path whose
    // values are not finite is a straight line.
    static std::vector<engine::Vec2> flightPath(const engine::Vec2& from, const engine::Vec2& to);
    // "1" + text 103005 + " 01:01:01" for a day and 3661 s; the days part only above 0.
    static std::string getTimeStr(int seconds);
    // The multiplier shown after a throw at the level; empty for none.
    static std::string multiplierText(int level);

    void refreshInterface();
    // Observer of "christmas.snow.end": redraws when not busy.
    void refreshData(engine::Ref* object);
    void onTimer(float dt);

    void onResThrowClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onGoldThrowClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClickBuyBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onHelpClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void confirmFun();
    void sendThrowCmd(int gold);
    void callBackSuccess(engine::Ref* result);
    // A throw or buy refused or never answered: idle again.
    void callBackFail(engine::Ref* result);

    void refreshShowBall();
    void resetThrowBallNodePosition();
    void playEffect(int gold);
    void flyThrowBallNode(int balls);
    void playExplosion();
    void playRewardAni();
    void playEndBeiJiAni();
    void playEnd();

    bool isBusy() const { return m_busy; }
    int getShownLevel() const { return m_shownLevel; }
    int getFlightCount() const { return m_flights; }
    const std::vector<engine::Vec2>& getLastPath() const { return m_lastPath; }
    bool hasSpinners() const { return m_buyWait || m_goldWait || m_resWait; }
    engine::ControlButton* getResThrowBtn() const { return m_resThrowBtn.get(); }
    engine::ControlButton* getGoldThrowBtn() const { return m_goldThrowBtn.get(); }
    engine::ControlButton* getBuyBtn() const { return m_buyBtn.get(); }
    HVRLabel* getLeftTimeLabel() const { return m_leftTimeLabel.get(); }
    HVRLabel* getLeftThrowCountLabel() const { return m_leftThrowCountLabel.get(); }
    HVRLabel* getExpLabel() const { return m_expLabel.get(); }
    HVRLabelBMFont* getRewardText(int index) const;
    engine::Node* getBallNode(int level) const;
    engine::Node* getRewardNode() const { return m_rewardNode.get(); }
    engine::Node* getSnowManNode() const { return m_snowManNode.get(); }
    engine::Node* getThrowBallNode() const { return m_throwBallNode.get(); }
    engine::Node* getTargetNode() const { return m_targetNode.get(); }
    engine::Node* getIdleSnowMan() const { return m_daijiNode.get(); }
    engine::Node* getHitSnowMan() const { return m_beijiNode.get(); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRSnowBallActDlg"; }

private:
    HVRSnowBallActDlg() = default;
    bool init() override;
    void releaseSheets();
    void restartTimer();
    void stopTimer();
    void removeSpinners();
    void showSpinners();
    void showSnowMan(engine::Node* snowMan);
    // The ball and its particles in the node.
    void addBall(engine::Node* holder, bool withParticles);
    // A label wider than 400 wraps in 400 x 60.
    static void wrapWide(HVRLabel* label);
    // The floating experience text in the label, fading out after `wait`.
    void floatText(HVRLabelBMFont* label, const std::string& text, float fadeIn, float wait, float fadeOut);

    HVRSafeObject<engine::ControlButton> m_resThrowBtn;
    HVRSafeObject<HVRLabel> m_throwBtnResNum;
    HVRSafeObject<HVRLabel> m_resThrowBtnName;
    HVRSafeObject<engine::ControlButton> m_goldThrowBtn;
    HVRSafeObject<HVRLabel> m_throwBtnGoldNum;
    HVRSafeObject<HVRLabel> m_goldThrowBtnName;
    HVRSafeObject<HVRLabel> m_leftTimeTitleLabel;
    HVRSafeObject<HVRLabel> m_leftTimeLabel;
    HVRSafeObject<HVRLabel> m_expTitleLabel;
    HVRSafeObject<HVRLabel> m_expLabel;
    HVRSafeObject<engine::ControlButton> m_buyBtn;
    HVRSafeObject<HVRLabel> m_buyBtnName;
    HVRSafeObject<HVRLabel> m_buyBtnGoldNum;
    HVRSafeObject<engine::Node> m_ballNode1;
    HVRSafeObject<engine::Node> m_ballNode2;
    HVRSafeObject<engine::Node> m_ballNode3;
    HVRSafeObject<engine::Node> m_ballNode4;
    HVRSafeObject<engine::Node> m_ballNode5;
    HVRSafeObject<engine::Node> m_throwBallNode;
    HVRSafeObject<engine::Node> m_targetNode;
    HVRSafeObject<engine::Node> m_snowManNode;
    HVRSafeObject<engine::Node> m_daijiNode;
    HVRSafeObject<engine::Node> m_beijiNode;
    HVRSafeObject<engine::Node> m_rewardNode;
    HVRSafeObject<HVRLabelBMFont> m_rewardTxt1;
    HVRSafeObject<HVRLabelBMFont> m_rewardTxt2;
    HVRSafeObject<HVRLabelBMFont> m_rewardTxt3;
    HVRSafeObject<engine::Sprite> m_ExpSpr;
    HVRSafeObject<HVRLabel> m_leftThrowCountLabel;
    HVRSafeObject<engine::Sprite> m_resourceSprite;
    HVRSafeObject<engine::Node> m_buyNode;

    bool m_timerRunning = false;
    bool m_shownOnce = false;
    bool m_busy = false;  ///< from a throw's tap to the end of its animation
    HVRSafeObject<HVRWaitView> m_buyWait;
    HVRSafeObject<HVRWaitView> m_goldWait;
    HVRSafeObject<HVRWaitView> m_resWait;
    int m_goldThrow = 0;  ///< 1 gold throw, 0 resource throw
    int m_throwMode = 1;  ///< 3 a gold volley, 1 a single ball
    double m_leadIn = 1000.0;  ///< milliseconds before the first flight
    double m_flight = 300.0;   ///< milliseconds of one flight's 20 steps
    int m_shownLevel = 0;      ///< the level at the last redraw
    int m_flights = 0;         ///< flights started since the page was made
    std::vector<engine::Vec2> m_lastPath;
    bool m_sheetsLoaded = false;
};
