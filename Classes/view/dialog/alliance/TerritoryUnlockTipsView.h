/*
 * Declares a popup built from a title and a number, with three condition rows kept in parallel
 * arrays. The static create is the way in, as the constructor is private, and the layout's nodes
 * reach the members through onAssignCCBMemberVariable. Callers read the rows through getters that
 * count from 1.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"


// What an alliance needs before its n-th fort (layout "TerritoryUnlockTipsView"): members, power
// and science points against the database item 6000 + n of "territory", each with a bar. A touch
// released outside m_touchNode closes it.
class TerritoryUnlockTipsView : public HVRBaseDialog, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TerritoryUnlockTipsView";
    static constexpr float kIconSize = 80;

    static TerritoryUnlockTipsView* create(const std::string& title, int n);
    ~TerritoryUnlockTipsView() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // k counts from 1 and the array from 0, so getCurrent(1) reads m_current[0] and getCurrent(3)
    // reads m_current[2]. A k of 0 or 4 gives 0 and never reads past the array.
    double getCurrent(int k) const { return k >= 1 && k <= 3 ? m_current[k - 1] : 0; }
    // Null for a k outside 1 to 3, and also while no node is bound to that slot, so check the
    // result even for a valid k.
    HVRLabel* getConditionLabel(int k) const { return k >= 1 && k <= 3 ? m_condition[k - 1].get() : nullptr; }
    HVRLabel* getLockLabel(int k) const { return k >= 1 && k <= 3 ? m_lock[k - 1].get() : nullptr; }
    engine::Scale9Sprite* getBar(int k) const { return k >= 1 && k <= 3 ? m_bar[k - 1].get() : nullptr; }
    engine::Sprite* getLeftEnd(int k) const { return k >= 1 && k <= 3 ? m_lbar[k - 1].get() : nullptr; }
    engine::Sprite* getRightEnd(int k) const { return k >= 1 && k <= 3 ? m_rbar[k - 1].get() : nullptr; }
    engine::Node* getConditionNode(int k) const { return k >= 1 && k <= 3 ? m_node[k - 1].get() : nullptr; }
    engine::Node* getIconNode(int k) const { return k >= 1 && k <= 3 ? m_icon[k - 1].get() : nullptr; }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    HVRLabel* getTipLabel() const { return m_tipLabel.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TerritoryUnlockTipsView"; }

private:
    TerritoryUnlockTipsView(const std::string& title, int n) : m_title(title), m_n(n) {}
    bool init() override;
    void releaseSheet();

    std::string m_title;
    int m_n = 0;
    // Zero until filled in, which a caller can't tell from the 0 of a k out of range.
    double m_current[3] = {0, 0, 0};
    bool m_sheetHeld = false;
    HVRSafeObject<HVRLabel> m_titleLabel, m_tipLabel, m_lock[3], m_condition[3];
    HVRSafeObject<engine::Scale9Sprite> m_bar[3];
    HVRSafeObject<engine::Sprite> m_lbar[3], m_rbar[3];
    HVRSafeObject<engine::Node> m_touchNode, m_icon[3], m_node[3];
};
