#include "controller/HVRBuildingController.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "Ext/VipUtil.h"
#include "command/BuildingCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "model/HVRCityTable.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr char kTickKey[] = "HVRBuildingController::updateResPreSed";
constexpr char kGuideStageKey[] = "Guide_Fake";
constexpr int kNoFreeQueue = HVRQueueController::kNoQueue;

int now() { return HVRGlobalData::shared()->getWorldTime(); }

// Seconds a reply's finish may lie beyond the job's duration from now (the way there and back).
constexpr int kReplyClockSlack = 30;

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

void refuse(const char* textKey) { HVRCommonUtils::flyText(H::text(textKey), Color3B::RED, 0.5f); }

// The gold-store notice of a job the player's gold does not cover.
void goldStoreNotice() {
    if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
}

std::string guideStage() { return UserDefault::getInstance()->getStringForKey(kGuideStageKey, ""); }

void setGuideStage(const std::string& stage) {
    UserDefault::getInstance()->setStringForKey(kGuideStageKey, stage);
    UserDefault::getInstance()->flush();
}

std::string fakeKey(int type, int position, int level) {
    char key[48];
    std::snprintf(key, sizeof(key), "%d_%d_%d", type, position, level);
    return key;
}

bool tutorialRuns() {
    HVRGuideController* guide = HVRGuideController::getInstance();
    return guide->checkNewGuideStep1() || guide->isInNewGuide();
}

// Server milliseconds of a reply's "updateTime" on the world clock; 0 when not above 0.
double replyFinishTime(const Dictionary* params) {
    const double seconds = R::getDouble(params, "updateTime") / 1000;
    if (!(seconds > 0)) return 0;
    return static_cast<double>(HVRGlobalData::shared()->changeTime(static_cast<int64_t>(std::min(seconds, 9.2e18))));
}

int64_t floorAtZero(int64_t value) { return value < 0 ? 0 : value; }

}  // namespace

// --- life ---

HVRBuildingController::HVRBuildingController() {
    readTiles(m_tiles, &m_areas, &m_allowedTypes);
    for (const auto& element : *H::dbGroup("talkTips")) {
        auto* item = dynamic_cast<Dictionary*>(element.second);
        const int type = R::getInt(item, "type");
        if (item && type >= 0 && type < static_cast<int>(m_talkTips.size()))
            m_talkTips[type].push_back(R::getString(item, "id"));
    }
    initPosPath();
}

HVRBuildingController::~HVRBuildingController() = default;

void HVRBuildingController::initSingleton() {
    Director::getInstance()->getScheduler()->schedule([this](float dt) { updateResPreSed(dt); }, this, 1.0f, false,
                                                      kTickKey);
}

void HVRBuildingController::destroySingleton(HVRBuildingController* controller) {
    Director::getInstance()->getScheduler()->unschedule(kTickKey, controller);
    controller->release();
}

void HVRBuildingController::readTiles(std::map<int, HVRSafeObject<HVRTileInfo>>& tiles,
                                      std::map<int, HVRSafeObject<HVRBigTileInfo>>* areas,
                                      std::map<int, std::string>* allowed) {
    tiles.clear();
    for (const auto& element : *H::dbGroup("position")) {
        auto* item = dynamic_cast<Dictionary*>(element.second);
        if (!item) continue;
        const int position = R::getInt(item, "position");
        if (allowed) (*allowed)[position] = R::getString(item, "building");
        tiles[position] = HVRTileInfo::create(item);
    }
    if (!areas) return;
    areas->clear();
    for (const auto& element : *H::dbGroup("position_unlock")) {
        auto* item = dynamic_cast<Dictionary*>(element.second);
        if (item) (*areas)[R::getInt(item, "id")] = HVRBigTileInfo::create(item);
    }
}

void HVRBuildingController::initPosPath() {
    m_walkerPaths.clear();
    m_walkerZOrders.clear();
    m_trainingFieldPoints.clear();
    m_faction = HVRGlobalData::shared()->playerInfo.shili;
    auto path = [this](int number, std::vector<Vec2> points, std::vector<int> zOrders) {
        m_walkerPaths[number] = std::move(points);
        m_walkerZOrders[number] = std::move(zOrders);
    };
    if (m_faction == 1) {
        path(6, {{751, 1690}, {1065, 1642}, {1232, 1423}, {1102, 1258}, {880, 1054}, {794, 974}}, {910});
        path(7, {{969, 1472}, {682, 1302}, {654, 1622}}, {910});
        path(8, {{1462, 1507}, {1239, 1410}, {880, 1054}, {794, 974}}, {910});
        path(9, {{1035, 1390}, {1183, 1328}, {880, 1054}, {794, 974}}, {910});
        m_trainingFieldPoints = {{240, 980}, {355, 920}, {470, 860}, {585, 800}, {700, 740}, {140, 935}, {255, 875},
                                 {370, 815}, {485, 755}, {600, 695}, {715, 635}, {40, 890},  {155, 830}, {270, 770},
                                 {385, 710}, {500, 650}, {615, 590}, {730, 530}, {30, 800},  {145, 740}, {260, 680},
                                 {375, 620}, {490, 560}, {605, 500}, {720, 440}, {20, 710},  {135, 650}, {250, 590},
                                 {365, 530}};
    } else if (m_faction == 2) {
        path(6, {{2633, 1419}, {2957, 1122}, {3012, 896}}, {910});
        path(7, {{2977, 1623}, {3022, 1500}, {3274, 1330}, {2957, 1122}, {3012, 896}}, {880, 880, 880, 910, 910});
        path(8, {{3292, 1468}, {3432, 1395}, {3624, 1480}, {3838, 1266}}, {910});
        path(9, {{2815, 1256}, {2957, 1122}, {3012, 896}}, {910});
        auto row = [this](float x, float y, int count) {
            for (int i = 0; i < count; ++i) m_trainingFieldPoints.emplace_back(x + 115.f * i, y + 60.f * i);
        };
        row(3150, 770, 8);
        row(3370, 746, 7);
        row(3495, 670, 7);
        row(3868, 714, 4);
    }
}

// --- tables ---

std::map<int, HVRFunBuildInfo>& HVRBuildingController::cityTable() { return HVRGlobalData::shared()->buildings; }

std::map<int, HVRFunBuildInfo>& HVRBuildingController::nextLevelTable() {
    return HVRGlobalData::shared()->buildingsUnderWay;
}

