#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The three-choice rating request (layout "EvaluationView"): never ask again (the server is told,
// "grade.never.show"), later, or rate now (the store page). Never and now clear the game data's
// rating switch; every choice closes the pop-up. A touch that moved more than 10 points is no
// choice; one that ends outside the frame closes it.
class HVREvaluationDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EvaluationView";
    static constexpr float kTapSlop = 10;

    enum Choice {
        kNever = 0,  ///< never ask again
        kLater = 1,  ///< ask another time
        kRate = 2,   ///< rate now in the store
    };

    static HVREvaluationDlg* create();

    void onBtnClick(int choice);
    // Sends "grade.never.show".
    void sendCmd();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Node* getChoiceNode(int choice) const;
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    engine::Node* getInfoNode() const { return m_infoNode.get(); }
    std::string getDescription() const override { return "HVREvaluationDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVREvaluationDlg() = default;
    bool init() override;

    engine::Vec2 m_touchStart;
    HVRSafeObject<HVRLabel> m_titileTTF, m_infoTTF, m_btnTTF0, m_btnTTF1, m_btnTTF2;
    HVRSafeObject<engine::Node> m_touchNode, m_touchNode0, m_touchNode1, m_touchNode2, m_infoNode;
};
