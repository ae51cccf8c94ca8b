#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The end of a battle replay (layout "BattleResult"): both players' names, the attacker's result
// ("Victory", "Draw" or "Fail", shown as they are), and two buttons: replay the report from the
// start, or go back to the scene the replay was started from.
class HVRBattleResulDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "BattleResult";

    static HVRBattleResulDlg* create();

    bool init() override;
    void updateInfo() {}
    // Posts "battle_replay_battle" and closes the dialog.
    void onReplayClick(engine::Ref* sender, engine::Control::EventType event);
    // Puts the main screen back and goes to the scene the replay returns to.
    void onBackClick(engine::Ref* sender, engine::Control::EventType event);

    // The result word of a winside: 0 "Victory", 2 "Draw", any other "Fail".
    static const char* resultWord(int winside);

    HVRLabel* getResultTxt() const { return m_resultTxt.get(); }
    HVRLabel* getAttTxt() const { return m_attTxt.get(); }
    HVRLabel* getDefTxt() const { return m_defTxt.get(); }
    engine::Scale9Sprite* getViewBg() const { return m_viewBg.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRBattleResulDlg"; }

protected:
    HVRBattleResulDlg() = default;

private:
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::ControlButton> m_replayBtn, m_backBtn;
    HVRSafeObject<HVRLabel> m_resultTxt, m_attTxt, m_wordTxt, m_defTxt;
};
