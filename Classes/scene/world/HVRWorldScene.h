#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRWorldSeam.h"

class HVRLineBatchedLayer;
class HVRBaseTile;
class HVROldBaseTile;
class HVRWorldCityInfo;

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
    void callBackMapInfo(engine::Dictionary* params) override { m_mapInfo = params; ++m_mapInfoCount; parseMapInfo(params); }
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

    // --- the tutorial's targets ---
    // "attack": the resource ring's attack button; "wood", "food" and "relic": while the guide
    // targets one tile, the lower-layer picture tagged with that tile ("relic": tag 0); else null.
    engine::Node* getNodeByType(const std::string& kind) const override;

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

    // --- area requests and their parse (HVRWorldSceneArea.cpp) ---
public:
    // Sends "world.get" for the tile (type 1 a new centre, 0 a refresh there) stamped with the
    // device seconds; a new centre first drops the far records of the tile table.
    void requestArea(const engine::Vec2& tile, unsigned type);
    // The reply of "world.get": a reply without "timeStamp" or older than the last request is
    // dropped; any other is parsed off the main thread and handed back to it.
    void parseMapInfo(engine::Dictionary* params);
    // The worker's part: plain records only (tiles to write, in order, and the drawing order).
    void asyncCityInfoParse(engine::Ref* job);
    // The main thread's part: writes the records into the tables and hands the tiles to drawing.
    void addCityInMainThread(engine::Ref* job);
    // City types the parse keeps: 0 to 10, 15 and 21 to 24.
    static bool tileCanShow(int type);
    // Drops records more than kKeepRadius tiles (x or y) from the centre, but those a live tile
    // pop-up holds.
    void pruneCityTable(const engine::Vec2& centre);
    static constexpr int kKeepRadius = 60;
    int lastRequestTime = 0;  ///< device seconds of the last "world.get"
    // Tiles parsed and waiting to be drawn, the next one last; guarded by cityMutex.
    std::vector<uint32_t> pendingCities;
    bool hasPendingCities = false;
    std::mutex cityMutex;
    // Least drawing until the tile drawing comes: records the indices drawn, in order.
    void createCity(HVRWorldCityInfo& info) override;
    const std::vector<uint32_t>& drawnCities() const { return m_drawnCities; }
    // Least frame until the scene's own: draws up to 41 pending tiles, the last first.
    void update(float dt) override;
    static constexpr int kCitiesPerFrame = 41;
    bool isLoadingShown() const { return m_loadingShown; }
    // Parses started and hand-overs applied (a stale one is dropped before either).
    int parsesApplied() const { return m_parsesApplied; }
    // Least until the city move comes: keeps the last move it is handed.
    void doTeleport(int type, int index, const std::string& owner) override;
    struct Teleport {
        int type = -1;
        int index = -1;
        std::string owner;
    };
    const Teleport& lastTeleport() const { return m_lastTeleport; }
    // Draws the tile "pointId" again.
    void trebuchetAttack(engine::Dictionary* params) override;

private:
    std::atomic<uint64_t> m_parseSequence{0};  ///< the newest reply's number; older parses stop
    std::mutex m_parseMutex;                   ///< one parse at a time
    std::vector<uint32_t> m_drawnCities;
    bool m_loadingShown = false;
    int m_parsesApplied = 0;
    Teleport m_lastTeleport;

    // --- touch and tile pop-ups (HVRWorldSceneTouch.cpp) ---
public:
    // The viewport's single tap: the tile under the point at the begin, its pop-up at the end.
    void onSingleTouchBegin(const engine::Vec2& point);
    void onSingleTouchEnd(const engine::Vec2& point);
    // Opens the pop-up of a tile by its city type (with its gates); indices outside
    // 1..1442401 are ignored.
    void openTilePanel(unsigned index);
    // What the last openTilePanel chose: the pop-up's class name, or empty for none.
    const std::string& lastPopupChosen() const { return m_lastPopupChosen; }
    // Placement: as a dialog, as a full-screen view, as a ring over its tile, as a full ring on
    // the dialog layer, as an old-style tile dialog.
    void addPopupView1(engine::Node* popup);
    void addPopupView2(engine::Node* popup);
    void addPopupView3(HVRBaseTile* popup);
    void addPopupView4(HVRBaseTile* popup);
    void addDialog(HVROldBaseTile* dialog);
    void resetClickState(engine::Ref* object);
    void removeTouchEffect();
    // The tile point under a map point (the map window's numbering).
    static engine::Vec2 tilePointOfViewPoint(const engine::Vec2& point);
    static engine::Vec2 viewPointOfTilePoint(const engine::Vec2& tile);
    // The open ring pop-up, or null.
    HVRBaseTile* openRing() const;
    engine::Node* getPopupLayer();
    engine::Node* getLowerLayer();
    engine::Node* getDialogLayer();
    std::vector<uint32_t> clickedTiles;  ///< tiles whose pop-up is on its way
    engine::Array* getPopupViews();
    bool blockTileTap = false;
    engine::Vec2 touchedTile{-1, -1};
    static constexpr int kTouchEffectTag = 2000000;

private:
    std::string m_lastPopupChosen;
    engine::Node* m_popupLayer = nullptr;   ///< child, made on first use
    engine::Node* m_lowerLayer = nullptr;   ///< child, made on first use
    engine::Node* m_dialogLayer = nullptr;  ///< child, made on first use
    HVRSafeObject<engine::Array> m_popupViews;
};
