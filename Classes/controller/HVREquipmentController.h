#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVREquipEntries.h"
#include "model/HVREquipSuitInfo.h"
#include "model/HVREquipmentInfo.h"
#include "model/HVREquipmentPartsInfo.h"

// One piece the player owns in the workshop (a "user.equip" reply's "equip").
struct EQUIP_ON_INFO {
    std::string uuid;                 ///< "id"
    int equipId = 0;                  ///< "equipId": the definition
    bool isEquipped = false;          ///< "isEquipped"
    std::vector<int> partList;        ///< "partList": installed part item ids, in socket order
    int64_t endTime = -1;             ///< "endTime" in server seconds; -1 when absent
    std::map<int, float> attrMap;     ///< "attrList": effect id to value, both above 0
    std::map<int, float> propMap;     ///< property index to the value of its first effect
};

// A piece's place in the bag's order, read once for a sort.
struct HVRBagOrderKey {
    bool worn;
    int color;
    int id;
    const std::string* uuid;
};

// The lord's equipment workshop: the definitions of pieces, parts and suits, the pieces owned and
// worn on the eight sites, the bag size, the configuration and the effect totals. Every request
// is "user.equip" with its "method" (EquipmentCommands.h); the replies come back here. Also the
// equipment entries shown by chat equipment posts (HVREquipEntries, ended with the controller).
// Main thread only.
class HVREquipmentController {
public:
    // What an equipment show names.
    using EquipEntry = HVREquipEntries::Entry;
    static constexpr int kSites = 8;
    static constexpr int kFreeSite = 5;  ///< pieces of kind 5 fill sites 5 to 8
    static constexpr int kForgeQueue = 11;

    // Destroys the controller; the next getInstance() starts empty.
    HVR_SINGLETON(HVREquipmentController, getInstance, purgeData)

    // The entry of an equipment id, created empty when missing.
    EquipEntry& getEquipEntry(int equipId) { return m_entries[equipId]; }
    bool hasEquipEntry(int equipId) const { return m_entries.count(equipId) > 0; }

    // --- start-up and definitions ---
    // The configuration's "equip_setting" ("n", "dpc", "lv", ...; each optional), then the
    // suits of the group "suit" and the pieces of the group "equip" (an id present keeps its
    // first definition).
    void retInitConf(engine::Dictionary* config);
    engine::Dictionary* getConfig() const { return m_config.get(); }
    // A part's definition from its item entry (type 9), unless its id is present.
    void parsePartsInfo(engine::Dictionary* part);
    // "open" of "equip_part" entry "100000" (true without the entry).
    bool isOpenEquipPart() const;
    // Replaces the owned pieces and sites from a data set ("package", "equipArray").
    void retInitData(engine::Dictionary* data);
    // Owned pieces arriving with a purchase.
    void addEquip(engine::Array* equipment);

    // --- queries ---
    EQUIP_ON_INFO* getEquipmentByUuid(const std::string& uuid);
    HVREquipmentInfo* getEquipmentInfoByUuid(const std::string& uuid);
    // Definitions by id, null when absent (nothing is inserted).
    HVREquipmentInfo* getEquipmentInfo(int equipId);
    HVREquipmentPartsInfo* getPartInfo(int partId);
    HVREquipSuitInfo* getSuitInfo(int suitId);
    // The uuid worn on the site, empty when none.
    std::string findOnEquipByIndex(int site) const;
    float getEquipEffect(int effectId) const;
    // Owned pieces in the bag order: worn first, then higher colour, then higher id.
    std::vector<std::string> getAllBagEquipments() const;
    std::vector<std::string> findEquipmentsByType(int position) const;
    // Owned parts (type 9), higher colour first, then higher id.
    std::vector<int> getAllBagParts() const;
    // Parts of a series, owned or not, ascending.
    std::vector<int> getPartsList(int seriesId) const;
    // Owned parts of a series not yet installed in the piece, ascending; empty for a uuid not owned.
    std::vector<int> getCanInstallPartsList(const std::string& uuid) const;
    bool isCanSetEquipBySite(int kind) const;
    // Marks each piece of the suit makeable when the owned materials cover its recipe.
    void checkEquipCanCrt(int suitId);
    // The owned counts of the series' six qualities summed.
    int getSeriesMateCount(int series) const;
    int getMateBySeriesAndRank(int series, int rank) const { return series + rank - 1; }
    // Owned materials (type 7) in the part order; a series' materials ascending.
    std::vector<int> getAllBagMetas() const;
    std::vector<int> getMetasList(int series) const;
    // The six odds of a making: no formula is known, so none.
    std::vector<float> makeEquipmentPro(int makeId, const std::vector<int>& materialIds) const;
    // The background of an item's quality: always "tool_1.png"; its colour always 255, 174, 0.
    std::string getToolEqBgByColor(int) const { return "tool_1.png"; }
    engine::Color3B getRGBByColor(int) const { return engine::Color3B(255, 174, 0); }

