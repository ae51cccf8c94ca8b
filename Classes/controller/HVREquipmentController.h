#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVREquipEntries.h"

// The lord's equipment workshop: the equipment entries shown by chat equipment posts (the data
// layer's HVREquipEntries, which the chat rows read, ended with the controller).
class HVREquipmentController {
public:
    // What an equipment show names.
    using EquipEntry = HVREquipEntries::Entry;

    // Destroys the controller; the next getInstance() starts empty.
    HVR_SINGLETON(HVREquipmentController, getInstance, purgeData)

    // The entry of an equipment id, created empty when missing.
    EquipEntry& getEquipEntry(int equipId) { return m_entries[equipId]; }
    bool hasEquipEntry(int equipId) const { return m_entries.count(equipId) > 0; }

    // The background of an equipment item's quality: always "tool_1.png".
    std::string getToolEqBgByColor(int) const { return "tool_1.png"; }

    // The configuration's "equip_setting" group (empty when missing).
    void retInitConf(engine::Dictionary* config) { m_config = config; }
    engine::Dictionary* getConfig() const { return m_config.get(); }
    // Equipment granted (a purchase); for now the lists are kept, oldest first.
    void addEquip(engine::Array* equipment) { m_added.emplace_back(equipment); }
    const std::vector<HVRSafeObject<engine::Array>>& getAddedEquipment() const { return m_added; }
    // The database entry of an equipment part (an item of type 9); for now each is kept, in order.
    void parsePartsInfo(engine::Dictionary* part) {
        if (part) m_parts.emplace_back(part);
    }
    const std::vector<HVRSafeObject<engine::Dictionary>>& getPartsInfo() const { return m_parts; }

    // The forge's collection of a made equipment and the cancel reply of a forging; kept until
    // the forge comes.
    void startFinishCrtEquip(const std::string& queueUuid) { m_lastCollected = queueUuid; }
    const std::string& getLastCollected() const { return m_lastCollected; }
    void retCancelMakeEquip(engine::Dictionary* reply) { m_lastCancel = reply; }
    engine::Dictionary* getLastCancel() const { return m_lastCancel.get(); }

    // The replies of the workshop's "user.equip" operations (HVREquipmentCmd); for now each keeps
    // the params it is handed, under its own name, until the workshop comes.
    void retCreateEquipment(engine::Dictionary* params) { keepReply("retCreateEquipment", params); }
    void retDesEquipment(engine::Dictionary* params) { keepReply("retDesEquipment", params); }
    void retCompoundParts(engine::Dictionary* params) { keepReply("retCompoundParts", params); }
    void retMaterialCreate(engine::Dictionary* params) { keepReply("retMaterialCreate", params); }
    void retInstallPart(engine::Dictionary* params) { keepReply("retInstallPart", params); }
    void retDemolishPart(engine::Dictionary* params) { keepReply("retDemolishPart", params); }
    void retPutOnEquipment(engine::Dictionary* params) { keepReply("retPutOnEquipment", params); }
    void retTakeOffEquipment(engine::Dictionary* params) { keepReply("retTakeOffEquipment", params); }
    void retExpandPackage(engine::Dictionary* params) { keepReply("retExpandPackage", params); }
    void retFinishCrtEquip(engine::Dictionary* params) { keepReply("retFinishCrtEquip", params); }
    void retInstantCreateEquipment(engine::Dictionary* params) { keepReply("retInstantCreateEquipment", params); }
    // The params last handed to a reply operation, by its name; null before the first.
    engine::Dictionary* lastReply(const std::string& operation) const {
        auto found = m_replies.find(operation);
        return found == m_replies.end() ? nullptr : found->second.get();
    }

private:
    HVREquipmentController() : m_entries(HVREquipEntries::shared()->entries) {}
    ~HVREquipmentController() { HVREquipEntries::purgeData(); }

    std::map<int, EquipEntry>& m_entries;
    HVRSafeObject<engine::Dictionary> m_config;
    std::vector<HVRSafeObject<engine::Array>> m_added;
    std::vector<HVRSafeObject<engine::Dictionary>> m_parts;
    std::string m_lastCollected;
    HVRSafeObject<engine::Dictionary> m_lastCancel;
    std::map<std::string, HVRSafeObject<engine::Dictionary>> m_replies;
    void keepReply(const char* operation, engine::Dictionary* params) { m_replies[operation] = params; }
};
