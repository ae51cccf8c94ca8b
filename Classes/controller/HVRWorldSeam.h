#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/HVRSeam.h"
#include "model/HVRWorldTypes.h"

class HVRBaseTile;
class HVRMarchInfo;
class HVROldBaseTile;
class HVRWorldCityInfo;

// What the controller layer asks of the world scene while it is shown (HVRWorldScene attaches
// itself on entering and detaches on leaving). With no world shown a caller does nothing.
//
// To add an operation: declare it here, implement it in HVRWorldScene (marked override) and call
// it through HVRWorldSeam::current().
class HVRWorldSeam : public HVRSeam<HVRWorldSeam> {
public:
    // Goes back to the own city.
    virtual void leaveWorld() = 0;
    // Taps on the map on or off (the guide holds them during its camera moves).
    virtual void setTouchEnabled(bool enabled) = 0;
    // A guide target on the map by its kind ("wood", "food", "relic"), or null.
    virtual engine::Node* getNodeByType(const std::string& kind) const = 0;
    // While the minimap is open over the map (the main screen hides its bookmark entry).
    virtual bool isMiniMapModel() const = 0;

    // --- the world model ---
    // A "world.get" reply ("t" set to the request type) for the scene's parse.
    virtual void callBackMapInfo(engine::Dictionary* params) = 0;
    // Advances one march's drawing at now (server ms); non-zero when it drew.
    virtual int updateMarchTarget(HVRMarchInfo& march, double now, float dt) = 0;
    // A bookmark added ("point", "name", "type", "server", "createTime").
    virtual void onAddFavoriteCallback(engine::Dictionary* favorite) = 0;
    // The own city moved to the tile.
    virtual void onCityMoveCallback(int point) = 0;
    virtual void gotoTilePoint(const engine::Vec2& point, bool animated) = 0;
    // Plays the resource refresh effect on a tile (1-based index); nothing off the map.
    virtual void playFreshResAni(int tileIndex) = 0;
    // Empties the cover layer.
    virtual void removeCover() = 0;
    // Drops every drawn march.
    virtual void clearAllMarch() = 0;
    // The march of the tag left the march table: everything drawn for it goes.
    virtual void removeMarchByTag(int tag) = 0;
    // Asks for the area around a centre ((-1, -1): the window's centre).
    virtual void updateDynamicMap(const engine::Vec2& centre) = 0;
    // The server asks for the area to be fetched again ("world.refresh"): one such request at a
    // time, and at most one more once it is answered, however often it is asked meanwhile.
    virtual void refreshAreaOnce() = 0;
    // A cross-server move failed: the two flags set when it was sent are cleared.
    virtual void clearCrossMoveFlags() = 0;
    // The marches were read again after a return to the game: the scene refreshes what it shows.
    virtual void refreshWorld() = 0;

    // --- the tile pushes ---
    // Draws one tile record again.
    virtual void createCity(HVRWorldCityInfo& info) = 0;
    // A city moved ("t" the move type, "i" its new tile, "o" its owner).
    virtual void doTeleport(int type, int index, const std::string& owner) = 0;
    // A trebuchet shot ("pointId" the tile drawn again).
    virtual void trebuchetAttack(engine::Dictionary* params) = 0;

    // --- the tile pop-ups ---
    // Places a tile pop-up over its tile; at most one is open.
    virtual void addPopupView3(HVRBaseTile* popup) = 0;
    // Shows an old-style tile dialog in the scene's dialog layer.
    virtual void addDialog(HVROldBaseTile* dialog) = 0;
    // Removes the tap highlight.
    virtual void removeTouchEffect() = 0;
    // --- the march composition ---
    // A line-up composed while the world is shown: the deployment {"soldier", "targetIndex",
    // "haveOwner", "generals"}, the dialog's march type (-1: the scene decides), the rally text, the
    // opener's target city type and the chosen general. The scene sends the march.
    virtual void afterMarchDeploy(engine::Dictionary* deployment, int marchType, const std::string& rallyText,
                                  int targetCityType, const std::string& generalId) = 0;
    // --- march drawing and orders ---
    // Ends the battle picture of the march with that uuid.
    virtual void finishBattleAni(const std::string& uuid) = 0;
    // Speeds a march up with an item ({"marchId", "itemId"}); onFailed, when given, hears an error
    // or a time-out.
    virtual void afterMarchSpeedUp(engine::Dictionary* info, engine::CallFuncO* onFailed = nullptr) = 0;
    // Recalls a march with an item ({"marchId", "goodsId"}); onReply, when given, hears the
    // server's answer.
    virtual void afterMarchCancel(engine::Dictionary* info, engine::CallFuncO* onReply = nullptr) = 0;

