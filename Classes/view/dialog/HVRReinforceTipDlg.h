/*
 * Declares a dialog that is made with one tile index and then runs from its own reply: create
 * starts the count request, the reply methods fill m_held and m_max, and the send button works
 * from those two numbers. The class is also resolver and assigner for its own layout, which
 * connects the buttons to their handlers and the nodes to the members. The node getters give null
 * for a node the layout did not supply.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

// Before reinforcing an ally's city: how many reinforcement troops it holds and can hold
// ("al.ref.cnt"), and the march composition limited to the free room.
class HVRReinforceTipDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "YuanJunTipView";
    // Handed to openMarchDeploy as the march type when the player goes on to send troops.
    static constexpr int kMarchType = 7;

    // The count request goes out during this call, before the dialog has been added to a view.
    static HVRReinforceTipDlg* create(int tileIndex);
    ~HVRReinforceTipDlg() override;

    // The reply of "al.ref.cnt" (also a time-out, with no data).
    void getData(engine::Ref* result);
    void onCountFailed(engine::Ref* result);
    void onCancelClick(engine::Ref* sender, engine::Control::EventType event);
    void onSendClick(engine::Ref* sender, engine::Control::EventType event);

    int getTileIndex() const { return m_tileIndex; }
    int getHeld() const { return m_held; }
    int getMaximum() const { return m_max; }
    HVRLabel* getNumText() const { return m_numTxt.get(); }
    HVRLabel* getTipText1() const { return m_tipTxt1.get(); }
    engine::ControlButton* getSendButton() const { return m_sendBtn.get(); }
    engine::Node* getNumNode() const { return m_numNode.get(); }
    engine::Node* getBody() const { return m_bg.get(); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRReinforceTipDlg"; }

private:
    HVRReinforceTipDlg() = default;
    bool initDialog(int tileIndex);
    void releaseSheets();

    int m_tileIndex = 0;
    // m_held and m_max stay 0 until a reply is read. Their difference is the free room, and
    // sending needs it to be above 0.
    int m_held = 0;
    int m_max = 0;
    // True from loading the sheets until their release, which keeps the two balanced.
    bool m_sheetsLoaded = false;
    HVRSafeObject<HVRLabel> m_titleText, m_numTxt, m_tipTxt1, m_tipTxt2;
    HVRSafeObject<engine::ControlButton> m_cancelBtn, m_sendBtn;
    HVRSafeObject<engine::Node> m_bg, m_numNode;
    HVRAliveToken<HVRReinforceTipDlg> m_alive{this};  ///< the command callbacks hold this, not the dialog
};
