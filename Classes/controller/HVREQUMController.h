#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVREQUMinfo.h"
#include "model/HVRScrollsInfo.h"

class HVRToolInfo;

// The hero equipment: the pieces the player owns (by uuid), who wears what on which post, the
// effect totals of the worn pieces (overall and per hero), the forge materials in the item bag (the
// item controller's type-7 records), the looks of the quality grades, the forge categories and
// the forge's odds. The wearer and effect tables are rebuilt whole from the owned pieces
// (updateEQUMESortHero, updateEQUMEffect), never patched. Main thread only.
class HVREQUMController {
public:
    // Destroys the controller; the next getInstance() starts empty.
    HVR_SINGLETON(HVREQUMController, getInstance, purgeData)
    ~HVREQUMController();

    using EffectTable = std::map<int, HVREQUMinfo::EffectAndName>;  ///< effect id to name and value
    using PostTable = std::map<int, std::string>;                    ///< equipment post (1 to 6) to uuid
    using Owned = std::map<std::string, HVRSafeObject<HVREQUMinfo>>;  ///< uuid to piece

    // --- loading ---
    // The login data's "heroEquips": absent, nothing changes; an array replaces the owned pieces
    // (the first of a uuid stays; an element that is no dictionary or has no uuid is skipped);
    // anything else is refused and changes nothing. Then the wearer and effect tables.
    void retInitData(engine::Dictionary* loginData);
    // The configuration's "equip": "k2" and "k9", each taken only when it splits at "|" into
    // exactly five numbers (otherwise the table stays as it was).
    void retInitConf(engine::Dictionary* config);
    // A piece from a server dictionary and the database item of its "itemId" (autoreleased); null
    // for a null dictionary.
    static HVREQUMinfo* parseEQUMInfo(const engine::Dictionary* dict);
    // The database-only form of an item (its recipe, costs and forge time), autoreleased; null for
    // a null item.
    static HVREQUMinfo* parseEQUMInfoLocal(const engine::Dictionary* item);

    // --- the owned pieces ---
    const Owned& getAllEquipments() const { return m_owned; }
    HVREQUMinfo* getEqumInforByUUID(const std::string& uuid) const;
    std::vector<std::string> getAllEquipmentsUUID() const;
    // Pieces that may be broken down ("isAnalysis"), worn or not, in uuid order.
    std::vector<std::string> getAnalysisEquipmentsUUID() const;
    // Some unworn piece of that quality may be broken down.
    bool isHaveCanAnalysisEquioments(int quality) const;
    // Removes a broken-down piece: false (kept) for an unknown uuid, a piece that may not be broken
    // down or a worn piece.
    bool decompositionEquipment(const std::string& uuid);
    // Removes every unworn piece of the quality that may be broken down.
    void deleteHavedAnalysisEquioments(int quality);
    // A piece got (a forge collected, a mail's reward): added under its uuid (a uuid held keeps
    // its record); when it is the strongest of its post the main screen's hint shows it. A
    // dictionary without a uuid adds nothing.
    void pushUpdateEqum(engine::Dictionary* dict);
    // The pieces of one reward in their order, each as pushUpdateEqum (elements that are no
    // dictionary are skipped), in one pass over the pieces held and a step per piece. Each hint
    // would replace the one before, so the screen is handed the last piece that was the strongest
    // of its post when it came, once.
    void pushUpdateEqums(const engine::Array* pieces);

    // --- heroes and posts (hero ids as decimal text) ---
    // The hero's posts; null when the hero wears nothing.
    const PostTable* getEQUMListByHeroId(const std::string& heroId) const;
    // The piece the hero wears on the post; null when none.
    HVREQUMinfo* getEQUMListByHeroIdPos(const std::string& heroId, int post) const;
    // Pieces of the post the hero may put on (nobody's and unworn) or wears, in uuid order.
    std::vector<std::string> getUseableEqum(const std::string& heroId, int post) const;
    // Such a piece exists whose level limit the player reaches.
    bool isUseableEqum(const std::string& heroId, int post) const;
    // A free piece of the post stronger than the one the hero wears there, within the player's
    // level; false when the hero wears nothing there.
    bool isHaveBetterEqum(const std::string& heroId, int post) const;
    // The owned piece is strictly the strongest of its post (no other piece as strong).
    bool isHaveBetterEqum(const std::string& uuid) const;
    // The power of the pieces the hero wears (a uuid no longer owned adds nothing).
    int getEQUMTotalPowerByHeroId(const std::string& heroId) const;
    float getHeroPowerById(const std::string& heroId) const;
    // Rebuild the wearer table (the smaller uuid keeps a post two worn pieces share) and the two
    // effect tables from the worn pieces.
    void updateEQUMESortHero();
    void updateEQUMEffect();

