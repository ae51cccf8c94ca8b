#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The dialogs that place a 2 x 2 object on the shown world map: a float node the finger drags
// (512 x 256, its lower-left corner kept inside 0..w - 512 and 245..h - 396, the map scrolling
// under it at the edges), four blinking markers under it ("084.png" free, "085.png" blocked) for
// the tiles T, T - (1, 0), T - (1, 1) and T - (0, 1) of the tile T under its reference point, and a
// confirm button enabled only while all four are free.
class HVRPlacementDialog : public HVRBaseDialog {
public:
    static constexpr float kFloatWidth = 512;
    static constexpr float kFloatHeight = 256;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The shift that brings the float node back inside its bounds.
    engine::Vec2 getMovePoint() const;
    // Keeps the float node on screen (the first placement glides the map in 0.2 s, a drag scrolls
    // it by at most 15 points), then reDraw.
    void refreshShowNode(bool dragging);
    void reDraw();
    // The world map node's scale (1 without one) and the node itself (a new empty node without one).
    static float getMapScale();
    static engine::Node* getMapNode();
    // A tile's point on the dialog: map position + the tile's view point x map scale.
    static engine::Vec2 getInLayerPoint(const engine::Vec2& tile);

    engine::Node* getFloatNode() const { return m_floatNode.get(); }
    engine::Node* getMarkerNode() const { return m_markerNode.get(); }
    engine::ControlButton* getCancelButton() const { return m_cancelBtn.get(); }
    engine::ControlButton* getConfirmButton() const { return m_confirmBtn.get(); }
    engine::Node* getCostNode() const { return m_costNode.get(); }
    const engine::Vec2& getChosenTile() const { return m_chosenTile; }
    void setChosenTile(const engine::Vec2& tile) { m_chosenTile = tile; }
    bool isDragging() const { return m_dragging; }
    // The four footprint tiles of a tile, in marker order.
    static std::vector<engine::Vec2> footprint(const engine::Vec2& tile);

protected:
    // Builds the float node at `at`, its marker node and its buttons; the subclass adds pictures
    // and texts to the float node before placeOverlay.
    bool initOverlay(const engine::Vec2& at);
    void placeOverlay();
    // A button on a nine-patch: its pictures (normal and highlighted, disabled), 160 x 70, the
    // title text key (none when empty) and the handler on touch-up-inside.
    engine::ControlButton* makeButton(const std::string& picture, const std::string& disabledPicture,
                                      const std::string& titleKey, engine::Control::Handler handler);
    // Whether one footprint tile is free for this dialog's object.
    virtual bool isTileFree(const engine::Vec2& tile) const = 0;
    // The four answers of isTileFree, which a subclass may overrule as a whole.
    virtual std::vector<bool> markFootprint(const std::vector<engine::Vec2>& tiles) const;
    // While true the dialog takes no touch.
    virtual bool isTouchRefused() const { return false; }
    // Whether a touch outside the float node is claimed.
    virtual bool claimsOutsideTouches() const { return true; }
    // Shared tile rule: on the map, empty, and not "stop" terrain.
    static bool isOpenTile(const engine::Vec2& tile);
    void enableBtn(bool on);

    HVRSafeObject<engine::Node> m_floatNode;
    HVRSafeObject<engine::Node> m_markerNode;
    HVRSafeObject<engine::ControlButton> m_cancelBtn;
    HVRSafeObject<engine::ControlButton> m_confirmBtn;
    HVRSafeObject<engine::Node> m_costNode;
    // The map running the settling move (which holds this dialog until its redraw); stopped on exit.
    HVRSafeObject<engine::Node> m_movingMap;
    engine::Vec2 m_dragStart;
    bool m_dragging = false;
    engine::Vec2 m_chosenTile{-1, -1};
};
