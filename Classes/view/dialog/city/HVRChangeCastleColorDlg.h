#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The castle-colour picker: a colour list over the castle; its content comes with the castle
// colours. It keeps the item it was opened for and whether it shows the tutorial's guide.
class HVRChangeCastleColorDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ChangeCastleColorView";

    static HVRChangeCastleColorDlg* create(int itemId);
    using HVRBaseDialog::init;
    virtual bool init(int itemId);

    int getItemId() const { return m_itemId; }
    void setShowGuide(bool show) { m_showGuide = show; }
    bool isShowGuide() const { return m_showGuide; }
    engine::Node* getListNode() const { return m_listNode.get(); }
    // Observes "msg_update_building_color" while open.
    void onEnter() override;
    void onExit() override;
    // The colour was saved: the city shows the change, the tutorial goes on to its next step when
    // the dialog shows the guide, the waiting interface and every dialog close and the main screen
    // goes back.
    void onColorSaved(engine::Ref* sender);
    static constexpr const char* kGuideNextStep = "4082600";

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRChangeCastleColorDlg"; }

protected:
    HVRChangeCastleColorDlg() = default;

private:
    int m_itemId = 0;
    bool m_showGuide = false;
    HVRSafeObject<engine::Node> m_listNode;
};
