#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRLabelBMFont;
class HVRWaitView;

// One resource of the wishing pool (layout "SacrificeCell", 290 x 300): its amount, its gold
// price (hidden while free prays are left), the lock of silver and iron below their unlock
// levels and the pray on a tap. Types: 0 wood, 1 silver, 2 iron, 3 food, 4 steel.
class HVRSacrificeOneCell : public CCTableViewTouchIFCell,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "SacrificeCell";
    static constexpr float kWidth = 290;
    static constexpr float kHeight = 300;
    static constexpr float kMaxDrag = 10;  ///< a vertical move beyond this prays nothing

    static HVRSacrificeOneCell* create(int type);
    ~HVRSacrificeOneCell() override;
    bool init(int type);
    void setData(int type);

    // The amount one pray of the type gives and its gold price, from the pray record.
    static int amountOf(int type);
    static int priceOf(int type);
    // Silver and iron below their unlock levels of the main building; their level, else 0.
    static int lockLevelOf(int type);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Asks for the price when no free pray is left, else prays at once.
    void noToBuyPray();
    // Sends the pray: gold 0 while free, else the price; too little gold opens the store prompt.
    void buyPray();

    int getType() const { return m_type; }
    bool isWaiting() const { return m_waitView.get() != nullptr; }
    engine::Node* getMember(const std::string& name) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRSacrificeOneCell"; }

protected:
    HVRSacrificeOneCell() = default;

private:
    void removeWait();
    // The pray failed or went unanswered: the record takes touches again, the spinner goes.
    void onPrayFailed(engine::Ref* result);

    int m_type = 0;
    engine::Vec2 m_touchStart;
    HVRSafeObject<HVRWaitView> m_waitView;
    HVRSafeObject<engine::Scale9Sprite> m_graySpr, m_hintBG;
    HVRSafeObject<engine::Node> m_picNode, m_openNode, m_totalNode;
    HVRSafeObject<HVRLabel> m_closeDesText, m_clickText, m_costNumText;
    HVRSafeObject<HVRLabelBMFont> m_getNumText;
    HVRSafeObject<engine::LayerColor> m_layerColor;
    HVRSafeObject<engine::Sprite> m_goldSpr;
};
