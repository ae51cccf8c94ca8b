#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// One reward row of the first-purchase page (layout "ExcitingEventsListCell"): an item or a
// resource with its picture, name and amount, and a tick once received. The row text is an id
// and an amount joined by ";": ids 0 to 9 are resource types, larger ones items. Holding a finger
// on the row posts its name and description ("msg_monthcrad_item_info_set", a plain array
// [name, description, index]); lifting it posts "msg_monthcrad_item_info_remove".
class ExcitingEventsListCell : public CCTableViewTouchIFCell,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ExcitingEventsListCell";
    static constexpr float kIconSize = 42;
    static constexpr float kBackgroundSize = 55;
    static constexpr int kResourceBackground = 2;  ///< the colour of a resource's background

    static ExcitingEventsListCell* create(int index, const std::string& text, engine::Node* clipNode, bool received);
    void setData(int index, const std::string& text, engine::Node* clipNode, bool received);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The reward's shown name and its description, as the tip shows them.
    std::string rewardName() const;
    std::string rewardDescription() const;

    const std::string& getIdText() const { return m_idText; }
    const std::string& getAmountText() const { return m_amountText; }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    engine::Sprite* getGreenYes() const { return m_greenYes.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ExcitingEventsListCell"; }

private:
    ExcitingEventsListCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(int index, const std::string& text, engine::Node* clipNode, bool received);
    // The id as a number: -1 unless the id text is all digits.
    int rewardId() const;

    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<HVRLabel> m_numLabel;
    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<engine::Node> m_touchNode;
    // The page's list area, an ancestor while the row is shown (not held: it holds the row); a
    // touch counts only inside it.
    engine::Node* m_clipNode = nullptr;
    HVRSafeObject<engine::Sprite> m_greenYes;
    engine::Vec2 m_touchStart;
    int m_index = 0;
    std::string m_text;
    std::string m_idText;
    std::string m_amountText;
};
