#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Ext/HVRSafeObject.h"
#include "controller/HVRViewport.h"
#include "model/HVRMinimapInfo.h"
#include "view/dialog/HVRBaseDialog.h"

#include "Ext/GUI/HVRLabel.h"

// The whole kingdom at a glance over the world map: the ground, the resource belts, the own city,
// the alliance leader's and members' cities, the legend, the kingdom's name and king. A tap moves
// the world view to the tapped tile (or the city mark under the finger) and closes the view; the
// kingdoms button opens the kingdoms map.
class HVRMinimapLayer : public HVRBaseDialog, public ITouchDelegate {
public:
    static constexpr int kTag = 99999999;
    static constexpr int kMapWidth = 2304;
    static constexpr int kMapHeight = 1432;
    static constexpr int kOwnMarkZ = 1442404;
    static constexpr int kLeaderMarkZ = 1442402;
    static constexpr int kMaxIndex = 1442401;
    static constexpr int kLegendTag = 10000;
    static constexpr const char* kArrowLayout = "UIMAPArrow";
    static constexpr const char* kOpenedKey = "isMiniMapOpened";
    static constexpr const char* kGuideStep = "6000100";

    static HVRMinimapLayer* create();
    ~HVRMinimapLayer() override;
    std::string getDescription() const override { return "HVRMinimapLayer"; }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool onBeginScroll(const engine::Vec2&) override { return true; }
    void onStepScroll(const engine::Vec2&, const engine::Vec2&) override {}
    void onEndScroll(const engine::Vec2&) override {}
    void onSingleTouchBegin(const engine::Vec2&) override {}
    // A tap at a point of the map node.
    void onSingleTouchEnd(const engine::Vec2& point) override;
    void onStepZoom(const engine::Vec2&, const engine::Vec2&) override {}
    void onBeginZoom(const engine::Vec2&, const engine::Vec2&) override {}
    void onEndZoom(float) override {}
    void autoMoveEnd() override {}

    // --- minimap space ---
    static engine::Vec2 getRealPosByPoint(const engine::Vec2& block);
    static engine::Vec2 getPointByWorldPoint(const engine::Vec2& mapPoint);
    // The tile under a minimap point ((-1, -1) without a world scene).
    static engine::Vec2 getWorldPointByPoint(const engine::Vec2& point);
    // The minimap point of a tile index ((-1, -1) without a world scene or map window).
    static engine::Vec2 getPointByIndex(int index);

    // --- alliance marks ---
    void addCity(int index, int type);
    void showAllianceMember();
    // The reply of "world.al.leader.pt" (the notification's object).
    void onMemberDataBack(engine::Ref* dict);
    void setAllianceMemeberVisible(bool show);
    void doClickShowMember();
    void getData();

    // --- resource-level labels ---
    void showResource(bool animate);
    void hideResource();
    void clickResourceBtn();
    void openResourceWithAnimation();
    void openResourceAnimationBack() { showResource(true); }
    void showResourceCallBack() { showResource(false); }
    void scaleBack();
    void showFirstOpenGuide();

    // --- legend, title, settings ---
    void addLegend();
    void showLegendEffect();
    void endShowLegendEffect();
    void addTitle();
    void showSettingNode();
    void resetSettingNode();

    // --- the kingdoms map ---
    void clickServerBtn();
    void doClickServerBtn(float dt);
    void loadingIconRun();
    void loadingIconStopRun();

    // --- closing ---
    void doClickBackBtn() { closeMinimap(); }
    // The world's arrow refreshed, then back (the dialog controller's goBackDialog).
    void closeMinimap();
    void moveBack();
    void addToMiniMap(engine::Node*, int) {}

    // --- what tests and the main job read ---
    engine::Node* getMapNode() const { return m_mapNode.get(); }
    engine::Node* getGroundBatch() const { return m_groundBatch.get(); }
    engine::Node* getMarkBatch() const { return m_markBatch.get(); }
    engine::Node* getResourceLabelNode() const { return m_resLabelNode.get(); }
    engine::Node* getArrowNode() const { return m_arrowNode.get(); }
    engine::Node* getServerButton() const { return m_serverButton.get(); }
    engine::Node* getBackButton() const { return m_backButton.get(); }
    engine::Node* getLoadingIcon() const { return m_loadingIcon.get(); }
    engine::Node* getMembersOffSign() const { return m_membersOff.get(); }
    engine::Node* getLegend() const { return m_legend.get(); }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    HVRViewport* getViewport() const { return m_viewport.get(); }
    HVRMinimapInfo* getInfo() const { return m_info.get(); }
    bool isMembersShown() const { return m_membersShown; }
    bool isServerButtonReady() const { return m_serverButtonReady; }
    // The mark of a tile index, or null.
    engine::Node* getMark(int index) const;

private:
    HVRMinimapLayer() = default;
    // The ground beneath the marks.
    void initMap();
    void addGrassGround();
    void showSelfCity();
    void addRelic();
    void addDecoration();
    void addBelts();
    void buildButtons();
    // The point lies on the node (its size centred on its position, in the view's space).
    bool hits(engine::Node* node, const engine::Vec2& point) const;

    HVRSafeObject<HVRViewport> m_viewport;
    HVRSafeObject<engine::Node> m_mapNode;
    HVRSafeObject<engine::Node> m_groundBatch;
    HVRSafeObject<engine::Node> m_beltBatch;
    HVRSafeObject<engine::Node> m_markBatch;
    HVRSafeObject<engine::Node> m_resBgNode;
    HVRSafeObject<engine::Node> m_resLabelNode;
    HVRSafeObject<engine::Node> m_arrowNode;
    HVRSafeObject<engine::Node> m_serverButton;
    HVRSafeObject<engine::Node> m_backButton;
    HVRSafeObject<engine::Node> m_loadingIcon;
    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<HVRMinimapInfo> m_info;
    HVRSafeObject<HVRLabel> m_countdownLabel;
    HVRSafeObject<engine::Node> m_settingPanel;
    HVRSafeObject<engine::Node> m_settingButton;
    HVRSafeObject<engine::Sprite> m_settingIcon;
    HVRSafeObject<engine::Node> m_membersButton;
    HVRSafeObject<engine::Node> m_membersOff;
    HVRSafeObject<engine::Node> m_membersArea;
    HVRSafeObject<engine::Node> m_resourcesButton;
    HVRSafeObject<engine::Node> m_resourcesArea;
    HVRSafeObject<engine::Node> m_resourcesOff;
    HVRSafeObject<engine::Node> m_legend;
    bool m_settingAnimating = false;
    [[maybe_unused]] int32_t m_mapWidth = kMapWidth;
    [[maybe_unused]] int32_t m_mapHeight = kMapHeight;
    bool m_membersShown = true;
    bool m_serverButtonReady = true;
    bool m_observing = false;
};
