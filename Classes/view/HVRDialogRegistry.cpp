#include "view/HVRDialogRegistry.h"

#include "view/HVRDialogRows.h"

namespace {

// The folders' rows, in the order of the table. A new folder of dialogs adds its rows file beside
// its classes (view/dialog/<feature>/<Feature>DialogRows.cpp), declares its function in
// HVRDialogRows.h and adds one line here.
void (*const kFolderRows[])(HVRDialogRows&) = {
    viewRows,                          // view/
    dialogRows,                        // view/dialog/
    achievementDialogRows,             // view/dialog/achievement/
    activityDialogRows,                // view/dialog/activity/
    allianceDialogRows,                // view/dialog/alliance/
    allianceExploreDialogRows,         // view/dialog/allianceExplore/
    buildingDialogRows,                // view/dialog/building/
    chatDialogRows,                    // view/dialog/chat/
    christmasDialogRows,               // view/dialog/Christmas/
    cityDialogRows,                    // view/dialog/city/
    cloneDialogRows,                   // view/dialog/clone/
    equipDialogRows,                   // view/dialog/equip/
    equipmentDialogRows,               // view/dialog/equipment/
    forgeDialogRows,                   // view/dialog/equip/ (the hero-equipment forge)
    exchangeDialogRows,                // view/dialog/exchange/
    facebookDialogRows,                // view/dialog/facebook/
    guideDialogRows,                   // view/dialog/guide/
    goldmineDialogRows,                // view/dialog/goldmine/
    heroDialogRows,                    // view/dialog/hero/
    hospitalDialogRows,                // view/dialog/hospital/
    iconDailyActivitiesDialogRows,     // view/dialog/IconDailyActivities/
    kingdomDialogRows,                 // view/dialog/kingdom/
    lotteryDialogRows,                 // view/dialog/Lottery/
    mailReaderDialogRows,              // view/dialog/mail/ (the mail readers)
    mailDialogRows,                    // view/dialog/mail/
    mailWriterDialogRows,              // view/dialog/mail/ (the conversation, composer and gift mail)
    mailBoxDialogRows,                 // view/dialog/mail/ (the mail box)
    mailReportCellRows,                // view/dialog/mail/ (the report readers' views and cells)
    prisonDialogRows,                  // view/dialog/prison/
    rankDialogRows,                    // view/dialog/rank/
    rescueDialogRows,                  // view/dialog/rescue/
    settingDialogRows,                 // view/dialog/setting/
    soldierDialogRows,                 // view/dialog/soldier/
    storeAndBagDialogRows,             // view/dialog/storeAndBag/
    taskDialogRows,                    // view/dialog/task/
    testFeedBackDialogRows,            // view/dialog/TestFeedBack/
    tipDialogRows,                     // view/dialog/tip/
    titanDialogRows,                   // view/dialog/titan/
    vipDialogRows,                     // view/dialog/vip/
    guiExtViewRows,                    // view/guiExt/
    guideViewRows,                     // view/guide/
    luaViewRows,                       // view/lua/
    worldViewRows,                     // view/world/
};

const HVRDialogRows& table() {
    static const HVRDialogRows rows = [] {
        HVRDialogRows all;
        for (auto* folderRows : kFolderRows) folderRows(all);
        return all;
    }();
    return rows;
}

}  // namespace

const std::vector<HVRDialogEntry>& HVRDialogRegistry::entries() { return table().entries; }

const HVRDialogEntry* HVRDialogRegistry::find(const std::string& className) {
    for (const HVRDialogEntry& entry : entries())
        if (entry.className == className) return &entry;
    return nullptr;
}

engine::Node* HVRDialogRegistry::make(const std::string& className, engine::Dictionary* args) {
    const auto& makers = table().makers;
    const auto maker = makers.find(className);
    if (maker != makers.end()) return maker->second(args);
    const HVRDialogEntry* row = find(className);
    return row && row->create ? row->create() : nullptr;
}
