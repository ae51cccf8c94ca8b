/*
 * Declares the dialog for jumping to a map point, which is at once the layout's owner, the
 * resolver of its button selector and the delegate of its edit boxes. Instances come from create,
 * which runs init. The node members start out null and are filled while init runs.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The go-to-coordinates pop-up of the world (layout "MoveToView"): x, y and a kingdom; the go
// button jumps the map there and keeps the point in the world controller for the next opening.
class HVRMoveToDlg : public HVRBaseDialog,
                     public engine::SelectorResolver,
                     public engine::MemberVariableAssigner,
                     public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "MoveToView";
    // Gives an autoreleased dialog, or null when init fails.
    static HVRMoveToDlg* create();
    ~HVRMoveToDlg() override;
    void onEnter() override;
    void onExit() override;
    // Releases the three sprite sheets the dialog loaded.
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Reads the boxes, checks the values and either starts the jump and closes or enables the
    // button again; the event type is not used.
    void keyPressedBtnGoto(engine::Ref* sender, engine::Control::EventType event);
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    // This and the getters below give null when the layout lacks the node in question.
    engine::EditBox* getXBox() const { return m_xBox.get(); }
    engine::EditBox* getYBox() const { return m_yBox.get(); }
    engine::EditBox* getKingdomBox() const { return m_zBox.get(); }
    engine::ControlButton* getGotoButton() const { return m_GotoBtn.get(); }
    HVRLabel* getHintText() const { return m_hintText.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMoveToDlg"; }

private:
    // Private, so that no dialog can exist without having gone through create and init.
    HVRMoveToDlg() = default;
    bool init() override;
    engine::EditBox* makeBox(engine::Node* holder, const std::string& text);
    void releaseSheets();

    // Names must match the strings in onAssignCCBMemberVariable by hand; the layout finds a member
    // through its string.
    HVRSafeObject<HVRLabel> m_input, m_xLabel, m_yLabel, m_kingdom1, m_hintText;
    HVRSafeObject<engine::Node> m_xNode, m_yNode, m_zNode, m_touchNode;
    HVRSafeObject<engine::ControlButton> m_GotoBtn;
    // Made in code by makeBox rather than bound from the layout, each as a child of its holder
    // node above.
    HVRSafeObject<engine::EditBox> m_xBox, m_yBox, m_zBox;
    // True from the load in init until the first releaseSheets.
    bool m_sheetsLoaded = false;
};
