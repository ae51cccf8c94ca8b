#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRActivityEventObj;
class HVRLabel;
#include "Ext/GUI/HVRWaitView.h"

// The alliance boss panel of the activity list's boss entry (layout "AllianceActBossView"): the
// countdown to the start, the running view (a member rallies to the boss or looks at the rallies;
// a player without an alliance is offered the search) and the end, chosen each second from the
// world clock and the entry's window.
class HVRAllianceActBossDlg : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceActBossView";
    enum class View { None, Waiting, Running, Over };

    static HVRAllianceActBossDlg* create(HVRActivityEventObj* event);
    ~HVRAllianceActBossDlg() override;

    void onExit() override;
    void cleanup() override;

    void scheduleHandle(float dt);
    void onJijie(engine::Ref* sender, engine::Control::EventType event);
    void onLookTroops(engine::Ref* sender, engine::Control::EventType event);
    void onAddAlliance(engine::Ref* sender, engine::Control::EventType event);

    View getShownView() const { return m_view; }
    HVRWaitView* getHeldSpinner() const { return m_spinner.get(); }
    HVRLabel* getReadyTime() const { return m_readyTime.get(); }
    engine::ControlButton* getBattleButton() const { return m_btnBattle.get(); }
    engine::ControlButton* getLookButton() const { return m_btnLook.get(); }
    engine::ControlButton* getAddAllianceButton() const { return m_btnAddAlliance.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceActBossDlg"; }

private:
    explicit HVRAllianceActBossDlg(HVRActivityEventObj* event);
    bool init() override;
    // The request's end, whatever its outcome: the spinner goes.
    void onBossReply(engine::Ref* result);
    void dropSpinner();

    HVRActivityEventObj* m_event;  ///< held by the activity list
    HVRSafeObject<HVRWaitView> m_spinner;
    View m_view = View::None;
    bool m_sheetsLoaded = false;

    HVRSafeObject<HVRLabel> m_titleTxt, m_readyTime, m_readyTip, m_startTxt, m_startTip, m_btnLookLabel,
            m_btnBattleLabel;
    HVRSafeObject<engine::Node> m_readyNode, m_startNode, m_loadingNode;
    HVRSafeObject<engine::ControlButton> m_btnLook, m_btnBattle, m_btnAddAlliance;
    HVRSafeObject<engine::Sprite> m_battleSpr, m_lookSpr;
};
