/*
 * Declares a display-only card that takes its content as strings and a state. The create method
 * passes them to the five-argument init, which loads the layout and hands them on to setData. The
 * title and description arrive as text keys and are translated when written to the labels, while
 * the id selects the icon.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"


// One effect card of the fort's effects list (layout "TerritoryFunctionCell"): title, description
// with the effect value, and the effect's icon, grey before the fort's state 2.
class TerritoryFunctionCell : public engine::SelectorResolver,
                              public engine::MemberVariableAssigner,
                              public CCTableViewTouchIFCell {
public:
    static constexpr const char* kLayout = "TerritoryFunctionCell";

    static TerritoryFunctionCell* create(const std::string& k2, const std::string& description,
                                         const std::string& title, const std::string& id, int state);
    ~TerritoryFunctionCell() override;
    bool init(const std::string& k2, const std::string& description, const std::string& title, const std::string& id,
              int state);
    // Can be called again on a live card: it overwrites the texts and replaces the icon. It writes
    // only to nodes that the layout has bound, so it belongs after the layout load.
    void setData(const std::string& k2, const std::string& description, const std::string& title,
                 const std::string& id, int state);
    // The icon of an effect item id; empty for an id without one.
    static std::string iconOf(const std::string& id);

    // Null when no sprite could be made for the id.
    engine::Sprite* getIcon() const { return m_iconSprite.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getDesLabel() const { return m_desLabel.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }

    // Both resolvers return empty handlers because the card has no button actions of its own.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TerritoryFunctionCell"; }

private:
    // Private, so cells are made through create, which also runs init.
    TerritoryFunctionCell() = default;
    using CCTableViewTouchIFCell::init;

    std::string m_k2, m_description, m_title, m_id;
    int m_state = 0;
    // True while this card has a hold on the sprite sheet that its destructor must give back.
    bool m_sheetHeld = false;
    HVRSafeObject<engine::Sprite> m_iconSprite;
    HVRSafeObject<HVRLabel> m_nameLabel, m_desLabel;
    HVRSafeObject<engine::Node> m_picNode;
};
