/*
 * Keeps the mine's state as plain fields and answers questions about it from those fields and the
 * world clock. parse replaces the whole state and parseCollect patches it, both through the same
 * small readers, so a key is converted alike on either road. The query methods store nothing; they
 * work out lock, readiness, level and ratios anew at each call.
 */
#include "controller/HVRSocialController.h"

#include <algorithm>

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// min(part / whole, 1); 0 when there is no whole or no part.
float ratio(int part, int whole) {
    // Tested before the division, so a need of 0 never becomes a divisor. 3 of 4 gives 0.75, and 9
    // of 4 is cut to 1.
    if (whole <= 0 || part <= 0) return 0;
    return std::min(1.0f, static_cast<float>(part) / static_cast<float>(whole));
}

// The record's fields by key, read as `parse` reads them.
void readField(const Dictionary* mine, const char* key, int& field) { field = R::getInt(mine, key); }
void readField(const Dictionary* mine, const char* key, double& field) { field = R::getDouble(mine, key); }
void readTime(const Dictionary* mine, const char* key, double& field) {
    // The value is read as a double because a time in milliseconds does not fit an int, then cut
    // to whole milliseconds for the conversion.
    field = H::worldTimeFromMs(H::truncToInt64(R::getDouble(mine, key)));
}

}  // namespace

void HVRSocialController::parse(const Dictionary* mine) {
    if (!mine) return;
    readField(mine, "id", id);
    readField(mine, "exp", exp);
    readField(mine, "miner", miner);
    readTime(mine, "helpTime", helpTime);
    readTime(mine, "mineTime", mineTime);
    readField(mine, "goldReward", goldReward);
    readField(mine, "xml_gold", xml_gold);
    readField(mine, "xml_exp", xml_exp);
    readField(mine, "level", level);
    readField(mine, "xml_miner", xml_miner);
    readField(mine, "xml_weektime", xml_weektime);
}

void HVRSocialController::parseCollect(const Dictionary* collect) {
    if (!collect) return;
    // The table holds int pointers, so the double fields are handled after the loop, where the two
    // times also get their conversion.
    for (auto [key, field] : {std::pair<const char*, int*>{"id", &id}, {"exp", &exp}, {"miner", &miner},
                              {"goldReward", &goldReward}, {"xml_gold", &xml_gold}, {"xml_exp", &xml_exp},
                              {"level", &level}, {"xml_miner", &xml_miner}})
        if (R::has(collect, key)) readField(collect, key, *field);
    if (R::has(collect, "helpTime")) readTime(collect, "helpTime", helpTime);
    if (R::has(collect, "mineTime")) readTime(collect, "mineTime", mineTime);
    if (R::has(collect, "xml_weektime")) readField(collect, "xml_weektime", xml_weektime);
}

bool HVRSocialController::isLocked() const { return lockSecondsLeft() > 0; }

int HVRSocialController::lockSecondsLeft() const {
    // 0 means that no lock was set, so the clock is not consulted. Otherwise a remainder such as
    // 0.5 seconds truncates to 0, and isLocked reports the lock as over.
    if (mineTime == 0) return 0;
    const double left = mineTime - HVRGlobalData::shared()->getWorldTime();
    return left > 0 ? H::truncToInt(left) : 0;
}

// The test against 0 matters when xml_miner is 0: the comparison alone would then call a mine
// without miners ready.
bool HVRSocialController::isReadyToDig() const { return miner != 0 && miner >= xml_miner; }

int HVRSocialController::shownLevel() const {
    int shown = level;
    const int cap = HVRGlobalData::shared()->goldmineFb[3];
    if (cap > 0) shown = std::min(shown, cap);
    // The lower bound is applied last: level 0 shows as 1, and level 7 with a cap of 5 shows as 5.
    // A cap of 0 or less counts as none.
    return std::max(shown, 1);
}

float HVRSocialController::minerRatio() const { return ratio(miner, xml_miner); }

float HVRSocialController::expRatio() const { return ratio(exp, xml_exp); }
