#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One research, tower or ability tile of a scout report (layout "MailItemRender"): a picture of
// at most 85 and a name. A tile with an id (an ability) opens the general's talent tree on a tap;
// one without ignores taps.
class MailItemCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MailItemRender";
    static constexpr int kSheet = 5;
    static constexpr const char* kFallbackGeneral = "240000";

    static MailItemCell* create(const std::string& name, const std::string& picture, const std::string& id);
    ~MailItemCell() override;

    // The report's content, from which the tile builds the general it opens.
    void setContent(engine::Dictionary* content) { m_content = content; }
    // With an id: the general of the content (the XML general "240000" without one) in the talent
    // tree of that id, as a full-screen view; an open battle detail view closes first.
    void clickAbilityHandle(engine::Ref* sender = nullptr,
                            engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    const std::string& getName() const { return m_name; }
    const std::string& getPicture() const { return m_picture; }
    const std::string& getId() const { return m_id; }
    engine::Dictionary* getContent() const { return m_content.get(); }
    HVRLabel* getNameTxt() const { return m_nameTxt.get(); }
    engine::Node* getIcon() const { return m_icon.get(); }
    engine::ControlButton* getButton() const { return m_btn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailItemCell"; }

private:
    MailItemCell() = default;
    bool init() override;

    std::string m_name, m_picture, m_id;
    bool m_sheet = false;
    HVRSafeObject<engine::Dictionary> m_content;
    HVRSafeObject<engine::ControlButton> m_btn;
    HVRSafeObject<HVRLabel> m_nameTxt;
    HVRSafeObject<engine::Node> m_icon;
};
