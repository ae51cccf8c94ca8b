#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The tip that introduces the kingdom map in four illustrated sections (resources, monsters,
// enemies, alliances) in a scrolling list under two header texts, with a close button (layout
// "WorldPopupOnceView"). Nothing opens it yet.
class HVRGoWorldTipDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "WorldPopupOnceView";
    static constexpr int kSections = 4;
    static constexpr int kLabels = 14;

    static HVRGoWorldTipDlg* create();
    ~HVRGoWorldTipDlg() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Takes a touch inside the list area and leaves the others.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Closes the tip.
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    engine::Node* getSection(int section) const;  ///< 1 to 4
    HVRLabel* getLabel(int number) const;          ///< m_infoLabel1 to m_infoLabel14
    // The section's height: h(title) + h(body) + 310.
    int sectionHeight(int section) const;

    std::string getDescription() const override { return "HVRGoWorldTipDlg"; }

protected:
    HVRGoWorldTipDlg() = default;

private:
    HVRSafeObject<HVRLabel> m_infoLabel[kLabels];
    HVRSafeObject<engine::Node> m_infoList, m_buildBG;
    HVRSafeObject<engine::ControlButton> m_closeBtn;
    HVRSafeObject<engine::Node> m_spriteNode[kSections], m_infoNode[kSections];
    HVRSafeObject<engine::ScrollView> m_scrollView;
    bool m_holdsSheet = false;  ///< released when the tip goes
};