    // --- requests ("user.equip"; each sends and returns at once) ---
    // The ones answering true or false send nothing and answer false while another workshop
    // request waits or is in flight (the net layer would drop it).
    bool startCreateEquipment(int makeId, const std::vector<int>& materialIds, bool instant);
    bool startDesEquipment(const std::string& uuid);
    bool startTakeOffEquipment(const std::string& uuid);
    // False (nothing sent) for a site not 1 to 8, site 7 below "lv", site 8 with its switch off,
    // a piece worn or not owned; hints 77100063 (lord level) and 77100047 (expired).
    bool startPutOnEquipment(const std::string& uuid, int site, int replacedSite);
    void installPart(int partItemId, const std::string& uuid);
    void demolishPart(int partItemId, const std::string& uuid);
    bool startMaterialCreate(int materialId, bool isBatch);
    bool compoundParts(int partId, bool isBatch);
    void expandPackage();
    void cancelMakeEquip(const std::string& queueUuid);
    // "equip.q.finish" for the forge queue's job.
    void startFinishCrtEquip(const std::string& queueUuid);
    // 2 takes every worn piece off, 3 destroys every unworn one.
    void testEquip(int kind);

    // --- replies (the "params" of "user.equip") ---
    void retCreateEquipment(engine::Dictionary* params);
    void retInstantCreateEquipment(engine::Dictionary* params);
    void retDesEquipment(engine::Dictionary* params);
    void retCompoundParts(engine::Dictionary* params);
    void retMaterialCreate(engine::Dictionary* params);
    void retInstallPart(engine::Dictionary* params);
    void retDemolishPart(engine::Dictionary* params);
    void retPutOnEquipment(engine::Dictionary* params);
    void retTakeOffEquipment(engine::Dictionary* params);
    void retExpandPackage(engine::Dictionary* params);
    // Also the reply of "queue.cancel" for the forge queue.
    void retCancelMakeEquip(engine::Dictionary* params);
    void retFinishCrtEquip(engine::Dictionary* params);
    // The params last handed to a reply operation, by its name; null before the first.
    engine::Dictionary* lastReply(const std::string& operation) const {
        auto found = m_replies.find(operation);
        return found == m_replies.end() ? nullptr : found->second.get();
    }

    // One owned piece; the site kind when worn, else 0. A piece without "id" is not stored.
    int parseEquip(engine::Dictionary* equip);
    // Rebuilds the effect totals of the worn pieces, their parts and the complete suits.
    void makeEffectValue();

    // The configuration.
    struct Config {
        int n = 4;
        int dpc = 2000;                 ///< gold price of removing a part (shown only)
        int lv = 15;                    ///< lord level that opens site 7
        int emc = 1;
        int pomc = 999;
        int defaultPackageNum = 12;
        int esn = 4;
        int elc = 20;
        int ssd = 1000;
    };
    const Config& config() const { return m_conf; }
    Config& config() { return m_conf; }

    std::map<int, HVREquipmentInfo> equipDefs;
    std::map<int, HVREquipmentPartsInfo> partDefs;
    std::map<int, HVREquipSuitInfo> suitDefs;
    std::map<int, std::string> siteMap;            ///< site 1 to 8 to the worn uuid
    std::map<std::string, EQUIP_ON_INFO> ownedEquips;
    std::vector<int> activeSuits;
    std::map<int, float> effectTotals;
    std::string pendingUuid;
    int pendingIndex = -1;
    int pendingSite = 0;
    bool siteEightOpen = false;  ///< nothing sets it
    int equipPackageNum = 12;
    int expandCount = 0;
    HVRSafeObject<engine::Array> makematerialList;

private:
    HVREquipmentController() : m_entries(HVREquipEntries::shared()->entries) {}
    ~HVREquipmentController() { HVREquipEntries::purgeData(); }

    // The definition of an id, the shared empty one when absent.
    const HVREquipmentInfo& definitionOf(int equipId) const;
    // The pieces' uuids in the order.
    std::vector<std::string> bagOrder(const std::vector<const EQUIP_ON_INFO*>& pieces,
                                      bool (*order)(const HVRBagOrderKey&, const HVRBagOrderKey&)) const;
    // An "errorCode" of the reply shown in red; true when there was one.
    bool showError(engine::Dictionary* params) const;
    void applyPackage(engine::Dictionary* params);
    void applyItems(engine::Dictionary* params, const char* key) const;
    void applyCostItem(engine::Dictionary* params) const;
    void applyQueue(engine::Dictionary* params) const;
    void applyGold(engine::Dictionary* params) const;
    bool siteOpen(int site) const;

    std::map<int, EquipEntry>& m_entries;
    HVRSafeObject<engine::Dictionary> m_config;
    Config m_conf;
    std::map<std::string, HVRSafeObject<engine::Dictionary>> m_replies;
    void keepReply(const char* operation, engine::Dictionary* params) { m_replies[operation] = params; }
};

// The bag's order of owned pieces: worn before unworn, then the higher definition "color", then the
// higher definition id.
bool HVR_compareBagEquip(const HVRBagOrderKey& a, const HVRBagOrderKey& b);
// The order of findEquipmentsByType, the bag's own.
inline constexpr auto HVR_compareTakeMember = HVR_compareBagEquip;
