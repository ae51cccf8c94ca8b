/*
 * Declares a dialog that is its own layout helper: it is handed to the layout loader both to
 * receive the named parts and to supply the button's handler. Objects come from create(), which
 * runs init(); the enter and exit hooks then start and stop the one-second tick. The getters give
 * read access to parts the layout has filled in.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The full-screen detail of the next-day reward item (the item of the database entry 12000002):
// its picture, name, fixed description and attribute lines, a countdown to the player's claim time
// ("ndr") and the claim button, enabled once the countdown ends.
class HVRNextDayRewardHangMuDlg : public HVRBaseDialog,
                                  public engine::SelectorResolver,
                                  public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "NextDayRewardViewHangmu";
    // The database entry, not the item itself: its "itemId" property gives the id used for the
    // colour, icon and name.
    static constexpr const char* kItemEntry = "12000002";
    // Sizes the label arrays and the value table in the source file, and bounds the numbered
    // layout names and text keys, so these have to change together.
    static constexpr int kAttributes = 5;

    static HVRNextDayRewardHangMuDlg* create();
    bool init() override;
    // Ignores dt and compares the claim time with the game clock, so it can be called at any
    // moment, as init does with 0.
    void onOneSecond(float dt);
    void onClaimClick(engine::Ref* sender, engine::Control::EventType event);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    ~HVRNextDayRewardHangMuDlg() override;

    // This and the getters below return null for a part the layout did not supply.
    engine::ControlButton* getClaimButton() const { return m_claimBtn.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getTimeLeftLabel() const { return m_timeLeftLabel.get(); }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    HVRLabel* getEffectNumLabel() const { return m_hangmuEffectNumLabel.get(); }
    engine::Node* getIconNode() const { return m_IconNode.get(); }
    // Attributes 1 to 5; null outside.
    HVRLabel* getAttrName(int i) const { return i >= 1 && i <= kAttributes ? m_attrName[i - 1].get() : nullptr; }
    HVRLabel* getAttrNum(int i) const { return i >= 1 && i <= kAttributes ? m_attrNum[i - 1].get() : nullptr; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRNextDayRewardHangMuDlg"; }

private:
    HVRNextDayRewardHangMuDlg() = default;
    void releaseSheet();

    HVRSafeObject<engine::Node> m_upNode;
    HVRSafeObject<engine::Node> m_desNode;
    HVRSafeObject<engine::Node> m_bottomNode;
    HVRSafeObject<engine::Node> m_IconNode;
    HVRSafeObject<engine::ControlButton> m_claimBtn;
    HVRSafeObject<HVRLabel> m_itemLabel;
    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<HVRLabel> m_timeLabel;
    HVRSafeObject<HVRLabel> m_timeLeftLabel;
    HVRSafeObject<HVRLabel> m_hangmuLabel;
    HVRSafeObject<HVRLabel> m_hangmuTtileLabel;
    HVRSafeObject<HVRLabel> m_hangmuEffectLabel;
    HVRSafeObject<HVRLabel> m_hangmuEffectNumLabel;
    HVRSafeObject<HVRLabel> m_hangmuDesLabel;
    // Zero-based, while the getters and the layout's names count from 1.
    HVRSafeObject<HVRLabel> m_attrName[kAttributes];
    HVRSafeObject<HVRLabel> m_attrNum[kAttributes];
    // True from the sheet's load in init until releaseSheet, so that one load gets one release.
    bool m_sheetLoaded = false;
};
