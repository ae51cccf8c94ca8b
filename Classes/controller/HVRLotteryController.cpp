/*
 * Turns the lottery's login data and draw replies into actInfo, from which prices, names, board
 * cells and preview steps are then read. The login data rebuilds that state; a wheel reply can
 * open the card game with a new board, and a card reply adds a turned card until the ninth ends
 * the game. The board's slot order is kept in UserDefault under kRewardInfoKey, so the same
 * rewards sent in another order keep their slots. Storing a new board also empties the three
 * preview keys, as they describe the board before it.
 */
#include "controller/HVRLotteryController.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRandomSource.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using HVRRecordHelpers::parseInt;
using HVRRecordHelpers::splitKeepingEmpty;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

constexpr int kDaySeconds = 86400;
constexpr const char* kCountFont = "pve_fnt_boss.fnt";
// Indexed by code - 200, as are the labels below, so code 203 is "X10". Both lists need the same
// length and order.
constexpr const char* kMultiplierNames[] = {"X2", "X3", "X5", "X10", "X15", "X20"};
constexpr const char* kMultiplierLabels[] = {"x2", "x3", "x5", "x10", "x15", "x20"};

// The board's and preview's orders come from a generator of their own.
HVRRandomSource& orderSource() {
    static HVRRandomSource source;
    return source;
}

using View = std::string_view;

// "code:count" pieces: a piece without ":" is a code with count "1". Into `out`, whose strings are
// reused.
void codeAndCountInto(View piece, std::vector<std::string>& out) {
    // The piece must not be a view into `out`, whose strings are overwritten while the piece is
    // still being read. "1001:5:x" gives "1001" and "5", the third field being ignored; "1001:"
    // gives "1001" and "1".
    out.resize(2);
    const size_t colon = piece.find(':');
    if (colon == View::npos) {
        out[0].assign(piece);
        out[1].assign("1");
        return;
    }
    const size_t end = piece.find(':', colon + 1);
    const View count = piece.substr(colon + 1, end == View::npos ? View::npos : end - colon - 1);
    out[0].assign(piece.substr(0, colon));
    out[1].assign(count.empty() ? View("1") : count);
}

std::vector<std::string> codeAndCountOf(View piece) {
    std::vector<std::string> cell;
    codeAndCountInto(piece, cell);
    return cell;
}

// The pieces between the separators that are not empty, in order (as HVRRecordHelpers::split).
template <typename Each>
void forEachPiece(View text, char separator, Each&& each) {
    // "a||b|" calls `each` for "a" and "b". The views point into the given text, so they are good
    // only as long as it lives.
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == View::npos) end = text.size();
        if (end > start) each(text.substr(start, end - start));
        start = end + 1;
    }
}

// Every piece, empty ones too; an empty text gives none (as HVRRecordHelpers::splitKeepingEmpty).
template <typename Each>
void forEachPieceKeepingEmpty(View text, char separator, Each&& each) {
    if (text.empty()) return;
    // "a||" calls `each` three times, with "a", "" and "", so a caller that counts the calls keeps
    // the positions right.
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == View::npos) {
            each(text.substr(start));
            return;
        }
        each(text.substr(start, at - start));
        start = at + 1;
    }
}

// Makes the map hold exactly the entries `fill` is called for, in rising key order, keeping the
// nodes and strings of the keys it held already (a re-read of the same state allocates nothing).
class MapRefill {
public:
    using Map = std::map<int, std::vector<std::string>>;
    explicit MapRefill(Map& map) : _map(map), _at(map.begin()) {}
    // Drops the old entries behind the last one asked for, so the map is complete only once this
    // object is gone; the callers therefore put it in a block of its own.
    ~MapRefill() { _map.erase(_at, _map.end()); }
    MapRefill(const MapRefill&) = delete;
    MapRefill& operator=(const MapRefill&) = delete;

