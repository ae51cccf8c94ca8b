#pragma once

#include <functional>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRFBFriendInfo.h"

class FBFriendCell;

// The friend strip of the two social-network mines (the treasure mine and the social gold mine):
// the friends who play as the social kit stores them ("installFriendsInfo"), read by a poll once a
// second on the owner's scheduler until the list is in or kPollLimit polls went by; each new list
// of ids asked of the server once ("mine.friend"), whose answer gives the friends' kingdoms, game
// uids and calls for help; the rows ordered with those asking for help first and filled up with
// invitation tiles. The owner is the strip table's data source and hands its rows here.
class FBFriendStrip {
public:
    static constexpr int kPollLimit = 30;  ///< polls of the stored list before giving up

    // `pollKey` names the owner's one polling timer.
    explicit FBFriendStrip(const char* pollKey);

    // The two lists, made empty; `touchArea` is the strip's node, where the tiles take touches.
    void init(engine::Node* touchArea);
    // The table the owner made in the strip's node, with itself as the data source.
    void setTable(engine::TableView* table) { m_table = table; }

    engine::Array* shown() const { return m_shown.get(); }  ///< the rows: friends, then fillers
    engine::Array* all() const { return m_all.get(); }      ///< the friends who play
    engine::TableView* table() const { return m_table.get(); }
    bool isPolling() const { return m_polling; }
    int polls() const { return m_polls; }

    // Starts the one timer anew and runs `check` once now; `check` is the owner's poll operation.
    void startPolling(engine::Node* owner, std::function<void(float)> check);
    void stopPolling(engine::Node* owner);
    // One poll: the stored text into the game data's cache; a text not read before that is a JSON
    // array goes to `take` as records. The timer stops once the friends are in or after the limit.
    void poll(engine::Node* owner, const std::function<void(const HVRFBFriendInfo::List&)>& take);

    // The friends as both lists' records, the fillers after them, the table reloaded when any came.
    void take(const HVRFBFriendInfo::List& friends);
    // The friends of a notification's array of {"id", "name"} dictionaries (none for anything else).
    static bool friendsOf(engine::Ref* object, HVRFBFriendInfo::List& friends);

    // "mine.friend" with the friends' ids joined by ","; a list asked about before is not sent
    // again. `done` gets the success.
    void askServer(engine::CallFuncO* done);
    // The "mine.friend" answer: each entry of "friendList" goes to the first friend of its "fId"
    // whose help flag is not above the entry's; then the rows are ordered again.
    void applyServerData(engine::Ref* result);
    // The first friend of the id asks for help; the rows are ordered again. False when none has it.
    bool markAsking(const std::string& id);

    // The rows from the friends: each asking one changes places with the first non-asking one
    // before it; then the fillers; the table reloaded.
    void rebuild();
    void fillUp();
    void reload();

    ssize_t rowCount() const { return m_shown ? static_cast<ssize_t>(m_shown->count()) : 0; }
    // The row's tile: a reused one set to the record, or a new one.
    engine::TableViewCell* cellAt(engine::TableView* table, ssize_t index);

private:
    const char* m_pollKey;
    HVRSafeObject<engine::TableView> m_table;
    engine::Node* m_touchArea = nullptr;  ///< the strip's node, where tiles take touches
    HVRSafeObject<engine::Array> m_shown, m_all;
    bool m_polling = false;
    int m_polls = 0;
    std::string m_parsedText;  ///< the stored list text the records were read from
    std::string m_sentIds;     ///< the ids of the last "mine.friend"
};
