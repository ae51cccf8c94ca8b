#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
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

    // --- the world model's calls: kept as handed until the map draws them ---
    void callBackMapInfo(engine::Dictionary* params) override { m_mapInfo = params; ++m_mapInfoCount; }
    engine::Dictionary* lastMapInfo() const { return m_mapInfo.get(); }
    int mapInfoCount() const { return m_mapInfoCount; }
    int updateMarchTarget(HVRMarchInfo& march, double now, float dt) override;
    const std::string& lastMarchTarget() const { return m_lastMarchTarget; }
    void onAddFavoriteCallback(engine::Dictionary* favorite) override { m_favorite = favorite; }
    engine::Dictionary* lastFavorite() const { return m_favorite.get(); }
    void onCityMoveCallback(int point) override { m_cityMovePoint = point; }
    int cityMovePoint() const { return m_cityMovePoint; }
    void gotoTilePoint(const engine::Vec2& point, bool animated) override { m_gotoPoint = point; (void)animated; }
    const engine::Vec2& gotoPoint() const { return m_gotoPoint; }
    void removeCover() override { ++m_removeCoverCount; }
    int removeCoverCount() const { return m_removeCoverCount; }
    void clearAllMarch() override { ++m_clearAllMarchCount; }
    int clearAllMarchCount() const { return m_clearAllMarchCount; }
    void removeMarchByTag(int tag) override { m_removedMarchTag = tag; }
    int removedMarchTag() const { return m_removedMarchTag; }
    void updateDynamicMap(const engine::Vec2& centre) override { m_mapCentre = centre; ++m_dynamicMapCount; }
    int dynamicMapCount() const { return m_dynamicMapCount; }
    void clearCrossMoveFlags() override { m_crossMoving = false; }
    bool m_crossMoving = false;  ///< set when a cross-server move is sent
    void refreshWorld() override { ++m_refreshWorldCount; }
    int refreshWorldCount() const { return m_refreshWorldCount; }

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
    HVRSafeObject<engine::Dictionary> m_mapInfo;
    int m_mapInfoCount = 0;
    std::string m_lastMarchTarget;
    HVRSafeObject<engine::Dictionary> m_favorite;
    int m_cityMovePoint = 0;
    engine::Vec2 m_gotoPoint{-1, -1};
    int m_removeCoverCount = 0;
    int m_clearAllMarchCount = 0;
    int m_removedMarchTag = 0;
    engine::Vec2 m_mapCentre{-1, -1};
    int m_dynamicMapCount = 0;
    int m_refreshWorldCount = 0;
};