    // The entry of the key, emptied of nothing: the caller sets its values.
    std::vector<std::string>& entry(int key) {
        while (_at != _map.end() && _at->first < key) _at = _map.erase(_at);
        // The cursor stands at the first old entry not yet passed. Refilling keys 0, 1, 4 with 1
        // and 2 erases 0, keeps 1, inserts 2 before 4, and leaves 4 to the destructor. A lower key
        // asked for later would move the cursor back and cost entries already filled.
        if (_at == _map.end() || _at->first != key) _at = _map.emplace_hint(_at, key, std::vector<std::string>());
        return (_at++)->second;
    }

private:
    Map& _map;
    Map::iterator _at;
};

// Appends exactly two strings even for a missing key ("" and "1"), so callers may index both
// without a check. A stored count of "0" also reads as "1".
void appendCodeAndCount(const std::map<int, std::vector<std::string>>& table, int key, std::vector<std::string>& out) {
    auto found = table.find(key);
    const std::string code = found != table.end() && !found->second.empty() ? found->second[0] : "";
    const std::string count = found != table.end() && found->second.size() > 1 ? found->second[1] : "";
    out.push_back(code);
    out.push_back(count.empty() || count == "0" ? "1" : count);
}

UserDefault* store() { return UserDefault::getInstance(); }

bool wheelDialogShown() { return HVRDialogController::getInstance()->isLotteryWheelCurrent(); }

std::string resourceText(int code) {
    switch (code) {
        case 0: return text("102209");
        case 1: return HVRCommonUtils::getResourceNameByType(1);
        case 2: return text("102210");
        case 3: return text("102211");
        case 4: return text("107512");
        case 5: return text("107518");
        default: return "";
    }
}

}  // namespace

// --- the login data ---