const std::map<int, HVRFunBuildInfo>& HVRBuildingController::table(bool own) const {
    return own ? cityTable() : m_visitedCity;
}

HVRFunBuildInfo HVRBuildingController::recordOfType(int type) {
    return HVRFunBuildInfo(H::dbItem(std::to_string(type)));
}

bool HVRBuildingController::getBuildKey(const Dictionary* itemObj, int& key) {
    return HVRCityTable::buildKeyOf(itemObj, key);
}

int HVRBuildingController::stateOfJob(const HVRFunBuildInfo& record, double finishTime) {
    if (finishTime == 0) return FUN_BUILD_IDLE;
    if (record.level == 0) return FUN_BUILD_CONSTRUCTING;
    return record.opType == 2 ? FUN_BUILD_DEMOLISHING : FUN_BUILD_UPGRADING;
}

// --- filling ---

void HVRBuildingController::retDataFromServer(Dictionary* data) {
    size_t next = 0;
    retDataFromServerPart(data, next, SIZE_MAX);
}

bool HVRBuildingController::retDataFromServerPart(Dictionary* data, size_t& next, size_t entries) {
    if (next == 0) {
        m_dataLoaded = true;
        m_loginData = R::sectionsOf(data, {"building"});
    }
    auto* list = m_loginData ? dynamic_cast<Array*>(m_loginData->objectForKey("building")) : nullptr;
    if (!list) {
        HVRGameController::getInstance()->removeWaitInterface();
        return true;
    }
    if (next == 0) {
        HVRGuideController* guide = HVRGuideController::getInstance();
        std::string stage = guideStage();
        const bool laterStage = stage == "end_1" || stage == "start_2" || stage == "end_2" || stage == "start_3" ||
                                stage == "end_3";
        if (!guide->isInNewGuide() && laterStage) {
            UserDefault::getInstance()->setStringForKey((HVRGlobalData::shared()->playerInfo.uid + "guideStep").c_str(),
                                                        "");
            setGuideStage("end_3");
            stage = "end_3";
        }
        m_loginStage = stage;
        HVRQueueController::getInstance();
    }
    const size_t part = std::max<size_t>(entries, 1);
    const size_t end = list->count() > next && list->count() - next > part ? next + part : list->count();
    std::map<int, HVRFunBuildInfo> types;  // the database records of the types this part has met
    for (size_t i = next; i < end; ++i)
        if (auto* entry = dynamic_cast<Dictionary*>(list->objectAtIndex(i))) applyLoginBuilding(entry, m_loginStage, types);
    next = end;
    if (next < list->count()) return false;
    m_loginStage.clear();
    updateAllOutPut();
    updateHavestPush(0);
    post(notice::kTransitionFinished);
    return true;
}

void HVRBuildingController::applyLoginBuilding(Dictionary* entry, std::string& stage,
                                               std::map<int, HVRFunBuildInfo>& types) {
    const int type = R::getInt(entry, "itemId");
    if (type == 430000) return;
    int key = 0;
    if (!getBuildKey(entry, key)) return;
    std::map<int, HVRFunBuildInfo>& city = cityTable();
    auto existing = city.find(key);
    HVRFunBuildInfo record;
    if (existing != city.end()) {
        record = existing->second;
        record.SetInfoFromXml(H::dbItem(std::to_string(type)));
    } else {
        auto known = types.find(type);
        if (known == types.end()) known = types.emplace(type, recordOfType(type)).first;
        record = known->second;
    }
    record.SetInfoFromServer(entry);
    record.key = key;

    if (tutorialRuns()) {
        static const std::vector<int> kFirst = {404000, 417000, 423000, 425000, 427000, 431000, 410000};
        std::vector<int> heldBack;
        if (stage.empty() || stage == "start_1") {
            stage = "start_1";
            heldBack = kFirst;
        } else if (stage == "end_1" || stage == "start_2") {
            stage = "start_2";
            heldBack = {423000, 425000};
        } else if (stage == "end_2" || stage == "start_3") {
            stage = "start_3";
            heldBack = {425000};
        }
        setGuideStage(stage);
        if (std::find(heldBack.begin(), heldBack.end(), type) != heldBack.end()) {
            const std::string fake = fakeKey(type, record.pos, record.level);
            m_fakeBuilds[fake] = std::move(record);
            return;
        }
    }
    record.updateTime = HVRQueueController::getInstance()->getFinishTimeByKey(std::to_string(key));
    record.state = stateOfJob(record, record.updateTime);
    city[key] = std::move(record);
}

void HVRBuildingController::parseVisitInfo(Dictionary* data) {
    m_visitedCity.clear();
    m_visitData = R::sectionsOf(data, {"building", "openedPos"});
    Dictionary* visit = m_visitData.get();
    auto* list = visit ? dynamic_cast<Array*>(visit->objectForKey("building")) : nullptr;
    for (Ref* object : list ? *list : *Array::create()) {
        auto* entry = dynamic_cast<Dictionary*>(object);
        const int type = R::getInt(entry, "itemId");
        int key = 0;
        if (!entry || type == 430000 || !getBuildKey(entry, key)) continue;
        HVRFunBuildInfo record = recordOfType(type);
        record.SetInfoFromServer(entry);
        record.key = key;
        record.state = stateOfJob(record, record.updateTime);
        m_visitedCity[key] = record;
    }
    readTiles(m_visitedTiles, &m_visitedAreas, nullptr);
    if (R::hasValue(visit, "openedPos")) {
        for (const std::string& id : H::split(R::getString(visit, "openedPos"), ",")) {
            auto area = m_visitedAreas.find(H::parseInt(id));
            if (area != m_visitedAreas.end() && area->second) area->second->state = 2;
        }
    }
    for (auto& area : m_visitedAreas) {
        if (!area.second || area.second->state != 2) continue;
        for (const std::string& position : H::split(area.second->position, ";")) {
            auto tile = m_visitedTiles.find(H::parseInt(position));
            if (tile == m_visitedTiles.end() || !tile->second) continue;
            tile->second->state = 2;
            tile->second->unlock = 1;
        }
    }
}

void HVRBuildingController::setBuildingLevel(bool own, int key, int level) {
    std::map<int, HVRFunBuildInfo>& records = own ? cityTable() : m_visitedCity;
    HVRFunBuildInfo& record = records[key];
    record.key = key;
    record.type = record.itemId = key / 1000;
    record.pos = key % 1000;
    record.level = level;
    if (record.state == FUN_BUILD_EMPTY) record.state = FUN_BUILD_IDLE;
}

