/*
 * Declares a dialog that fills itself once while it is created and then waits to be closed. The
 * constructor and init() are private, so create() is the way to get one. The layout's nodes are
 * bound by name into the held members, which setData() then fills. The getters return those
 * members as they stand: null when the layout has no such node or the step that makes the object
 * was skipped.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The first-purchase offer shown at login (layout "ActivityListAdCell"): fixed texts, the first
// four first-purchase rewards with their press-and-hold bubbles, and one button into the gold
// store. Every touch is claimed; one that ends outside `m_touch` closes it.
class FirstPayView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ActivityListAdCell";
    // The same index loads the sheet in init() and releases it in the destructor.
    static constexpr int kSheet = 500;
    // Sizes the slot array and bounds the loop that fills it. A fifth slot would also need its own
    // binding line, or it would stay null and be skipped.
    static constexpr int kRewardCells = 4;
    static constexpr float kItemsLowered = 20;

    // Autoreleased, so the caller has to add or retain it soon; null when the base or the layout
    // fails.
    static FirstPayView* create();
    ~FirstPayView() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Neither argument is read, so it can be called directly without a sender.
    void onClickCostBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    engine::Node* getMoveNode() const { return m_moveNode.get(); }
    engine::Node* getTouchArea() const { return m_touch.get(); }
    engine::Node* getItemNode() const { return m_itemNode.get(); }
    engine::Node* getCostNode() const { return m_costNode.get(); }
    engine::Node* getTimeNode() const { return m_timeNode.get(); }
    // Counts from 1: 1 gives the first slot and 4 the last, while 0 and 5 give null.
    engine::Node* getRewardNode(int i) const { return i >= 1 && i <= kRewardCells ? m_itemNodes[i - 1].get() : nullptr; }
    engine::Sprite* getBgSpr() const { return m_bgSpr.get(); }
    engine::Scale9Sprite* getKuangSpr() const { return m_kuangSpr.get(); }
    engine::Scale9Sprite* getDiSpr() const { return m_diSpr.get(); }
    // Null when setData() skipped the texts because the item or label block was missing or hidden.
    engine::Label* getText1() const { return m_text1.get(); }
    engine::Label* getText2() const { return m_text2.get(); }
    HVRLabel* getTxtLabel3() const { return m_txtLabel3.get(); }
    HVRLabel* getTxtLabel4() const { return m_txtLabel4.get(); }
    HVRLabel* getTxtLabel5() const { return m_txtLabel5.get(); }
    HVRLabel* getCostLabel() const { return m_costLabel.get(); }
    // The size read in init(); it doesn't follow a later change of the window.
    const engine::Size& getWindowSize() const { return m_winSize; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "FirstPayView"; }

private:
    FirstPayView() = default;
    static constexpr int kBannerNodes = 8;

    bool init() override;
    // Meant for one call per loaded layout, since it moves nodes relative to where they are and
    // adds children.
    void setData();

    // Tells the destructor whether there is a sheet to release.
    bool m_sheetLoaded = false;
    engine::Size m_winSize;
    HVRSafeObject<engine::Node> m_moveNode, m_bgNode, m_touch, m_itemNode, m_labelNode, m_txtNode1, m_txtNode2,
            m_costNode, m_timeNode;
    HVRSafeObject<engine::Node> m_itemNodes[kRewardCells];
    HVRSafeObject<engine::Scale9Sprite> m_kuangSpr, m_diSpr;
    HVRSafeObject<engine::Sprite> m_bgSpr;
    HVRSafeObject<HVRLabel> m_txtLabel3, m_txtLabel4, m_txtLabel5, m_costLabel;
    HVRSafeObject<engine::ControlButton> m_costBtn;
    // Made in setData() and not bound from the layout, unlike the other held nodes.
    HVRSafeObject<engine::Label> m_text1, m_text2;
    // The activity centre's banner blocks of the shared layout, left as the layout has them.
    HVRSafeObject<engine::Node> m_bannerNodes[kBannerNodes];
};
