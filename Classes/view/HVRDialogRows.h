#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "view/HVRDialogRegistry.h"

class HVRGoldExchangeItem;
class HVRWorldCityInfo;

// Makes a class from an argument dictionary, as HVRDialogRegistry::make does.
using HVRArgumentMaker = std::function<engine::Node*(engine::Dictionary* args)>;

// One folder's part of the dialog registry: its rows and the argument makers of the classes the
// controller layer opens by name with arguments, each read from the dictionary as the class's
// create takes them.
struct HVRDialogRows {
    std::vector<HVRDialogEntry> entries;
    std::map<std::string, HVRArgumentMaker> makers;
};

// The rows functions of the folders, one for each folder that has dialogs, views or cells, in its
// rows file beside them (view/dialog/alliance/AllianceDialogRows.cpp: allianceDialogRows). The
// registry calls them in the order of its list (kFolderRows in HVRDialogRegistry.cpp). A new folder
// adds its rows file beside its classes, its function here and one line in that list.
void viewRows(HVRDialogRows& rows);                       // view/ViewRows.cpp
void dialogRows(HVRDialogRows& rows);                     // view/dialog/DialogRows.cpp
void achievementDialogRows(HVRDialogRows& rows);          // view/dialog/achievement/
void activityDialogRows(HVRDialogRows& rows);             // view/dialog/activity/
void allianceDialogRows(HVRDialogRows& rows);             // view/dialog/alliance/
void allianceExploreDialogRows(HVRDialogRows& rows);      // view/dialog/allianceExplore/
void buildingDialogRows(HVRDialogRows& rows);             // view/dialog/building/
void chatDialogRows(HVRDialogRows& rows);                 // view/dialog/chat/
void christmasDialogRows(HVRDialogRows& rows);            // view/dialog/Christmas/
void cityDialogRows(HVRDialogRows& rows);                 // view/dialog/city/
void cloneDialogRows(HVRDialogRows& rows);                // view/dialog/clone/
void equipDialogRows(HVRDialogRows& rows);                // view/dialog/equip/
void equipmentDialogRows(HVRDialogRows& rows);            // view/dialog/equipment/
void forgeDialogRows(HVRDialogRows& rows);                // view/dialog/equip/ForgeDialogRows.cpp
void exchangeDialogRows(HVRDialogRows& rows);             // view/dialog/exchange/
void facebookDialogRows(HVRDialogRows& rows);             // view/dialog/facebook/
void guideDialogRows(HVRDialogRows& rows);                // view/dialog/guide/
void goldmineDialogRows(HVRDialogRows& rows);             // view/dialog/goldmine/
void heroDialogRows(HVRDialogRows& rows);                 // view/dialog/hero/
void hospitalDialogRows(HVRDialogRows& rows);             // view/dialog/hospital/
void iconDailyActivitiesDialogRows(HVRDialogRows& rows);  // view/dialog/IconDailyActivities/
void kingdomDialogRows(HVRDialogRows& rows);              // view/dialog/kingdom/
void lotteryDialogRows(HVRDialogRows& rows);              // view/dialog/Lottery/
void mailReaderDialogRows(HVRDialogRows& rows);           // view/dialog/mail/MailReaderDialogRows.cpp
void mailDialogRows(HVRDialogRows& rows);                 // view/dialog/mail/
void mailWriterDialogRows(HVRDialogRows& rows);           // view/dialog/mail/MailWriterDialogRows.cpp
void mailBoxDialogRows(HVRDialogRows& rows);              // view/dialog/mail/MailBoxDialogRows.cpp (the mail box)
void mailReportCellRows(HVRDialogRows& rows);             // view/dialog/mail/MailReportCellRows.cpp (reports)
void prisonDialogRows(HVRDialogRows& rows);               // view/dialog/prison/
void rankDialogRows(HVRDialogRows& rows);                 // view/dialog/rank/
void rescueDialogRows(HVRDialogRows& rows);               // view/dialog/rescue/
void settingDialogRows(HVRDialogRows& rows);              // view/dialog/setting/
void soldierDialogRows(HVRDialogRows& rows);              // view/dialog/soldier/
void storeAndBagDialogRows(HVRDialogRows& rows);          // view/dialog/storeAndBag/
void taskDialogRows(HVRDialogRows& rows);                 // view/dialog/task/
void testFeedBackDialogRows(HVRDialogRows& rows);         // view/dialog/TestFeedBack/
void tipDialogRows(HVRDialogRows& rows);                  // view/dialog/tip/
void titanDialogRows(HVRDialogRows& rows);                // view/dialog/titan/
void vipDialogRows(HVRDialogRows& rows);                  // view/dialog/vip/
void guiExtViewRows(HVRDialogRows& rows);                 // view/guiExt/
void guideViewRows(HVRDialogRows& rows);                  // view/guide/
void luaViewRows(HVRDialogRows& rows);                    // view/lua/
void worldViewRows(HVRDialogRows& rows);                  // view/world/

// What the rows of several folders share.
namespace hvr_dialog_rows {

// A class that is not opened, with the reason.
HVRDialogEntry omitted(const char* className, const char* reason);
// A least stand-in: it keeps what it is handed and has no layout until its feature comes.
HVRDialogEntry standIn(const char* className, const char* feature);
// A gold pack for the rows that sell one.
HVRGoldExchangeItem* registryOffer();
// The sample tile the tile pop-ups and tile dialogs are made for (one record of its own, set anew
// each call), while the world's table lacks the tile.
HVRWorldCityInfo& sampleTile();

}  // namespace hvr_dialog_rows
