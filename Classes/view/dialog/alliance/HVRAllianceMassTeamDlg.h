/*
 * Declares a dialog that holds one target tile and one chosen index between creation and
 * confirmation. The layout loader fills the node members through the two resolver interfaces, and
 * the touch and click handlers then work on them. Creation loads shared sprite sheets that
 * cleanup() gives back, so an override of cleanup() must still call this one.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The rally wait-time chooser (layout "AllianceMassTeamView.ccbi") for a target tile: four boxes
// 5, 10, 30 and 60; Confirm opens the march composition with march type 4 and the choice 1 to 4.
// Posts notice::kAlertAllianceViewClose when it leaves the scene.
class HVRAllianceMassTeamDlg : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceMassTeamView.ccbi";
    static constexpr int kRallyMarchType = 4;

    // The tile is kept as given, even when negative; it is raised to 0 only on confirm.
    static HVRAllianceMassTeamDlg* create(int tile);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The default arguments let code call the handlers directly, without a button event.
    void onClickCancel(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClickConfirm(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    int getTile() const { return m_tile; }
    // 0 to 3: 5, 10, 30, 60.
    int getChosenIndex() const { return m_chosen; }
    engine::Node* getBox(int n) const;  // 1 to 4
    engine::Node* getSelectMark() const { return m_selectSpr.get(); }
    engine::Node* getWindow() const { return m_viewBg.get(); }
    HVRLabel* getTimeText(int n) const;  // 1 to 4

    // Resolves nothing: both buttons are controls and go through the control resolver below.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceMassTeamDlg"; }

private:
    // Private, so that instances come from create(), which also runs initChooser().
    explicit HVRAllianceMassTeamDlg(int tile);
    bool initChooser();

    int m_tile = 0;
    // Stays within 0 to 3, as it is set only to 0 or to the index of a tapped box.
    int m_chosen = 0;
    // True from the sheet load in initChooser() until cleanup() has released them.
    bool m_sheetsLoaded = false;
    HVRSafeObject<engine::Node> m_listContainer, m_viewBg, m_box1, m_box2, m_box3, m_box4, m_selectSpr;
    HVRSafeObject<HVRLabel> m_infoTxt, m_txt1, m_txt2, m_txt3, m_txt4, m_descTxt;
    HVRSafeObject<engine::ControlButton> m_btnCancel, m_btnConfirm;
};
