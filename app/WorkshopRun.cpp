// The main job's workshop: the login set's two workshop pieces (the helm worn, the armour not),
// their sites and effect totals; the suit view and the suit's recipe list opened by their
// registry rows; a helm made by "user.equip" method 1 (the development server's reply holds a job
// of the forge queue, type 11); the armour put on by method 7 (completing suit 500), and the sites
// and totals again. The workshop sends one request at a time, so each reply is waited for: the
// forge queue may be busy already (the hero forge's job) and tells nothing of method 1.

#include <cstdio>
#include <string>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRDictReader.h"
#include "view/dialog/HVRBaseDialog.h"

using namespace engine;

namespace {

constexpr int kSuit = 500;
constexpr int kRecipe = 600101;
constexpr const char* kArmour = "we-armour";

std::string sites(const HVREquipmentController* workshop) {
    std::string text;
    for (const auto& [site, uuid] : workshop->siteMap) text += (text.empty() ? "" : ", ") + std::to_string(site) + " " + uuid;
    return text.empty() ? "none" : text;
}

std::string totals(const HVREquipmentController* workshop) {
    std::string text;
    for (const auto& [effect, value] : workshop->effectTotals)
        text += (text.empty() ? "" : ", ") + std::to_string(effect) + " " + std::to_string(static_cast<int>(value));
    return text.empty() ? "none" : text;
}

// Pumps frames until the controller holds a new reply of the operation: "answered", "refused
// (<errorCode>)", "not answered" when none came, "failed to send" when the controller sent nothing.
template <typename Request>
std::string awaitReply(HVREquipmentController* workshop, const char* operation, float interval, Request request) {
    const HVRSafeObject<Dictionary> before(workshop->lastReply(operation));
    if (!request()) return "failed to send";
    auto fresh = [&] {
        Dictionary* reply = workshop->lastReply(operation);
        return reply && reply != before.get();
    };
    if (!stepUntil(interval, fresh)) return "not answered";
    const std::string error = HVRDictReader::getString(workshop->lastReply(operation), "errorCode");
    return error.empty() ? "answered" : "refused (" + error + ")";
}

bool openByRow(const char* className, Dictionary* args) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRBaseDialog* dialog = dialogs->createDialog(className, args);
    return dialog && dialogs->addDialogInView(dialog, true) >= 0;
}

}  // namespace

void runWorkshop(DevServer&, float interval, bool verbose) {
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    if (verbose)
        for (const auto& [uuid, piece] : workshop->ownedEquips)
            std::printf("workshop piece %s: definition %d, %s, %zu parts\n", uuid.c_str(), piece.equipId,
                        piece.isEquipped ? "worn" : "not worn", piece.partList.size());
    std::printf("workshop: %zu pieces, sites %s, totals %s\n", workshop->ownedEquips.size(), sites(workshop).c_str(),
                totals(workshop).c_str());

    Dictionary* suit = Dictionary::create();
    suit->setObject(Integer::create(kSuit), "suitId");
    const bool suitView = openByRow("HVREquipSetDlg", nullptr);
    const bool recipeList = openByRow("HVREquipListDlg", suit);
    for (int i = 0; i < 10; ++i) Director::getInstance()->mainLoop(interval);
    std::printf("suit view %s, recipe list of suit %d %s\n", suitView ? "opened" : "not opened", kSuit,
                recipeList ? "opened" : "not opened");
    HVRDialogController::getInstance()->removeAllDialog();

    // Making: the development server's reply carries the job of the forge queue.
    const std::string making = awaitReply(workshop, "retCreateEquipment", interval,
                                        [workshop] { return workshop->startCreateEquipment(kRecipe, {}, false); });
    std::printf("\"user.equip\" method 1 %s: %d forge queue (type 11) busy\n", making.c_str(),
                HVRQueueController::getInstance()->getQueueNumByType(HVREquipmentController::kForgeQueue));

    // Putting the armour on its site 2.
    const std::string wearing = awaitReply(workshop, "retPutOnEquipment", interval,
                                        [workshop] { return workshop->startPutOnEquipment(kArmour, 2, 2); });
    std::printf("\"user.equip\" method 7 %s for %s: sites %s, totals %s, %zu suits complete\n", wearing.c_str(),
                kArmour, sites(workshop).c_str(), totals(workshop).c_str(), workshop->activeSuits.size());
}