// --- queries ---

HVRFunBuildInfo& HVRBuildingController::getFunbuildById(int key) {
    auto it = cityTable().find(key);
    if (it != cityTable().end()) return it->second;
    m_absent = HVRFunBuildInfo();
    return m_absent;
}

bool HVRBuildingController::hasBuilding(int key) const { return cityTable().count(key) != 0; }

int HVRBuildingController::getBuildIdByPos(int position) const {
    for (const auto& entry : cityTable())
        if (entry.second.pos == position) return entry.first;
    return 0;
}

std::string HVRBuildingController::getBuildByPos(int position) const {
    auto it = m_allowedTypes.find(position);
    return it == m_allowedTypes.end() ? std::string() : it->second;
}

int HVRBuildingController::getBuildNumByType(int type, bool own) const {
    int count = 0;
    for (const auto& entry : table(own))
        if (entry.first / 1000 == type) ++count;
    return count;
}

int HVRBuildingController::getMainCityLv(bool own) const { return HVRCityTable::mainCityLevel(table(own)); }

int HVRBuildingController::getMaxLvBuildByType(int type, int levelLimit) const {
    return HVRCityTable::maxLevelKeyOfType(type, levelLimit);
}

bool HVRBuildingController::isExistBuildByTypeLv(int type, int level) const {
    return HVRCityTable::existsOfTypeAndLevel(type, level);
}

int HVRBuildingController::getBuildPara1ByType(int type) const {
    for (const auto& entry : cityTable())
        if (entry.first / 1000 == type) return entry.second.para1;
    return 0;
}

int HVRBuildingController::getBuildPara2ByType(int type) const {
    for (const auto& entry : cityTable())
        if (entry.first / 1000 == type) return entry.second.para2;
    return 0;
}

int HVRBuildingController::getCanBoostBuild(int type) const {
    const int time = now();
    int bestKey = 0;
    int bestLevel = -1;
    for (const auto& entry : cityTable()) {
        const HVRFunBuildInfo& info = entry.second;
        if (entry.first / 1000 != type || info.state != FUN_BUILD_IDLE || info.effectTime >= time ||
            info.level <= bestLevel)
            continue;
        bestLevel = info.level;
        bestKey = entry.first;
    }
    return bestKey;
}

int HVRBuildingController::getUpRoCrtNum() const {
    const int time = now();
    for (const auto& entry : cityTable()) {
        const int state = entry.second.state;
        if (entry.first > 0 &&
            (state == FUN_BUILD_CONSTRUCTING || state == FUN_BUILD_UPGRADING || state == FUN_BUILD_DEMOLISHING) &&
            entry.second.updateTime > time)
            return entry.first;
    }
    return 0;
}

Color3B HVRBuildingController::getBuildColor(bool current) const {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (current && player.buildingColor > 0) return HVRCommonUtils::getBuildColor(player.buildingColor, player.shili);
    const HVRPlayerInfo* visited = HVRGlobalData::shared()->visitedPlayer.get();
    return visited ? HVRCommonUtils::getBuildColor(visited->buildingColor, visited->shili)
                   : HVRCommonUtils::getBuildColor(0, 0);
}

Color3B HVRBuildingController::getBuildBlinkColor(bool current) const {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (current && player.buildingColor > 0)
        return HVRCommonUtils::getBuildBlinkColor(player.buildingColor, player.shili);
    const HVRPlayerInfo* visited = HVRGlobalData::shared()->visitedPlayer.get();
    return visited ? HVRCommonUtils::getBuildBlinkColor(visited->buildingColor, visited->shili)
                   : HVRCommonUtils::getBuildBlinkColor(0, 0);
}

std::string HVRBuildingController::orderBuild(const std::string& list) const {
    std::vector<std::string> open, locked;
    for (const std::string& type : H::split(list, ";")) {
        if (type.empty()) continue;
        (recordOfType(H::parseInt(type)).isUnLock() ? open : locked).push_back(type);
    }
    open.insert(open.end(), locked.begin(), locked.end());
    std::string result;
    for (const std::string& type : open) result += (result.empty() ? "" : ";") + type;
    return result;
}

int HVRBuildingController::findBdRoPos() const {
    int remembered = 0;
    for (int type : {423000, 424000, 425000, 426000}) {
        const int key = getMaxLvBuildByType(type, 999);
        if (key == 0) continue;
        const HVRFunBuildInfo& record = cityTable().at(key);
        if (!(record.state == FUN_BUILD_CONSTRUCTING && record.level <= 1)) return 0;
        remembered = key;
    }
    if (remembered) return remembered;
    std::vector<bool> taken(17, false);
    for (const auto& entry : cityTable())
        if (entry.second.pos >= 5 && entry.second.pos <= 16) taken[entry.second.pos] = true;
    if (!taken[11]) return 11;
    for (int position = 6; position <= 16; ++position)
        if (!taken[position]) return position;
    return 0;
}

std::string HVRBuildingController::getTalkTips() const {
    HVRQueueController* queues = HVRQueueController::getInstance();
    std::vector<std::string> candidates;
    auto accept = [](const std::string& tip, const char* which) {
        return H::parseInt(HVRCommonUtils::getPropById(tip, which));
    };
    if (queues->canMakeItemByType(0, 1) != kNoFreeQueue)
        for (const std::string& tip : m_talkTips[4])
            if (getBuildNumByType(accept(tip, "accept1"), true) > 0) candidates.push_back(tip);
    if (queues->canMakeItemByType(6, 1) != kNoFreeQueue)
        candidates.insert(candidates.end(), m_talkTips[1].begin(), m_talkTips[1].end());
    for (const std::string& tip : m_talkTips[3]) {
        const int queueType = HVRCommonUtils::getQueueTypeByBuildType(accept(tip, "accept1"));
        if (queueType != -1 && queues->canMakeItemByType(queueType, 1) != kNoFreeQueue) candidates.push_back(tip);
    }
    HVRWorldController* world = HVRWorldController::getInstance();
    if (world->getCurrentMarchCount() >= world->getMaxMarchCount()) {
        const double power = HVRGlobalData::shared()->playerInfo.getArmyPower();
        for (const std::string& tip : m_talkTips[2]) {
            const int low = accept(tip, "accept1");
            const int high = accept(tip, "accept2");
            if (low <= 0 || (power >= low && (high == 0 || power < high))) candidates.push_back(tip);
        }
    }
    if (HVRArmyController::getInstance()->getTotalDead() > 0 && queues->canMakeItemByType(3, 1) != kNoFreeQueue)
        candidates.insert(candidates.end(), m_talkTips[5].begin(), m_talkTips[5].end());
    const std::vector<std::string>& pool = candidates.empty() ? m_talkTips[0] : candidates;
    if (pool.empty()) return "";
    const int index = HVRMathUtils::getRandomInt(0, static_cast<int>(pool.size()) - 1);
    const std::string& tip = pool[std::clamp(index, 0, static_cast<int>(pool.size()) - 1)];
    return H::text(HVRCommonUtils::getPropById(tip, "content"));
}

