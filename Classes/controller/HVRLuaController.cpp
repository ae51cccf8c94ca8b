/*
 * Runs the Lua scripts of the writable "lua" folder and serves as the bridge in both directions:
 * the game asks scripts to build views, and scripts call the operations here for dialogs, icons,
 * texts and server commands. A call into Lua adds the search paths, empties the stack, runs
 * main.lua, pushes the arguments and goes through callLua, which collects the results and empties
 * the stack again. Command replies wait by name in commandReplies, where backCMD puts them and
 * getCMDParams finds them. Script ids arrive as text, and the icon and item helpers check them
 * with idNumber before use.
 */
#include "controller/HVRLuaController.h"

#include <cctype>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRFlagWaveSprite.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/HVRUtf8Utils.h"
#include "command/CommonCommands.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRPayController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

LuaStack* luaStack() { return LuaEngine::getInstance()->getLuaStack(); }

// Looks at the first result only. The isNode mark has to be tested before the static_cast, which
// checks nothing itself; no result, a non-object or an object that is no node gives null.
Node* nodeOf(const std::vector<LuaResult>& results) {
    if (results.empty() || results.front().kind != LuaResult::kObject || !results.front().isNode) return nullptr;
    return static_cast<Node*>(results.front().object);
}

// A result of any other kind counts as 0, so a script that returns nil for a measure still yields
// a usable rectangle.
float numberOr0(const LuaResult& result) { return result.kind == LuaResult::kNumber ? static_cast<float>(result.number) : 0; }

// An id of a script as a number; -1 for an empty text, one with anything but digits, or one too
// long to be an id.
int idNumber(const std::string& id) {
    // Nine digits reach at most 999999999, which fits an int, so std::stoi below cannot throw for
    // range. Leading zeros are accepted: "007" gives 7.
    if (id.empty() || id.size() > 9) return -1;
    // The unsigned char matters: std::isdigit is undefined for the negative values that bytes of
    // non-ASCII text can have as plain char.
    for (unsigned char c : id)
        if (!std::isdigit(c)) return -1;
    return std::stoi(id);
}

// Ids below 10 are resource types, the others items.
constexpr int kFirstItemId = 10;

// The shown name of a resource type or an item.
std::string shownName(int id, const std::string& text) {
    // The -1 of idNumber would pass for a resource type here, so callers must turn it away first.
    return id < kFirstItemId ? HVRCommonUtils::getResourceNameByType(id) : HVRCommonUtils::getNameById(text);
}

// An item's icon in a box of `box`, or a resource's quality-2 background (at most `background`,
// centred at half of it) under its icon (at most `icon`, centred at half of it).
void addIcon(Node* node, int id, float box, float background, float icon) {
    // Items take only `box`; `background` and `icon` are used for resources alone.
    if (id >= kFirstItemId) {
        HVRCommonUtils::createGoodsIcon(id, node, Size(box, box), nullptr, nullptr, nullptr);
        return;
    }
    // Added before the icon so that the icon is drawn over it. Either picture may be missing
    // without stopping the other.
    if (Sprite* back = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(2))) {
        HVRCommonUtils::setSpriteMaxSize(back, background);
        back->setPosition(background / 2, background / 2);
        node->addChild(back);
    }
    if (Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getResourceIconByType(id))) {
        HVRCommonUtils::setSpriteMaxSize(picture, icon);
        picture->setPosition(icon / 2, icon / 2);
        node->addChild(picture);
    }
}

}  // namespace

// Both popup notices are observed for the whole life of the controller; the destructor must remove
// the same two, or the centre would keep a dangling observer.
HVRLuaController::HVRLuaController() : commandReplies(Dictionary::create()) {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRLuaController::ChatNoticeInView, notice::kPopupViewIn);
    centre->addObserver(this, &HVRLuaController::ChatNoticeInSceen, notice::kPopupViewOut);
}

HVRLuaController::~HVRLuaController() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kPopupViewIn);
    centre->removeObserver(this, notice::kPopupViewOut);
    clearChatNotice();
    // A new controller (a test's fresh start) opens a new Lua state.
    if (engineStarted) LuaEngine::destroyInstance();
}

// --- the engine ---

