#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRSnapScrollTableView.h"
#include "Ext/HVRSafeObject.h"

// The common part of the snap pickers' cells: the button, button node and icon node of its
// layout, the distance to the centre line, the tap that confirms the centred cell (posting
// "msg_arc_cell_click" with its picker) and the three glows. A cell takes touches from onEnter to
// onExit without swallowing them, so the table under it still drags; a touch is claimed only
// inside the button, and a touch that moved is no tap.
class HVRSnapPickerCell : public CCIFTouchNode, public engine::MemberVariableAssigner, public HVRSnapScrollCell {
public:
    static constexpr float kCentreLineX = 320;  ///< world x the cells measure against

    ~HVRSnapPickerCell() override;

    int getWorldGapY() override;
    int getSnapIndex() const override { return m_index; }
    // Centred: the gap is below half the cell's width.
    bool checkValide();

    // The selected look, when centred.
    virtual void setSelect() = 0;
    // The shrunk (not selected) look.
    virtual void onTouchDown() = 0;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The picker the cell's taps are posted for (not retained; the picker outlives its cells'
    // touches, which stop when they leave its table).
    void setPicker(const engine::Ref* picker) { m_picker = picker; }
    const engine::Ref* getPicker() const { return m_picker; }
    int getType() const { return m_type; }
    bool isMoved() const { return m_moved; }
    engine::Sprite* getButton() const { return m_button.get(); }
    engine::Node* getButtonNode() const { return m_buttonNode.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getCentreStrip() const { return m_centreStrip.get(); }
    // The common sheet the cell keeps loaded; -1 for none.
    int getHeldSheet() const { return m_heldSheet; }

protected:
    HVRSnapPickerCell();
    // Loads the layout with this cell as owner and sets the content size.
    bool initCell(const char* layout, int index, engine::Node* centreStrip, const engine::Vec2& centre, int type,
                  const engine::Size& size);
    // Keeps a common sheet loaded until the cell goes (one at most; -1 loads nothing).
    void holdSheet(int sheet);

    // The number of an id's last two characters; false when they are not two digits.
    static bool idNumber(const std::string& id, int& number);

    // A tap that did not move, inside the button.
    virtual void onTap(engine::Touch* touch) = 0;
    // Inside the button and the centre strip, within the tolerance of the centre line.
    bool isConfirmingTap(engine::Touch* touch, float tolerance) const;
    // Posts "msg_arc_cell_click" with the picker and the cell's index.
    void postClick();
    // The three "UIGlow_" effects on the icon node.
    void playGlows();
    // Lifts the icon node and the button onto the arc: a circle of radius kArcRadius whose lowest
    // point is on the centre line.
    void liftOntoArc();

    static constexpr float kArcRadius = 500;

    const engine::Ref* m_picker = nullptr;
    int m_index = 0;
    int m_type = 0;
    bool m_moved = false;
    engine::Vec2 m_centre;
    HVRSafeObject<engine::Node> m_centreStrip;
    HVRSafeObject<engine::Sprite> m_button;
    HVRSafeObject<engine::Node> m_buttonNode;
    HVRSafeObject<engine::Node> m_iconNode;

private:
    int m_heldSheet = -1;
};