void HVRBuildingController::showMainBaseUpgradedTip(int level) const {
    HVRCommonUtils::flyHint("", "", H::text("77770021", {std::to_string(level / 100), std::to_string(level % 100)}));
}

// --- jobs ---

int HVRBuildingController::jobDuration(int time) {
    return H::truncToInt(time / (1 + HVRCommonUtils::getEffectValueByNum(68) / 100.0));
}

int HVRBuildingController::goldFlagOf(int gold, bool payMissing) {
    if (payMissing) return 2;
    return gold >= 1 ? 1 : 0;
}

bool HVRBuildingController::checkItems(const std::string& list, int gold, std::vector<std::pair<int, int>>& use) {
    use.clear();
    HVRToolController* tools = HVRToolController::getInstance();
    for (const auto& [id, count] : HVRFunBuildInfo::readItemNeeds(list)) {
        const int owned = tools->getToolInfoById(id)->getCNT();
        if (owned < count && gold < 1) {
            refuse("102198");
            use.clear();
            return false;
        }
        use.emplace_back(id, std::min(owned, count));
    }
    return true;
}

void HVRBuildingController::takeCosts(int key, const HVRFunBuildInfo& costs,
                                      const std::vector<std::pair<int, int>>& items, bool takeResources) {
    Taken taken;
    HVRToolController* tools = HVRToolController::getInstance();
    for (const auto& item : items)
        if (item.second > 0 && tools->useTool(item.first, item.second, false, false)) taken.items.push_back(item);
    if (takeResources) {
        const HVRResourceInfo& stock = HVRGlobalData::shared()->resources;
        taken.wood = static_cast<int>(std::min<int64_t>(std::max(costs.wood, 0), floorAtZero(stock.wood)));
        taken.food = static_cast<int>(std::min<int64_t>(std::max(costs.food, 0), floorAtZero(stock.food)));
        taken.iron = static_cast<int>(std::min<int64_t>(std::max(costs.iron, 0), floorAtZero(stock.iron)));
        taken.stone = static_cast<int>(std::min<int64_t>(std::max(costs.stone, 0), floorAtZero(stock.stone)));
        updateResourceInfo(taken.wood, taken.food, taken.iron, taken.stone);
    }
    m_taken[key] = taken;
}

void HVRBuildingController::undoCosts(int key) {
    auto it = m_taken.find(key);
    if (it == m_taken.end()) return;
    const Taken taken = it->second;
    m_taken.erase(it);
    giveBack(taken);
}

void HVRBuildingController::giveBack(const Taken& taken) {
    HVRToolController* tools = HVRToolController::getInstance();
    for (const auto& item : taken.items) {
        HVRToolInfo& tool = *tools->getToolInfoById(item.first);
        tool.setCNT(H::clampInt(static_cast<int64_t>(tool.getCNT()) + item.second));
    }
    if (taken.wood || taken.food || taken.iron || taken.stone) {
        HVRResourceInfo& stock = HVRGlobalData::shared()->resources;
        stock.wood = H::clampInt(static_cast<int64_t>(stock.wood) + taken.wood);
        stock.food = H::clampInt(static_cast<int64_t>(stock.food) + taken.food);
        stock.iron = H::clampInt(static_cast<int64_t>(stock.iron) + taken.iron);
        stock.stone = H::clampInt(static_cast<int64_t>(stock.stone) + taken.stone);
        post(notice::kCityResourcesUpdate);
    }
}

void HVRBuildingController::updateResourceInfo(int wood, int food, int iron, int stone) {
    HVRResourceInfo& stock = HVRGlobalData::shared()->resources;
    auto take = [](int have, int cost) { return static_cast<int>(floorAtZero(static_cast<int64_t>(have) - cost)); };
    const int newWood = take(stock.wood, wood), newFood = take(stock.food, food);
    const int newIron = take(stock.iron, iron), newStone = take(stock.stone, stone);
    HVRCommonUtils::woodChange(newWood);
    HVRCommonUtils::foodChange(newFood);
    HVRCommonUtils::stoneChange(newStone);
    HVRCommonUtils::ironChange(newIron);
    stock.wood = newWood;
    stock.food = newFood;
    stock.iron = newIron;
    stock.stone = newStone;
    post(notice::kCityResourcesUpdate);
}

void HVRBuildingController::postWithKey(const char* name, int key) { post(name, Integer::create(key)); }

void HVRBuildingController::resyncAfterRequest() {
    if (m_resync) getDataFromServer();
}

void HVRBuildingController::getDataFromServer() { (new FunBuildAllCommand())->sendAndRelease(); }

void HVRBuildingController::onCreateOrUpError() {
    m_resync = true;
    getDataFromServer();
}

void HVRBuildingController::resyncBuilding(int key) {
    auto found = cityTable().find(key);
    if (found != cityTable().end()) found->second.resyncPending = true;
    onCreateOrUpError();
}

