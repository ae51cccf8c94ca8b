// The main job's social-network treasure mine: a linked, logged-in account opens the mine with three
// friends who play, one of them asking for help in the scripted "mine.friend"; the strip's order
// and the box are printed; then a dig against the scripted "mine.dig" (multiple 5, the fixture's
// devserver/fixtures/mine/mine.json) and the gold and item credited and the lock.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "RunSteps.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSocialController.h"
#include "controller/HVRToolController.h"
#include "model/HVRFBFriendInfo.h"
#include "model/HVRGlobalData.h"
#include "platform/JniHelper.h"
#include "view/dialog/facebook/BaoZangRewardView.h"
#include "view/dialog/facebook/BaoZangView.h"

using namespace engine;
using nlohmann::json;

namespace {

// Parsing with exceptions off turns a missing or broken file into a value that is no object. An
// empty object is returned then, because value() falls back on its default for an object but
// throws on anything else.
json mineFixture() {
    std::ifstream in(DevServer::defaultFixturesDir() + "/mine/mine.json");
    json fixture = json::parse(in, nullptr, false);
    return fixture.is_object() ? fixture : json::object();
}

// Calls a static void method of the host with one text argument.
void callHost(const char* className, const char* method, const std::string& first, const std::string* second = nullptr) {
    // The second text decides both the signature looked up and the call made below; the two must
    // agree, or the arguments would not fit the method found.
    JniMethodInfo info;
    const char* signature = second ? "(Ljava/lang/String;Ljava/lang/String;)V" : "(Ljava/lang/String;)V";
    // A method that is not found is passed over silently, so the step simply has no effect.
    if (!JniHelper::getStaticMethodInfo(info, className, method, signature)) return;
    jstring a = JniHelper::string2jstring(info.env, first);
    jstring b = second ? JniHelper::string2jstring(info.env, *second) : nullptr;
    if (second) info.env->CallStaticVoidMethod(info.classID, info.methodID, a, b);
    else info.env->CallStaticVoidMethod(info.classID, info.methodID, a);
    // The local references are deleted by hand because a long native run does not return to Java,
    // which would otherwise free them.
    info.env->DeleteLocalRef(a);
    if (b) info.env->DeleteLocalRef(b);
    info.env->DeleteLocalRef(info.classID);
    // Checked last: deleting local references is allowed while a Java exception is pending, most
    // other JNI calls are not.
    JniHelper::checkException(info.env);
}

// Settings are texts, so a flag is set with "true"; the end of the run puts back an empty text.
void setHostSetting(const std::string& key, const std::string& value) {
    callHost("org/tarvel/ext/HostTest", "setSetting", key, &value);
}

// A "?" marks a member that is missing or is no HVRLabel, which keeps it apart from a label with
// empty text.
std::string labelOf(BaoZangView* view, const char* member) {
    auto* label = dynamic_cast<HVRLabel*>(view->member(member));
    return label ? label->getString() : "?";
}

// The lock is tested first, so a locked box prints its time whatever the open box shows. Otherwise
// the text is "ready" or "gathering" with the m_lvTxt label.
std::string boxState(BaoZangView* view) {
    if (view->member("m_lockNode")->isVisible()) return "locked " + labelOf(view, "m_timeTxt");
    return std::string(view->member("m_boxOpen")->isVisible() ? "ready" : "gathering") + " " + labelOf(view, "m_lvTxt");
}

// A strip with Ann asking for help, Bob and a free place reads "Ann (asks), Bob, invite". The
// static_cast relies on the list holding nothing but HVRFBFriendInfo.
std::string stripOrder(BaoZangView* view) {
    std::string order;
    for (Ref* object : *view->getShownFriends()) {
        auto* row = static_cast<HVRFBFriendInfo*>(object);
        order += (order.empty() ? "" : ", ") +
                 (row->placeholder ? std::string("invite") : row->name + (row->askingHelp ? " (asks)" : ""));
    }
    return order;
}

}  // namespace