bool HVRLuaController::initLua() {
    // Makes repeated calls harmless: the bindings are registered once for the engine's state.
    if (engineStarted) return true;
    LuaEngine* engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    // The bindings go in before any script file runs, since main.lua may use them as soon as it
    // loads. Without a registered function the engine starts with no bindings of the game's own.
    if (s_bindings) s_bindings(engine->getLuaStack()->getLuaState());
    engineStarted = true;
    return true;
}

LuaStack* HVRLuaController::getLuaStack() const { return luaStack(); }

// The writable path ends with a slash, so "lua" is appended without one.
std::string HVRLuaController::getLuaPath() const { return FileUtils::getInstance()->getWritablePath() + "lua"; }

std::string HVRLuaController::getLuaFile() const { return getLuaPath() + "/main.lua"; }

void HVRLuaController::addLuaPath() {
    // Every view call comes through here; the flag keeps the folder from being added to the search
    // paths each time.
    if (luaPathAdded) return;
    initLua();
    // The folder goes on two separate lists: the Lua stack's, for scripts, and FileUtils', for the
    // files they name.
    luaStack()->addSearchPath(getLuaPath());
    FileUtils::getInstance()->addSearchPath(getLuaPath());
    luaPathAdded = true;
}

// The caller must already have pushed exactly the arguments that numArgs counts. Results are
// gathered before clean() empties the stack, so callers work on the returned vector and not on the
// stack. It stays empty when the call delivers nothing, which callers have to check.
std::vector<LuaResult> HVRLuaController::callLua(const char* function, int numArgs, int numResults) {
    std::vector<LuaResult> results;
    luaStack()->executeGlobalFunction(function, numArgs, numResults, &results);
    luaStack()->clean();
    return results;
}

// Pushes key, then value, for each entry and returns the number of Lua values, not of entries:
// three usable entries give 6. Null gives 0.
int HVRLuaController::pushTextPairs(Dictionary* dict) {
    int pushed = 0;
    if (!dict) return pushed;
    for (const auto& entry : *dict) {
        auto* text = dynamic_cast<String*>(entry.second);
        // Entries with an empty key or a value that is not a String are left out whole, so that
        // keys and values stay paired.
        if (entry.first.empty() || !text) continue;
        logMessage("notice --- key ---%s,value --- %s", entry.first.c_str(), text->getCString());
        luaStack()->pushString(entry.first);
        luaStack()->pushString(text->getString());
        pushed += 2;
    }
    return pushed;
}

// --- views built by Lua ---

Node* HVRLuaController::activityNode(const char* function, HVRActivityEventObj* activity, bool withPath) {
    if (!activity) return nullptr;
    addLuaPath();
    luaStack()->clean();
    // main.lua is run before each call so that the global function exists when it is looked up;
    // the arguments are pushed only afterwards.
    luaStack()->executeScriptFile(getLuaFile());
    if (withPath) luaStack()->pushString(getLuaPath());
    pushTextPairs(activity->toDic());
    return nodeOf(callLua(function, 2, 1));
}

Node* HVRLuaController::createActivityView(HVRActivityEventObj* activity) {
    return activityNode("createActivityView", activity, false);
}

Node* HVRLuaController::createActivityRwdView(HVRActivityEventObj* activity) {
    return activityNode("createActivityRwdView", activity, false);
}

Node* HVRLuaController::createActivityAdCell(HVRActivityEventObj* activity) {
    return activityNode("createActivityAdCell", activity, true);
}

Node* HVRLuaController::createActivityListCellSprite(HVRActivityEventObj* activity) {
    return activityNode("createActivityListCellSprite", activity, true);
}

Rect HVRLuaController::createExchangeAdvCell(Node* container, int type) {
    if (!container) return Rect();
    addLuaPath();
    // The container is not among the arguments. It is left in this member before the script runs,
    // so that code called during the script can reach it.
    advCellContainer = container;
    luaStack()->clean();
    luaStack()->executeScriptFile(getLuaFile());
    luaStack()->pushString(getLuaPath());
    luaStack()->pushString(std::to_string(type));
    std::vector<LuaResult> results = callLua("createGoldExchangeAdvCell1", 2, 4);
    // The same rectangle as four results of 0 would give: the 25 is still taken from y.
    if (results.size() < 4) return Rect(0, -25, 0, 0);
    // last returned first: height, width, y, x
    return Rect(numberOr0(results[3]), numberOr0(results[2]) - 25, numberOr0(results[1]), numberOr0(results[0]));
}

