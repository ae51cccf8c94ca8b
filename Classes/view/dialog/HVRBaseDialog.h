#pragma once

#include <functional>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/GUI/HVRModelLayerColor.h"
#include "Ext/HVRSafeObject.h"

// The base of every dialog and full-screen view: a dimmed modal layer behind it, the view id and
// the flags the dialog controller uses, and the open and close animations (the pop-up that grows
// out of the touched point and shrinks back into it, the slide-in from the right of full-screen
// views and the return slide of a view brought back by the back action).
class HVRBaseDialog : public HVRAniNode {
public:
    // The layouts are made for this height; taller windows stretch them.
    static constexpr float kDesignHeight = 852;
    static constexpr int kDefaultModelOpacity = 175;

    // Allocates a base dialog without running init; features use their own create.
    static HVRBaseDialog* create();
    // Posts "msg_popup_close_event" with the view id.
    ~HVRBaseDialog() override;

    // Open animation off, animation complete, the black modal layer of the window's size at
    // opacity 175 behind everything the dialog adds (z order -1).
    bool init() override;

    // Called by the dialog controller right after the dialog was added to its level: the pop-up
    // growth from (x, y) ((-1, -1): the window centre) with use animation, the slide-in from the
    // right with open animation, else nothing.
    virtual void addToLayer(int x, int y);
    // How the dialog controller closed the dialog: one close (closeSelf, removeDialog), the back
    // action (goBackDialog) or the close of everything (removeAllDialog).
    enum class CloseKind { Close, Back, CloseAll };
    // A hook for features, run by the dialog controller once on every close of the dialog (open or
    // hidden on the go-back stack), after it left the controller's lists and with getCloseKind()
    // telling how; does nothing here.
    virtual void doWhenClose();
    CloseKind getCloseKind() const { return m_closeKind; }
    void setCloseKind(CloseKind kind) { m_closeKind = kind; }
    // True marks a full-screen view (set by the dialog controller), false a pop-up.
    virtual bool getInFlag() const { return m_inFlag; }
    virtual void setInFlag(bool inFlag) { m_inFlag = inFlag; }
    // Takes the dialog off the screen once its close animation ended; the flag is not read here.
    virtual void onRemoveAnimationPlayBack(bool flag);
    virtual int getViewID() const { return m_viewID; }
    virtual void setViewID(int viewID) { m_viewID = viewID; }
    // Free for the feature's use.
    virtual int getCloseId() const { return m_closeId; }
    virtual void setCloseId(int closeId) { m_closeId = closeId; }

    // Called by the dialog controller when it closes the dialog: the shrink back to the pop origin
    // with use animation, otherwise onRemoveAnimationPlayBack at once.
    virtual void removeFromLayer(bool flag);
    // The return of a view from the go-back stack: a short slide in from the left.
    void setReturnPlayAnim();
    // Slides the dialog out to the right by its width; switches the open animation off.
    void setReturnCloseAnim();
    // Moves 30 points left and back, then leaves its parent without clean-up.
    void playCloseAnim();

    // HVRDialogController::removeDialog(this, true).
    void closeSelf();
    // Shows the title in the main screen's frame.
    void setTitleName(const std::string& title);

    void setUseAnimation(bool use) { m_useAnimation = use; }
    bool getUseAnimation() const { return m_useAnimation; }
    void setOpenAnimation(bool open) { m_openAnimation = open; }
    bool getOpenAnimation() const { return m_openAnimation; }
    // False while the growth animation runs.
    bool isAniComplete() const { return m_aniComplete; }
    // The point the pop-up grew from and shrinks back into.
    engine::Vec2 getPopOrigin() const { return engine::Vec2(m_popX, m_popY); }

    // --- the modal layer (each does nothing without one, except where said) ---
    HVRModelLayerColor* getModelLayer() const { return m_modelLayer.get(); }
    // Called with the touch when the player touches the layer.
    void setModelLayerTouchCallback(HVRModelLayerColor::TouchFunction function);
    void setModelLayerDisplay(bool visible);
    // Stores the opacity (used again after the growth) and shows its low byte.
    void setModelLayerOpacity(int opacity);
    int getModelLayerOpacity() const { return m_modelOpacity; }
    void setModelLayerColor(const engine::Color3B& color);
    void setModelLayerTouchPriority(int priority);
    void setModelLayerPosition(const engine::Vec2& point);
    void setModelLayerContentSize(const engine::Size& size);
    // Removes the layer with clean-up and empties the holder.
    void removeModelLayer();

    // --- tall windows ---
    // Window height minus the design height (852).
    static float getExtendHeight();
    // Adds getExtendHeight() to the node's height.
    static void setNodeContentSize(engine::Node* node);
    // Window height minus 35.
    static float getBGHeight();
    // Sets the node's height to getBGHeight().
    static void changeBGHeight(engine::Node* node);
    // Sets the node's height to the window height.
    static void changeBGMaxHeight(engine::Node* node);

    std::string getDescription() const override { return "HVRBaseDialog"; }

protected:
    HVRBaseDialog() = default;

    // End of the growth: the stored modal opacity again, animation complete.
    void setAniFlag();

private:
    bool m_inFlag = false;
    bool m_useAnimation = false;
    bool m_openAnimation = false;
    HVRSafeObject<HVRModelLayerColor> m_modelLayer;
    int m_viewID = -1;
    int m_closeId = 0;
    bool m_aniComplete = true;
    int m_popX = 0;  ///< pop origin
    int m_popY = 0;
    int m_modelOpacity = kDefaultModelOpacity;
    CloseKind m_closeKind = CloseKind::Close;
};