void HVRLotteryController::parseLotteryData(Dictionary* lottery) {
    if (!m_normalRewards) m_normalRewards = Array::create();
    m_normalRewards->removeAllObjects();
    // Stands when the login data is empty; otherwise the last line of this method sets it from the
    // turned cards.
    hasRewards = true;
    actInfo.drawnRewardIds.clear();
    if (!lottery || lottery->count() == 0) {
        actInfo.reward2Map.clear();
        actInfo.rewardInfo.clear();
        return;
    }

    actInfo.type = R::getInt(lottery, "type");
    if (actInfo.type == 0) actInfo.type = 1;
    actInfo.times1 = R::getInt(lottery, "times1");
    actInfo.times2 = R::getInt(lottery, "times2");
    m_updateTime = R::getDouble(lottery, "updatetime");

    const std::string normal = R::getString(lottery, "normal");
    std::vector<std::string> cell;
    forEachPiece(normal, '|', [&](View piece) {
        const size_t colon = piece.find(':');
        // A piece with one colon and a count after it is kept as it is; others are rebuilt, so
        // "1001" becomes "1001:1".
        if (colon != View::npos && colon + 1 < piece.size() && piece.find(':', colon + 1) == View::npos) {
            m_normalRewards->addObject(String::create(std::string(piece)));
            return;
        }
        codeAndCountInto(piece, cell);
        m_normalRewards->addObject(String::create(cell[0] + ":" + cell[1]));
    });
    if (m_normalRewards->count() >= 9)
        for (size_t at : {2, 5, 9}) m_normalRewards->insertObject(String::create("100:1"), at);

    const std::string lotteryInfo = R::getString(lottery, "lotteryInfo");
    {
        // The block ends the refill before actInfo.rewardInfo is used again.
        MapRefill board(actInfo.rewardInfo);
        int slot = 0;
        auto place = [&](View piece) {
            // An empty piece still takes up its slot number but gets no entry, so the rewards
            // after it stay in place.
            if (!piece.empty()) codeAndCountInto(piece, board.entry(slot));
            ++slot;
        };
        // The same board in the same order needs no layout.
        if (!lotteryInfo.empty() && store()->getStringForKey(kRewardInfoKey) == lotteryInfo)
            forEachPieceKeepingEmpty(lotteryInfo, '|', place);
        else
            for (const std::string& piece : layOutBoard(lotteryInfo)) place(piece);
    }

    // The turned cards by position; the first card of a position holds it.
    const std::string marked = store()->getStringForKey(kShowMatchKey);
    const std::string turned = R::getString(lottery, "rewards");
    struct Card {
        View code, count;
        bool marked = false;
        int drawn = -1;  ///< the draw index; -1: no card at the position
    };
    // The text lists cards in draw order while MapRefill needs rising positions, so they are
    // gathered by position here first. The views point into `turned` and `marked`, which have to
    // outlive this array.
    Card cards[kCards];
    bool anyTurned = false;
    int drawn = 0;
    forEachPiece(turned, '|', [&](View piece) {
        // Set for a card that is skipped below as well: hasRewards tells whether the text named
        // anything at all.
        anyTurned = true;
        View parts[3];
        size_t count = 0;
        forEachPieceKeepingEmpty(piece, ':', [&](View part) {
            // Only three parts are stored, but the count runs on, so a longer piece is accepted
            // and its extra parts ignored.
            if (count < 3) parts[count] = part;
            ++count;
        });
        // A card without its position cannot be placed.
        if (count < 3) return;
        const std::string position = std::string(parts[2]);
        if (!R::isDecimalText(position)) return;
        const int at = parseInt(position);
        // A second card for a held position is dropped before it takes a draw index, so the
        // indexes stay without gaps.
        if (at < 0 || at >= kCards || cards[at].drawn >= 0) return;
        Card& card = cards[at];
        card.code = parts[0];
        card.count = parts[1].empty() ? View("1") : parts[1];
        // "1001:5:4|202:1:0" puts draw 0 at position 4 and draw 1 at position 0.
        card.drawn = drawn++;
        forEachPieceKeepingEmpty(marked, ',', [&](View mark) { card.marked = card.marked || mark == parts[2]; });
    });
    // Sized up front because the loop below goes by position and writes the codes by draw index,
    // out of order.
    actInfo.drawnRewardIds.resize(static_cast<size_t>(drawn));
    {
        MapRefill placed(actInfo.reward2Map);
        for (int at = 0; at < kCards; ++at) {
            const Card& card = cards[at];
            if (card.drawn < 0) continue;
            std::vector<std::string>& entry = placed.entry(at);
            // The entry may be reused from the last read; cutting it to three removes a match mark
            // that no longer applies.
            entry.resize(card.marked ? 4 : 3);
            entry[0].assign(card.code);
            entry[1].assign(card.count);
            entry[2] = std::to_string(card.drawn);
            if (card.marked) entry[3].assign("1");
            actInfo.drawnRewardIds[static_cast<size_t>(card.drawn)].assign(card.code);
        }
    }
    hasRewards = anyTurned;
}

// Puts the server's rewards into the slots of the stored layout, or stores the server's order when
// there is no layout or it does not fit. Fewer rewards than stored leave their slots empty; one
// more than stored counts as a new board.
std::vector<std::string> HVRLotteryController::layOutBoard(const std::string& lotteryInfo) {
    if (lotteryInfo.size() > kMaxBoardBytes) {
        storeBoard(lotteryInfo);  // refused and logged
        return {};
    }
    const std::string stored = store()->getStringForKey(kRewardInfoKey);
    const std::vector<std::string> fresh = splitKeepingEmpty(lotteryInfo, "|");
    if (stored.empty()) {
        storeBoard(lotteryInfo);
        return fresh;
    }
    // An empty board shows nothing but leaves the stored layout for a later read.
    if (lotteryInfo.empty()) return {};
    if (lotteryInfo == stored) return fresh;  // the same board in the same order
    const std::vector<std::string> old = splitKeepingEmpty(stored, "|");
    std::vector<std::string> slots(old.size());
    std::vector<bool> taken(old.size(), false);
    // Each reward takes the first free slot with the same text, so equal rewards fill separate
    // slots: stored "5:1|3:2|5:1" and new "3:2|5:1|5:1" give slot 1 first, then 0 and 2.
    for (const std::string& piece : fresh) {
        size_t at = 0;
        while (at < old.size() && (taken[at] || old[at] != piece)) ++at;
        if (at == old.size()) {
            // A reward the stored layout does not hold: a new board in the server's order.
            storeBoard(lotteryInfo);
            return fresh;
        }
        taken[at] = true;
        slots[at] = piece;
    }
    return slots;
}