bool HVRBuildingController::startOpenFunBuild(int type, int position, int gold, bool payMissing, bool eraseFake) {
    if (type < 1) return false;
    const int key = getBuildKey(type, position);
    HVRFunBuildInfo record = recordOfType(type);
    const int duration = jobDuration(record.time);
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int queue = queues->canMakeItemByType(0, duration);
    if (!record.isUnLock()) {
        if (type == 424000 || type == 426000) {
            Dictionary* args = Dictionary::create();
            args->setObject(Integer::create(type), "buildingType");
            HVRDialogController::getInstance()->openDialog("HVRUnlockBuildingTipDlg", args, false, true);
        } else {
            refuse("102196");
        }
        return false;
    }
    const HVRGlobalData* data = HVRGlobalData::shared();
    if (gold < 1) {
        if (queue == kNoFreeQueue) {
            refuse("102152");
            return false;
        }
        const HVRResourceInfo& stock = data->resources;
        if (stock.wood < record.wood || stock.food < record.food || stock.stone < record.stone ||
            stock.iron < record.iron) {
            refuse("102197");
            return false;
        }
    } else if (data->playerInfo.gold < gold) {
        goldStoreNotice();
        return false;
    }
    std::vector<std::pair<int, int>> items;
    if (!checkItems(record.item, gold, items)) return false;

    record.key = key;
    record.pos = position;
    record.state = FUN_BUILD_CONSTRUCT_ORDERED;
    record.updateTime = now() + duration;

    static const std::vector<int> kFakeTypes = {427000, 423000, 425000, 417000, 404000, 413000, 415000, 431000, 410000};
    if (m_fakeBuilds.count(fakeKey(type, position, 1)) &&
        std::find(kFakeTypes.begin(), kFakeTypes.end(), type) != kFakeTypes.end()) {
        takeCosts(key, record, items, false);
        m_taken.erase(key);
        cityTable()[key] = record;
        if (type == 427000) setGuideStage("end_1");
        if (type == 423000) setGuideStage("end_2");
        if (type == 425000) setGuideStage("end_3");
        queues->updateQueueInfo(queue, record.updateTime, key);
        m_currentJobKey = key;
        cityTable()[key].instantPending = 0;
        postWithKey(notice::kShowTimeBar, key);
        makeGuideBuildData(type, position, 1, eraseFake);
        return true;
    }

    const int flag = goldFlagOf(gold, payMissing);
    // Gold that pays everything takes no resources; paying only what is missing takes what there is.
    takeCosts(key, record, items, flag != 1);
    cityTable()[key] = record;
    m_jobDurations[key] = duration;
    (new FunBuildCreate(type, position, "build.create", flag))->sendAndRelease();
    HVRDevice::fabricTriggeringEvent("UrbanConstruction", "", "", "", "");
    queues->updateQueueInfo(queue, record.updateTime, key);
    m_currentJobKey = key;
    HVRFunBuildInfo& stored = cityTable()[key];
    if (gold < 1 || payMissing) {
        stored.instantPending = 0;
        postWithKey(notice::kShowTimeBar, key);
        if ((type == 424000 || type == 426000) && !HVRGuideController::getInstance()->isInNewGuide())
            HVRGuideController::getInstance()->forceRefreshForeGuide("");
    } else {
        stored.instantPending = 1;
    }
    resyncAfterRequest();
    return true;
}

bool HVRBuildingController::isBusyForUpgrade(const HVRFunBuildInfo& record) {
    HVRQueueController* queues = HVRQueueController::getInstance();
    auto busyQueue = [queues](int queueType) { return queues->getMinTimeQidByType(queueType, ""); };
    auto workName = [queues](int qid) {
        HVRQueueInfo* queue = queues->getQueue(qid);
        return queue ? HVRCommonUtils::getNameById(std::to_string(HVRQueueController::getItemId(queue->key))) : "";
    };
    const int type = record.key / 1000;
    if (type == 403000) {
        const int qid = busyQueue(6);
        if (qid != kNoFreeQueue) {
            HVRCommonUtils::flyText(H::text("102157", {workName(qid)}), Color3B::RED, 0.5f);
            return true;
        }
    } else if (type == 411000) {
        if (HVRArmyController::getInstance()->getTotalTreat() >= 1) {
            refuse("102158");
            return true;
        }
    } else if (type >= 423000 && type <= 426000) {
        static const int kTraining[] = {1, 8, 9, 10};
        const int qid = busyQueue(kTraining[(type - 423000) / 1000]);
        if (type % 1000 == 0 && qid != kNoFreeQueue) {
            HVRCommonUtils::flyText(
                H::text("102156", {HVRCommonUtils::getNameById(std::to_string(type)), workName(qid)}), Color3B::RED,
                0.5f);
            return true;
        }
    } else if (type == 429000 || type == 430000) {
        const int qid = busyQueue(type == 429000 ? 11 : 12);
        if (qid != kNoFreeQueue) {
            HVRCommonUtils::flyText(H::text("102157", {workName(qid)}), Color3B::RED, 0.5f);
            return true;
        }
    }
    return false;
}

bool HVRBuildingController::startUpFunBuild(int key, int gold, bool payMissing) {
    auto found = cityTable().find(key);
    if (found == cityTable().end()) return false;
    HVRFunBuildInfo& record = found->second;
    if (record.uuid.empty()) {
        getDataFromServer();
        return false;
    }
    if (isBusyForUpgrade(record)) return false;
    const int duration = jobDuration(record.time);
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int queue = queues->canMakeItemByType(0, duration);
    if (queue == kNoFreeQueue && gold == 0) {
        refuse("102152");
        return false;
    }
    const HVRGlobalData* data = HVRGlobalData::shared();
    const HVRResourceInfo& stock = data->resources;
    if (gold <= 0 && (stock.wood < record.wood || stock.food < record.food || stock.stone < record.stone ||
                      stock.iron < record.iron)) {
        refuse("102197");
        return false;
    }
    if (!record.isUnLock()) {
        refuse("102196");
        return false;
    }
    if (gold > 0 && data->playerInfo.gold < gold) {
        goldStoreNotice();
        return false;
    }
    std::vector<std::pair<int, int>> items;
    if (!checkItems(record.item, gold, items)) return false;

    const int flag = goldFlagOf(gold, payMissing);
    record.state = FUN_BUILD_UPGRADING;
    record.updateTime = now() + duration;
    const HVRFunBuildInfo costs = record;
    takeCosts(key, costs, items, flag != 1);
    m_jobDurations[key] = duration;
    (new FunBuildCommand(costs.uuid, "build.upgrade", flag, key))->sendAndRelease();
    HVRDevice::fabricTriggeringEvent("UrbanConstruction", "", "", "", "");
    queues->updateQueueInfo(queue, costs.updateTime, key);
    m_currentJobKey = key;
    if (key == kMainBuildingKey) HVRAppLibHelper::fbEventMainBuildingLevel(costs.level + 1);
    HVRFunBuildInfo& stored = cityTable()[key];
    if (gold < 1 || payMissing) {
        stored.instantPending = 0;
        postWithKey(notice::kShowTimeBar, key);
    } else {
        stored.instantPending = 1;
    }
    resyncAfterRequest();
    return true;
}

