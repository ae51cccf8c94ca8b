#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRArrowAni.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRGuideOverlay.h"
#include "view/guide/HVRPlotView.h"

// The guide step's overlay: a darkened cover of the window with a clear hole over the target, a
// fire border around the hole, a bobbing arrow, and the step's dialogue or explanation card. The
// guide controller makes one per step on the scene container's level 8. The hole is drawn into the
// cover once per addCover, never per frame. Main thread only.
class HVRGuideLayer : public CCIFTouchNode, public engine::MemberVariableAssigner, public HVRGuideOverlay {
public:
    static constexpr const char* kLayout = "GuideLayer";
    static constexpr float kCoverAlpha = 0.7f;   ///< the black the cover is cleared to
    static constexpr int kCoverOverDialog = 100; ///< the same while a dialog is open
    static constexpr const char* kEndStep = "3070700";

    static HVRGuideLayer* create();
    ~HVRGuideLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Makes the cover when missing, attaches it (z -1), removes what it holds and shows it at the
    // opacity (0 to 255, clamped).
    void setModelLayerOpacity(int opacity) override;
    // Detaches and releases the cover.
    void removeModelLayer() override;
    // The cover with a hole over the rectangle (the layer's space; a width or height of 0 becomes 1)
    // and, when fire is on, the fire border around it.
    void addCover(const engine::Rect& hole, bool fire) override;
    // Points the arrow at the rectangle of the point and size; direction 0 leaves it hidden, any
    // other direction also locks the city camera. The last argument is not used.
    void setArrow(const engine::Vec2& point, float width, float height, int direction, bool unused) override;
    // A dialogue view of the plot id in the content node (nothing for an empty id); with the cover
    // flag a detached cover comes back at z 1.
    void doPlot(const std::string& plotId, bool withCover) override;
    // The explanation card of the text key (nothing for an empty key).
    void doPlot1(const std::string& textKey, bool withCover) override;
    // doPlot with the view in building-guide mode.
    void buildingGuideDoPlot(const std::string& plotId, bool withCover) override;
    HVRPlotView* getCurrentPlot() const override { return m_currentPlot.get(); }
    // The shown dialogue view's automatic click.
    void autoClickPlot() override;
    // The guide target inside the dialogue: the first child of the content node, when that is a
    // dialogue view, answers; null otherwise.
    engine::Node* getGuideNode() const override;
    // The test-only "go to end" panel: removed, then shown again only on a test platform and server
    // during the steps 3070100 to 3070600 (compiled into non-release builds only).
    void showGoToBtn();
    // The panel's button: the guide goes to its end step.
    void gotoEnd(engine::Ref* sender = nullptr,
                 engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Hands a particle system to the newest batch of the particle node with its blend function, or
    // to a new one.
    void addParticleToBatch(engine::ParticleSystem* particle);
    void addToFlyContainer(engine::Node* node);
    void clearFlyContainer();
    // On "plot_play_over": the cover goes, the arrow stops, the content is emptied and the guide
    // passes the step.
    void playPlotOver(engine::Ref* sender = nullptr);
    // On "popup_view_close" and "clearArrow": stops and removes the arrow.
    void clearArrow(engine::Ref* sender = nullptr);

    // Set by the controller while it moves the camera to a target: the end of a touch is ignored.
    void setLocked(bool locked) override { m_locked = locked; }
    bool isLocked() const { return m_locked; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void keyBackClicked() {}
    bool isClickSwallowed() const { return true; }
    int getPriority() const { return 0; }

    engine::RenderTexture* getCover() const { return m_cover.get(); }
    // The cover's visible strength; -1 without a cover.
    int getModelLayerOpacity() const;
    const engine::Rect& getHole() const { return m_hole; }
    HVRArrowAni* getArrow() const { return m_arrow.get(); }
    engine::Node* getContentNode() const { return m_contentNode.get(); }
    engine::Node* getFlyContainer() const { return m_flyContainer.get(); }
    engine::Node* getParticleNode() const { return m_particleNode.get(); }
    const std::vector<HVRSafeObject<engine::ParticleBatchNode>>& getParticleBatches() const { return m_batches; }
    engine::Node* getTestPanel() const { return m_testPanel.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRGuideLayer"; }

protected:
    HVRGuideLayer() = default;

private:
    bool ensureCover();
    void attachCover(int z);
    void addFireBorder();
    void placeCover(bool withCover);
    void addPlotView(HVRPlotView* view);
    bool isTouchInHole(const engine::Vec2& point) const;

    HVRSafeObject<engine::RenderTexture> m_cover;
    engine::Rect m_hole;
    HVRSafeObject<engine::Node> m_contentNode;
    HVRSafeObject<engine::Node> m_flyContainer;
    HVRSafeObject<engine::Node> m_particleNode;
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_batches;
    HVRSafeObject<HVRArrowAni> m_arrow;
    HVRSafeObject<HVRPlotView> m_currentPlot;
    HVRSafeObject<engine::Node> m_testPanel;
    bool m_locked = false;
};