bool HVRLotteryController::storeBoard(const std::string& board) {
    // Checked before anything is written, so a refused board leaves the layout and the preview
    // keys as they were; callers learn of it by the false.
    if (board.size() > kMaxBoardBytes) {
        logMessage("lottery: a board of %zu bytes is over %zu; the stored board kept", board.size(), kMaxBoardBytes);
        return false;
    }
    storePreviewKeys("");
    store()->setStringForKey(kRewardInfoKey, board);
    store()->flush();
    return true;
}

// Only sets the values; storeBoard flushes once after adding the board itself.
void HVRLotteryController::storePreviewKeys(const std::string& value) {
    store()->setStringForKey(kShowMatchKey, value);
    store()->setStringForKey(kShowOrderKey, value);
    store()->setStringForKey(kBoardOrderKey, value);
}

void HVRLotteryController::parseLotteryData2(Dictionary* config) {
    m_spinCost = R::getInt(R::findDict(config, "lottery_cost"), "k1");
    // Cleared first, so a config without prices makes getLotteryCost2 answer kNoPrice instead of
    // an old price.
    m_drawCosts.clear();
    Dictionary* costs = R::findDict(config, "lottery_cost2");
    const int entries = costs ? static_cast<int>(costs->count()) : 0;
    // The config counts its keys from 1, the map from 0, so that the number of turned cards is the
    // index of the next price.
    for (int n = 0; n < kCards && n < entries; ++n)
        m_drawCosts[n] = R::getInt(costs, HVRRecordHelpers::configKey(n + 1));
}

// --- the replies ---

void HVRLotteryController::codeAndCount(Dictionary* reward, std::string& code, std::string& count) {
    const int type = R::getInt(reward, "type");
    // Type 7 carries its item id and count in a nested dictionary. Any other type is itself the
    // code: type 3 with value 500 gives "3" and "500".
    if (type == 7) {
        Dictionary* value = R::findDict(reward, "value");
        code = R::getString(value, "itemId");
        count = R::getString(value, "rewardAdd");
    } else {
        code = std::to_string(type);
        count = R::getString(reward, "value");
    }
}

// Reads a wheel reply without changing any state. True means the reply holds rewards, but the code
// can still be empty when "items" is missing. With several items the last one gives the code and
// count, while `item` tells whether any was of type 7.
bool HVRLotteryController::wheelResultOf(Dictionary* params, std::string& code, std::string& count, bool& item) {
    code.clear();
    count.clear();
    item = false;
    if (!R::getString(params, "errorCode").empty()) return false;
    Dictionary* rewards = R::findDict(params, "rewards");
    if (!rewards || rewards->count() == 0) return false;
    const int rewardId = R::getInt(rewards, "rewardId");
    if (rewardId == 0) {
        code = std::to_string(R::getInt(rewards, "type"));
        count = R::getString(rewards, "value");
    } else if (rewardId == 100) {
        code = "100";
    } else if (Array* items = R::findArray(rewards, "items")) {
        for (Ref* element : *items) {
            auto* reward = dynamic_cast<Dictionary*>(element);
            if (!reward) break;
            codeAndCount(reward, code, count);
            item = item || R::getInt(reward, "type") == 7;
        }
    }
    return true;
}

