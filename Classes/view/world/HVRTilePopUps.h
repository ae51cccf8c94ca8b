#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "view/world/HVRBaseTile.h"

struct HVRPlayerTileInfo;

// The ring of an empty tile: move the city here, camp troops here, and for alliance officers the
// teleport invitation and the fort placing. Each slot has its own handler.
class HVRBlankTile : public HVRBaseTile {
public:
    static HVRBlankTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRBlankTile"; }
    bool init() override;

    // Troops may camp here: any tile with a city type, or ground neither "stop" nor "neutrally".
    bool canOccupy() const;
    // Greys the occupy icon of a tile troops may not camp on (the button still reacts).
    void setBtnState();
    void onClickTeleport(engine::Ref* sender, engine::Control::EventType event);
    void onClickOccupy(engine::Ref* sender, engine::Control::EventType event);
    void onClickInviteTeleport(engine::Ref* sender, engine::Control::EventType event);
    void onClickPlace(engine::Ref* sender, engine::Control::EventType event);
    HVROldBaseTile* getFavoriteView() override;

private:
    explicit HVRBlankTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};

// The ring of a player's city (four tiles) or of a troop camp. It asks for the tile's detail (the
// owner's uid, the too-strong warning, the missile refusal) and builds its ring from the world
// tables again on every "worldMapRefresh".
class HVRPlayerTile : public HVRBaseTile {
public:
    static HVRPlayerTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRPlayerTile"; }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Sends "world.get.detail" for the target tile.
    void requestDetail();
    // A detail reply: only a success with a dictionary is read; the ring stays as it is.
    void onDetailCallback(engine::Ref* result);
    // The title and the ring from the world tables.
    void refreshView(engine::Ref* sender);
    void onClickButton(engine::Ref* sender, engine::Control::EventType event);
    HVROldBaseTile* getFavoriteView() override;
    void gotoOpenMarchDeploy();
    void gotoOpenMarchMissile();
    void viewTroopInfo();

    // The target of the actions: the main tile of a city, else the tile itself.
    uint32_t targetIndex() const;
    const std::string& getOwnerUid() const { return m_uid; }
    bool isTooStrong() const { return m_tooStrong; }
    int getMissileCode() const { return m_missileCode; }
    bool isStationed() const { return m_stationed; }
    // The text key of the slot's caption in the ring shown; empty for a slot not in it.
    std::string getCaptionKey(int slot) const;
    // The owner's entry in the world's owner table (made empty when missing).
    HVRPlayerTileInfo& owner() const;

private:
    explicit HVRPlayerTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
    bool targetInProtection() const;
    bool targetInResourceProtection() const;
    // Marks the march target (2 with an owner; else 0, or 1 with a march out for the tile).
    void markTarget(uint32_t index) const;

    std::string m_uid;
    std::map<int, std::string> m_captionKeys;
    bool m_stationed = false;
    bool m_tooStrong = false;
    int m_missileCode = 0;
};

// The ring of a resource field: the amount left (counted down while gathered), and occupy, recall,
// attack, scout, profile and information by who holds the field. It asks for the detail again on a
// change of holder, and at most every 5 s while a gathering march is full.
class HVRResourceTile : public HVRBaseTile {
public:
    static constexpr double kCappedRetryMs = 5000;

    static HVRResourceTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRResourceTile"; }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The tutorial's target: the button of slot 3.
    engine::Node* getNodeByType(const std::string& kind) const;

    void requestDetail();
    void onDetailCallback(engine::Ref* result);
    void update(float dt) override;
    void updateView();
    void onClickButton(engine::Ref* sender, engine::Control::EventType event);
    HVROldBaseTile* getFavoriteView() override;

    // 0 free, 1 the player's, 2 the alliance's, 3 another player's.
    int getState() const;
    int getShownState() const { return m_shownState; }
    bool isRequesting() const { return m_requesting; }
    int getTotal() const { return m_total; }
    const std::string& getOccupierUid() const { return m_uid; }
    // The amount gathered at the server time (ms); with the frame's half second when `ahead`.
    int gatheredAt(double now, bool ahead) const;

    struct Gathering {
        int load = 0;
        double speed = 0;
        double start = 0;
        int collectedAtChange = 0;
        double changeTime = 0;
    };
    const Gathering& getGathering() const { return m_gathering; }

private:
    explicit HVRResourceTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
    bool live() const;

    std::string m_uid;
    int m_shownState = 0;
    bool m_requesting = false;
    int m_total = 0;
    Gathering m_gathering;
    // The server time of the last request sent while capped; -1 none.
    double m_cappedAskedAt = -1;
    std::map<int, std::string> m_occupyScreens, m_recallScreens, m_infoScreens;
};

// The ring of a ruin: information, exploring it alone, and the alliance activity and explore.
class HVRMonsterTile : public HVRBaseTile {
public:
    static HVRMonsterTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRMonsterTile"; }
    bool init() override;

    void onInfoClick(engine::Ref* sender, engine::Control::EventType event);
    void onClickOccupy(engine::Ref* sender, engine::Control::EventType event);
    void onAllianceActClick(engine::Ref* sender, engine::Control::EventType event);
    void onAllianceExplore(engine::Ref* sender, engine::Control::EventType event);
    // The join question's button: the alliance search.
    static void yesFun();
    HVROldBaseTile* getFavoriteView() override;
    // The ruin's main tile (the tile itself when it has none).
    int mainIndex() const;

private:
    explicit HVRMonsterTile(const HVRWorldCityInfo& info) : HVRBaseTile(info) {}
};
