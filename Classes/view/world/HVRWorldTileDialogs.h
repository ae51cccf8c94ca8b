#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRWorldCityInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The dialogs the world opens for a tile. Each keeps what it is handed and loads its layout; its
// content comes with its feature.

// A field monster's dialog.
class HVRWildMonsterDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "WorldWildMonsterView";
    static HVRWildMonsterDlg* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRWildMonsterDlg"; }
    const HVRWorldCityInfo& getCityInfo() const { return m_info; }

private:
    explicit HVRWildMonsterDlg(const HVRWorldCityInfo& info) : m_info(info) {}
    HVRWorldCityInfo m_info;
};

// An activity boss's dialog.
class HVRActBossDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "WorldActBossView";
    static HVRActBossDlg* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRActBossDlg"; }
    const HVRWorldCityInfo& getCityInfo() const { return m_info; }

private:
    explicit HVRActBossDlg(const HVRWorldCityInfo& info) : m_info(info) {}
    HVRWorldCityInfo m_info;
};

// A monster-attack camp's siege view.
class HVRMonsterAttackDetailDlg2 : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "WorldMonsterAttackDetailView";
    static HVRMonsterAttackDetailDlg2* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRMonsterAttackDetailDlg2"; }
    const HVRWorldCityInfo& getCityInfo() const { return m_info; }

private:
    explicit HVRMonsterAttackDetailDlg2(const HVRWorldCityInfo& info) : m_info(info) {}
    HVRWorldCityInfo m_info;
};

// A small-kingdom building's notice before its war.
class LittleWarNoticeInfoView : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "LittleWarNoticeInfoView";
    static LittleWarNoticeInfoView* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "LittleWarNoticeInfoView"; }
    const HVRWorldCityInfo& getCityInfo() const { return m_info; }

private:
    explicit LittleWarNoticeInfoView(const HVRWorldCityInfo& info) : m_info(info) {}
    HVRWorldCityInfo m_info;
};

// The city move by an alliance invitation.
class HVRMoveCityDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "WorldMoveCityView";
    static HVRMoveCityDlg* create(const std::string& mailUid);
    std::string getDescription() const override { return "HVRMoveCityDlg"; }
    const std::string& getMailUid() const { return m_mailUid; }

private:
    explicit HVRMoveCityDlg(const std::string& mailUid) : m_mailUid(mailUid) {}
    std::string m_mailUid;
};

// An alliance fort's placing view.
class HVRAllianceAreaView : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "AllianceAreaView";
    static HVRAllianceAreaView* create(const std::string& name, int tile);
    std::string getDescription() const override { return "HVRAllianceAreaView"; }
    const std::string& getAreaName() const { return m_name; }
    int getTile() const { return m_tile; }

private:
    HVRAllianceAreaView(const std::string& name, int tile) : m_name(name), m_tile(tile) {}
    std::string m_name;
    int m_tile = 0;
};

// An alliance super mine's placing view.
class HVRSuperMineDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "SuperMineView";
    static HVRSuperMineDlg* create(int resourceType, int tile);
    std::string getDescription() const override { return "HVRSuperMineDlg"; }
    int getResourceType() const { return m_resourceType; }
    int getTile() const { return m_tile; }

private:
    HVRSuperMineDlg(int resourceType, int tile) : m_resourceType(resourceType), m_tile(tile) {}
    int m_resourceType = 0;
    int m_tile = 0;
};

// The base of the old-style tile dialogs, added to the world's dialog layer; it keeps its tile.
class HVROldBaseTile : public engine::Node {
public:
    static constexpr const char* kLayout = "WorldOldTileView";
    static HVROldBaseTile* create(HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVROldBaseTile"; }
    const HVRWorldCityInfo& getCityInfo() const { return m_info; }

    // --- the tile dialog over "TileInfo" (the troop information's base) ---
    static constexpr const char* kInfoLayout = "TileInfo";
    using engine::Node::init;
    // With the layout: loads "TileInfo" into the dialog, its members bound by the dialog's own
    // assigner; a touch ending outside m_tileBg then closes it.
    bool init(bool withLayout);
    virtual void closeThis();
    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}
    engine::Node* getSubNode() const { return m_subNode.get(); }
    engine::Node* getTileBg() const { return m_tileBg.get(); }
    HVRLabel* getTitle() const { return m_title.get(); }
    bool isTouchEnabled() const { return m_touch.isEnabled(); }

protected:
    explicit HVROldBaseTile(const HVRWorldCityInfo& info);
    HVRSafeObject<engine::Node> m_subNode;
    HVRSafeObject<engine::Node> m_tileBg;
    HVRSafeObject<HVRLabel> m_title;
    HVRTouchSwitch m_touch;

private:
    HVRWorldCityInfo m_info;
};