void HVRLotteryController::lotteryActCmdBack(Dictionary* params) {
    // Set before the error check, so a failed reply also leaves the wheel as the current game.
    actInfo.type = 1;
    if (R::has(params, "updatetime")) {
        // Has to be read before setUpdateTime, since isFirstTime judges by the time that call
        // replaces.
        const bool wasFree = isFirstTime();
        setUpdateTime(R::getDouble(params, "updatetime"));
        if (wasFree) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kDailyQuestReward);
    }
    if (!params || params->count() == 0 || !R::getString(params, "errorCode").empty()) return;
    Dictionary* rewards = R::findDict(params, "rewards");
    const int rewardId = R::getInt(rewards, "rewardId");
    HVRGCMRdController* giver = HVRGCMRdController::getInstance();
    std::string code, count;
    if (rewardId == 0) {
        // A reply without rewards also reads as reward id 0, so the null check belongs in this
        // branch.
        if (!rewards) return;
        Array* one = Array::create();
        one->addObject(rewards);
        giver->retReward2(one, false);
        // The reward has been handed over by now; with the wheel dialog open only the flying hint
        // is left out.
        if (wheelDialogShown()) return;
        code = std::to_string(R::getInt(rewards, "type"));
        count = R::getString(rewards, "value");
    } else if (rewardId == 100) {
        const std::string board = R::getString(params, "lottery");
        // A refused board ends here with the wheel still current and the old cards and rewards
        // kept, because the clearing comes after.
        if (!storeBoard(board)) return;
        actInfo.drawnRewardIds.clear();
        actInfo.reward2Map.clear();
        actInfo.rewardInfo.clear();
        const std::vector<std::string> pieces = splitKeepingEmpty(board, "|");
        for (size_t i = 0; i < pieces.size() && i < static_cast<size_t>(kCards); ++i)
            if (!pieces[i].empty()) actInfo.rewardInfo[static_cast<int>(i)] = codeAndCountOf(pieces[i]);
        actInfo.type = 2;
        hasRewards = false;
        return;
    } else {
        Array* items = R::findArray(rewards, "items");
        if (!items) return;
        giver->retReward2(items, false);
        if (wheelDialogShown()) return;
        for (Ref* item : *items) {
            auto* reward = dynamic_cast<Dictionary*>(item);
            if (!reward) break;
            codeAndCount(reward, code, count);
        }
        if (code.empty() && count.empty()) return;
    }
    HVRCommonUtils::flyHintWithDefault(getIcon(code), "", text("104913", {getLotteryName(parseInt(code), parseInt(count))}),
                                       1, 3.0f, 0);
}

void HVRLotteryController::lotteryAct2CmdBack(Dictionary* params) {
    if (!params || !R::getString(params, "errorCode").empty()) return;
    Dictionary* rewards = R::findDict(params, "rewards");
    const int position = R::getInt(params, "position");
    const int rewardId = R::getInt(rewards, "rewardId");
    if (rewardId == 0 || position < 0 || position >= kCards) return;
    // At least 1, which keeps the division below from dividing by zero when the field is missing.
    const int multiple = std::max(1, R::getInt(rewards, "multiple"));
    std::string code, count;
    // A multiplier is recorded as a turned card, but nothing is handed out for it.
    if (isMultiplier(rewardId)) {
        code = std::to_string(rewardId);
        count = "1";
    } else if (R::getInt(rewards, "type") == 14) {
        count = "1";
    } else {
        codeAndCount(rewards, code, count);
        Array* one = Array::create();
        one->addObject(rewards);
        HVRGCMRdController::getInstance()->retReward2(one, false);
    }
    // The multiple applies to the reward; a multiplier card itself stays 1 (the board's count).
    const int shown = isMultiplier(rewardId) ? 1 : parseInt(count) / multiple;
    // The map's size before the insert is this card's draw index, starting at 0.
    const std::vector<std::string> entry = {code, std::to_string(shown), std::to_string(actInfo.reward2Map.size())};
    // Must come before setReward2Map, which empties this list on the ninth card; appended
    // afterwards, the code would linger into the next game.
    actInfo.drawnRewardIds.push_back(code);
    setReward2Map(position, entry);
}

