#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRLabelBMFont;

// One entry of a contents list (layout "GoldTongyongCell"): icon, name and count; a press inside
// the list area shows its description in the list's bubble, a move or the release hides it.
class GoldExchangeMoreListCell : public engine::Layer,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "GoldTongyongCell";
    static constexpr float kMoveSlop = 10;

    // Mode 0 fills the entry; any other mode only loads the layout.
    static GoldExchangeMoreListCell* create(int id, int count, int mode, engine::Node* listArea);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

    int getEntryId() const { return m_id; }
    int getCount() const { return m_count; }
    const std::string& getShownName() const { return m_shownName; }
    const std::string& getDescriptionText() const { return m_description; }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "GoldExchangeMoreListCell"; }

private:
    GoldExchangeMoreListCell();
    bool initCell(int id, int count, int mode, engine::Node* listArea);
    bool insideBoth(engine::Touch* touch) const;

    int m_id = 0;
    int m_count = 0;
    HVRSafeObject<HVRLabel> m_nameLabel, m_numLabel, m_sign_x;
    HVRSafeObject<engine::Node> m_iconNode, m_touchNode;
    engine::Node* m_listArea = nullptr;  ///< the list holding the entry, so not retained
    std::string m_shownName;
    std::string m_description;
    engine::Vec2 m_touchStart;
    HVRTouchSwitch m_touch;
};

// The full contents list of a gift-pack offer (layout "GoldExchangeMoreListView"), opened as a
// centred pop-up: its gold, old and new price, the item entries and an equipment grid, and a buy
// button. A touch outside the background closes it and lets the carousel turn again. The variant
// (1 from the resource gold exchange, else 0) only selects the sprite sheets.
class GoldExchangeMoreListView : public HVRBaseDialog,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "GoldExchangeMoreListView";
    static constexpr float kRowHeight = 70;
    static constexpr float kGridStep = 156;
    static constexpr size_t kTallFrom = 7;  ///< item entries from which the window grows
    static constexpr int kOpenType = 3;     ///< gift statistics: a contents list is open
    static constexpr int kClosedType = 2;   ///< gift statistics: back in the gold store

    static GoldExchangeMoreListView* create(int offerId, int variant);
    ~GoldExchangeMoreListView() override;
    virtual bool init(int offerId, int variant);

    void onEnter() override;
    void onExit() override;

    int getOfferId() const { return m_offerId; }
    int getVariant() const { return m_variant; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    // The entries in the list, items before the equipment, each in its shown order.
    std::vector<GoldExchangeMoreListCell*> getEntries() const;
    engine::Node* getDesNode() const { return m_desNode.get(); }
    HVRLabel* getDesName() const { return m_desName.get(); }
    HVRLabel* getDesLabel() const { return m_desLabel.get(); }
    engine::Scale9Sprite* getBuildBG() const { return m_buildBG.get(); }
    engine::ControlButton* getCostBtn() const { return m_costBtn.get(); }
    engine::Sprite* getSoldOutSprite() const { return m_soleOutSpr.get(); }
    HVRLabel* getOldPriceLabel() const { return m_oldPriceLabel.get(); }
    HVRLabel* getNewPriceLabel() const { return m_newPriceLabel.get(); }
    HVRLabelBMFont* getGoldNumText() const { return m_goldNumText.get(); }

    // The entry's bubble: an array [name, description, ...] shows it, anything else hides it.
    void showDesNameAndLabel(engine::Ref* object);
    void removeDesNameAndLabel(engine::Ref* object);
    void onClickCostBtn(engine::Ref* sender, engine::Control::EventType event);
    // The modal layer's touch: outside the background closes the list.
    void onModalTouch(engine::Touch* touch);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "GoldExchangeMoreListView"; }

private:
    GoldExchangeMoreListView() = default;
    using HVRBaseDialog::init;
    void fillList(const std::string& items, const std::string& equipment);

    int m_offerId = 0;
    int m_variant = 0;
    std::vector<int> m_sheets;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Node> m_lightHolder;
    HVRSafeObject<engine::Node> m_infoList, m_btnNode, m_desNode;
    HVRSafeObject<HVRLabelBMFont> m_goldNumText;
    HVRSafeObject<HVRLabel> m_oldPriceLabel, m_newPriceLabel, m_getLabel, m_titleName, m_desName, m_desLabel;
    HVRSafeObject<engine::ControlButton> m_costBtn;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_titleBg, m_blue_bg;
    HVRSafeObject<engine::Sprite> m_soleOutSpr, m_soleOutSpr1, m_arrowSpr, m_leftSpr, m_rightSpr, m_titleGold;
};