int HVRBuildingController::costCD(int key, const std::string& itemId, int count, int gold) {
    auto found = cityTable().find(key);
    if (found == cityTable().end()) return 0;
    HVRFunBuildInfo& record = found->second;
    if (record.uuid.empty()) {
        getDataFromServer();
        return 0;
    }
    if (gold > 0 && HVRGlobalData::shared()->playerInfo.gold < gold) {
        goldStoreNotice();
        return 0;
    }
    const int time = now();
    // The free finish: no item and no gold only within the free speed-up threshold.
    if (itemId.empty() && gold <= 0 && record.updateTime - time > freeSpeedUpThreshold) return 0;
    double reduction = 0;
    if (!itemId.empty()) {
        if (count < 1) return 0;
        HVRToolInfo& tool = *HVRToolController::getInstance()->getToolInfoById(H::parseInt(itemId));
        if (tool.getCNT() < count) {
            refuse("102198");
            return 0;
        }
        tool.setCNT(tool.getCNT() - count);
        auto para = tool.paraMap.find(3);
        reduction = (para == tool.paraMap.end() ? 0.0 : H::parseInt(para->second)) * static_cast<double>(count);
    }
    record.updateTime -= reduction;
    const bool finished = time >= record.updateTime || itemId.empty();
    if (finished) {
        if (record.state == FUN_BUILD_CONSTRUCTING) {
            record.state = FUN_BUILD_CONSTRUCT_DONE;
        } else if (record.state == FUN_BUILD_UPGRADING) {
            record.state = FUN_BUILD_UPGRADE_DONE;
        } else if (record.state == FUN_BUILD_DEMOLISHING) {
            record.state = FUN_BUILD_DEMOLISH_DONE;
        } else {
            return 0;
        }
    }
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int qid = queues->getQueueQidByKey(std::to_string(key));
    if (qid > 0)
        queues->startCCDQueue(qid, itemId, finished, gold, std::to_string(key) + ":" + std::to_string(record.level), 1,
                              count);
    resyncAfterRequest();
    return 1;
}

bool HVRBuildingController::startDestroyBuild(int key) {
    auto found = cityTable().find(key);
    if (found == cityTable().end()) return false;
    HVRFunBuildInfo& record = found->second;
    if (record.uuid.empty()) {
        getDataFromServer();
        return false;
    }
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int queue = queues->canMakeItemByType(0, record.destroyTime);
    if (queue == kNoFreeQueue) {
        refuse("102152");
        return false;
    }
    if (R::getInt(H::dbItem(std::to_string(key / 1000)), "num") <= 1) return false;
    record.state = FUN_BUILD_DEMOLISHING;
    record.updateTime = now() + record.destroyTime;
    const double finish = record.updateTime;
    const std::string uuid = record.uuid;
    post(notice::kCityResourcesUpdate);
    m_currentJobKey = key;
    m_jobDurations[key] = record.destroyTime;
    (new FunBuildCommand(uuid, "build.destroy", 0, key))->sendAndRelease();
    queues->updateQueueInfo(queue, finish, key);
    postWithKey(notice::kShowTimeBar, key);
    resyncAfterRequest();
    return true;
}

void HVRBuildingController::cancelBuildState(int key) {
    nextLevelTable().erase(key);
    auto found = cityTable().find(key);
    if (found == cityTable().end()) return;
    found->second.state = found->second.state == FUN_BUILD_CONSTRUCTING ? FUN_BUILD_CONSTRUCT_CANCELLED
                                                                        : FUN_BUILD_UPGRADE_CANCELLED;
    found->second.updateTime = 0;
}

// --- replies ---

void HVRBuildingController::markFailed(int key) {
    auto found = cityTable().find(key);
    if (found != cityTable().end()) {
        // The level stays: the resync takes the server's.
        found->second.resyncPending = true;
        found->second.state = FUN_BUILD_IDLE;
        found->second.updateTime = 0;
    }
    // The build queue the job took is free again.
    HVRQueueController* queues = HVRQueueController::getInstance();
    if (HVRQueueInfo* queue = queues->getQueue(queues->getQueueQidByKey(std::to_string(key)))) {
        queue->key.clear();
        queue->updateTime = 0;
        post(notice::kQueueRemove);
    }
    onCreateOrUpError();
}

bool HVRBuildingController::replyFitsJob(const Dictionary* params, int jobKey) const {
    if (R::has(params, "qid") || R::has(params, "type")) {
        // A building job's queue: its own, of the building kind, as the server numbers them (0 to 99).
        if (!R::hasNumber(params, "qid") || !R::hasNumber(params, "type")) return false;
        const int64_t number = R::getInt64(params, "qid");
        if (number < 0 || number > 99 || R::getInt64(params, "type") != HVRQueueInfo::kTypeBuilding) return false;
        HVRQueueController* queues = HVRQueueController::getInstance();
        const int qid = HVRQueueInfo::makeQueueId(static_cast<int>(number), HVRQueueInfo::kTypeBuilding);
        const int own = queues->getQueueQidByKey(std::to_string(jobKey));
        if (own != 0 && qid != own) return false;
        const HVRQueueInfo* queue = queues->getQueue(qid);
        if (own == 0 && (!queue || (!queue->key.empty() && queue->key != std::to_string(jobKey)))) return false;
    }
    if (params && params->objectForKey("itemObj")) {
        const auto* itemObj = dynamic_cast<const Dictionary*>(params->objectForKey("itemObj"));
        int key = 0;
        if (!itemObj || !R::hasNumber(itemObj, "itemId") || !R::hasNumber(itemObj, "pos") ||
            !getBuildKey(itemObj, key) || key != jobKey)
            return false;
    }
    auto duration = m_jobDurations.find(jobKey);
    if (duration != m_jobDurations.end() && R::has(params, "updateTime")) {
        if (!R::hasNumber(params, "updateTime")) return false;
        const double finish = replyFinishTime(params);
        if (finish > static_cast<double>(now()) + duration->second + kReplyClockSlack) return false;
    }
    return true;
}

void HVRBuildingController::refuseJob(int jobKey) {
    m_jobDurations.erase(jobKey);
    if (nextLevelTable().count(jobKey)) return;
    undoCosts(jobKey);
    markFailed(jobKey);
}

void HVRBuildingController::onJobUnanswered(const std::string& name, int jobKey) {
    logMessage("HVRBuildingController: \"%s\" of %d was not answered; taken as refused", name.c_str(), jobKey);
    if (m_currentJobKey == jobKey) m_currentJobKey = kNoJob;
    if (jobKey != 0 && (name == "build.upgrade" || name == "build.create")) {
        refuseJob(jobKey);
    } else if (jobKey != 0 && name == "build.destroy") {
        markFailed(jobKey);
    } else {
        onCreateOrUpError();
    }
}