// Ends a draw that got no answer by posting a timeout under the same notification names as the
// draw commands, with the position included. Type 2 goes to the card game, anything else to the
// wheel.
void HVRLotteryController::drawFailed(int type, int position) {
    setSendCMD(false);
    Dictionary* data = Dictionary::create();
    data->setObject(String::create("timeout"), "errorCode");
    data->setObject(String::create(std::to_string(position)), "position");
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
            type == 2 ? notice::kLotteryActViewCmd2 : notice::kLotteryActViewCmd,
            NetResult::create(NetResult::kTimeout, data));
}

// --- prices ---

bool HVRLotteryController::isFirstTime() const {
    const double last = m_updateTime / 1000;
    const double tomorrow = HVRGlobalData::shared()->tomorrowTime;
    // Free unless the last draw falls within the current day, which ends at tomorrowTime. With
    // tomorrow at 200000 the day starts at 113600: a draw at 150000 uses up the free one, a draw
    // at 100000 does not. The stored time is in milliseconds, hence the division above.
    return !(tomorrow - kDaySeconds <= last && last < tomorrow);
}

int HVRLotteryController::getLotteryCost1() const { return isFirstTime() ? 0 : m_spinCost; }

int HVRLotteryController::getLotteryCost2() const {
    if (m_drawCosts.empty()) return kNoPrice;
    const int last = static_cast<int>(m_drawCosts.size()) - 1;
    // Draws beyond the price list cost as much as its last entry: with three prices and five cards
    // turned, index 2 is used.
    const int n = std::min(static_cast<int>(actInfo.reward2Map.size()), last);
    auto found = m_drawCosts.find(n);
    return found != m_drawCosts.end() ? found->second : kNoPrice;
}

// --- the board ---

void HVRLotteryController::getRewardInfo(int slot, std::vector<std::string>& out) const {
    appendCodeAndCount(actInfo.rewardInfo, slot, out);
}

void HVRLotteryController::getReward2Map(int position, std::vector<std::string>& out) const {
    appendCodeAndCount(actInfo.reward2Map, position, out);
}

void HVRLotteryController::setRewardInfo(int slot, const std::vector<std::string>& entry) {
    actInfo.rewardInfo[slot] = entry;
}

void HVRLotteryController::setReward2Map(int position, const std::vector<std::string>& entry) {
    actInfo.reward2Map[position] = entry;
    // The ninth position ends the card game. The turned cards stay in the map so they can still be
    // shown; writing a held position again does not bring the end nearer.
    if (actInfo.reward2Map.size() > 8) {
        actInfo.type = 1;
        actInfo.drawnRewardIds.clear();
    }
}

int HVRLotteryController::getStepByPos(int position) const {
    auto found = actInfo.reward2Map.find(position);
    if (found == actInfo.reward2Map.end() || found->second.size() < 3) return 0;
    // Steps count from 1, which leaves 0 to mean that no card is turned there.
    return parseInt(found->second[2]) + 1;
}

bool HVRLotteryController::getStep(const std::string& code, const std::string& count, std::vector<int>& out) {
    for (auto& [position, entry] : actInfo.reward2Map) {
        // An entry of four strings was matched before and is passed over, so two equal rewards are
        // found one after the other by two calls rather than the same card twice.
        if (entry.size() < 3 || entry.size() >= 4 || entry[0] != code || entry[1] != count) continue;
        entry.push_back("1");
        // Appends the pair position and step; on false `out` is left unchanged.
        out.push_back(position);
        out.push_back(parseInt(entry[2]) + 1);
        return true;
    }
    return false;
}

