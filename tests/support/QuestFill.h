#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRNetController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRTaskController.h"
#include "Ext/HVRXMLParser.h"

// Hands quests to the quest controller as the login does: each dictionary becomes an item of the
// database group "quest" (its text entries as attributes; "type" 1 and "Order" 1 unless given),
// and its "id", "state" (0 unless given) and "num" the server's record for initQuest. No quests:
// an empty list.
inline void fillQuests(const std::vector<engine::Dictionary*>& quests) {
    auto escaped = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == '&') out += "&amp;";
            else if (c == '"') out += "&quot;";
            else if (c == '<') out += "&lt;";
            else out += c;
        }
        return out;
    };
    std::string xml = "<tables><Group id=\"quest\">";
    engine::Array* records = engine::Array::create();
    for (engine::Dictionary* quest : quests) {
        std::string item = "<ItemSpec";
        bool hasType = false, hasOrder = false;
        engine::Dictionary* record = engine::Dictionary::create();
        for (const auto& entry : *quest) {
            auto* value = dynamic_cast<engine::String*>(entry.second);
            if (!value) continue;
            hasType = hasType || entry.first == "type";
            hasOrder = hasOrder || entry.first == "Order";
            item += " " + entry.first + "=\"" + escaped(value->getString()) + "\"";
            if (entry.first == "id" || entry.first == "state" || entry.first == "num") record->setObject(value, entry.first);
        }
        if (!hasType) item += " type=\"1\"";
        if (!hasOrder) item += " Order=\"1\"";
        xml += item + "/>";
        records->addObject(record);
    }
    xml += "</Group></tables>";
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    ASSERT_NE(database, nullptr);
    ASSERT_TRUE(database->initWithText(xml));
    HVRTaskController::getInstance()->initQuest(records);
}

// One recommended quest (null: none).
inline void fillRecommendedQuest(engine::Dictionary* quest) {
    if (quest) fillQuests({quest});
    else fillQuests({});
}

// The quest ids of the "task.reward.get" commands in flight, then those waiting.
inline std::vector<std::string> queuedQuestClaims() {
    std::vector<std::string> ids;
    HVRNetController* net = HVRNetController::shared();
    for (const auto* queue : {&net->getSentQueue(), &net->getRequestQueue()})
        for (const auto& command : *queue)
            if (auto* claim = dynamic_cast<QuestRewardCommand*>(command.get())) ids.push_back(claim->getQuestId());
    return ids;
}
