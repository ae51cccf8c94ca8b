#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRViewport.h"
#include "view/dialog/HVRBaseDialog.h"

struct HVRServerListInfo;

// The kingdoms of the world on a scrollable board: groups of nine on a square grid, lines between
// grid neighbours, each kingdom's name, king and flag, the own kingdom's marker and the new
// kingdoms' badges. A tap on a kingdom moves the world view into it.
class HVRServerListLayer : public HVRBaseDialog, public ITouchDelegate {
public:
    static constexpr int kPerFrame = 9;
    static constexpr int kCullMargin = 300;
    static constexpr const char* kLayout = "ServerListView";  ///< the view's empty root

    static HVRServerListLayer* create();
    ~HVRServerListLayer() override;
    std::string getDescription() const override { return "HVRServerListLayer"; }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool onBeginScroll(const engine::Vec2&) override { return true; }
    void onStepScroll(const engine::Vec2&, const engine::Vec2&) override {}
    void onEndScroll(const engine::Vec2&) override {}
    void onSingleTouchBegin(const engine::Vec2&) override {}
    // A tap at a point of the board.
    void onSingleTouchEnd(const engine::Vec2& point) override;
    void onStepZoom(const engine::Vec2&, const engine::Vec2&) override {}
    void onBeginZoom(const engine::Vec2&, const engine::Vec2&) override {}
    void onEndZoom(float) override {}

    // The kingdom list was read (the notification's object, unused).
    void doWhenDataBack(engine::Ref* object);
    void refreshServerList(int count);
    void addServerCell(const HVRServerListInfo& info);
    void addLines();
    void showBG();
    void addTitle();
    void gotoWorld();

    // --- board space ---
    // Grid width (and height) for a number of kingdoms.
    static int gridSizeFor(int kingdoms);
    static engine::Vec2 getRealPt(const engine::Vec2& grid);
    static int getIndexByPt(const engine::Vec2& grid, int gridWidth);
    engine::Vec2 getPointByIndex(int index) const;

    // --- what tests and the main job read ---
    int getBoardWidth() const { return m_boardWidth; }
    int getBoardHeight() const { return m_boardHeight; }
    int getGridWidth() const { return m_gridWidth; }
    int getGridHeight() const { return m_gridHeight; }
    int getCellsDrawn() const { return m_cellsDrawn; }
    int getSelected() const { return m_selected; }
    engine::Node* getBoard() const { return m_board.get(); }
    engine::Node* getCellBatch() const { return m_cellBatch.get(); }
    engine::Node* getLineBatch() const { return m_lineBatch.get(); }
    engine::Node* getLabelNode() const { return m_labelNode.get(); }
    engine::Node* getFlagNode() const { return m_flagNode.get(); }
    engine::Node* getOwnMarkerNode() const { return m_ownMarkerNode.get(); }
    engine::Node* getBackgroundBatch() const { return m_backgroundBatch.get(); }
    HVRViewport* getViewport() const { return m_viewport.get(); }
    // The kingdom ids still to draw, the next one last.
    std::vector<int> pendingIds() const;

private:
    HVRServerListLayer() = default;

    HVRSafeObject<engine::Node> m_backgroundBatch;
    HVRSafeObject<engine::Node> m_lineBatch;
    HVRSafeObject<engine::Node> m_cellBatch;
    HVRSafeObject<engine::Node> m_flagNode;
    HVRSafeObject<engine::Node> m_flagPoleBatch;
    HVRSafeObject<engine::Node> m_labelNode;
    HVRSafeObject<engine::Node> m_ownMarkerNode;
    HVRSafeObject<HVRViewport> m_viewport;
    HVRSafeObject<engine::Node> m_board;
    HVRSafeObject<engine::Node> m_backButton;
    HVRSafeObject<HVRLabel> m_titleLabel;
    int32_t m_boardHeight = 0;
    int32_t m_boardWidth = 0;
    int32_t m_gridWidth = 0;
    int32_t m_gridHeight = 0;
    std::map<int32_t, int32_t> m_occupied;
    std::vector<int> m_pending;
    int32_t m_selected = -1;
    int32_t m_cellsDrawn = 0;
    bool m_observing = false;
};

// The short screen while the world view changes kingdom: the kingdom's picture and name; every
// dialog closes after 2 s.
class HVRToggleServerLoading : public HVRBaseDialog {
public:
    static constexpr float kSeconds = 2.0f;
    static constexpr const char* kLayout = "ToggleServerLoading";  ///< the view's empty root
    // Null for a kingdom that is not in the kingdom list.
    static HVRToggleServerLoading* create(int serverId);
    ~HVRToggleServerLoading() override;
    std::string getDescription() const override { return "HVRToggleServerLoading"; }
    bool init(int serverId);
    void onEnter() override;
    void onExit() override;
    void onTimeOut(float dt);
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }

private:
    HVRToggleServerLoading() = default;
    HVRSafeObject<HVRLabel> m_nameLabel;
};
