#pragma once

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The gift slot of the gift composer (layout "MailGiftCell"): the chosen item's icon, the count of
// item 200010 that sending spends, and the chooser opened from m_sprChoose while one is owned.
class MailGiftCell : public engine::Layer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "MailGiftCell";

    // The chooser's size and the first item (-1 none).
    static MailGiftCell* create(const engine::Size& size, int itemId);
    ~MailGiftCell() override;

    void onEnter() override;
    void onExit() override;
    // The item of an Integer object, or none (-1) without one.
    void refreshData(engine::Ref* object);
    void onChooseItem();
    void addEffect();
    void removeEffect();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    int getItemID() const { return m_itemId; }
    void setItemID(int itemId) { m_itemId = itemId; }
    bool getCanChoose() const { return m_canChoose; }
    engine::Node* getHeadNode() const { return m_headNode.get(); }
    engine::Sprite* getChooseSprite() const { return m_sprChoose.get(); }
    engine::Layer* getGlowLayer() const { return m_glowLayer.get(); }
    HVRLabel* getDescriptionLabel() const { return m_lblDes.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailGiftCell"; }

private:
    MailGiftCell();
    bool initWith(const engine::Size& size, int itemId);

    int m_itemId = -1;
    bool m_canChoose = false;
    engine::Size m_chooserSize;
    HVRSafeObject<engine::Layer> m_glowLayer;
    HVRTouchSwitch m_touch;
    HVRSafeObject<engine::Node> m_headNode;
    HVRSafeObject<HVRLabel> m_lblTitle, m_lblDes, m_lblName, m_lblInfo;
    HVRSafeObject<engine::Sprite> m_sprChoose;
    HVRSafeObject<engine::Scale9Sprite> m_plusSprite;
};
