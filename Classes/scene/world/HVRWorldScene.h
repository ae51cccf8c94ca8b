#pragma once

#include <string>

#include "Engine.h"
#include "controller/HVRWorldSeam.h"

class HVRLineBatchedLayer;

// The world map scene layer; the map itself comes with the world map.
class HVRWorldScene : public engine::Layer, public HVRWorldSeam {
public:
    static HVRWorldScene* create(const engine::Vec2& tilePoint);
    // The world scene while it exists, else null.
    static HVRWorldScene* instance();
    ~HVRWorldScene() override;
    void onEnter() override;
    void onExit() override;

    // Closes the open tile pop-up.
    void clearPopupView();
    int clearPopupCount() const { return m_clearPopupCount; }
    // Shows (true) or hides the main screen over the map.
    void updateGUI(bool showGUI) { m_guiShown = showGUI; ++m_updateGUICount; }
    bool isGUIShown() const { return m_guiShown; }
    int updateGUICount() const { return m_updateGUICount; }
    // Opens the troop panel of a march (an id not empty and not the one shown): least, it only
    // remembers the id until the panel comes.
    void showTroopInfo(const std::string& marchId);
    const std::string& getShownTroop() const { return m_shownTroop; }
    // The node whose children, tagged with march keys, hold the arrows of attacks.
    engine::Node* getArrowLayer();
    // The parent of all march trails (made on first use).
    HVRLineBatchedLayer* getMarchLineLayer();
    std::string getDescription() const override { return "HVRWorldScene"; }
    // Leaves the world for the own city (scene 1, not kept, cleaned up, no tile); the leave
    // command comes with the world map.
    void leaveWorld() override;
    int leaveWorldCount() const { return m_leaveWorldCount; }
    // While the minimap is open over the map; the minimap sets it.
    bool isMiniMapModel() const override { return m_miniMapModel; }
    void setMiniMapModel(bool on) { m_miniMapModel = on; }
    // The scene's touch switch: while off (a guide camera move) its tap handling takes no tile tap.
    void setTouchEnabled(bool enabled) override { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getNodeByType(const std::string& kind) const override { (void)kind; return nullptr; }

private:
    HVRWorldScene() = default;
    int m_clearPopupCount = 0;
    bool m_guiShown = true;
    int m_updateGUICount = 0;
    std::string m_shownTroop;
    engine::Node* m_arrowLayer = nullptr;  ///< child, made on first use
    HVRLineBatchedLayer* m_marchLineLayer = nullptr;  ///< child, made on first use
    int m_leaveWorldCount = 0;
    bool m_miniMapModel = false;
    bool m_touchEnabled = true;
};
