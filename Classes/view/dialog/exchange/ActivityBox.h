#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRGoldExchangeItem;
class HVRLabel;

// The main screen's animated gift icon of the current offer (goldoffer::chooseOffer): a Lua pack's
// icon when the pack for the offer passed its check, else the festival layout of its popup_image
// with its particles. It counts a sale down every frame and hides its host (the parent) while
// there is nothing to show. Touches are on while on screen and never claimed.
class ActivityBox : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    // The offer's box, or null (the host hidden) when there is no offer.
    static ActivityBox* create(int kind);
    ~ActivityBox() override;
    // The layout of a popup_image; "ActivitiesCoin" for any it does not know.
    static std::string layoutFor(const std::string& popupImage);

    // Chooses the offer again; without one the host is hidden and false is answered.
    bool setData();
    void onEnterFrame(float dt);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getKind() const { return m_kind; }
    int getToggle() const { return m_kind; }
    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    const std::string& getLayout() const { return m_layout; }
    bool isLuaIcon() const { return m_luaIcon; }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    engine::Node* getContentNode() const { return m_contentNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityBox"; }

private:
    ActivityBox() = default;
    bool initActivityBox(int kind);
    void decorate(const std::string& popupImage);
    void hideHost();

    int m_kind = 0;
    bool m_luaIcon = false;
    bool m_counting = false;
    std::string m_layout;
    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    HVRSafeObject<HVRLabel> m_timeLabel;
    HVRSafeObject<engine::Node> m_contentNode;
};