    // --- effects ---
    // The equipment's share of an effect: for the effects of the database group "equip_range"
    // ("k1", "|"-separated) the march hero's (HVRWorldController::marchHeroId), for the others the
    // total of every worn piece. The group is read once, also when it holds nothing.
    float getEQUMEffect(int effectId);
    // One hero's total of an effect; 0 when none.
    float getEqumEffectByHeroIdEffId(const std::string& heroId, int effectId) const;
    // The shown name (a text key) of an effect id; empty when unknown.
    std::string getNameByEffectId(int effectId) const;
    const EffectTable& getTotalEffects() const { return m_totalEffects; }

    // --- materials (item ids as decimal text) ---
    // The item record of a material; null when the item table lacks it.
    HVRToolInfo* getMateralInfoByItemId(const std::string& itemId) const;
    // Owned count of the material base + quality; 0 when unknown.
    int getCountMateralItemIdAndColor(const std::string& baseItemId, int quality) const;
    // The best quality ("color") owned at least `count` times; -1 when none.
    int getBetterMateralByItemIdAndCount(const std::string& baseItemId, int count) const;
    // Every recipe line of the equipment is met in one quality (qualities are not combined); true
    // for a recipe without lines.
    bool isExistMaterialsForEquipment(const std::string& equipmentItemId) const;
    // Forge use: each known item's count lowered by the used count, never below 0; unknown items,
    // non-numeric or negative entries are skipped.
    void updateMateralCountByItemId(engine::Array* itemIds, engine::Array* usedCounts);
    // A break-down or combine reply: each "goods" element {"itemId", "count"} of a known item
    // takes its count, then kEquipBreakAll (all) or kEquipBreak with item id and gain alternating;
    // "add" and "dec" update their item. A missing or malformed part changes nothing.
    void updateMateralCountByItemId(engine::Dictionary* reply, bool all);
    // Materials owned at least once, in the item table's order of type-7 items.
    std::vector<std::string> getAllMateraluuId() const;

    // --- looks ---
    // Text colour of a quality grade: 0 grey, 1 green, 2 blue, 3 purple, 4 orange, 5 red, else white.
    engine::Color3B getColorByType(int quality) const;
    // Name of a quality grade 0 to 5 (texts 77009000 to 77009005); empty otherwise.
    std::string getQualityByColor(int quality) const;
    // "tool_1.png" to "tool_6.png" for qualities 0 to 5, "tool_1.png" for any other value.
    std::string getToolBgByColor(int quality) const;
    // The glow of qualities 3 ("Zhuangbei_1") and 4 ("Zhuangbei_2"); null for the others.
    engine::ParticleSystem* getPartcleByColor(int quality) const;
    // A piece's picture in the node (tag 1, z 1), its larger side size x 0.8 unless size is -1, and
    // with `withHero` its wearer's head in the lower right corner (tag 2, z 2). Nothing for a
    // piece not owned.
    void createEQUMIcon(const std::string& uuid, engine::Node* parent, int size, bool withHero) const;
    // The forge categories of the group "scroll", read on first use (again while it is empty).
    const std::vector<HVRSafeObject<HVRScrollsInfo>>& initScrollsList();

    // --- the forge's odds ---
    // The chances (per cent) of result qualities 0 to 5 for materials of these qualities, one
    // entry per material unit (values outside 0 to 5 are ignored). Without materials: the "k2"
    // chances.
    std::array<float, 6> MakeEquipmentPro(const std::vector<int>& qualities) const;
    // The configured tables (0 where never set).
    float getChanceAbove(int quality) const { return valueAt(m_k2, quality); }
    float getRankStep(int rank) const { return valueAt(m_k9, rank); }

    std::set<std::string> newPieces;  ///< uuids of the pieces got since the bag was last seen
    std::string selectedUuid = "0";   ///< the piece whose description is open in a bag ("0" none)

private:
    HVREQUMController();
    static float valueAt(const std::map<int, float>& table, int index) {
        auto it = table.find(index);
        return it == table.end() ? 0.f : it->second;
    }
    // The equipment share for HVREffectShares.
    static float effectShare(int effectId);

    Owned m_owned;
    EffectTable m_totalEffects;
    std::set<int> m_heroEffectIds;  ///< effects read from the march hero only ("equip_range")
    bool m_heroEffectIdsRead = false;
    std::map<std::string, PostTable> m_wearers;          ///< hero id to its posts
    std::map<std::string, EffectTable> m_heroEffects;    ///< hero id to its effects
    std::vector<HVRSafeObject<HVRScrollsInfo>> m_scrolls;
    std::map<int, float> m_k2;  ///< "k2": chance of each quality above the best material
    std::map<int, float> m_k9;  ///< "k9": weight steps of the ranked qualities
};
