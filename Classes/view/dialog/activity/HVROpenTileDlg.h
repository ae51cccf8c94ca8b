#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "ui/ScrollView.h"
#include "view/dialog/HVRArcBaseDlg.h"

class HVRLabel;

// The unlock of a locked city area (layout "QELResBuildView"): the area's costs as requirement
// rows, the build button enabled only when every cost is covered, the opening asked of the
// building controller.
class HVROpenTileDlg : public HVRArcBaseDlg, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELResBuildView";

    static HVROpenTileDlg* create(int areaId);
    ~HVROpenTileDlg() override;
    using HVRArcBaseDlg::init;
    bool init(int areaId) override;

    int getAreaId() const { return m_tileId; }
    int getGoldPrice() const { return m_gold; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::ControlButton* getUpButton() const { return m_upBtn.get(); }
    engine::Node* getMainNode() const { return m_mainNode.get(); }

    // The rows again from the area's costs and the player's stock.
    void updateInfo(engine::Ref* object = nullptr);
    // The build button: the area opens with its resources (or the gold price), the dialog closes.
    void onMoreClick(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The building information's destroy button of the shared layout (hidden here): does nothing.
    void onDestroyClick(engine::Ref*, engine::Control::EventType) {}
    engine::Node* getGuideNode(int) const { return nullptr; }
    void onOkUp() {}

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVROpenTileDlg"; }

private:
    HVROpenTileDlg() = default;

    HVRSafeObject<engine::Node> m_mainNode, m_destroyNode, m_lvNode, m_infoList;
    HVRSafeObject<engine::ControlButton> m_upBtn, m_instantBtn;
    HVRSafeObject<engine::Scale9Sprite> titleSpr, BgSprite, Spritebox, BigSprite, m_buildBG;
    HVRSafeObject<HVRLabel> m_nextLabel, m_nextMsgLabel, m_upBtnMsgLabel;
    // The members of the layout's building-information side (it is shared): held, not used.
    HVRSafeObject<engine::Node> m_btnNode, m_moreNode;
    HVRSafeObject<HVRLabel> m_btnMsgLabel, m_lvLabel, m_nameLabel, m_nextLvLabel, m_prelabel, m_prenum;
    int m_tileId = 0;
    int m_flag = 0;
    int m_gold = 0;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    int m_enterCount = 0;
    bool m_sheetLoaded = false;
};
