#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class CCSliderBar;
class HVRLabel;
class HVRPlayerInfo;

// The resource trade's rules: the rows are the resource types 0 wood, 1 stone, 2 iron, 3 food.
namespace alliance_trade {
constexpr int kMarketType = 401000;
constexpr int kDefaultLoadLimit = 1000;
constexpr int kDefaultTaxPercent = 22;
constexpr double kRowSpacing = 83;
// The load of one unit of the type ("resources_weight"), at least 1; 1 for a type outside 0-3.
double weightOf(int type);
// Whole units of that weight that fit into what the limit leaves after the other rows' load; never
// below 0.
int64_t roomFor(double loadLimit, double otherLoad, double weight);
// The tax percent kept within 0-100.
int clampTax(int64_t percent);
// The player's amount of the type, never below 0; 0 for a type outside 0-3.
int64_t ownedAmount(int type);
}  // namespace alliance_trade

// One resource row of the trade (layout "AllianceTradeCell"): the resource, its slider and the
// amount chosen. A row of a resource the player or the ally may not trade yet is covered and
// disabled.
class HVRAllianceTradeCell : public engine::Node,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceTradeCell";

    static HVRAllianceTradeCell* create(HVRPlayerInfo* ally, int type);

    int getType() const { return m_type; }
    int64_t getAmount() const { return m_amount; }
    int64_t getMaximum() const { return m_maximum; }
    int64_t getLoadRoom() const { return m_loadRoom; }
    double getWeight() const { return m_weight; }
    bool isTradeEnabled() const { return m_enabled; }
    CCSliderBar* getSlider() const { return m_slider.get(); }
    HVRLabel* getValueText() const { return m_valueTxt.get(); }
    HVRLabel* getCoverText() const { return m_coverTxt.get(); }
    engine::Node* getCoverNode() const { return m_coverNode.get(); }

    // The weight, load room and maximum of the row as the trade stands now.
    void getValue();
    // Back to 0 without announcing it.
    void reset();
    void onAddClick(engine::Ref* sender, engine::Control::EventType event);
    void onReduceClick(engine::Ref* sender, engine::Control::EventType event);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceTradeCell"; }

private:
    HVRAllianceTradeCell() = default;
    bool init(HVRPlayerInfo* ally, int type);
    void onSliderChanged();
    // Moves the slider to that amount; the slider event applies it.
    void moveTo(int64_t amount);

    int m_type = 0;
    int64_t m_amount = 0;
    int64_t m_maximum = 0;
    int64_t m_loadRoom = 0;
    double m_weight = 1;
    bool m_enabled = true;
    bool m_ignoreNext = false;
    int64_t m_pending = -1;  ///< the amount the buttons asked for, applied by the next slider event
    HVRSafeObject<HVRPlayerInfo> m_ally;
    HVRSafeObject<CCSliderBar> m_slider;
    HVRSafeObject<HVRLabel> m_nameTxt, m_valueTxt, m_coverTxt;
    HVRSafeObject<engine::Node> m_resNode, m_sliderNode, m_coverNode;
};

// The resource trade with an ally (layout "AllianceResourceTrade"): a row per resource the player
// may trade, the load against the market's limit, the tax, and the trade march ("world.march" type
// 3) to the ally's city. The working values live in the alliance manager's `tradeValues`.
class HVRAllianceTradeDlg : public HVRBaseDialog,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceResourceTrade";

    // The trade with a member record (retained).
    static HVRAllianceTradeDlg* create(HVRPlayerInfo* ally);
    // Asks for the ally's record ("get.user.info"); the screen opens as a full-screen view when it
    // arrives, with the city on tileIndex at cityLevel; any failure opens nothing.
    static void createResurceTradeByUid(const std::string& uid, int tileIndex, int cityLevel);
    ~HVRAllianceTradeDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The player's amounts, nothing chosen.
    void refresh();
    // The tax and load texts; the trade button is on while something is chosen.
    void updateTradeData(bool animate);
    // A row changed (the notice's object is its type as text): load, other load and after-tax texts.
    void updateTradeValue(engine::Ref* object = nullptr);
    void onBtnTradeClick(engine::Ref* sender, engine::Control::EventType event);

    HVRPlayerInfo* getAlly() const { return m_ally.get(); }
    int getTaxPercent() const { return m_taxPercent; }
    engine::Array* getRows() const { return m_rows.get(); }
    HVRAllianceTradeCell* getRow(int type) const;
    int64_t getFoodBeforeTrade() const { return m_foodBefore; }
    int64_t getFoodTraded() const { return m_foodTraded; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    HVRLabel* getLoadText() const { return m_loadTxt.get(); }
    HVRLabel* getRateText() const { return m_rateTxt.get(); }
    HVRLabel* getTimeText() const { return m_timeTxt.get(); }
    HVRLabel* getAfterTaxText(int type) const;
    engine::ControlButton* getTradeButton() const { return m_btnTrade.get(); }
    engine::Node* getFunNode(int index) const { return index == 1 ? m_funNode1.get() : m_funNode2.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceTradeDlg"; }

private:
    HVRAllianceTradeDlg() = default;
    bool init() override;
    void onTradeSent(engine::Ref* result);

    HVRSafeObject<HVRPlayerInfo> m_ally;
    int m_taxPercent = alliance_trade::kDefaultTaxPercent;
    int64_t m_foodBefore = 0;
    int64_t m_foodTraded = 0;
    bool m_sheetsLoaded = false;
    HVRSafeObject<engine::Array> m_rows;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Node> m_viewBg, m_scrollNode, m_buttomNode, m_infoList, m_funNode1, m_funNode2, m_cjIcon;
    HVRSafeObject<engine::Node> m_ironNode, m_ironTradeNode, m_stoneNode, m_stoneTradeNode;
    HVRSafeObject<engine::Node> m_resTxt, m_cityIcon, m_woodIcon, m_foodIcon, m_ironIcon, m_stoneIcon;
    HVRSafeObject<HVRLabel> m_wood, m_stone, m_iron, m_food, m_tradeWood, m_tradeStone, m_tradeIron, m_tradeFood;
    HVRSafeObject<HVRLabel> m_rateTxt, m_loadTxt, m_infoTxt, m_cityNameTxt, m_tradePlayerTxt, m_timeTxt;
    HVRSafeObject<engine::ControlButton> m_btnTrade;
};
