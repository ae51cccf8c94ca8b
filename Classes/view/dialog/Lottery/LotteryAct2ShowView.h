#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLayoutMembers.h"
#include "view/dialog/HVRBaseDialog.h"

// The card board's reward preview, layout "LotteryAct2ShowView": the nine rewards face up in an
// arrangement of its own, kept in the key-value store for the board, each reward already won
// marked with the step of the draw that turned it. A touch on a card shows its bubble; a release
// outside the panel closes the preview.
class LotteryAct2ShowView : public HVRBaseDialog,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LotteryAct2ShowView";

    static LotteryAct2ShowView* create();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Lays the cards out: the stored arrangement (a new one when none or broken), the matches of
    // slots to turned cards, the faces and steps.
    void initAniNode();
    // The bubble of the card tagged index; a negative index hides it.
    void setDesNode(int index);

    // The arrangement (card tag of each slot) and the matches (turned card position of each slot,
    // -1 for none) as laid out.
    const std::vector<int>& getOrder() const { return m_order; }
    const std::vector<int>& getMatches() const { return m_matches; }
    int getTouchedIndex() const { return m_touchedIndex; }
    const HVRLayoutMembers& ui() const { return m_ui; }
    // The card node tagged tag; null when none.
    engine::Node* card(int tag) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "LotteryAct2ShowView"; }

private:
    LotteryAct2ShowView() = default;
    bool init() override;

    HVRLayoutMembers m_ui;
    std::vector<int> m_order;
    std::vector<int> m_matches;
    int m_touchedIndex = -1;
};