void HVRBuildingController::forgetJobsForLoginData() {
    m_taken.clear();
    m_jobDurations.clear();
    m_locallyFinished.clear();
    m_currentJobKey = kNoJob;
    m_resync = false;
    nextLevelTable().clear();
}

void HVRBuildingController::endJob(Dictionary* params, int goldFlag, int jobKey, bool construction) {
    if (m_currentJobKey == jobKey) m_currentJobKey = kNoJob;
    if (!R::getString(params, "errorCode").empty()) {
        HVRCommonUtils::flyText(H::text(R::getString(params, "errorCode")), Color3B::RED, 0.5f);
        if (nextLevelTable().count(jobKey)) return;
        refuseJob(jobKey);
        return;
    }
    if (!replyFitsJob(params, jobKey)) {
        logMessage("HVRBuildingController: the reply to the job of %d does not fit it; taken as refused", jobKey);
        refuseJob(jobKey);
        return;
    }
    m_jobDurations.erase(jobKey);
    m_taken.erase(jobKey);
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (goldFlag == 1 && R::has(params, "remainGold")) {
        player.setGold(R::getInt64(params, "remainGold"));
        int key = jobKey;
        if (construction) getBuildKey(params, key);
        pushBuildQueue(params);
        auto found = cityTable().find(key);
        if (found != cityTable().end()) {
            found->second.state = construction ? FUN_BUILD_CONSTRUCT_DONE : FUN_BUILD_UPGRADE_DONE;
            found->second.updateTime = now();
            if (construction) found->second.uuid = R::getString(params, "uuid");
            found->second.instantPending = 0;
        }
        return;
    }
    if (R::has(params, "remainGold")) player.setGold(R::getInt64(params, "remainGold"));
    const double finish = replyFinishTime(params);
    const std::string queueKey = HVRQueueController::getInstance()->addQueueInfo(params, 0);
    const int key = queueKey.empty() ? jobKey : H::parseInt(queueKey);
    auto found = cityTable().find(key);
    if (found != cityTable().end()) {
        if (finish > 0) found->second.updateTime = finish;
        auto next = nextLevelTable().find(key);
        if (construction && next != nextLevelTable().end()) found->second.uuid = next->second.uuid;
    }
    postWithKey(notice::kCheckTime, key);
    char trigger[32];
    std::snprintf(trigger, sizeof(trigger), construction ? "BC_%d_build" : "BC_%d_up", key / 1000);
    post(notice::kGuideIndexChange, String::create(trigger));
}

void HVRBuildingController::endOpenFunBuild(Dictionary* params, int goldFlag, int jobKey) {
    endJob(params, goldFlag, jobKey, true);
}

void HVRBuildingController::endUpFunBuild(Dictionary* params, int goldFlag, int jobKey) {
    endJob(params, goldFlag, jobKey, false);
}

void HVRBuildingController::endDestroyBuild(Dictionary* params, int jobKey) {
    if (m_currentJobKey == jobKey) m_currentJobKey = kNoJob;
    if (!R::getString(params, "errorCode").empty()) {
        HVRCommonUtils::flyText(H::text(R::getString(params, "errorCode")), Color3B::RED, 0.5f);
        return;
    }
    if (!replyFitsJob(params, jobKey)) {
        logMessage("HVRBuildingController: the reply to the demolition of %d does not fit it; taken as refused", jobKey);
        m_jobDurations.erase(jobKey);
        markFailed(jobKey);
        return;
    }
    m_jobDurations.erase(jobKey);
    const double finish = replyFinishTime(params);
    HVRQueueController::getInstance()->addQueueInfo(params, jobKey);
    nextLevelTable()[jobKey] = HVRFunBuildInfo();
    auto found = cityTable().find(jobKey);
    if (found != cityTable().end() && finish > 0) found->second.updateTime = finish;
    postWithKey(notice::kCheckTime, jobKey);
}

void HVRBuildingController::retCostCD(Dictionary* params) {
    if (!R::getString(params, "errorCode").empty()) {
        HVRCommonUtils::flyText(H::text(R::getString(params, "errorCode")), Color3B::RED, 0.5f);
        return;
    }
    HVRQueueController::getInstance()->endCCDQueue(params);
}

void HVRBuildingController::retSetData(Dictionary* params) {
    m_resync = false;
    HVRGlobalData* data = HVRGlobalData::shared();
    if (R::hasNumber(params, "gold")) data->playerInfo.setGold(R::getInt64(params, "gold"));
    if (Dictionary* resource = R::findDict(params, "resource")) data->resources.setResourceData(resource);
    auto* list = params ? dynamic_cast<Array*>(params->objectForKey("building")) : nullptr;
    if (!list) {
        HVRGameController::getInstance()->removeWaitInterface();
        return;
    }
    std::map<int, HVRFunBuildInfo>& city = cityTable();
    for (Ref* object : *list) {
        auto* entry = dynamic_cast<Dictionary*>(object);
        int key = 0;
        if (!entry || !getBuildKey(entry, key)) continue;
        auto found = city.find(key);
        if (found == city.end() || !found->second.resyncPending) continue;
        HVRFunBuildInfo& record = found->second;
        record.resyncPending = false;
        record.SetInfoFromServer(entry);
        record.key = key;
        if (record.updateTime == 0) {
            if (record.state == FUN_BUILD_IDLE) {
                record.state = FUN_BUILD_IDLE_SYNCED;
            } else if (record.state == FUN_BUILD_CONSTRUCTING || record.state == FUN_BUILD_CONSTRUCT_ORDERED) {
                record.state = FUN_BUILD_CONSTRUCT_SYNCED;
            } else if (record.state == FUN_BUILD_UPGRADING) {
                record.state = FUN_BUILD_UPGRADE_SYNCED;
            }
        } else if (record.state == FUN_BUILD_IDLE) {
            record.state = record.level > 0 ? FUN_BUILD_UPGRADING : FUN_BUILD_CONSTRUCTING;
        }
    }
    for (auto& entry : city) {
        HVRFunBuildInfo& record = entry.second;
        if (entry.first <= 0 || !record.resyncPending) continue;
        const bool construction = record.state == FUN_BUILD_CONSTRUCT_ORDERED ||
                                  record.state == FUN_BUILD_CONSTRUCTING ||
                                  (record.level == 0 && record.state == FUN_BUILD_IDLE);
        if (construction || record.level == 1) {
            record.resyncPending = false;
            record.level = 0;
            record.state = FUN_BUILD_CONSTRUCT_SYNCED;
        }
    }
    updateAllOutPut();
}

