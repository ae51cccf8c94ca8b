#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRWaitView;

// The day's activity inside the alliance sign-in (layout "DailyactiveView"): the reset countdown
// and the points, the points bar with the reward boxes at their thresholds (DailyActiveBoxInfoCell)
// growing from the points shown last time to today's, and the task cards three to a row
// (DailyActiveCell). A plain node; all data come from HVRDailyActiveController.
class DailyActiveView : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DailyactiveView";
    static constexpr int kPerRow = 3;
    static constexpr float kRowHeight = 268;
    static constexpr float kCardSpacing = 196;
    static constexpr float kBoxSpacing = 112;
    static constexpr float kFirstBoxOffset = 42;  ///< box k stands at k * 112 - 42
    static constexpr float kStartMarkerX = -23;
    static constexpr float kBarY = 42;
    static constexpr float kHeadY = 55;
    static constexpr float kExtraBarContent = 115;
    static constexpr float kBarEndOffset = 44;
    static constexpr float kScrollWindow = 560;
    static constexpr float kBackgroundWidth = 620;
    static constexpr float kBackgroundExtra = 260;  ///< the background is rows * 268 + 260 high
    static constexpr float kSubNodeLift = 500;      ///< the part below the bar rises rows * 268 - 500
    static constexpr int kMarkerLabelTag = 2;

    static DailyActiveView* create();
    ~DailyActiveView() override;

    void onEnter() override;
    void onExit() override;
    // The countdown, and the day's reset once the server time reaches the next day.
    void onGameTick(float dt);
    // The bar's growth, per frame while started.
    void update(float dt) override;
    // Rebuilds the list, the bar and the cards ("DAILYQEUST_INIT").
    void reloadData(engine::Ref* object = nullptr);
    void refreshCell();
    void addScrollChild();
    void reInitBoxInfo(engine::Ref* object = nullptr);
    // The bar's length for the points: between the boxes around them, plus the end offset.
    float getGoWidth(int points) const;
    // The first completion animation of a card ended: the points fly to the bar's head once.
    void cellCallBack();
    void playParticle(const engine::Vec2& worldPoint);
    void particleBack(engine::Ref* particle);

    const std::vector<std::string>& getIds() const { return m_ids; }
    const std::vector<engine::Vec2>& getFlyStarts() const { return m_flyStarts; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }
    engine::Node* getSubNode() const { return m_subNode.get(); }
    engine::Node* getHeadNode() const { return m_headNode.get(); }
    engine::Node* getMarker() const { return m_marker.get(); }
    engine::Node* getParticleNode() const { return m_particleNode.get(); }
    engine::Scale9Sprite* getBackground() const { return m_BgPanel.get(); }
    engine::Scale9Sprite* getBar() const { return m_progress.get(); }
    engine::Label* getCountdownLabel() const { return m_titleTTF0.get(); }
    engine::Label* getPointsLabel() const { return m_numTTF1.get(); }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }
    float getCurrentWidth() const { return m_currentWidth; }
    float getTargetWidth() const { return m_targetWidth; }
    int getMarkerNumber() const { return m_markerNumber; }
    // The box threshold's x on the bar; -1 for a threshold without a box.
    float boxX(int point) const;
    bool isGrowing() const { return m_growing; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DailyActiveView"; }

private:
    DailyActiveView() = default;
    bool init() override;
    void showWait();
    void removeWait();
    void setMarkerNumber(int number);
    void placeHead(float x);
    void startGrowing();
    void stopGrowing();

    bool m_sheetsLoaded = false;
    bool m_particlesPlayed = false;
    bool m_growing = false;
    float m_subNodeY = 0;  ///< where the layout puts m_subNode
    float m_currentWidth = 0;
    float m_targetWidth = 0;
    int m_markerNumber = 0;
    std::vector<std::string> m_ids;
    std::vector<engine::Vec2> m_flyStarts;
    std::map<int, float> m_boxX;
    HVRSafeObject<HVRWaitView> m_waitView;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Node> m_marker;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::Node> m_scrollNode;
    HVRSafeObject<engine::Node> m_headNode;
    HVRSafeObject<engine::Node> m_particleNode;
    HVRSafeObject<engine::Node> m_subNode;
    HVRSafeObject<engine::Scale9Sprite> m_BgPanel;
    HVRSafeObject<engine::Label> m_titleTTF0;
    HVRSafeObject<engine::Label> m_titleTTF1;
    HVRSafeObject<HVRLabel> m_numTTF0;
    HVRSafeObject<engine::Label> m_numTTF1;
    HVRSafeObject<engine::Scale9Sprite> m_progress;
};
