/*
 * Declares a folding section row and a separate pop-up that explains the sign-in rings. The row is
 * told its section and whether it is open; it does not decide either, and just reports taps on its
 * header. Its height when open comes from openHeight(), which setData() also uses to place the
 * header, so a list should size the row from the same values. Both classes receive their widgets
 * from the layout loader while they are being created.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// Section title keys of the alliance sign-in, by section.
extern const char* const AllianceSign[3];

// A section of the alliance sign-in (layout "AlliancePayCell"): its header with the colour dot
// and arrow, and when open the section's content. A tap on the header (up to 20 points of
// travel) posts "update_item_or_close" with the row.
class AllianceSignCell : public CCTableViewTouchIFCell,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AlliancePayCell";
    // Also the fallback of openHeight() and one of the summands in the height of section 1, so
    // changing it moves open rows too.
    static constexpr int kClosedHeight = 106;
    static constexpr int kTapSlack = 20;

    static AllianceSignCell* create(int section, bool open, bool laidOut);
    // Can be called again on a live row, for the same section or another one; it rebuilds the
    // content each time.
    void setData(int section, bool open, bool laidOut);
    // Rows from create() have already been through setData(), so this is the section they were
    // given.
    int getIndex() const { return m_index; }
    bool isOpen() const { return m_open; }
    // A section's open height (the daily activity's from its task rows).
    static int openHeight(int section);

    void onEnter() override;
    void onExit() override;
    // Accepts a touch on the header background and remembers its height for onTouchEnded.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // This getter and those below return null if the layout lacks the node.
    engine::Node* getPanelNode() const { return m_panelNode.get(); }
    engine::Node* getPanelTitleNode() const { return m_panelTitleNode.get(); }
    engine::Sprite* getArrow() const { return m_arrow.get(); }
    engine::Label* getNameText() const { return m_nameTxt.get(); }
    engine::Scale9Sprite* getHeaderBg() const { return m_bg.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceSignCell"; }

private:
    AllianceSignCell() = default;
    bool initWith(int section, bool open, bool laidOut);

    // Matches no real section, so the first setData() places the arrow without an animation.
    int m_index = -1;
    bool m_open = false;
    bool m_laidOut = false;
    // Y of the accepted touch in whole points; it has a meaning just between onTouchBegan and
    // onTouchEnded.
    int m_touchY = 0;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    // At most one of the three dots is visible: red for section 0, yellow for 1, blue for 2.
    HVRSafeObject<engine::Sprite> m_arrow, m_yuan_red, m_yuan_yellow, m_yuan_blue;
    HVRSafeObject<engine::Label> m_nameTxt;
    // m_panelNode holds the open section's content and is empty when closed; m_panelTitleNode
    // carries the header up and down with the row's height.
    HVRSafeObject<engine::Node> m_panelNode, m_panelTitleNode;
};

// The pop-up that explains the three rings of the alliance sign-in (layout "AllianceSignDetailed");
// a touch outside its card closes it.
class AllianceSignDetailed : public HVRBaseDialog,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceSignDetailed";
    // Returns a pop-up with its texts already set, or null on failure; showing it is up to the
    // caller.
    static AllianceSignDetailed* create();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The label with the sign-ins so far and the "k2" value, in the form "3/10".
    engine::Label* getSignCount() const { return m_signDetailCount01.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceSignDetailed"; }

private:
    AllianceSignDetailed() = default;
    bool init() override;

    // The endings 01 to 03 follow the order of the keys in AllianceSign.
    HVRSafeObject<engine::Label> m_signDetailTile01, m_signDetailCount01, m_signDetailContent01, m_redSignText,
            m_signDetailTile02, m_signDetailCount02, m_signDetailContent02, m_signDetailTile03, m_signDetailCount03,
            m_signDetailContent03;
    // The card's area: touches inside it leave the pop-up open.
    HVRSafeObject<engine::Scale9Sprite> m_touchBg;
};