void HVRLuaController::updateExchangeAdvCell(Node* cell, int type) {
    if (!cell) return;
    addLuaPath();
    // Handed over through the member, as the script receives only the type; it must be set before
    // the call.
    advCell = cell;
    luaStack()->clean();
    luaStack()->executeScriptFile(getLuaFile());
    luaStack()->pushString(std::to_string(type));
    callLua("updateGoldExchangeAdvCell", 1, 0);
}

void HVRLuaController::createExchangeIcon(Node* container, int type) {
    if (!container) return;
    addLuaPath();
    iconContainer = container;
    luaStack()->clean();
    luaStack()->executeScriptFile(getLuaFile());
    luaStack()->pushString(getLuaPath());
    luaStack()->pushString(std::to_string(type));
    callLua("createGoldExchangeIcon", 2, 0);
}

// --- commands from Lua ---

void HVRLuaController::sendCMD(const std::string& name, Dictionary* params) {
    (new LuaCommand(name, params))->sendAndRelease();
}

// A later reply under the same name replaces the earlier one, while a null reply leaves the
// earlier one in place.
void HVRLuaController::backCMD(const std::string& name, Dictionary* reply) {
    if (!reply) return;
    getInstance()->commandReplies->setObject(reply, name);
}

// Null when no reply of that name has come. Reading does not remove the reply, so a second call
// finds it again.
Dictionary* HVRLuaController::getCMDParams(const std::string& name) {
    return dynamic_cast<Dictionary*>(getInstance()->commandReplies->objectForKey(name));
}

// Asks the server for the exchange activities: those of type 6 whose exchange is "1" or "2". Their
// ids travel as one text, such as "101|105".
void HVRLuaController::getActExcData() {
    std::string ids;
    if (Array* list = HVRActivityController::getInstance()->eventList.get()) {
        for (Ref* object : *list) {
            auto* activity = dynamic_cast<HVRActivityEventObj*>(object);
            if (!activity || activity->type != 6) continue;
            if (activity->exchange != "1" && activity->exchange != "2") continue;
            if (!ids.empty()) ids += "|";
            ids += activity->id;
        }
    }
    // With no matching activity no command is sent, so a script must not count on a reply.
    if (ids.empty()) return;
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(ids), "ids");
    sendCMD("act.exchange", params);
}

// --- operations scripts call ---

void HVRLuaController::showActRwdViewByActId(const std::string& id) {
    Dictionary* args = Dictionary::create();
    args->setObject(String::create(id), "id");
    HVRDialogController::getInstance()->openDialog("ActivityRwdView", args, true, false);
}

void HVRLuaController::setTitleName(const std::string& title) {
    // Without a current main screen the title is dropped, not kept for later.
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->setPopupTitleName(title);
}

void HVRLuaController::retReward(Array* rewards) { HVRRewardController::getInstance()->retReward(rewards, true); }

void HVRLuaController::flyHint(const std::string& icon, const std::string& title, const std::string& text) {
    HVRCommonUtils::flyHint(icon, title, text, 0, 3.0f, 0, false, 0);
}

void HVRLuaController::showTipsView(const std::string& text, int alignment) {
    Dictionary* args = Dictionary::create();
    args->setObject(String::create(text), "text");
    args->setObject(Integer::create(alignment), "alignment");
    HVRDialogController::getInstance()->openDialog("HVRTipsDlg", args, true, false);
}

void HVRLuaController::doResourceByCommonIndex(int index, bool load) { HVRLoadSprite::doResourceByCommonIndex(index, load); }

Node* HVRLuaController::createParticleForLua(const std::string& name) {
    return HVRParticleController::createParticleForLua(name);
}

std::string HVRLuaController::getLang(const std::string& key) { return HVRRecordHelpers::text(key); }

std::string HVRLuaController::getLang1(const std::string& key, const std::string& argument) {
    return HVRRecordHelpers::text(key, {argument});
}

std::string HVRLuaController::getDollarString(const std::string& dollar, const std::string& productId) {
    return HVRPayController::getInstance()->getDollarText(dollar, productId);
}

std::string HVRLuaController::getCMDLang(const std::string& number) {
    return CC_CMDITOA(HVRDictReader::toInt(String::create(number)));
}

std::string HVRLuaController::getSECLang(int seconds) { return CC_SECTOA(seconds); }

