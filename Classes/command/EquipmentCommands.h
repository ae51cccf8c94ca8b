#pragma once

#include <string>
#include <vector>

#include "Ext/HVRSafeObject.h"
#include "command/CommandBase.h"

// The equipment requests: the workshop's "user.equip" family, whose replies go to the equipment
// controller, and the hero-equipment commands, whose replies go to the hero-equipment controller.

// --- the workshop ---

// "user.equip" with its operation first ("method", an integer). One workshop request at a time:
// another is dropped while one waits or is in flight; a reply naming another "method" is not
// this one's. Every reply is handed to the operation's controller function (which shows an error);
// no callback fires.
class HVREquipmentCmd : public CommandBase {
public:
    explicit HVREquipmentCmd(int method);
    int getMethod() const { return HVR_EQUIP_COMMAND_TYPE; }
    // A workshop request waits or is in flight: one sent now would be dropped.
    static bool isBusy();

protected:
    bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const override;
    ErrorTest errorTest() const override { return kNoErrorTest; }
    void onSuccess(engine::Dictionary*) override {}

    const int HVR_EQUIP_COMMAND_TYPE;  ///< the operation
};

// 1: makes an equipment from materials ("mataerialIds", "makeId"); retCreateEquipment.
class MakeEquipCommand : public HVREquipmentCmd {
public:
    MakeEquipCommand(const std::vector<int>& materialIds, int makeId);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// 2: recycles an equipment ("equipId", put by the controller); retDesEquipment.
class EquipRecycleCommand : public HVREquipmentCmd {
public:
    EquipRecycleCommand() : HVREquipmentCmd(2) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// 3: combines parts ("partId", "isBatch"); retCompoundParts. Never answered, it posts
// "msg.mate.crt.fail" as a refusal does.
class CompoundPartsCommand : public HVREquipmentCmd {
public:
    CompoundPartsCommand(int partId, bool batch);
    void failUnanswered(engine::Ref* result) override;

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// 4: combines materials ("materialId", "isBatch"); retMaterialCreate. Never answered, it posts
// "msg.mate.crt.fail" as a refusal does.
class CompoundMaterialCommand : public HVREquipmentCmd {
public:
    CompoundMaterialCommand(int materialId, bool batch);
    void failUnanswered(engine::Ref* result) override;

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// 5: fits a part into an equipment ("materialId", "equipId"); retInstallPart.
class InstallPartCommand : public HVREquipmentCmd {
public:
    InstallPartCommand(int materialId, const std::string& equipId);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// 6: removes a part from an equipment ("materialId", "equipId"); retDemolishPart.
class DemolishPartCommand : public HVREquipmentCmd {
public:
    DemolishPartCommand(int materialId, const std::string& equipId);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// 7: wears an equipment ("equipId", "oldEquipId"); retPutOnEquipment.
class InstallEquipCommand : public HVREquipmentCmd {
public:
    InstallEquipCommand(const std::string& equipId, const std::string& oldEquipId);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// 8: takes an equipment off ("equipId", put by the controller); retTakeOffEquipment.
class DemolishEquipCommand : public HVREquipmentCmd {
public:
    DemolishEquipCommand() : HVREquipmentCmd(8) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// 9: enlarges the equipment bag; retExpandPackage.
class ExpandPackageCommand : public HVREquipmentCmd {
public:
    ExpandPackageCommand() : HVREquipmentCmd(9) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// 10: nothing creates it; its reply is claimed and dropped.
class CheckEquipCommand : public HVREquipmentCmd {
public:
    CheckEquipCommand() : HVREquipmentCmd(10) {}
};

// 11: cancels a making queue ("quuid", put by the controller); retCancelMakeEquip.
class CancelMakeEquipCommand : public HVREquipmentCmd {
public:
    CancelMakeEquipCommand() : HVREquipmentCmd(11) {}

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// 12: collects a finished equipment ("quuid"); nothing creates it; retFinishCrtEquip.
class GatherEquipCommand : public HVREquipmentCmd {
public:
    explicit GatherEquipCommand(const std::string& queueUuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// 13: makes an equipment at once for gold ("mataerialIds", "makeId"); retInstantCreateEquipment.
class PromptlyEquipCommand : public HVREquipmentCmd {
public:
    PromptlyEquipCommand(const std::vector<int>& materialIds, int makeId);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// --- the hero equipment ---

// The hero-equipment family: an error's text on a hint card (3 s), the fail callback with code 0
// and the params; a success calls back with code 0 and the params.
class HVREQUMBaseCommand : public CommandBase {
public:
    explicit HVREQUMBaseCommand(const std::string& name) : CommandBase(name, kNoCheck) {}

protected:
    NetResult* onError(engine::Dictionary* params) override;
};

// "equipment.break": breaks the piece of "uuid" down; a success removes it and applies the
// materials of the reply (HVREQUMController::updateMateralCountByItemId, "msg_equip_break").
class HVREQUManalysisCommand : public HVREQUMBaseCommand {
public:
    explicit HVREQUManalysisCommand(const std::string& uuid);

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_uuid;
};

// "equipment.break.all": breaks every unworn piece of a quality down ("color" as text); a success
// removes them and applies the materials ("msg_equip_break_all").
class HVREQUManalysisAllByColorCommand : public HVREQUMBaseCommand {
public:
    explicit HVREQUManalysisAllByColorCommand(int color);

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    int m_color;
};

// "hero.puton" (kind other than "off") and "hero.takeoff" ("off"): a hero wears a piece or takes
// it off ("heroid", "uuid"). Putting on marks the piece worn by the replaced piece's hero (the
// replaced piece unworn), or by the command's hero when it replaces none, shows hint 77004023
// and moves the player's hero-equipment power by the difference of the powers (posting
// "msg_collect_soldier_add_power" only when they differ); taking off unworns the piece, takes its
// power off and shows hint 77004024. Then the wearer and effect tables are rebuilt, the wait
// mark goes, the success callback runs and "msg_equip_info_update" is posted. A piece the
// controller lacks shows hint 77004025 and fails.
class HVREQUMCommand : public HVREQUMBaseCommand {
public:
    HVREQUMCommand(const std::string& type, const std::string& heroId, const std::string& uuid,
                   const std::string& previousUuid);

protected:
    void onSuccess(engine::Dictionary* params) override;

private:
    std::string m_type;
    std::string m_heroId;
    std::string m_uuid;
    std::string m_previousUuid;
};

// "equipment.create": forges "itemId" from the materials of "tools". A success adds the reply's
// "queue", takes its "resource" amounts ("city_resources_update"), takes the used counts of
// the kept materials off the bag and calls back; an error also removes the wait mark.
class HVREQUMForgingCommand : public HVREQUMBaseCommand {
public:
    // `counts`: the units of each material of `tools` used (texts).
    HVREQUMForgingCommand(const std::string& itemId, engine::Array* tools, engine::Array* counts);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    HVRSafeObject<engine::Array> m_tools;
    HVRSafeObject<engine::Array> m_counts;
};

// "equip.q.finish": collects the forge queue "qUUID". A success adds the piece of the reply
// (HVREQUMController::pushUpdateEqum) and, for a "uuid", opens its pop-up (HVREquipShowInfoDlg).
class HVREQUMObtainEquipmentCommand : public HVREQUMBaseCommand {
public:
    explicit HVREQUMObtainEquipmentCommand(const std::string& queueUuid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};

// "material.compose": combines the material "material". A success applies the reply's "add" and
// "dec", calls back and posts "msg_materal_info_update"; an error also removes the wait mark.
class HVREQUMSynthesisCommand : public HVREQUMBaseCommand {
public:
    explicit HVREQUMSynthesisCommand(const std::string& material);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;
};
