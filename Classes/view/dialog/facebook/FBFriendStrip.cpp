/*
 * Keeps the friend list behind a strip of tiles: reads it from the stored text, adds the server's
 * answers and orders the rows. Polling hands new records to a callback, and take puts them in
 * m_all and m_shown; askServer sends their ids and applyServerData writes the answer into the
 * records. Both lists hold the same record objects, so a change made through m_all is seen by the
 * tiles too. init must come before the other calls that use the lists, since it creates them.
 */
#include "view/dialog/facebook/FBFriendStrip.h"

#include <utility>
#include <vector>

#include "command/FriendCommands.h"
#include "command/NetResult.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/facebook/FBFriendCell.h"

using namespace engine;
using R = HVRDictReader;

FBFriendStrip::FBFriendStrip(const char* pollKey) : m_pollKey(pollKey) {}

void FBFriendStrip::init(Node* touchArea) {
    m_touchArea = touchArea;
    m_shown = Array::create();
    m_all = Array::create();
}

void FBFriendStrip::startPolling(Node* owner, std::function<void(float)> check) {
    // An earlier timer under the same key is dropped first, so a restart counts its polls from
    // zero with one timer running.
    owner->unschedule(m_pollKey);
    m_polls = 0;
    m_polling = true;
    owner->schedule(check, 1.0f, m_pollKey);
    // The first check runs at once and must follow schedule: it may already find the list and call
    // stopPolling, which can only remove a timer that exists.
    check(0);
}

void FBFriendStrip::stopPolling(Node* owner) {
    owner->unschedule(m_pollKey);
    m_polling = false;
}

void FBFriendStrip::poll(Node* owner, const std::function<void(const HVRFBFriendInfo::List&)>& take) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->friendsData = UserDefault::getInstance()->getStringForKey("installFriendsInfo");
    ++m_polls;
    // A list read before keeps its records and the server's answer about them.
    HVRFBFriendInfo::List friends;
    if (!data->friendsData.empty() && data->friendsData != m_parsedText &&
        HVRFBFriendInfo::parseList(data->friendsData, friends, HVRFBFriendInfo::PictureRule::Digits)) {
        // The text is remembered only after it parsed, so a text that failed is tried again at the
        // next poll.
        m_parsedText = data->friendsData;
        take(friends);
    }
    // One poll with the list in is enough; without one the polling gives up.
    if (m_all->count() > 0 || m_polls >= kPollLimit) stopPolling(owner);
}

void FBFriendStrip::take(const HVRFBFriendInfo::List& friends) {
    m_shown->removeAllObjects();
    m_all->removeAllObjects();
    for (const auto& info : friends) {
        m_shown->addObject(info.get());
        m_all->addObject(info.get());
    }
    fillUp();
    if (m_all->count() > 0) reload();
}

bool FBFriendStrip::friendsOf(Ref* object, HVRFBFriendInfo::List& friends) {
    auto* list = dynamic_cast<Array*>(object);
    // For anything but an array the caller's list stays as it was; for an array it is replaced,
    // even by an empty one.
    if (!list) return false;
    friends.clear();
    friends.reserve(list->count());
    for (Ref* entry : *list)
        if (HVRFBFriendInfo* info = HVRFBFriendInfo::createFromDict(dynamic_cast<Dictionary*>(entry))) {
            info->picture = HVRFBFriendInfo::digitPictureAddress(info->id);
            friends.emplace_back(info);
        }
    return true;
}

void FBFriendStrip::askServer(CallFuncO* done) {
    std::string ids;
    for (Ref* object : *m_all) {
        if (!ids.empty()) ids += ",";
        ids += static_cast<HVRFBFriendInfo*>(object)->id;
    }
    // The server is asked once for each new list.
    if (ids.empty() || ids == m_sentIds) return;
    m_sentIds = std::move(ids);
    auto* command = new FBMineFriendsCommand(m_sentIds);
    if (done) command->setSuccessCallback(done);
    command->sendAndRelease();
}

void FBFriendStrip::applyServerData(Ref* result) {
    Dictionary* params = NetResult::dataDictionary(result);
    if (Array* list = R::findArray(params, "friendList")) {
        for (Ref* entry : *list) {
            auto* dict = dynamic_cast<Dictionary*>(entry);
            const std::string id = R::getString(dict, "fId");
            if (!dict || id.empty()) continue;
            const int help = R::getInt(dict, "help");
            for (Ref* object : *m_all) {
                auto* info = static_cast<HVRFBFriendInfo*>(object);
                // An answer never lowers the flag: a friend set to 1 by markAsking stays at 1 when
                // an entry with help 0 arrives.
                if (info->id != id || info->askingHelp > help) continue;
                info->serverId = R::getInt(dict, "server");
                info->askingHelp = help;
                info->gameUid = R::getString(dict, "gUid");
                break;
            }
        }
    }
    rebuild();
}

bool FBFriendStrip::markAsking(const std::string& id) {
    for (Ref* entry : *m_all) {
        auto* info = static_cast<HVRFBFriendInfo*>(entry);
        if (info->id != id) continue;
        info->askingHelp = 1;
        rebuild();
        return true;
    }
    return false;
}

void FBFriendStrip::rebuild() {
    // Sorting works on a copy, so m_all keeps its order; it also keeps the records alive while
    // m_shown is replaced.
    std::vector<HVRFBFriendInfo*> rows;
    rows.reserve(m_all->count());
    for (Ref* object : *m_all) rows.push_back(static_cast<HVRFBFriendInfo*>(object));
    // Each asking friend changes places with the first non-asking one before it.
    for (size_t j = 0; j < rows.size(); ++j) {
        if (rows[j]->askingHelp != 1) continue;
        for (size_t k = 0; k < j; ++k) {
            if (rows[k]->askingHelp != 0) continue;
            std::swap(rows[j], rows[k]);
            break;
        }
    }
    m_shown = Array::createWithCapacity(rows.size() + HVRFBFriendInfo::kFillersUpTo);
    for (HVRFBFriendInfo* row : rows) m_shown->addObject(row);
    fillUp();
    reload();
}

void FBFriendStrip::fillUp() { HVRFBFriendInfo::addFillers(m_shown.get()); }

void FBFriendStrip::reload() {
    // The lists may be filled before setTable, when there is nothing to reload.
    if (m_table) m_table->reloadData();
}

TableViewCell* FBFriendStrip::cellAt(TableView* table, ssize_t index) {
    if (index < 0 || index >= rowCount()) return nullptr;
    auto* record = dynamic_cast<HVRFBFriendInfo*>(m_shown->objectAtIndex(static_cast<size_t>(index)));
    auto* cell = dynamic_cast<FBFriendCell*>(table->dequeueCell());
    // The cast gives null both for no reusable cell and for a cell of another type; either way a
    // new tile is made and then filled like a reused one.
    if (!cell) cell = FBFriendCell::create();
    if (cell) cell->setData(record, m_touchArea);
    return cell;
}
