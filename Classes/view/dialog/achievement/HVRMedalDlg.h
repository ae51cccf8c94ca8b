#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRMedalNode;

// Another player's medal wall as a dialog (layout "MedalNewView"): the wall in mode 1 in front of a
// tiled background; the caller fills the medals first (HVRAchievementController::getOtherMedalInfo).
class HVRMedalDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MedalNewView";
    static constexpr const char* kBackgroundTile = "technology_09.png";

    static HVRMedalDlg* create();
    // Tiles kBackgroundTile down the window in a sprite batch added to the holder, each tile fading
    // in over 0.5 s; nothing when the picture has no texture.
    static void tileBackground(engine::Node* holder);

    void onEnter() override;
    HVRMedalNode* getMedalNode() const { return m_medalNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMedalDlg"; }

private:
    HVRMedalDlg() = default;
    bool init() override;

    HVRSafeObject<HVRMedalNode> m_medalNode;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::Node> m_viewNode;
};
