#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRGoldExchangeItem;
class HVRUseResGoldExchangeCell;

// The carousel of the gold store's resource offers above the resource item dialog's list (layout
// "UseResGoldExchange"): offers of "type" "10" to "13" (kind = type modulo 10) not bought and not
// "close", larger "popup" first; one page each, turning every 5 s and by a horizontal swipe of
// more than 42 points, with page dots below.
class HVRUseResGoldExchange : public CCIFTouchNode,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "UseResGoldExchange";
    static constexpr float kPageWidth = 640;
    static constexpr float kTurnAt = 682;  ///< a holder past this x turns the page
    static constexpr float kTurnInterval = 5;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kDotSpacing = 30;
    enum State { kIdle = 1, kNextPending = 2, kPreviousPending = 3 };

    // Null when the kind has no offer.
    static HVRUseResGoldExchange* create(int resType);
    ~HVRUseResGoldExchange() override;
    bool init() override;
    void setResType(int resType) { m_resType = resType; }
    int getResType() const { return m_resType; }
    // Rebuilds the lists of offers by kind from the game data's offers.
    void refreshData();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The 5 s step: slides the pages one to the left, then turns to the next.
    void autoMove(float dt = 0);
    // The end of the slide: the holders take their places and the page turns.
    void exchangePosMoveNode();
    // Applies a pending page change and puts the holders back.
    void updateCellInfor();
    // The neighbour's index (-1, 0, +1 from the page); -1 without offers.
    int getChangePage(int direction) const;

    const std::vector<HVRSafeObject<HVRGoldExchangeItem>>& offers() const;
    int getPage() const { return m_page; }
    int getState() const { return m_state; }
    bool isTouching() const { return m_touching; }
    float getDotStart() const { return m_dotStart; }
    engine::Node* getDots() const { return m_dots.get(); }
    engine::Node* getMarker() const { return m_marker.get(); }
    engine::Node* getHolder(int index) const { return m_holders[index].get(); }
    HVRUseResGoldExchangeCell* getCell(int index) const { return m_cells[index].get(); }
    engine::Node* getPanel() const { return m_panelNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRUseResGoldExchange"; }

protected:
    HVRUseResGoldExchange() = default;

private:
    void placeHolders();
    // Takes a page out as the spare once its holder passed the turn point.
    void checkTurn();
    void scheduleAdvance();
    HVRGoldExchangeItem* offerAt(int index) const;

    int m_resType = 0;
    std::map<int, std::vector<HVRSafeObject<HVRGoldExchangeItem>>> m_offers;
    int m_page = 0;
    int m_state = kIdle;
    bool m_touching = false;
    float m_holderX[3] = {-kPageWidth, 0, kPageWidth};
    HVRSafeObject<engine::Node> m_holders[3];
    HVRSafeObject<HVRUseResGoldExchangeCell> m_cells[3];
    HVRSafeObject<HVRUseResGoldExchangeCell> m_spare;
    float m_dotStart = 0;
    HVRSafeObject<engine::Node> m_dots;
    HVRSafeObject<engine::Sprite> m_marker;
    engine::Vec2 m_touchStart, m_touchLast;
    HVRSafeObject<engine::Node> m_panelNode;
};