// The bookmark dialog of a tile: so far it keeps the tile, the name and the bookmark type it is
// opened with (0, 1 or 2); the name field and the send come with the bookmarks.
class HVRAddFavorite : public HVROldBaseTile {
public:
    static HVRAddFavorite* create(uint32_t tileIndex, const std::string& name, int type);
    std::string getDescription() const override { return "HVRAddFavorite"; }
    uint32_t getTileIndex() const { return m_tileIndex; }
    const std::string& getFavoriteName() const { return m_favoriteName; }
    int getFavoriteType() const { return m_type; }

private:
    HVRAddFavorite(const HVRWorldCityInfo& info, const std::string& name, int type)
        : HVROldBaseTile(info), m_tileIndex(info.cityIndex), m_favoriteName(name), m_type(type) {}
    uint32_t m_tileIndex;
    std::string m_favoriteName;
    int m_type;
};

// --- what the tile rings' buttons open; each keeps its arguments, its content comes with its
// feature ---

// The kingdom office appointment of a player.
class KingdomAppointView : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "KingdomAppointView";
    static KingdomAppointView* create(const std::string& uid, const std::string& name);
    std::string getDescription() const override { return "KingdomAppointView"; }
    const std::string& getUid() const { return m_uid; }
    const std::string& getName() const { return m_name; }

private:
    KingdomAppointView(const std::string& uid, const std::string& name) : m_uid(uid), m_name(name) {}
    std::string m_uid, m_name;
};

// The city move to another kingdom.
class HVRCrossServerMoveCityView : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "CrossServerMoveCityView";
    static HVRCrossServerMoveCityView* create();
    std::string getDescription() const override { return "HVRCrossServerMoveCityView"; }
};

// A resource tile's information and the troops on it.
class HVRResourceTileInfoDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "ResourceTileInfoView";
    static HVRResourceTileInfoDlg* create(const HVRWorldCityInfo& info);
    std::string getDescription() const override { return "HVRResourceTileInfoDlg"; }
    const HVRWorldCityInfo& getCityInfo() const { return m_info; }

private:
    explicit HVRResourceTileInfoDlg(const HVRWorldCityInfo& info) : m_info(info) {}
    HVRWorldCityInfo m_info;
};

// A ruin's monsters, for the ruin's main tile.
class HVRMonsterDetailDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "MonsterDetailView";
    static HVRMonsterDetailDlg* create(int mainIndex);
    std::string getDescription() const override { return "HVRMonsterDetailDlg"; }
    int getMainIndex() const { return m_mainIndex; }

private:
    explicit HVRMonsterDetailDlg(int mainIndex) : m_mainIndex(mainIndex) {}
    int m_mainIndex;
};

// An alliance's members (the teleport invitation picks one).
class HVRAllianceInfoMemberDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "AllianceInfoMemberView";
    static HVRAllianceInfoMemberDlg* create(const std::string& allianceId, int tab, int mode);
    std::string getDescription() const override { return "HVRAllianceInfoMemberDlg"; }
    const std::string& getAllianceId() const { return m_allianceId; }
    int getTab() const { return m_tab; }
    int getMode() const { return m_mode; }

private:
    HVRAllianceInfoMemberDlg(const std::string& allianceId, int tab, int mode)
        : m_allianceId(allianceId), m_tab(tab), m_mode(mode) {}
    std::string m_allianceId;
    int m_tab, m_mode;
};

// The alliance's forts, opened to place one at the tile.
class HVRAllianceTerritoryDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "AllianceTerritoryView";
    static HVRAllianceTerritoryDlg* create(int tile, int mode);
    std::string getDescription() const override { return "HVRAllianceTerritoryDlg"; }
    int getTile() const { return m_tile; }
    int getMode() const { return m_mode; }

private:
    HVRAllianceTerritoryDlg(int tile, int mode) : m_tile(tile), m_mode(mode) {}
    int m_tile, m_mode;
};

// An alliance ruin activity (the activity list's entry it is opened for).
class HVRAllianceAcDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "AllianceAcView";
    static HVRAllianceAcDlg* create(engine::Ref* event);
    std::string getDescription() const override { return "HVRAllianceAcDlg"; }
    engine::Ref* getEvent() const { return m_event.get(); }

private:
    explicit HVRAllianceAcDlg(engine::Ref* event) : m_event(event) {}
    HVRSafeObject<engine::Ref> m_event;
};

// The alliance explore of a ruin, for its main tile.
class HVRAllianceExploreDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "AllianceExploreView";
    static HVRAllianceExploreDlg* create(int mainIndex);
    std::string getDescription() const override { return "HVRAllianceExploreDlg"; }
    int getMainIndex() const { return m_mainIndex; }

private:
    explicit HVRAllianceExploreDlg(int mainIndex) : m_mainIndex(mainIndex) {}
    int m_mainIndex;
};
