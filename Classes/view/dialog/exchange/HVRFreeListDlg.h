#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// One row of the free items list (layout "FreeListCell"): the gold row (index 0) or an item with
// its count; after index x 0.25 + 0.5 s it ticks itself off, with a fly-out of its reward below
// index 20.
class RechargeLargeCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "FreeListCell";
    static constexpr int kFlyingRows = 20;
    static constexpr int kGoldType = 5;

    // The last flag is accepted and not used.
    static RechargeLargeCell* create(int index, int id, int number, int withoutIcon, bool flag);
    // Seconds after creation the row ticks itself off.
    static float tickDelay(int index) { return static_cast<float>(index) * 0.25f + 0.5f; }

    int getIndex() const { return m_index; }
    int getItemId() const { return m_itemId; }
    int getNumber() const { return m_number; }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }
    engine::Sprite* getTick() const { return m_greenYes.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "RechargeLargeCell"; }

private:
    RechargeLargeCell() = default;
    bool initCell(int index, int id, int number, int withoutIcon);
    void tickOff();

    int m_index = 0;
    int m_itemId = 0;
    int m_number = 0;
    HVRSafeObject<HVRLabel> m_nameLabel, m_numLabel;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Sprite> m_greenYes;
};

// What a credited purchase gave (layout "FreeListView"), opened by the purchase result: the gold,
// the offer's items and its equipment, each row ticking itself off. Collect closes it; the second
// button, shown while another sale runs, opens that sale's contents list.
class HVRFreeListDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "FreeListView";
    static constexpr float kRowHeight = 60;
    static constexpr float kGridStep = 156;

    static HVRFreeListDlg* create(int offerId);
    ~HVRFreeListDlg() override;

    int getOfferId() const { return m_offerId; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::ControlButton* getOkBtn() const { return m_okBtn.get(); }
    engine::ControlButton* getAgainBtn() const { return m_againBtn.get(); }
    engine::Node* getBtnNode() const { return m_btnNode.get(); }
    HVRLabel* getTitleName() const { return m_titleName.get(); }

    // Fills the list from the offer; nothing for an offer id not in the offer map. The flag is
    // handed to the rows.
    void updateInfo(bool flag);
    void onClickCollectBtn(engine::Ref* sender, engine::Control::EventType event);
    void onClickAgainBtn(engine::Ref* sender, engine::Control::EventType event);
    // The first running-or-not sale (type "3", not "close") other than this offer; empty for none.
    std::string otherSaleId() const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRFreeListDlg"; }

private:
    HVRFreeListDlg() = default;
    using HVRBaseDialog::init;
    bool init(int offerId);

    int m_offerId = 0;
    bool m_sheetsLoaded = false;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_listBg;
    HVRSafeObject<engine::Node> m_infoList, m_btnNode;
    HVRSafeObject<engine::ControlButton> m_okBtn, m_againBtn;
    HVRSafeObject<HVRLabel> m_titleName;
};
