#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"

// One row of the sale pop-up's item list: a resource (id below 10) or an item with its count; a
// press inside the list shows its name and description in the pop-up.
class GoldExchangeSaleCell : public engine::Layer,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr float kTapSlop = 10;

    // The row layout for a popup_image.
    static const char* layoutFor(const std::string& popupImage);
    // Mode 0 fills the row; any other mode loads the layout only.
    static GoldExchangeSaleCell* create(int id, int count, const std::string& popupImage, int mode,
                                        engine::Node* listArea);
    ~GoldExchangeSaleCell() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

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
    std::string getDescription() const override { return "GoldExchangeSaleCell"; }

private:
    GoldExchangeSaleCell();
    bool initCell(int id, int count, const std::string& popupImage, int mode, engine::Node* listArea);
    bool inBothAreas(engine::Touch* touch) const;

    HVRSafeObject<HVRLabel> m_nameLabel, m_numLabel, m_sign_x;
    HVRSafeObject<engine::Node> m_iconNode, m_touchNode;
    // The list area is the row's ancestor: held only while on stage, so that it and the row do not
    // keep each other alive.
    engine::Node* m_listArea = nullptr;
    HVRSafeObject<engine::Node> m_listAreaHeld;
    std::string m_shownName, m_description;
    engine::Vec2 m_touchStart;
    HVRTouchSwitch m_touch;
};
