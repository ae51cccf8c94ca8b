#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"

// The banner strip of the activity centre (layout "ActivityListAdView"): one 640 x 407 page per
// event of the activity list, then the month-card offers and the first-purchase offer, with page
// dots and the current banner's name. A drag pages by at most one page; with two banners or more
// it turns a page every 10 s and wraps from the last to the first.
class ActivityListAdView : public CCIFTouchNode,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public engine::TableViewDataSource,
                           public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "ActivityListAdView";
    static constexpr float kPageWidth = 640;
    static constexpr float kPageHeight = 407;
    static constexpr float kDotSpacing = 45;
    static constexpr float kEvenDotShift = 22;
    static constexpr float kTurnInterval = 10;
    static constexpr float kTurnDuration = 0.5f;
    static constexpr int kDeadZone = 10;
    static constexpr int kSwipeDistance = 20;
    static constexpr int kNoDrag = 1000;  ///< the drag origin while no drag has moved yet
    static constexpr const char* kFirstPayId = "10001";

    static ActivityListAdView* create();
    ~ActivityListAdView() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The dots and the title for the page at the content offset.
    void initPageNode(int offset);
    // The automatic page turn.
    void onGameTick(float dt = 0);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // The banners: HVRActivityEventObj.
    engine::Array* getBanners() const { return m_banners.get(); }
    engine::TableView* getTable() const { return m_table; }
    engine::Node* getPageNode() const { return m_pageNode.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    bool isTurning() const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityListAdView"; }

private:
    ActivityListAdView() = default;
    bool initView();
    void collectBanners();
    void startTurning();
    int clampOffset(int offset) const;

    HVRSafeObject<engine::Node> m_pageNode, m_listNode;
    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<engine::Array> m_banners;
    engine::TableView* m_table = nullptr;  ///< owned by m_listNode
    int m_dragOrigin = kNoDrag;
    engine::Vec2 m_touchStart;
    bool m_sheetsLoaded = false;
};
