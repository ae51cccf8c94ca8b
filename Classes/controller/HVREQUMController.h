#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVREffectShares.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVREQUMinfo.h"

// The hero-equipment forge: the looks of quality grades and the names of equipment effects.
class HVREQUMController {
public:
    HVR_SINGLETON(HVREQUMController, getInstance, purgeData)
    ~HVREQUMController() { HVREffectShares::detach(HVREffectShares::kHeroEquipment, &effectValues); }

    // Text colour of a quality grade: 0 grey, 1 green, 2 blue, 3 purple, 4 orange, 5 red, else white.
    engine::Color3B getColorByType(int quality) const;
    // Name of a quality grade 0 to 5 (texts 77009000 to 77009005); empty otherwise.
    std::string getQualityByColor(int quality) const;
    // The shown name (a text key) of an equipment effect id: the "description" of its database
    // item; empty when unknown.
    std::string getNameByEffectId(int effectId) const;

    // "tool_1.png" to "tool_6.png" for qualities 0 to 5, "tool_1.png" for any other value.
    std::string getToolBgByColor(int quality) const;

    // One piece of hero equipment the player owns.
    struct OwnedEquipment {
        std::string itemId;   ///< the equipment's item id
        std::string picture;  ///< picture name without ".png"
        std::string heroId;   ///< the hero wearing it; empty when none
    };
    // An equipment material: its picture and quality.
    struct Material {
        std::string picture;  ///< picture name without ".png"
        int quality = 0;
    };
    // The owned hero equipment by equipment uuid, and the material records by item id; the forge
    // fills them with its commands.
    std::map<std::string, OwnedEquipment>& getAllEquipments() { return m_equipments; }
    std::map<std::string, Material>& getMaterials() { return m_materials; }
    // The owned equipment of a uuid, the material of an item id; null when none.
    const OwnedEquipment* findEquipment(const std::string& uuid) const;
    const Material* findMaterial(const std::string& itemId) const;

    // Login step 34: the login data set, of which the section "heroEquips" is kept; the
    // configuration's "equip" group.
    void retInitData(engine::Dictionary* loginData);
    void retInitConf(engine::Dictionary* config) { m_config = config; }
    engine::Dictionary* getLoginData() const { return m_loginData.get(); }
    engine::Dictionary* getConfig() const { return m_config.get(); }
    // The worn hero equipment's bonus of an effect number; 0 when none.
    float getEQUMEffect(int effect) const {
        auto it = effectValues.find(effect);
        return it == effectValues.end() ? 0.f : it->second;
    }
    std::map<int, float> effectValues;  ///< effect number to the worn equipment's summed value

    // --- the equipment the generals wear ---
    // The owned equipment by uuid (the forge's records); an item with a hero id is worn by that hero.
    void putWorn(HVREQUMinfo* item);
    void clearWorn() { m_worn.clear(); }
    // The items a hero wears, in uuid order.
    std::vector<HVREQUMinfo*> getEQUMListByHeroId(const std::string& heroId) const;
    // The item a hero wears on an equipment post (1 to 6); null when none.
    HVREQUMinfo* getEQUMListByHeroIdPos(const std::string& heroId, int position) const;
    // The summed power of the items a hero wears.
    int getEQUMTotalPowerByHeroId(const std::string& heroId) const;
    // The owned piece of a uuid; null when none.
    HVREQUMinfo* findPiece(const std::string& uuid) const;
    // Uuids of the owned pieces, in uuid order.
    std::vector<std::string> getAllEquipmentsUUID() const;
    // Unworn pieces of an equipment post and the piece the hero wears there.
    std::vector<std::string> getUseableEqum(const std::string& heroId, int position) const;
    // Unworn pieces that can be broken down.
    std::vector<std::string> getAnalysisEquipmentsUUID() const;
    // A piece of hero equipment a reward gave (a "hero_equip" entry); so far the entries are kept.
    void pushUpdateEqum(engine::Dictionary* piece) { updatedPieces.emplace_back(piece); }
    std::vector<HVRSafeObject<engine::Dictionary>> updatedPieces;
    std::set<std::string> newPieces;  ///< uuids of the pieces got since the bag was last seen
    std::string selectedUuid = "0";  ///< the piece whose description is open in a bag ("0" none)

private:
    HVREQUMController() { HVREffectShares::attach(HVREffectShares::kHeroEquipment, &effectValues); }
    HVRSafeObject<engine::Dictionary> m_loginData;
    HVRSafeObject<engine::Dictionary> m_config;
    std::map<std::string, OwnedEquipment> m_equipments;
    std::map<std::string, Material> m_materials;
    std::map<std::string, HVRSafeObject<HVREQUMinfo>> m_worn;
};
