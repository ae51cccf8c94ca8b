#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// One tab of the events hub's strip (layout "ExcitingEventsAdCell", 210 x 190): its picture,
// name, selection frame and red point. A tap (lifted within 20 points, inside the tab and the
// strip) posts the tab's page choice and, for the pay-back and first-purchase tabs, marks them
// opened today.
class HVRExcitingEventsAdCell : public engine::SelectorResolver,
                                public engine::MemberVariableAssigner,
                                public CCTableViewTouchIFCell {
public:
    static constexpr const char* kLayout = "ExcitingEventsAdCell";
    static constexpr float kTapDistance = 20;

    static HVRExcitingEventsAdCell* create(const std::string& picture, const std::string& name, engine::Node* clipNode,
                                           bool selected);
    ~HVRExcitingEventsAdCell() override;
    void setData(const std::string& picture, const std::string& name, engine::Node* clipNode, bool selected);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Posts the tab's page choice and marks the tab opened, as a tap does.
    void choose();

    const std::string& getPicture() const { return m_picture; }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Sprite* getRedPoint() const { return m_redPoint.get(); }
    engine::Sprite* getKuang() const { return m_kuang.get(); }
    HVRLabel* getNameLabel() const { return m_name.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRExcitingEventsAdCell"; }

private:
    HVRExcitingEventsAdCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(const std::string& picture, const std::string& name, engine::Node* clipNode, bool selected);
    bool redPointShown() const;

    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Node> m_mMonthCardNode;
    HVRSafeObject<engine::Sprite> m_icon;
    HVRSafeObject<engine::Sprite> m_redPoint;
    HVRSafeObject<engine::Sprite> m_kuang;
    HVRSafeObject<HVRLabel> m_name;
    std::string m_picture;
    // The strip's list area, an ancestor while the tab is shown (not held: it holds the tab).
    engine::Node* m_clipNode = nullptr;
    engine::Vec2 m_touchStart;
    bool m_sheetLoaded = false;
};
