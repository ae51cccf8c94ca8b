// The world scene's area requests: "world.get", the parse of its reply on a worker thread and the
// hand-over to the main thread, which alone writes the tables.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>


#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/WorldCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRThreadManager.h"
#include "model/HVRClock.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRWorldCityInfo.h"
#include "model/HVRWorldMapData.h"
#include "model/HVRWorldTileFields.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "view/world/HVRBaseTile.h"
#include "view/world/HVRWorldTileDialogs.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr int kSide = HVRWorldMapData::kMapWidth;
constexpr int64_t kLastIndex = static_cast<int64_t>(HVRWorldCityInfo::kMaxIndex);

using K = HVRTileKey;

// A whole number of a tile, or the fallback (absent, another kind, out of range).
int64_t wholeOf(const HVRWorldTileFields& tile, K key, int64_t fallback) {
    const HVRWorldTileFields::Value& value = tile.at(key);
    if (value.kind == HVRWorldTileFields::Kind::Whole) return value.whole;
    if (value.kind == HVRWorldTileFields::Kind::Real)
        return std::isfinite(value.real) && std::fabs(value.real) < 9.0e15 ? static_cast<int64_t>(value.real) : fallback;
    return fallback;
}

bool textIsEmpty(const HVRWorldTileFields& tile, K key) {
    static const std::string none;
    return tile.text(key, none).empty();
}

bool isFourTile(int type) {
    return type == 1 || type == 6 || type == 12 || type == 14 || type == 15 || type == 18 || (type >= 21 && type <= 24);
}

// The tile indices of the map window around a centre: 36 columns of a diamond (2, 4, .., 22
// tiles, then 22, then fewer), unchecked against the kingdom's edge.
std::vector<int64_t> windowIndices(int cx, int cy) {
    std::set<int64_t> indices;
    for (int j = cx - 18; j <= cx + 17; ++j) {
        const int g = j - cx + 18;
        int start = 0, count = 0;
        if (g < 11) {
            count = 2 * (g + 1);
            start = cx + cy - 26 - j - 1;
        } else {
            start = cy + j - cx - 11;
            count = g < 26 ? 22 : 2 * (11 + cx + 26 - 18 - j);
        }
        for (int row = start; row < start + count; ++row)
            indices.insert(static_cast<int64_t>(j) + static_cast<int64_t>(row) * kSide + 1);
    }
    return {indices.begin(), indices.end()};
}

// One record the main thread writes: a tile object into the record of index.
struct TileWrite {
    uint32_t index = 0;
    const HVRWorldTileFields* tile = nullptr;
    bool isSubTile = false;  ///< a part of a four-tile building (keeps its own direction and ids)
    int parent = -1;         ///< the anchor's index for four-tile buildings and the throne; -1 keeps it
};

}  // namespace

// One reply on its way: what the main thread read out of it, what the worker made of it.
class HVRAreaParse : public Ref {
public:
    uint64_t sequence = 0;
    // In, read on the main thread.
    int x = 0, y = 0;
    int requestType = 1;
    double now = 0;
    bool wrappedElements = false;      ///< "points" an array of wrapped texts
    std::vector<std::string> texts;    ///< the text, or the elements stripped of their wrapping
    HVRSafeObject<Dictionary> params;  ///< touched on the main thread only
    // Out, made on the worker.
    std::vector<HVRWorldTileFields> tiles;  ///< the tile objects, in order
    std::vector<uint32_t> blanks;  ///< window tiles a refresh blanks first
    std::vector<TileWrite> writes;
    std::vector<uint32_t> drawOrder;  ///< drawn from the end: nearest first
    bool finished = false;            ///< the worker went through (not stopped by a newer reply)
};

bool HVRWorldScene::tileCanShow(int type) { return (type >= 0 && type <= 10) || type == 15 || (type >= 21 && type <= 24); }

bool HVRWorldScene::requestArea(const Vec2& tile, unsigned type) {
    if (HVRGlobalData::shared()->playerInfo.uid.empty()) return false;
    // At each new centre (a refresh there keeps the table).
    if (type == 1 || !(tile == m_lastRequestCentre)) dropFarRecords(tile);
    m_lastRequestCentre = tile;
    if (!HVRGuideController::getInstance()->getWorldRequest()) return false;
    m_drawnCities.clear();
    lastRequestTime = static_cast<int>(HVRClock::deviceSeconds());
    showLoading(true);
    // The command adds the guide's "guide" itself.
    auto* command =
        new WorldCommand(tile, lastRequestTime, type, viewServerId(), HVRWorldController::getInstance()->marchToFollow);
    m_lastAreaRequest = command;
    command->sendAndRelease();
    return true;
}