std::string HVRLuaController::getResourceNameByType(int type) { return HVRCommonUtils::getResourceNameByType(type); }

// Scripts see these fixed names and not the C++ types, so changing one breaks scripts that compare
// it. Null fails each cast and gives "NULL", like any other type.
std::string HVRLuaController::getObjectType(Ref* object) {
    if (dynamic_cast<String*>(object)) return "CCString";
    if (dynamic_cast<Array*>(object)) return "CCArray";
    if (dynamic_cast<Dictionary*>(object)) return "CCDictionary";
    if (dynamic_cast<Integer*>(object)) return "CCInteger";
    return "NULL";
}

int HVRLuaController::getWorldTime() { return HVRGlobalData::shared()->getWorldTime(); }

int HVRLuaController::getTimeStamp() { return HVRGlobalData::shared()->getTimeStamp(); }

void HVRLuaController::playEffects(const std::string& name) { HVRSoundController::sharedSound()->playEffects(name); }

// Does more than removeAllPopupView: after closing the dialogs it also calls the activity
// controller's enterGameOpenView and ends the gift data tracking.
void HVRLuaController::removeAllPopup() {
    HVRDialogController::getInstance()->removeAllDialog();
    HVRActivityController::getInstance()->enterGameOpenView();
    HVRCommonUtils::endGiftDataTrack(0, 0);
}

void HVRLuaController::removeLastPopup() { HVRDialogController::getInstance()->removeLastDialog(); }

void HVRLuaController::removeAllPopupView() { HVRDialogController::getInstance()->removeAllDialog(); }

void HVRLuaController::openBagView(int n) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    Dictionary* args = Dictionary::create();
    // The value is turned round: n 0 gives storeType 1, and any other n gives 0.
    args->setObject(Integer::create(n == 0 ? 1 : 0), "storeType");
    args->setObject(Integer::create(-1), "resourceFilter");
    if (HVRBaseDialog* store = dialogs->createDialog("HVRStoreDlg", args)) dialogs->addDialogInView(store, true);
}

void HVRLuaController::showDetailPopup(const std::string& id) {
    const int offerId = idNumber(id);
    // An invalid id neither opens the list nor posts the stop-scroll notice. "0" is a valid id
    // here.
    if (offerId < 0) return;
    Dictionary* args = Dictionary::create();
    args->setObject(Integer::create(offerId), "offerId");
    args->setObject(Integer::create(0), "variant");
    HVRDialogController::getInstance()->openDialog("GoldExchangeMoreListView", args, false, true);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGoldExchangeAdvertisingStopScroll);
}

void HVRLuaController::addSkeletonAnimation(Node* node, const std::string& json, const std::string& atlas,
                                            const std::string& animation, float scale) {
    if (!node) return;
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithFile(json, atlas, scale);
    if (!skeleton) return;
    // Plays on track 0 and loops until something else changes it.
    skeleton->setAnimation(0, animation, true);
    node->addChild(skeleton);
}

void HVRLuaController::createFlagInNode(Node* node) {
    if (!node) return;
    SpriteFrame* frame = HVRLoadSprite::loadNationalFlag(HVRGlobalData::shared()->playerInfo.countryFlag);
    if (HVRFlagWaveSprite* flag = HVRFlagWaveSprite::create(frame)) node->addChild(flag);
    // Tilt and scale are set on the node itself, so they affect all its children and apply even
    // when no flag could be made. Being set and not added, they do not build up over repeated
    // calls, though each call adds another flag.
    node->setRotation(24);
    node->setScale(0.9f);
}

void HVRLuaController::addItemIcon(Node* node, const std::string& id, HVRLabel* label) {
    const int number = idNumber(id);
    if (number < 0) return;
    // The node is optional: without one the label still gets its name.
    if (node) addIcon(node, number, 82, 52, 50);
    setLabelText(label, shownName(number, id));
}

void HVRLuaController::addIconByType(Node* node, const std::string& id, HVRLabel* label, int flag, int size) {
    // Tested before the id, so a non-zero flag blanks the label and draws nothing even for an
    // invalid id.
    if (flag != 0) {
        setLabelText(label, "");
        return;
    }
    const int number = idNumber(id);
    if (number < 0) return;
    // Size 50 gives a box of 60 for the item icon or the resource background, while a resource's
    // own picture stays within 50.
    const float box = static_cast<float>(size) + 10;
    if (node) addIcon(node, number, box, box, static_cast<float>(size));
    setLabelText(label, shownName(number, id));
}

