/*
 * Holds a tester's answers to the server's points in a list of dictionaries, where "fixFlag" tells
 * what still has to be sent. initFeedBack asks for the list, and the reply arrives as a
 * notification whose handler fills it and then posts kTestFeedbackOpen. Edits come in as
 * notifications as well and raise the flag of their point; sendCmd sends the flagged points and
 * lowers the flag again.
 */
#include "controller/HVRTestFeedBackController.h"

#include "Ext/HVRFeedbackNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRMainScreenSeam.h"
#include "model/HVRDictReader.h"

using namespace engine;
using R = HVRDictReader;

HVRTestFeedBackController::HVRTestFeedBackController() : suggestions(Array::create()) {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRTestFeedBackController::parseTestData, notice::kTestFeedbackCmdBack);
    centre->addObserver(this, &HVRTestFeedBackController::dataChange, notice::kTestFeedbackDataChange);
}

HVRTestFeedBackController::~HVRTestFeedBackController() {
    hasInit = false;
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kTestFeedbackCmdBack);
    centre->removeObserver(this, notice::kTestFeedbackDataChange);
}

void HVRTestFeedBackController::initFeedBack() { (new TestFeedBackCommand())->sendAndRelease(); }

void HVRTestFeedBackController::parseTestData(Ref* object) {
    // Only the first reply is taken. The loop below only appends, so a second one would add its
    // points to those already listed.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kTestFeedbackCmdBack);
    auto* data = dynamic_cast<Dictionary*>(object);
    version = R::getString(data, "version");
    name = R::getString(data, "name");
    serverId = R::getString(data, "serverId");
    // A server value of 90000 is kept as 90.
    endTime = R::getDouble(data, "endTime") / 1000;
    if (Array* points = R::findArray(data, "suggestion")) {
        for (Ref* entry : *points) {
            // A null entry ends the list, while an entry of another type is only skipped.
            if (!entry) break;
            auto* point = dynamic_cast<Dictionary*>(entry);
            if (!point) continue;
            Dictionary* record = Dictionary::create();
            for (const char* key : {"index", "content", "suggestion"}) {
                if (Ref* value = point->objectForKey(key)) record->setObject(value, key);
            }
            record->setObject(String::create("0"), "fixFlag");
            suggestions->addObject(record);
            if (!R::getString(point, "suggestion").empty()) hasAtLeastOne = true;
        }
    }
    // Set before the notification, so its observers find the list filled and the flag up.
    hasInit = true;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTestFeedbackOpen);
}

void HVRTestFeedBackController::dataChange(Ref* object) {
    auto* data = dynamic_cast<Dictionary*>(object);
    if (!data) return;
    const int index = R::getInt(data, "index");
    for (Ref* entry : *suggestions) {
        auto* record = static_cast<Dictionary*>(entry);
        if (R::getInt(record, "index") != index) continue;
        // An edit without "suggestion" drops the stored answer; the point is still flagged and
        // goes out with the next sendCmd.
        if (Ref* suggestion = data->objectForKey("suggestion")) {
            record->setObject(suggestion, "suggestion");
        } else {
            record->removeObjectForKey("suggestion");
        }
        record->setObject(String::create("1"), "fixFlag");
        hasAtLeastOne = true;
        return;
    }
}

void HVRTestFeedBackController::sendCmd() {
    bool sent = false;
    for (Ref* entry : *suggestions) {
        auto* record = static_cast<Dictionary*>(entry);
        if (R::getString(record, "fixFlag") != "1") continue;
        // Lowered as the answer goes out, so the next sendCmd sends only the points edited since.
        record->setObject(String::create("0"), "fixFlag");
        (new TestFeedBackSaveCommand(version, R::getInt(record, "index"), R::getString(record, "suggestion"), name,
                                     R::toInt(String::create(serverId))))
            ->sendAndRelease();
        sent = true;
    }
    if (!sent) return;
    setHasAtLeastOne(true);
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->setTestFBFlame();
}
