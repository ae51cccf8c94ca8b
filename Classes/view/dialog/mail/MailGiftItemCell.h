#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// A row of the gift chooser (layout "MailGiftItemCell"): four item slots with their counts; a tap
// on a filled slot posts "msg.mail.gift.choose" with its id.
class MailGiftItemCell : public CCTableViewTouchIFCell,
                         public engine::MemberVariableAssigner,
                         public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "MailGiftItemCell";
    static constexpr float kTapTravel = 10;

    // A row text ("a:b:c:d") and the list node that clips the row's touches.
    static MailGiftItemCell* create(const std::string& row, engine::Node* listNode);
    // Fields that are not whole numbers, and missing ones, are empty slots.
    void setData(const std::string& row);
    // The selection frame over the slot holding the id, hidden when none does.
    void updateSelectState(engine::Ref* object);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::array<int, 4>& getRowItemIds() const { return m_rowItemIds; }
    engine::Node* getItemNode(int slot) const;
    engine::Node* getSlotArea(int slot) const;
    HVRLabel* getCountLabel(int slot) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailGiftItemCell"; }

private:
    MailGiftItemCell() = default;
    bool initWith(const std::string& row, engine::Node* listNode);

    std::array<int, 4> m_rowItemIds{{-1, -1, -1, -1}};
    // Not held: the row lives in the list's table, so the list outlives it.
    engine::Node* m_listNode = nullptr;
    engine::Vec2 m_touchStart;
    std::array<HVRSafeObject<engine::Sprite>, 4> m_picBG;
    std::array<HVRSafeObject<engine::Node>, 4> m_picNode, m_itemNode;
    std::array<HVRSafeObject<HVRLabel>, 4> m_numLabel;
    HVRSafeObject<engine::Sprite> m_selectSpr;
};
