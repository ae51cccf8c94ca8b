#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRWaitView;

// One level of the socks exchange (layout "SocksExchangeCell"): its name, state (exchanged, next,
// to come), the socks it needs and up to three rewards. A tap on the next level with socks enough
// sends "christmas.exchange"; the socks leave when the server agrees.
class SocksExchangeCell : public CCTableViewTouchIFCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "SocksExchangeCell";
    static constexpr float kWidth = 600;
    static constexpr float kHeight = 205;
    static constexpr int kSlots = 3;
    static constexpr int kSpinnerMask = 64;

    static SocksExchangeCell* create(int level);
    void setData(int level);
    // The end of a tap on the cell: the bubbles hide, then the exchange area or a reward slot.
    void cellTouchEnded(engine::Touch* touch);
    // The bubble of a goods reward's slot (0 to 2); nothing for other slots.
    void setDesNode(int slot);
    void hideDesNode(engine::Ref* = nullptr);
    // Does nothing: the table's tap decides.
    void onClickExchange(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE) {}

    int getLevel() const { return m_level; }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getStatLabel() const { return m_statLabel.get(); }
    HVRLabel* getNeedLabel() const { return m_needLabel.get(); }
    engine::Node* getPicNode(int slot) const;
    HVRLabel* getNumLabel(int slot) const;
    engine::Sprite* getNumBG(int slot) const;
    engine::Node* getTouchNode(int slot) const;  ///< -1: the exchange area
    engine::Node* getDesNode() const { return m_desNode.get(); }
    HVRLabel* getDesName() const { return m_desName.get(); }
    HVRLabel* getDesLabel() const { return m_desLabel.get(); }
    engine::Sprite* getCanCollectSpr() const { return m_canCollectSpr.get(); }
    engine::Sprite* getUnCollectSpr() const { return m_unCollectSpr.get(); }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "SocksExchangeCell"; }

private:
    SocksExchangeCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(int level);
    void fillSlot(int slot, const engine::Dictionary* reward);
    void exchange();
    void removeSpinner();

    int m_level = 0;
    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<HVRLabel> m_statLabel;
    HVRSafeObject<HVRLabel> m_needLabel;
    HVRSafeObject<engine::Node> m_picNode1;
    HVRSafeObject<engine::Node> m_picNode2;
    HVRSafeObject<engine::Node> m_picNode3;
    HVRSafeObject<engine::Sprite> m_numBG1;
    HVRSafeObject<engine::Sprite> m_numBG2;
    HVRSafeObject<engine::Sprite> m_numBG3;
    HVRSafeObject<HVRLabel> m_numLabel1;
    HVRSafeObject<HVRLabel> m_numLabel2;
    HVRSafeObject<HVRLabel> m_numLabel3;
    HVRSafeObject<engine::Node> m_desNode;  ///< the description bubble
    HVRSafeObject<HVRLabel> m_desName;
    HVRSafeObject<HVRLabel> m_desLabel;
    HVRSafeObject<engine::Sprite> m_canCollectSpr;  ///< exchange possible (grey: done)
    HVRSafeObject<engine::Sprite> m_unCollectSpr;   ///< not yet
    HVRSafeObject<engine::Node> m_touchNode;        ///< the exchange area
    HVRSafeObject<engine::Node> m_touchNode1;
    HVRSafeObject<engine::Node> m_touchNode2;
    HVRSafeObject<engine::Node> m_touchNode3;
    std::map<int, int> m_slotItems;          ///< reward slot → item id of a goods reward
    HVRSafeObject<HVRWaitView> m_waitView;  ///< while the exchange is asked
};
