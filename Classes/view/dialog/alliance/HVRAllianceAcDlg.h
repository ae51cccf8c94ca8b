#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRActivityEventObj;
class HVRAllianceActInfo;
class HVRLabel;
#include "Ext/GUI/HVRWaitView.h"

// The alliance monster siege pop-up (layout "AllianceActivityTipView"): the ready, start or detail
// view chosen from the siege record of the activity controller, refreshed by
// "monster.siege.activity.info", with a one-second countdown on the world clock. Its buttons act
// through the dialog's own touches.
class HVRAllianceAcDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceActivityTipView";
    static constexpr int kAutoRefreshes = 5;
    enum class View { None, Ready, Start, Detail };

    static HVRAllianceAcDlg* create(HVRActivityEventObj* event);
    ~HVRAllianceAcDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The info reply (success or failure): the record is refilled from its data, then the view.
    void getInfoCallBack(engine::Ref* result);
    // Chooses and builds the view from the record, then runs the tick once.
    void freshView();
    // The one-second tick: phase marks, texts, automatic requests.
    void scheduleHandle(float dt);
    // Starts the siege (rank 4 and 5), else the tip or the alliance search.
    void onBattleClick();
    void battleCMDCallBack(engine::Ref* result);
    // Sends the player to a world tile (all dialogs removed).
    static void goToTile(int index, bool openPanel);

    HVRActivityEventObj* getEvent() const { return m_event.get(); }
    View getShownView() const { return m_view; }
    int getPhaseMark() const { return m_phaseMark; }
    int getRefreshLeft() const { return m_refreshLeft; }
    int getViewBuilds() const { return m_viewBuilds; }
    const std::map<std::string, int>& getKillCountByName() const { return m_killCountByName; }
    HVRWaitView* getLoadingView() const { return m_loading.get(); }
    engine::Node* getKillRows() const { return m_sNode.get(); }
    HVRLabel* getLabel(const std::string& memberName) const;
    engine::ControlButton* getButton(const std::string& memberName) const;
    engine::Node* getNode(const std::string& memberName) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceAcDlg"; }

private:
    explicit HVRAllianceAcDlg(HVRActivityEventObj* event);
    bool init() override;
    void sendInfo();
    void delayCall(float dt);
    void removeLoading();
    void showReady();
    void showStart();
    void showDetail(const HVRAllianceActInfo& info);
    void setHighlights(engine::Touch* touch);
    engine::ControlButton* buttonUnder(engine::Touch* touch) const;
    bool shown(engine::Node* node) const;

    HVRSafeObject<HVRActivityEventObj> m_event;
    HVRSafeObject<HVRWaitView> m_loading;
    std::map<std::string, int> m_killCountByName;
    int m_refreshLeft = kAutoRefreshes;
    int m_lastRefreshSecond = 0;
    int m_phaseMark = 0;
    double m_rewardAskedFor = -1;  ///< the reward time already asked about once it passed
    int m_viewBuilds = 0;
    View m_view = View::None;
    bool m_sheetLoaded = false;
    engine::Vec2 m_touchStart;

    HVRSafeObject<engine::Node> m_clickArea, m_bgNode, m_readyNode, m_startNode, m_detailNode, m_sNode,
            m_coordinateNode, m_loadingNode;
    HVRSafeObject<HVRLabel> m_titleTxt, m_readyTime, m_readyTip, m_startTxt, m_startTip, m_bTxt1, m_bTxt2, m_bTxt3,
            m_bTxt4, m_bTxt5;
    HVRSafeObject<engine::ControlButton> m_btnCheck, m_btnClose, m_btnReward, m_btnBattle, m_bCheckReward, m_bDetail,
            m_infoBtn;
};
