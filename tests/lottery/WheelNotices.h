/*
 * Lets a test see which wheel notices were posted while a recorder object exists. Each post goes
 * from the shared notification center to the recorder, which flattens its dictionary into one line
 * of text and appends it to a public list that tests read directly or count in.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRLotteryNotifications.h"
#include "Ext/HVRNotificationCenter.h"

// Records the wheel's "LOTTERYROTATEVIEW" notices as "key" or "key=value" (and ",value1" when
// given), in order; it stops observing when it goes.
class WheelNotices : public engine::Ref {
public:
    WheelNotices() {
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &WheelNotices::onPost,
                                                                       notice::kLotteryRotateView);
    }
    ~WheelNotices() override {
        HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kLotteryRotateView);
    }
    int count(const std::string& entry) const {
        int n = 0;
        // The whole text must match: an entry "key=value" does not count towards "key".
        for (const std::string& posted : seen) n += posted == entry;
        return n;
    }

    std::vector<std::string> seen;

private:
    void onPost(engine::Ref* object) {
        auto* notice = dynamic_cast<engine::Dictionary*>(object);
        if (!notice) {
            seen.emplace_back("(not a dictionary)");
            return;
        }
        // A missing key reads as an empty string, so absent and empty parts are both left out of
        // the entry.
        auto text = [&](const char* key) {
            const engine::String* value = notice->valueForKey(key);
            return value ? value->getString() : std::string();
        };
        std::string entry = text("key");
        if (!text("value").empty()) entry += "=" + text("value");
        if (!text("value1").empty()) entry += "," + text("value1");
        seen.push_back(entry);
    }
};
