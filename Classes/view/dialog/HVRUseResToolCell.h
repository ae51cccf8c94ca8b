#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRWaitView;

// A row of the resource item dialog (layout "QELUseToolCell"): one resource item with its name,
// text and owned count, and either the use button (owned) or the gold price and the buy button
// (none owned). A tap that begins in the dialog's touch area and ends within 50 points presses the
// button under the finger. Buying uses the units bought at once.
class HVRUseResToolCell : public CCTableViewTouchIFCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELUseToolCell";
    static constexpr float kMaxTapMove = 50;
    static constexpr int kStaminaItem = 200381;

    static HVRUseResToolCell* create(int resType, int itemId, engine::Node* touchArea, int needed);
    ~HVRUseResToolCell() override;
    bool init(int resType, int itemId, engine::Node* touchArea, int needed);
    void setData(int resType, int itemId, int needed);

    // The amount one unit gives: the leading number of the "para" of a resource item (type 3), 0
    // otherwise.
    static int amountOf(int itemId);
    // The units that cover what is missing of the needed amount (0 when nothing is missing or the
    // item gives nothing).
    static int unitsForNeed(int resType, int needed, int itemId);
    // The stamina item at full stamina (hint 103746).
    static bool refusedForStamina(int itemId);

    void onClickUseBtn();
    void onClickBuyBtn();
    // The buy confirmation's OK: the count as an engine integer; buys, then uses what was bought.
    void onYes(engine::Ref* count, engine::Ref* confirmation);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getItemId() const { return m_itemId; }
    int getResType() const { return m_resType; }
    int getNeeded() const { return m_needed; }
    float getPrice() const { return m_price; }
    bool isWaiting() const { return m_waitView.get() != nullptr; }
    engine::Node* getMember(const std::string& name) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRUseResToolCell"; }

protected:
    HVRUseResToolCell() = default;

private:
    void showWait(engine::Ref* object = nullptr);
    void removeWait(engine::Ref* object = nullptr);
    void onBatchUseTool(int count);

    HVRSafeObject<engine::Node> m_touchArea;  ///< the dialog's area of the rows
    int m_resType = 0;
    int m_itemId = 0;
    int m_needed = 0;
    float m_price = 0;
    engine::Vec2 m_touchStart;
    bool m_touching = false;
    HVRSafeObject<HVRWaitView> m_waitView;
    HVRSafeObject<engine::ControlButton> m_useBtn, m_buyBtn;
    HVRSafeObject<HVRLabel> m_nameLabel, m_desLabel, m_des2Label, m_numLabel, m_btnMsgLabel, m_inBtnGoldNum;
    HVRSafeObject<engine::Node> m_picNode, m_buyNode;
};