bool HVRLotteryController::isMultiReward(const std::string& code) const {
    const size_t turned = actInfo.reward2Map.size();
    const size_t at = turned == 0 ? 0 : turned - 1;
    // Compares with the latest draw. The bound matters after the ninth card, when the ids are
    // emptied while the map still holds nine, and the answer is then false.
    return at < actInfo.drawnRewardIds.size() && actInfo.drawnRewardIds[at] == code;
}

void HVRLotteryController::clearBoard() {
    actInfo.reward2Map.clear();
    actInfo.drawnRewardIds.clear();
    store()->setStringForKey(kShowOrderKey, "");
    store()->setStringForKey(kShowMatchKey, "");
    // With the layout emptied, the next login data is stored and shown in the server's order. The
    // rewards in actInfo.rewardInfo are not touched here.
    store()->setStringForKey(kRewardInfoKey, "");
    store()->flush();
}

// Accepts only an order naming each card once; a wrong count, a repeated card or any other
// character gives an empty list, which callers can take as "no stored order".
std::vector<int> HVRLotteryController::readOrder(const std::string& text) {
    const std::vector<std::string> pieces = splitKeepingEmpty(text, ",");
    if (pieces.size() != static_cast<size_t>(kCards)) return {};
    std::vector<int> order;
    std::vector<bool> seen(kCards, false);
    for (const std::string& piece : pieces) {
        if (piece.size() != 1 || piece[0] < '0' || piece[0] > '8') return {};
        const int card = piece[0] - '0';
        if (seen[card]) return {};
        seen[card] = true;
        order.push_back(card);
    }
    return order;
}

std::string HVRLotteryController::drawOrder() {
    std::vector<std::string> candidates = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    std::string order;
    while (!candidates.empty()) {
        const int n = static_cast<int>(candidates.size());
        // Draws in hundredths and divides: with nine candidates left, 457 out of 900 picks index
        // 4. The pick is then removed, so no card repeats and readOrder accepts the result.
        const size_t at = static_cast<size_t>(orderSource().below(n * 100) / 100);
        if (!order.empty()) order += ",";
        order += candidates[at];
        candidates.erase(candidates.begin() + static_cast<long>(at));
    }
    return order;
}

// --- names and pictures ---

std::string HVRLotteryController::getLotteryName(int code, int count) const {
    const std::string t = CC_CMDITOA(count);
    // The fixed codes are tested before the item lookup at the end, which takes any code that is
    // left.
    if (code >= 0 && code <= 5) return t + " " + resourceText(code);
    if (code == 6 || code == 12) return t + " " + text("111101");
    if (code == 7 || code == 13) return t + " " + text("111102");
    if (isMultiplier(code)) return kMultiplierNames[code - 200];
    if (isEquipment(code)) return "";
    return HVRToolController::getInstance()->getToolInfoById(code)->getName() + " X " + t;
}

void HVRLotteryController::getItemDes(int slot, std::vector<std::string>& out, bool fromRewardInfo) const {
    std::vector<std::string> entry;
    if (fromRewardInfo)
        getRewardInfo(slot, entry);
    else
        getReward2Map(slot, entry);
    // Nothing is appended for an empty cell or a code that is no number; otherwise a title and a
    // description always come as a pair, so callers should check the size first.
    if (entry[0].empty() || !R::isDecimalText(entry[0])) return;
    const int code = parseInt(entry[0]);
    if (code >= 0 && code <= 5) {
        out.push_back(entry[1] + " " + resourceText(code));
        out.push_back("");
    } else if (code == 6 || code == 12) {
        out.push_back(text("111101"));
        out.push_back(text("111117"));
    } else if (code == 7 || code == 13) {
        out.push_back(text("111102"));
        out.push_back(text("111118"));
    } else if (isMultiplier(code)) {
        out.push_back(kMultiplierNames[code - 200]);
        out.push_back(text("111115"));
    } else if (isEquipment(code)) {
        out.push_back("");
        out.push_back("");
    } else {
        HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(code);
        out.push_back(tool->getName());
        out.push_back(text(tool->des));
    }
}