void HVRWorldScene::refreshAreaOnce() {
    if (m_refreshRequest && !m_refreshRequest->isAnswered()) {
        m_refreshPending = true;
        return;
    }
    m_refreshPending = false;
    m_refreshRequest = nullptr;
    const CommandBase* before = m_lastAreaRequest.get();
    updateDynamicMap(Vec2(-1, -1));
    if (m_lastAreaRequest.get() != before) m_refreshRequest = m_lastAreaRequest;
}

void HVRWorldScene::showLoading(bool shown) {
    m_loadingShown = shown;
    if (m_spinner) m_spinner->setVisible(shown);
}

void HVRWorldScene::parseMapInfo(Dictionary* params) {
    if (!params || !R::has(params, "timeStamp")) return;
    if (R::getInt(params, "timeStamp") < lastRequestTime) return;
    HVRWorldController::getInstance()->queueRemoved = false;
    HVRSafeObject<HVRAreaParse> job(new HVRAreaParse());
    job->release();
    job->sequence = ++m_parseSequence;
    job->x = R::getInt(params, "x");
    job->y = R::getInt(params, "y");
    job->requestType = R::getInt(params, "t");
    job->now = HVRWorldController::getInstance()->getTime();
    job->params = params;
    Ref* points = params->objectForKey("points");
    if (auto* text = dynamic_cast<String*>(points)) {
        job->texts.push_back(text->getString());
    } else if (auto* list = dynamic_cast<Array*>(points)) {
        job->wrappedElements = true;
        for (Ref* element : *list) {
            if (!element) break;
            auto* item = dynamic_cast<String*>(element);
            if (!item || item->getString().size() < 2) continue;
            const std::string& whole = item->getString();
            job->texts.push_back(whole.substr(1, whole.size() - 2));
        }
    }
    HVRThreadManager::getInstance()->runInNewThread(this, &HVRWorldScene::asyncCityInfoParse, job.get());
}

