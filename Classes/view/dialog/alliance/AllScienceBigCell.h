/*
 * Declares a list cell whose fold state is set from outside by setData() and flipped inside by a
 * tap. Its nodes come from the layout, which hands them over by name through
 * onAssignCCBMemberVariable(), and the getters expose them together with the row's state.
 * Instances are made through create(), as the constructor and initRow() are private.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One floor row of the alliance science list (layout "AllScienceTCell"): the floor head with its
// fold arrow and, open, one tile per science of the floor. A tap on the head folds or unfolds the
// row (notice::kUpdateAllScData with "floor" and "open").
class AllScienceBigCell : public CCTableViewTouchIFCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllScienceTCell";
    static constexpr float kHeadHeight = 110;
    // Both the distance between two tiles and the share of each tile in the row's raised height,
    // so the two stay in step.
    static constexpr float kTileHeight = 160;
    static constexpr float kMoveLimit = 20;

    static AllScienceBigCell* create(int floor, bool open, bool locked);
    // Can be called again on a filled row: it removes the old tiles before it adds new ones.
    void setData(int floor, bool open, bool locked);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getFloor() const { return m_floor; }
    bool isOpen() const { return m_open; }
    engine::Node* getTouchArea() const { return m_myTouchNode.get(); }
    engine::Node* getTiles() const { return m_listNode.get(); }
    engine::Node* getMainNode() const { return m_mainNode.get(); }
    engine::Node* getArrow() const { return m_jiantouSpr.get(); }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    HVRLabel* getFloorLabel() const { return m_floorLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllScienceBigCell"; }

private:
    AllScienceBigCell() = default;
    bool initRow(int floor, bool open, bool locked);

    int m_floor = 0;
    bool m_open = false;
    // Height at which the current touch began, cut to a whole number; onTouchEnded() measures the
    // move from it.
    int m_touchY = 0;
    // A handle is empty until the layout has assigned it, so the code tests each one before use.
    HVRSafeObject<engine::Node> m_myTouchNode, m_listNode, m_jiantouSpr, m_mainNode;
    HVRSafeObject<HVRLabel> m_titleLabel, m_floorLabel;
};