// Not interchangeable with getIcon below: codes 4, 5, 12 and 13 have other pictures there, and 6
// and 7 go to the general lookup.
std::string HVRLotteryController::getLotteryIcon(int code) const {
    switch (code) {
        case 0: return "ui_wood.png";
        case 1: return "ui_stone.png";
        case 2: return "ui_iron.png";
        case 3: return "ui_food.png";
        case 4: return "ui_steel.png";
        case 5: return "ui_gold.png";
        case 6:
        case 12: return "Lottery_bargaining-chip1.png";
        case 7:
        case 13: return "Lottery_bargaining-chip2.png";
        case 100: return "Lottery_baoxiang.png";
        default: return HVRCommonUtils::getIcon(std::to_string(code));
    }
}

std::string HVRLotteryController::getIcon(const std::string& code) const {
    // Tested first because the switch needs a number; a code that is not one goes to the lookup as
    // it is.
    if (!R::isDecimalText(code)) return HVRCommonUtils::getIcon(code);
    switch (parseInt(code)) {
        case 0: return "ui_wood.png";
        case 1: return "ui_stone.png";
        case 2: return "ui_iron.png";
        case 3: return "ui_food.png";
        case 4: return "ui_silver.png";
        case 5: return "Lottery_gold.png";
        case 12: return "item409.png";
        case 13: return "item410.png";
        case 100: return "Lottery_baoxiang.png";
        default: return HVRCommonUtils::getIcon(code);
    }
}

Node* HVRLotteryController::getLabelBMfont(int code) const {
    // Other codes get a label with empty text, so the caller can add the result without asking
    // whether the code is a multiplier.
    return HVRLabel::create(isMultiplier(code) ? kMultiplierLabels[code - 200] : "", kCountFont);
}

int HVRLotteryController::gradeOf(const std::string& code) {
    // -1 stands for a code that is no number and falls through to grade 4.
    const int number = R::isDecimalText(code) ? parseInt(code) : -1;
    // Has to come before the test for 100 and above, which would look a multiplier up as an item.
    if (isMultiplier(number)) return 5;
    if (number == 7 || number >= 100) return parseInt(HVRCommonUtils::getPropById(code, "color"));
    return 4;
}

void HVRLotteryController::addCountInfo(Node* node, int code) const {
    HVRToolController* tools = HVRToolController::getInstance();
    if (!node || code <= 1000 || !tools->hasToolInfo(code)) return;
    HVRToolInfo* tool = tools->getToolInfoById(code);
    // Only items of type 3 with a para get the badge; its text is that para in short form, not the
    // number owned.
    if (tool->type != 3 || tool->getPara().empty()) return;
    const Size size = node->getContentSize();
    const Vec2 place(size.width * 0.5f, size.height * 0.65f);
    Scale9Sprite* back = Scale9Sprite::createWithSpriteFrameName("BG_quatnity.png");
    back->setColor(HVRCommonUtils::getItemColor(tool->color));
    back->setOpacity(200);
    back->setPreferredSize(Size(size.width, size.height * 0.3f));
    back->setPosition(place);
    HVRLabel* label = HVRLabel::create(HVRCommonUtils::ITOA_K(parseInt(tool->getPara())), kCountFont);
    const Size labelSize = label->getContentSize();
    if (labelSize.height > 0) {
        float scale = size.height * 0.3f / labelSize.height;
        // Fits the height first, then the width. On a 100 x 100 node the badge is 30 high: a 240 x
        // 60 text gets 0.5, would be 120 wide, and ends at 100 / 240 = 0.42.
        if (labelSize.width * scale > size.width && labelSize.width > 0) scale = size.width / labelSize.width;
        label->setScale(scale);
    }
    label->setPosition(place);
    // Added before the label at the same position, so the number is drawn over its background.
    node->addChild(back);
    node->addChild(label);
}
