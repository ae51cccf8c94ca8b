/*
 * Declares the row cell of the history list, which loads its own layout and handles its own
 * button. The view creates it with a kind that stays fixed, then hands it a new dictionary through
 * setData whenever the table reuses it. No row type is stored: the dictionary's keys decide what
 * is drawn.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One row of ActivityHistoryView (layout "ActivityHistoryRankCell"): a round or time header, the
// button to the overall tops, or a rank row (medals for places 1 to 3 in the overall and siege
// kinds, plain numbers with a line in the rounds).
class ActivityHistoryCell : public CCTableViewTouchIFCell,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ActivityHistoryRankCell";

    // Gives back an autoreleased cell already filled from row, or null if allocation or the base
    // init fails.
    static ActivityHistoryCell* create(engine::Dictionary* row, int kind, int index);
    // May be called any number of times; each call clears the former row's texts and hides its
    // parts before drawing.
    void setData(engine::Dictionary* row);
    void onClickHistory(engine::Ref* sender, engine::Control::EventType event);

    HVRLabel* getNumText() const { return m_numLabel.get(); }
    HVRLabel* getNameText() const { return m_nameTxt.get(); }
    HVRLabel* getTitleText() const { return m_titleTxt.get(); }
    HVRLabel* getTimeText() const { return m_timeTxt.get(); }
    engine::Node* getLine() const { return m_line.get(); }
    // One background per medal place, 1 to 3; any other rank gives null.
    engine::Node* getMedalBg(int rank) const;
    engine::Node* getRankNode() const { return m_rankNode.get(); }
    engine::Node* getTitleNode() const { return m_titleNode.get(); }
    // Holds the ranking layout and is shown only for ranking rows, while getTitleNode is shown
    // only for round and time headers.
    engine::Node* getRankRowNode() const { return m_rNode.get(); }
    engine::Sprite* getShiliSprite() const { return m_shiliSpr.get(); }
    engine::ControlButton* getHistoryButton() const { return m_btnHistory.get(); }
    int getIndex() const { return m_index; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityHistoryCell"; }

private:
    // Stores the values only; nothing is loaded until create calls init.
    ActivityHistoryCell(int kind, int index) : m_kind(kind), m_index(index) {}
    // Loads the layout and sets the button's title, which is the same for all rows and so is not
    // repeated in setData.
    bool init() override;
    // Called by setData for rows without a "history", "time" or "round" key, after the common
    // reset.
    void drawRank(engine::Dictionary* row, int rank);

    HVRSafeObject<HVRLabel> m_numLabel;
    HVRSafeObject<HVRLabel> m_nameTxt;
    HVRSafeObject<HVRLabel> m_titleTxt;
    HVRSafeObject<HVRLabel> m_allianceTxt;
    HVRSafeObject<HVRLabel> m_timeTxt;
    HVRSafeObject<engine::Node> m_line;
    HVRSafeObject<engine::Node> m_nodeBg;
    // The backgrounds for places 1, 2 and 3, at most one of them visible at a time.
    HVRSafeObject<engine::Node> m_nodeBg1;
    HVRSafeObject<engine::Node> m_nodeBg2;
    HVRSafeObject<engine::Node> m_nodeBg3;
    // Parent of the medal sprite; emptied before each ranking row is drawn.
    HVRSafeObject<engine::Node> m_rankNode;
    HVRSafeObject<engine::Node> m_allianceNode;
    HVRSafeObject<engine::Node> m_titleNode;
    HVRSafeObject<engine::Node> m_rNode;
    HVRSafeObject<engine::Sprite> m_shiliSpr;
    HVRSafeObject<engine::ControlButton> m_btnHistory;
    // Keeps the current row's dictionary referenced for as long as the cell shows it.
    HVRSafeObject<engine::Dictionary> m_row;
    // Same numbering as the view's type: 2 and 3 give each ranking row the medal style for the top
    // three places.
    int m_kind;
    int m_index;
};