void HVRWorldScene::asyncCityInfoParse(Ref* object) {
    auto* job = dynamic_cast<HVRAreaParse*>(object);
    if (!job) return;
    std::lock_guard<std::mutex> one(m_parseMutex);
    auto current = [this, job] { return job->sequence == m_parseSequence.load(); };
    if (!current()) return;

    // The tile objects, in order; any element that is not an object is skipped.
    for (const std::string& text : job->texts) HVRWorldTileFields::readTiles(text, job->wrappedElements, job->tiles);

    const int cx = job->x, cy = job->y;
    // (distance from the centre, index) of every tile written, drawn farthest first.
    std::vector<std::pair<int, uint32_t>> byDistance;
    auto place = [&](uint32_t index) {
        const int64_t zeroBased = static_cast<int64_t>(index) - 1;
        const int x = static_cast<int>(zeroBased % kSide), y = static_cast<int>(zeroBased / kSide);
        byDistance.emplace_back(std::abs(x - cx) + std::abs(y - cy), index);
    };

    if (job->requestType == 0) {
        for (int64_t index : windowIndices(cx, cy)) {
            if (index < 1 || index > kLastIndex) continue;
            job->blanks.push_back(static_cast<uint32_t>(index));
            place(static_cast<uint32_t>(index));
        }
    }

    job->writes.reserve(job->tiles.size() + job->tiles.size() / 2);
    byDistance.reserve(job->blanks.size() + job->tiles.size() + job->tiles.size() / 2);
    for (const HVRWorldTileFields& fields : job->tiles) {
        if (!current()) return;
        const HVRWorldTileFields* tile = &fields;
        const int64_t i = wholeOf(*tile, K::i, 0);
        const int64_t type = wholeOf(*tile, K::t, 0);
        if (i < 1 || i > kLastIndex || type < 0 || type > 24 || !tileCanShow(static_cast<int>(type))) continue;
        const int t = static_cast<int>(type);
        if ((t == 7 || t == 8 || t == 16 || t == 17 || t == 19) && textIsEmpty(*tile, K::tdirection)) continue;
        if (t == 1 && textIsEmpty(*tile, K::o)) continue;
        if (t == 6) {
            const double rt = static_cast<double>(wholeOf(*tile, K::rt, 0)) * 1000.0;
            const double st = static_cast<double>(wholeOf(*tile, K::st, 0)) * 1000.0;
            if (job->now > rt || job->now < st) continue;
        }
        const auto index = static_cast<uint32_t>(i);
        if (t == 10) {
            // The throne covers the nine tiles around the kingdom's centre, whatever "i" says.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const auto part = static_cast<uint32_t>((600 + dx) + (600 + dy) * kSide + 1);
                    job->writes.push_back({part, tile, false, static_cast<int>(index)});
                    place(part);
                }
            }
            continue;
        }
        const bool four = isFourTile(t);
        job->writes.push_back({index, tile, false, four ? static_cast<int>(index) : -1});
        place(index);
        if (!four) continue;
        // The anchor is the largest index; the parts lie left and on the row before, never
        // past the kingdom's edge.
        const int x = static_cast<int>((i - 1) % kSide), y = static_cast<int>((i - 1) / kSide);
        const std::pair<int, int> parts[] = {{x - 1, y}, {x, y - 1}, {x - 1, y - 1}};
        for (const auto& p : parts) {
            if (p.first < 0 || p.second < 0) continue;
            const auto part = static_cast<uint32_t>(p.first + p.second * kSide + 1);
            job->writes.push_back({part, tile, true, static_cast<int>(index)});
            place(part);
        }
    }

    // Farthest first, by index within a distance, each tile once.
    std::sort(byDistance.begin(), byDistance.end(), [](const std::pair<int, uint32_t>& a, const std::pair<int, uint32_t>& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    byDistance.erase(std::unique(byDistance.begin(), byDistance.end()), byDistance.end());
    job->drawOrder.reserve(byDistance.size());
    for (const auto& placed : byDistance) job->drawOrder.push_back(placed.second);
    job->finished = true;
    HVRThreadManager::getInstance()->runInMainThread(this, &HVRWorldScene::addCityInMainThread, job);
}

void HVRWorldScene::addCityInMainThread(Ref* object) {
    auto* job = dynamic_cast<HVRAreaParse*>(object);
    if (!job || !job->finished || job->sequence != m_parseSequence.load()) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    if (instance() != this || !world->worldActive) return;
    // The host's chat screen stands over the map: the reply waits for the next request.
    if (HVRGlobalData::shared()->nativeMailSwitch == 1 && ChatServiceTarvel::isChatShowing) return;
    ++m_parsesApplied;

    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    HVRWorldTileContext context;
    context.now = world->getTime();
    context.playerName = player.name;
    context.allianceId = player.getAllianceId();
    context.inSelfServer = player.isInSelfServer();
    context.owners = &world->playerTileTable;
    auto& table = world->cityTable;
    for (uint32_t index : job->blanks) table[index].setInfo(index);
    for (const TileWrite& write : job->writes) {
        HVRWorldCityInfo& record = table[write.index];
        HVRTileActivity activity;
        record.setFieldsInfo(*write.tile, write.isSubTile, context, &activity);
        if (activity.present)
            world->updateWorldActivityTime(activity.type, activity.openTime / 1000, activity.startTime / 1000,
                                           activity.endTime / 1000);
        if (write.parent >= 0) {
            record.parentCityIndex = write.parent;
            record.setCityIndex(write.index);
        }
    }

    std::vector<uint32_t> mainTiles;
    for (const TileWrite& write : job->writes)
        if (!write.isSubTile) {
            hideSameBoard(static_cast<int>(write.index));
            mainTiles.push_back(write.index);
        }
    searchGuideMonster(mainTiles);

    if (Array* marches = R::findArray(job->params.get(), "m")) {
        world->holdQueueNotice = true;
        world->initMarchInfo(marches);
        world->holdQueueNotice = false;
    }
    world->marchViewActive = true;
    clearAllMarch();

    {
        std::lock_guard<std::mutex> lock(pendingMutex);
        pendingCities = std::move(job->drawOrder);
        if (pendingCities.size() == 1) {
            auto found = table.find(pendingCities.back());
            if (found != table.end()) createCity(found->second);
            showLoading(false);  // nothing left to wait for
        } else {
            hasPendingCities = true;
            showLoading(true);
        }
    }

    glideToGuideMonster();
    // A tile whose pop-up was asked for before the area came.
    if (world->openTileOnEnter != -1) {
        const int index = world->openTileOnEnter;
        world->openTileOnEnter = -1;
        if (HVRBaseTile* ring = openRing()) ring->closeImmediately();
        getPopupViews()->removeAllObjects();
        HVRAllianceManager* alliance = HVRAllianceManager::getInstance();
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        if (alliance->pendingInviteMove == 1) {
            dialogs->setTouchPos(Vec2(winSize.width / 2 - 128, winSize.height / 2));
            if (HVRMoveCityDlg* move = HVRMoveCityDlg::create()) {
                move->addMailUid(alliance->inviteMailUid);
                dialogs->addDialog(move, false, true);
            }
            alliance->pendingInviteMove = 0;
        } else if (world->areaDialogMark == 1) {
            auto found = index > 0 ? table.find(static_cast<uint32_t>(index)) : table.end();
            HVRBaseDialog* view = nullptr;
            if (found != table.end() && found->second.cityType == 14)
                view = HVRAllianceAreaView::create(found->second.tname, index);
            else if (found != table.end() && found->second.cityType == 18)
                view = HVRSuperMineDlg::create(found->second.superMineResource, index);
            if (view) dialogs->addDialog(view, true, true);
            world->areaDialogMark = 0;
        } else if (index > 0) {
            openTilePanel(static_cast<unsigned>(index));
        }
        alliance->inviteMailUid.clear();
    }
    handOverLeftovers();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWorldMapRefresh);
}

