/*
 * Declares a reusable list row that is created once and then bound to one record after another.
 * The layout loader reaches it through its two extra base classes, which supply the button handler
 * and receive the named nodes. The row keeps plain pointers to the record and the dialog but holds
 * its widgets in HVRSafeObject members. A tap runs through onHelpClick to the dialog with the
 * record's help id.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRAllianceHelpDlg;
class HVRAllianceHelpInfo;
class HVRHeadImgNode;
class HVRLabel;
class HVRLabelTTF;

// A row of the alliance help list (layout "QELAllianceHelpViewCell", 640 x 130): the asker's
// picture and name, what is asked, the helps so far and the help button of a helpable request.
class AllianceHelpViewCell : public CCTableViewTouchIFCell,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELAllianceHelpViewCell";
    static constexpr float kPicSize = 100;

    // Returns null if the allocation or init() fails; otherwise the row is autoreleased, so the
    // caller has to add it to a parent or retain it.
    static AllianceHelpViewCell* create();
    ~AllianceHelpViewCell() override;

    // Shows the record (kept, not owned: the list holds it); `owner` takes the help taps.
    void bind(HVRAllianceHelpInfo* info, HVRAllianceHelpDlg* owner);
    virtual HVRAllianceHelpInfo* getAllianceHelpInfo() const { return m_info; }
    // Swaps the pointer without repainting, while a later tap already acts on the new record.
    // bind() is the call that does both.
    virtual void setAllianceHelpInfo(HVRAllianceHelpInfo* info) { m_info = info; }
    void setShowTreatment(bool treatment);

    void onHelpClick(engine::Ref* sender, engine::Control::EventType event);

    // These getters return null when the layout did not supply the widget.
    engine::ControlButton* getHelpButton() const { return m_helpBtn.get(); }
    HVRLabel* getDescText() const { return m_descTxt.get(); }
    HVRLabel* getProgressText() const { return m_progressTxt.get(); }
    HVRLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
    engine::Scale9Sprite* getProgressBar() const { return m_progress.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceHelpViewCell"; }

private:
    AllianceHelpViewCell() = default;
    bool init() override;

    // Neither pointer keeps its object alive, so both must outlast their use by the row or be
    // replaced through bind().
    HVRAllianceHelpInfo* m_info = nullptr;
    HVRAllianceHelpDlg* m_owner = nullptr;
    // Kept here as well as being a child of the row, so that bind() and the destructor can cancel
    // it.
    HVRSafeObject<HVRHeadImgNode> m_headImg;
    HVRSafeObject<HVRLabelTTF> m_nameLabel;
    HVRSafeObject<HVRLabel> m_descTxt, m_progressTxt;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<engine::ControlButton> m_helpBtn;
    // Both bars get the same scale in bind(), so switching the look does not need the progress
    // worked out again.
    HVRSafeObject<engine::Scale9Sprite> m_progress, m_progressTreatment;
    HVRSafeObject<engine::Sprite> m_bg, m_bg_guang;
};
