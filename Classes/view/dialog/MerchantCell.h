#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class MerchantToolInfo;

// The turning light behind a coloured merchant offer: "Merchant_light.png" tinted, turning 60°
// every second; keeps common sheet 11 loaded while it lives.
class MerchantShining : public engine::Node {
public:
    static MerchantShining* create(const engine::Color3B& colour, const engine::Size& size);
    ~MerchantShining() override;
    const engine::Color3B& getColour() const { return m_colour; }
    std::string getDescription() const override { return "MerchantShining"; }

private:
    MerchantShining() = default;
    bool init(const engine::Color3B& colour, const engine::Size& size);
    engine::Color3B m_colour;
};

// One offer of the travelling merchant (layout "MerchantItemCell", 163 x 340): picture, name,
// amount, price with its currency and the struck-through price, the quality light, the buy button
// opening the store's buy confirmation, and the offer's detail bubble.
class MerchantCell : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MerchantItemCell";
    static constexpr float kWidth = 163;
    static constexpr float kHeight = 340;

    static MerchantCell* create(int index, engine::Node* touchArea);
    ~MerchantCell() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    virtual int getDataIndex() const { return m_dataIndex; }
    virtual void setDataIndex(int index) { m_dataIndex = index; }

    // Re-reads the offer at the data index; nothing for an index past the controller's list.
    void setData();
    // The refresh animation: sequence "1", the offer re-read 0.1 s later, animationCallback at its
    // end (at once when the layout has no such sequence). Without `refresh` only the re-read.
    void playAnimation(bool refresh);
    // Sequence "0", the animating mark cleared, "merchante.refresh.animation.finish" posted.
    void animationCallback();
    // Opens the buy confirmation of the offer (ignored during a refresh animation, for a touch that
    // did not start in the list, or while one of this cell is open).
    void buyBtn1();
    // The confirmation's yes: buys once per open confirmation.
    void onBuyTool1(engine::Ref* count);
    // The purchase succeeded.
    void onRetBuyTool(engine::Ref* object);
    // The confirmation closed.
    void onCloseConfirm();
    void onClickBuyBtn1(engine::Ref* sender, engine::Control::EventType event);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool isConfirmOpen() const { return m_confirmOpen; }
    bool isBought() const { return m_bought; }
    bool isAnimating() const { return m_animating; }
    MerchantShining* getShine() const { return m_shine.get(); }
    engine::Node* getMember(const std::string& name) const;
    std::string getDescription() const override { return "MerchantCell"; }

private:
    MerchantCell() = default;
    bool init(int index, engine::Node* touchArea);
    // The offer's picture (fitted to 80) and its name; the pre-discount price.
    int fillPicture(const MerchantToolInfo& offer);
    void levelPrice();
    void showDetail();
    std::string pictureOf(const MerchantToolInfo& offer) const;

    int m_dataIndex = 0;
    engine::Node* m_touchArea = nullptr;  ///< the dialog's list node, not owned
    HVRSafeObject<MerchantShining> m_shine;
    bool m_touchStarted = false;
    engine::Vec2 m_startPoint;
    bool m_confirmOpen = false;
    bool m_bought = false;
    bool m_buySent = false;
    bool m_animating = false;
    int m_shownType = -1;  ///< the type of the offer last read

    HVRSafeObject<engine::Node> m_itemNode1, m_itemNode2, m_item, m_costNode1, m_superNode, m_picNode, m_pinzhiNode,
        m_detailNode;
    HVRSafeObject<engine::Sprite> m_aniSpr, m_jewelSpr, m_picBG1, m_sellPic, m_lightSpr;
    HVRSafeObject<engine::ControlButton> m_BuyBtn;
    HVRSafeObject<engine::Scale9Sprite> m_buyBtnSpr1, m_buyBtngraySpr1, m_hotLineSpr1, m_detailTouch;
    HVRSafeObject<HVRLabel> m_priceLabel1, m_hotpriceLabel1, m_numLabel, m_nameLabel, m_detailName, m_detailLabel;
};
