/*
 * Reports how long a gift offer stayed open, composes requests for the support kit and judges the
 * screen size. A gift track runs from startGiftDataTrack to endGiftDataTrack, with its state in
 * HVRGlobalData, and ends in a POST. The support methods do nothing in the "common" region;
 * otherwise they go through openSupport, which keeps the latest request for lastSupportRequest.
 */
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRSettings.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "network/HttpTransfer.h"

// Gift-offer statistics, the support kit and the device checks.

using namespace engine;

namespace {

std::string g_lastSupportRequest;

bool supportOff() { return HVRGlobalData::shared()->publishRegion == "common"; }

// The support kit is not on the host: the request is logged and kept.
void openSupport(const std::string& what, const std::string& config) {
    g_lastSupportRequest = what + " " + config;
    logMessage("HVRCommonUtils support %s", g_lastSupportRequest.c_str());
}

std::string upper(std::string text) {
    // toupper is undefined for negative values other than EOF, so each char goes through unsigned
    // char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// --- gift offers ---

void HVRCommonUtils::startGiftDataTrack() { HVRGlobalData::shared()->giftTrackStart = HVRGlobalData::shared()->getTimeStamp(); }

// The report carries the source stored earlier, not openType; openType is saved for the next
// report. The sending therefore has to come before the two assignments that reset the state. A
// time of 0 means the start set by startGiftDataTrack.
void HVRCommonUtils::endGiftDataTrack(int openType, double time) {
    HVRGlobalData* data = HVRGlobalData::shared();
    giftDataTrack(data->giftTrackSource, data->giftTrackInfo, time == 0 ? data->giftTrackStart : time);
    data->giftTrackInfo.clear();
    data->giftTrackSource = openType;
}

std::string HVRCommonUtils::giftDataTrackUrl(int type, const std::string& itemId, double startTime) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const HVRPlayerInfo& player = data->playerInfo;
    // Elapsed time in the unit of getTimeStamp: a stamp of 1000 and a start of 940 give 60. The
    // cast drops any fraction.
    const long openTime = static_cast<long>(data->getTimeStamp() - startTime);
    using network::encodeQueryValue;
    // Text values are encoded because a character such as & would otherwise split the query; the
    // numbers need no encoding.
    return HVRSettings::get("statsHost") + "/giftrecord.php?gameUid=" + encodeQueryValue(player.uid) +
           "&type=" + std::to_string(type) + "&country=" + encodeQueryValue(upper(data->getCountry())) +
           "&os=" + encodeQueryValue(data->platformName) + "&channel=" + encodeQueryValue(data->publishRegion) +
           "&paylv=" + std::to_string(player.getPayLevel()) +
           "&baselv=" + std::to_string(getMainCityLevel()) +
           "&itemid=" + encodeQueryValue(itemId) + "&opentime=" + std::to_string(openTime);
}

void HVRCommonUtils::giftDataTrack(int type, const std::string& itemId, double startTime) {
    auto* request = new network::HttpRequest();
    request->setRequestType(network::HttpRequest::Type::POST);
    request->setUrl(giftDataTrackUrl(type, itemId, startTime));
    request->setTag("giftrecord");
    network::HttpClient* client = network::HttpClient::getInstance();
    client->setTimeoutForConnect(30);
    client->send(request);
    // Gives up this method's own reference, so the request must not be touched afterwards.
    request->release();
}

void HVRCommonUtils::onUploadPhoto(const std::string& uid, int source, int index) {
    HVRDevice::onUploadPhoto(uid, source, index);
}

// --- support ---

std::string HVRCommonUtils::helpShiftConfig(bool withRegionTag) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const std::string versionCode = HVRDevice::getVersionCode();
    nlohmann::json tags = nlohmann::json::array();
    const int payLevel = data->playerInfo.getPayLevel();
    // A player without a pay level gets no pay tag. Pay level 2 on server 5 gives the tags pay2,
    // s5 and the version code, in that order.
    if (payLevel > 0) tags.push_back("pay" + std::to_string(payLevel));
    tags.push_back("s" + std::to_string(data->serverId));
    tags.push_back(versionCode);
    if (withRegionTag && data->publishRegion != "market_global") tags.push_back(data->publishRegion);
    // nlohmann turns a braced list into an object when each element is a pair starting with a
    // string. The braces therefore matter: this makes one object holding the metadata object.
    nlohmann::json config = {{"hs-custom-metadata", {{"VersionCode", versionCode}, {"hs-tags", tags}}}};
    return config.dump();
}

void HVRCommonUtils::showHelpShiftFAQ() {
    if (supportOff()) return;
    // Of the support methods here, only this overload sets the flag and asks for the region tag.
    HVRGlobalData::shared()->isInHelpShift = true;
    openSupport("showFAQs", helpShiftConfig(true));
}

void HVRCommonUtils::showHelpShiftFAQ(const std::string& topicId) {
    if (supportOff()) return;
    // A missing database manager is passed on as a null record, and an empty help_id leads to the
    // general FAQ list instead of a section.
    const std::string section =
        HVRDictReader::getString(HVRLocalController::shared()->DBXMLManager()
                                     ? HVRLocalController::shared()->DBXMLManager()->getObjectByKey(topicId)
                                     : nullptr,
                                 "help_id");
    if (section.empty()) {
        openSupport("showFAQs", helpShiftConfig(false));
    } else {
        openSupport("showFAQSection " + section, helpShiftConfig(false));
    }
}

void HVRCommonUtils::showHelpShiftFAQSimple() {
    if (supportOff()) return;
    openSupport("showFAQs", helpShiftConfig(false));
}

void HVRCommonUtils::showSingleFAQ(const std::string& faqId) {
    if (supportOff()) return;
    openSupport("showSingleFAQ " + faqId, helpShiftConfig(false));
}

void HVRCommonUtils::showHelpShiftConversation() {
    if (supportOff()) return;
    openSupport("showConversation", helpShiftConfig(false));
}

// Returns a reference to the kept string, so its content changes with the next support request;
// copy it to keep it.
const std::string& HVRCommonUtils::lastSupportRequest() { return g_lastSupportRequest; }

// --- device ---

bool HVRCommonUtils::isAdriodPad() {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return false;
    const Size frame = view->getFrameSize();
    // The diagonal in pixels divided by the pixels per inch. A frame of 1200 x 1920 at 320 dpi is
    // about 2264 / 320 = 7.1 inches and counts as a pad; 1080 x 1920 at 400 dpi is about 5.5 and
    // does not.
    const double inches = std::sqrt(frame.width * frame.width + frame.height * frame.height) / HVRDevice::getDPI();
    return inches >= 7;
}

bool HVRCommonUtils::isPad() { return isAdriodPad(); }