// --- completion ---

int HVRBuildingController::startFinish(int key) {
    nextLevelTable().erase(key);
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int qid = queues->getQueueQidByKey(std::to_string(key));
    if (qid > 0) {
        auto local = m_locallyFinished.find(key);
        const bool send = local == m_locallyFinished.end();
        if (!send) m_locallyFinished.erase(local);
        queues->startFinishQueue(qid, send);
    }
    return 1;
}

bool HVRBuildingController::completeUpOrCreate(int key, bool keepRefreshTime) {
    auto found = cityTable().find(key);
    if (found == cityTable().end()) return false;
    HVRFunBuildInfo& record = found->second;
    auto next = nextLevelTable().find(key);
    if (next == nextLevelTable().end()) {
        record.resyncPending = true;
        record.state = FUN_BUILD_IDLE;
        onCreateOrUpError();
        return true;
    }
    const HVRFunBuildInfo& upgraded = next->second;
    const int oldPara2 = record.para2;
    record.level = upgraded.level;
    record.time = upgraded.time;
    record.lastExp = record.exp;
    record.exp = upgraded.exp;
    record.silver = upgraded.silver;
    record.wood = upgraded.wood;
    record.stone = upgraded.stone;
    record.food = upgraded.food;
    record.iron = upgraded.iron;
    record.item = upgraded.item;
    record.building = upgraded.building;
    record.destroyTime = upgraded.destroyTime;
    record.para1 = upgraded.para1;
    record.para2 = upgraded.para2;
    record.para3 = upgraded.para3;
    record.para4 = upgraded.para4;
    record.para5 = upgraded.para5;
    record.nextLevelParas = upgraded.nextLevelParas;
    for (int n = 1; upgraded.paraTexts.count(n); ++n) record.paraTexts[n] = upgraded.paraTexts.at(n);
    record.state = FUN_BUILD_IDLE;
    record.updateTime = 0;
    HVRGlobalData* data = HVRGlobalData::shared();
    const int type = key / 1000;
    if (type == 419000) {
        data->cityDefValue = H::clampInt(static_cast<int64_t>(data->cityDefValue) + record.para2 - oldPara2);
        if (record.level == data->shieldBase) data->playerInfo.protectTimeStamp = 0;
    }
    if (type >= 412000 && type <= 415000) {
        if (!(keepRefreshTime && record.refreshTime > 0 && record.refreshTime < now())) record.refreshTime = now();
        updateHavestPush(key);
    }
    const int level = record.level;
    updateDataAboutBuild(key);
    if (key == kMainBuildingKey) {
        UserDefault::getInstance()->setIntegerForKey(HVRFunBuildInfo::kMainLevelKey, level);
        UserDefault::getInstance()->flush();
    }
    return true;
}

void HVRBuildingController::updateDataAboutBuild(int key) {
    HVRGuideController::getInstance()->buildingUpdate(key);
    if (key == kMainBuildingKey) {
        // The main screen's bars and build-queue column follow it.
        post(notice::kFunBuildOpen);
        if (getMainCityLv(true) == 3) post(notice::kPersonTalk);
        HVRDailyActiveController::shared()->setHasUnlockItem(true);
    }
    updateAllOutPut();
}

bool HVRBuildingController::completeDestroy(int key) {
    if (nextLevelTable().count(key)) return true;
    auto found = cityTable().find(key);
    if (found != cityTable().end()) {
        found->second.resyncPending = true;
        found->second.state = FUN_BUILD_IDLE;
    }
    onCreateOrUpError();
    return false;
}

void HVRBuildingController::pushBuildQueue(const Dictionary* dict) { HVRCityTable::putUnderWay(dict, false); }

void HVRBuildingController::initSetUpBuildingInfo(const Dictionary* dict) { HVRCityTable::putUnderWay(dict, true); }

// --- the tutorial's fake builds ---

void HVRBuildingController::makeGuideBuildData(int type, int position, int n, bool erase) {
    const std::string textKey = fakeKey(type, position, n);
    auto held = m_fakeBuilds.find(textKey);
    if (held == m_fakeBuilds.end()) return;
    const HVRFunBuildInfo record = held->second;
    auto* itemObj = Dictionary::create();
    auto put = [itemObj](const char* name, const std::string& value) { itemObj->setObject(String::create(value), name); };
    auto number = [](double value) { return std::to_string(static_cast<int64_t>(value)); };
    put("level", std::to_string(record.level));
    put("nextLevelParas", record.nextLevelParas);
    put("opType", std::to_string(record.opType));
    put("destroy_time", std::to_string(record.destroyTime));
    put("para2", std::to_string(record.para2));
    put("uuid", record.uuid);
    put("food", std::to_string(record.food));
    put("itemId", std::to_string(type));
    put("para1", std::to_string(record.para1));
    put("wood", std::to_string(record.wood));
    put("stone", std::to_string(record.stone));
    put("exp", std::to_string(record.exp));
    put("building", record.building);
    put("pos", std::to_string(position));
    put("iron", std::to_string(record.iron));
    put("time", std::to_string(record.time));
    put("silver", std::to_string(record.silver));
    put("para3", std::to_string(record.para3));
    auto* reply = Dictionary::create();
    reply->setObject(itemObj, "itemObj");
    const int64_t stamp = HVRGlobalData::shared()->getTimeStamp();
    reply->setObject(String::create(std::to_string(stamp) + "000"), "refreshTime");
    reply->setObject(String::create("1"), "qid");
    reply->setObject(String::create("0"), "type");
    reply->setObject(String::create(number(stamp * 1000.0)), "startTime");
    reply->setObject(String::create(number(stamp * 1000.0)), "updateTime");
    reply->setObject(String::create("0"), "endTime");
    if (erase) m_fakeBuilds.erase(textKey);
    const int key = getBuildKey(type, position);
    m_locallyFinished[key] = 1;
    endOpenFunBuild(reply, 0, key);
}

void HVRBuildingController::openAllGuideFakeBuilding() {
    const std::map<std::string, HVRFunBuildInfo> held = m_fakeBuilds;
    for (const auto& entry : held) {
        startOpenFunBuild(entry.second.type ? entry.second.type : entry.second.itemId, entry.second.pos, 0, false,
                          false);
    }
    m_fakeBuilds.clear();
}