void runMine(DevServer& server, float interval, bool verbose) {
    const json fixture = mineFixture();
    UserDefault* store = UserDefault::getInstance();
    // Kept so that the stored account can be put back at the end; the run overwrites it with its
    // own.
    const std::string boundBefore = store->getStringForKey("facebookUserID");
    store->setStringForKey("facebookUserID", "fb-7001");
    store->setStringForKey("FaceBook_Name", "Main Tester");
    setHostSetting("fbLoggedIn", "true");
    server.setReply("mine.friend", fixture.value("mine.friend", json::object()));
    // The lock the dig starts ends an hour from now.
    json dig = fixture.value("mine.dig", json::object());
    HVRGlobalData* data = HVRGlobalData::shared();
    // World time is in seconds and the reply in milliseconds: at world time 1000 the value handed
    // to renewTime is (1000 + 3600) * 1000 = 4600000. It is worked out at run time because a fixed
    // time in the fixture would soon lie in the past.
    const double lockEnd = data->renewTime((data->getWorldTime() + 3600) * 1000.0);
    // Only the end time is replaced, as a text; a fixture without "userMine" is sent as it is.
    if (dig.contains("userMine")) dig["userMine"]["mineTime"] = std::to_string(static_cast<long long>(lockEnd));
    server.setReply("mine.dig", dig);
    HVRSocialController* mine = HVRSocialController::getInstance();
    // parse comes before the assignments, so that the values set below are the ones the view opens
    // with.
    mine->parse(nullptr);
    mine->miner = 5;
    mine->xml_miner = 5;
    mine->level = 2;
    mine->mineTime = 0;

    // Opened full screen as the tavern's ring opens it; the profile answers with the linked id.
    BaoZangView* view = BaoZangView::create();
    if (!view) {
        std::printf("treasure mine: the view was not opened\n");
        return;
    }
    // Holds the view for the rest of the function, as its members are read up to the last print.
    HVRSafeObject<BaoZangView> keep(view);
    HVRDialogController::getInstance()->addDialogInView(view, true);
    int frames = 0;
    // The condition counts its own calls and turns true on the eleventh, so this waits for a
    // number of frames, not for an event.
    stepWithin(interval, 10.0f, [&] { return ++frames > 10; });
    // The id is the one stored above as "facebookUserID", so the answer confirms the linked
    // account and not another one.
    callHost("org/fernwick/drav/tesmar/sns/FBUtil", "nativeSetFBUID", "fb-7001");
    // The kit's answer to the friend list the confirmed account asks for.
    frames = 0;
    // Here the count is turned into frame time: with an interval of 0.04 the thirteenth call ends
    // it, as 13 * 0.04 = 0.52. The counter is shared by these waits and must be set to 0 before
    // each.
    stepWithin(interval, 10.0f, [&] { return ++frames * interval > 0.5f; });
    // The friends are passed as JSON text; a fixture without them sends an empty array.
    callHost("org/fernwick/drav/tesmar/sns/FBUtil", "nativeSendFriendsList",
             fixture.value("installFriendsInfo", json::array()).dump());
    // Asks for both a request seen by the server and its answer. If the time runs out, the strip
    // is still printed, with a note.
    const bool listed = stepUntil(interval, [&] { return framesOf(server, "mine.friend") > 0 && answered("mine.friend"); });
    frames = 0;
    stepWithin(interval, 10.0f, [&] { return ++frames > 30; });
    std::printf("treasure mine: strip %s%s; box %s\n", stripOrder(view).c_str(), listed ? "" : " (mine.friend not answered)",
                boxState(view).c_str());

    // The dig: the box's click area touched.
    Node* area = view->member("m_clickRewardArea");
    // The bounding box is in the parent's coordinates, so the parent converts its middle to world
    // space; the area's own conversion would add its offset a second time.
    const Rect box = area->getBoundingBox();
    Touch touch;
    touch.setTouchInfo(1, area->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY())), true);
    // Began and ended get the same touch at the same point, which makes it a tap without any drag.
    view->onTouchBegan(&touch, nullptr);
    view->onTouchEnded(&touch, nullptr);
    const bool dug = stepUntil(interval, [&] { return view->getDigReply() != nullptr; });
    // Waits a little over five seconds of frame time even if no reply came, so the box state below
    // is read after the pop-up has had its time.
    frames = 0;
    // The sequence's pop-up, then the lock.
    stepWithin(interval, 10.0f, [&] { return ++frames * interval > 5.2f; });
    const json goods = fixture["mine.dig"].value("goods", json::object());
    // The fixture must hold itemId as a text, since value() with a string default throws on a
    // number. A missing id becomes 0.
    const int itemId = std::atoi(goods.value("itemId", std::string("0")).c_str());
    // Gold and item count come from the game's own data and not from the reply, so they show what
    // was really credited.
    std::printf("treasure mine: dig %s x%d: gold %lld, item %d owned %d; box %s\n", dug ? "answered" : "not answered",
                view->getRewardMultiple(), static_cast<long long>(HVRGlobalData::shared()->playerInfo.gold), itemId,
                HVRToolController::getInstance()->getToolInfoById(itemId)->getCNT(), boxState(view).c_str());
    // Listed before the dialogs are removed, while the strip is still the one on screen.
    if (verbose)
        for (Ref* object : *view->getShownFriends()) {
            auto* row = static_cast<HVRFBFriendInfo*>(object);
            std::printf("  tile %s: %s, uid %s, kingdom %d, picture %s\n", row->id.c_str(), row->name.c_str(),
                        row->gameUid.c_str(), row->serverId, row->picture.c_str());
        }
    // The view is closed and a few frames run before the stored account changes back, so the open
    // view never sees the change.
    HVRDialogController::getInstance()->removeAllDialog();
    frames = 0;
    stepWithin(interval, 10.0f, [&] { return ++frames > 2; });
    // The id returns to what it was before the run, while the friend list and the login flag are
    // emptied.
    store->setStringForKey("facebookUserID", boundBefore);
    store->setStringForKey("installFriendsInfo", "");
    setHostSetting("fbLoggedIn", "");
}
