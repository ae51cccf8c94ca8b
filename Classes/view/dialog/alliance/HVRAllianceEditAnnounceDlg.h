/*
 * Declares a dialog with two modes fixed at creation: read-only, or editable with an input field
 * and a save button. Its state moves from untouched to touched on the first tap in the text area,
 * and a save keeps a copy of the sent text until the reply arrives.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

// The alliance announcement (layout "AllianceEditAnnounceView"): shown to every member, rewritten
// and saved by "al.attr" by members with the announcement right.
class HVRAllianceEditAnnounceDlg : public HVRBaseDialog,
                                   public engine::SelectorResolver,
                                   public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceEditAnnounceView";
    // Both limits are handed to the input field in initDialog; onSaveClick doesn't check the
    // length again.
    static constexpr int kMaxChars = 199;
    static constexpr int kMaxLines = 8;
    // Gives null when the base init or the layout load fails. The editable flag isn't checked
    // against the player's rights here, so the caller decides it.
    static HVRAllianceEditAnnounceDlg* create(const std::string& shownText, bool editable);
    ~HVRAllianceEditAnnounceDlg() override;

    void onEnter() override;
    void onExit() override;
    // A tap on the text area starts editing with the current announcement; one outside the panel
    // closes the dialog.
    void onTapEnded(engine::Touch* touch);
    void onSaveClick(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The "al.attr" reply: stored and announced on success; a refusal opens save again.
    void success(engine::Ref* result);
    // Leaves the dialog open with the typed text in place, so the player can try again.
    void failure(engine::Ref* result);

    bool isEditable() const { return m_editable; }
    bool isUntouched() const { return m_untouched; }
    HVRInputFieldMultiLine* getInputField() const { return m_input.get(); }
    engine::ControlButton* getSaveButton() const { return m_btnSave.get(); }
    HVRLabel* getAnnounceText() const { return m_announceTxt.get(); }
    engine::Node* getTextNode() const { return m_textNode.get(); }
    engine::Node* getPanel() const { return m_bg.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceEditAnnounceDlg"; }

private:
    HVRAllianceEditAnnounceDlg();
    bool initDialog();

    // Only fills the label; editing and the test for changes use the global announcement instead.
    std::string m_shownText;
    bool m_editable = false;
    // True until the first tap fills the field; while true, the field's content doesn't count as
    // the player's text.
    bool m_untouched = true;
    // Set when a save is sent, because the field can still be edited before the reply.
    std::string m_sentText;
    HVRSafeObject<HVRInputFieldMultiLine> m_input;
    HVRSafeObject<engine::ControlButton> m_btnEdit, m_btnSave;
    HVRSafeObject<engine::Node> m_textNode, m_bg;
    HVRSafeObject<HVRLabel> m_announceTxt, m_allianceTxt;
    // Its handlers capture this, and it is enabled only between onEnter and onExit.
    HVRTouchSwitch m_touch;
    // Declared last, so it is destroyed before the other members that the reply callbacks use.
    HVRAliveToken<HVRAllianceEditAnnounceDlg> m_alive{this};
};