    // --- march rows and troop information ---
    // Opens the troop panel over a march (the map follows it while the panel is open).
    virtual void showTroopInfo(const std::string& uuid) = 0;
    // The view point where the march is drawn; (-1, -1) when none of its pictures stands.
    virtual engine::Vec2 getMarchPoint(HVRMarchInfo& march) = 0;
    // The tile under a view point of the map.
    virtual engine::Vec2 getTilePointByViewPoint(const engine::Vec2& point) = 0;
    // Centres the view on a tile of a kingdom (another kingdom is changed to first).
    virtual void gotoTilePoint(const engine::Vec2& tile, int serverId, bool force) = 0;
    // The troop panel closed: the map stops following its march.
    virtual void stopFollowingMarch() = 0;

    // --- the march pushes ---
    // A territory (superMine false) or super mine at the tile took a new build state: the scene
    // stores it in the tile's record when it holds the tile and draws the tile again.
    virtual void onRefreshAAreaBuilding(int index, AAreaState state, bool superMine) = 0;
    // --- the territory pushes ---
    // An alliance territory or super mine placed (kind 1) or removed (kind 0) at its main tile;
    // res: the super mine's resource type.
    virtual void doAllianceArea(int kind, uint32_t index, bool superMine, int res) = 0;
    // Clears the range square of a removed territory (range clamped to 1..99).
    virtual void resetAAreaInfo(int index, int range) = 0;
    // Draws one batch item of a tile again (removed, then added without data).
    virtual void redrawBatchItem(int type, unsigned index) = 0;
    // --- the player's profile ---
    // The own city's name on the map follows a rename.
    virtual void updateSelfName() = 0;

    // --- the old-style tile dialogs ---
    // Sends a bookmark of the tile in the viewed kingdom ("world.favo.add").
    virtual void addFavorite(const std::string& name, uint32_t index, int type) = 0;
    // A march's answer for the scene (an error with a "point" refreshes the map around it).
    virtual void onMarchCallback(engine::Ref* result) = 0;

    // --- the minimap and the kingdoms map ---
    // Whether the map window stands (the full-screen views place nothing without it).
    virtual bool hasMapWindow() const = 0;
    // The tile at the map window's centre at its last move.
    virtual engine::Vec2 getMapCentreTile() const = 0;
    // A tile's point in map units.
    virtual engine::Vec2 getViewPointByTilePoint(const engine::Vec2& tile) const = 0;
    // A full-screen view lies over the map (on) or went (off): the map ignores finger moves and
    // takes no taps meanwhile.
    virtual void setFullViewOpen(bool open) = 0;
    // Refreshes the arrow that points at the own city.
    virtual void refreshDirection() = 0;
    // Hides that arrow and its distance label (a dialog over the middle of the map).
    virtual void hideDirection() = 0;
    // Puts the cover over the map before the view changes kingdom.
    virtual void coverMap() = 0;

    // --- relocation and placement ---
    // The world map node (its position and scale place the placement dialogs' markers); null
    // without a map.
    virtual engine::Node* getMapNode() = 0;
    // The move dialogs' hand-over {"point", "goodsId", "mailUid"}: "world.mv" in the kingdom,
    // "cross.world.mv" into the viewed one.
    virtual void afterCityMove(engine::Dictionary* d) = 0;
    virtual void afterCrossCityMove(engine::Dictionary* d) = 0;
    // The pictures {"pic", "x", "y"} of one quarter (part 0 to 3) of a building from the static
    // picture table (tableId -1: by level and style).
    virtual engine::Array* getCityPicArr(int part, int level, bool newStyle, int tableId) = 0;
    // Opens the pop-up of a tile (the war list's rows).
    virtual void openTilePanel(unsigned index) = 0;

protected:
    ~HVRWorldSeam() = default;
};