void HVRLuaController::addItemDes(const std::string& id, int count, HVRLabel* descLabel, HVRLabel* nameLabel) {
    const int number = idNumber(id);
    if (number < 0) return;
    if (number < kFirstItemId) {
        // Indexed by resource type 0 to 3, and the text keys are not in numeric order: type 1 uses
        // "170043", type 3 "170042". Types 4 to 9 have no amount text and get an empty
        // description.
        static const char* const kAmountTexts[] = {"170041", "170043", "170044", "170042"};
        setLabelText(descLabel,
                     number < 4 ? HVRRecordHelpers::text(kAmountTexts[number], {std::to_string(count)}) : "");
    } else {
        // The item's "description" property is itself a text key, so it is looked up once more;
        // `count` plays no part for items.
        setLabelText(descLabel, HVRRecordHelpers::text(HVRCommonUtils::getPropById(id, "description")));
    }
    setLabelText(nameLabel, shownName(number, id));
}

Sprite* HVRLuaController::createGoodsIcon(const std::string& id, int size) {
    // One comparison turns away both resource types and the -1 of an invalid id. Items without an
    // "icon" property give null too.
    if (idNumber(id) < kFirstItemId || HVRCommonUtils::getPropById(id, "icon").empty()) return nullptr;
    Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(id), true, HVRLoadSpriteType_Goods);
    HVRCommonUtils::setSpriteMaxSize(picture, static_cast<float>(size));
    return picture;
}

Dictionary* HVRLuaController::getGoodsInfo(const std::string& id) {
    const int number = idNumber(id);
    HVRToolController* tools = HVRToolController::getInstance();
    // The existence check comes before getToolInfoById, so an unknown item gives the script null
    // instead of a made-up record.
    if (number < kFirstItemId || !tools->hasToolInfo(number)) return nullptr;
    return tools->getToolInfoById(number)->toDic();
}

int HVRLuaController::getStringLength(const std::string& text) { return static_cast<int>(HVRUtf8Utils::strlen(text)); }

std::string HVRLuaController::getUTF8SubString(const std::string& text, int first, int last) {
    if (last < first) return "";
    // Both ends are included: first 2 and last 4 ask for 3 characters.
    return HVRUtf8Utils::utf8sub(text, first, last - first + 1);
}

std::string HVRLuaController::getPlatform() { return HVRGlobalData::shared()->publishRegion; }

std::string HVRLuaController::getLanguage() { return HVRLocalController::shared()->getLanguageFileName(); }

std::string HVRLuaController::getPlayerShili() {
    const int force = HVRGlobalData::shared()->playerForce();
    // A force of 0 is given as an empty text, not "0"; scripts must allow for that before
    // converting it.
    return force == 0 ? "" : std::to_string(force);
}

std::string HVRLuaController::getTotalPrice(const std::string&) { return "0"; }

bool HVRLuaController::checkSkeletonFile(const std::string& name) {
    // Packs bring their skeletons in the Lua folder's "skeleton".
    FileUtils* files = FileUtils::getInstance();
    // The name comes without an extension: "boss" needs both boss.atlas and boss.json, and one
    // alone is not enough.
    const std::string base = getLuaPath() + "/skeleton/" + name;
    return files->isFileExist(base + ".atlas") && files->isFileExist(base + ".json");
}

void HVRLuaController::addButtonLight(Node*) {}

void HVRLuaController::changeUI() { HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGoldExchangeChange); }

// --- the packs ---

void HVRLuaController::initPackInfo(const Dictionary* d) {
    const std::string version = HVRDictReader::getString(d, "luaVersion");
    const std::string versionV3 = HVRDictReader::getString(d, "luaVersion_v3");
    // Versions are replaced only by non-empty ones, so data without them keeps those already
    // known. The codes and sizes below are overwritten at each call and so follow the latest data
    // only.
    if (!version.empty()) luaVersion = version;
    if (!versionV3.empty()) luaVersionV3 = versionV3;
    luaCode = HVRDictReader::getString(d, "luaCode");
    luaCodeV3 = HVRDictReader::getString(d, "luaCode_v3");
    luazipSize = HVRDictReader::getInt(d, "luazipSize");
    luaSize = HVRDictReader::getInt(d, "luaSize");
}
