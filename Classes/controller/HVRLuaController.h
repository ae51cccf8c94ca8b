#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRPackJob.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "script/LuaStack.h"

class HVRActivityEventObj;
class HVRGoldExchangeItem;
class HVRLabel;

// A gold-store offer sent to another player as a gift.
struct ExchangeGiftStruct {
    std::string exchangeId;  ///< the offer id
    std::string receiverId;  ///< the receiver's uid
    std::string uid;         ///< the sender's uid
    double sendTime = 0;     ///< seconds of the server clock
};

// The embedded Lua engine: starts it with the game's bindings, runs the pack's entry script and
// calls its global functions to build activity views, gold-store views and chat notices, and
// lets scripts send server commands (only as LuaCommand) and read their replies. It also carries
// the notice bar (chat and system-update notices, one at a time, the others queued) and the
// gold-store offers and gifts. Main thread only.
class HVRLuaController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRLuaController, getInstance)
    ~HVRLuaController() override;

    // Tags of the notice bar's children.
    static constexpr int kNoticeSceneTag = 99999;   ///< the notice over the scene: a notice is showing
    static constexpr int kNoticeDialogTag = 99998;  ///< the script's variant over dialogs
    static constexpr int kNoticeModelTag = 99997;   ///< the modal layer under a Lua notice
    // Notices that wait at most: a newer one drops the oldest waiting (logged); a notice whose text
    // waits already is not queued again.
    static constexpr size_t kMaxQueuedNotices = 5;
    // The characters a notice's texts keep (HVRRecordHelpers::boundText): what the bar shows.
    static constexpr size_t kMaxNoticeChars = 500;

    // --- the engine ---
    // The game's bindings (the generated register_all_hvr, which reach the views), handed over by
    // whoever starts the engine (the start-up) and registered into every Lua state initLua opens.
    using Bindings = int (*)(lua_State*);
    static void setBindings(Bindings bindings) { s_bindings = bindings; }
    // Once per process: the Lua engine becomes the script engine with the engine's and the game's
    // bindings. Always true.
    bool initLua();
    bool isStarted() const { return engineStarted; }
    engine::LuaStack* getLuaStack() const;
    // The writable folder + "lua", and its entry script "main.lua".
    std::string getLuaPath() const;
    std::string getLuaFile() const;
    // Once per process: the Lua folder joins Lua's search path and the end of the file search paths.
    void addLuaPath();

    // --- views built by Lua ---
    engine::Node* createActivityView(HVRActivityEventObj* activity);
    engine::Node* createActivityRwdView(HVRActivityEventObj* activity);
    engine::Node* createActivityAdCell(HVRActivityEventObj* activity);
    engine::Node* createActivityListCellSprite(HVRActivityEventObj* activity);
    // The rectangle of the script's advertising cell (x, y - 25, width, height); the zero
    // rectangle for a null container.
    engine::Rect createExchangeAdvCell(engine::Node* container, int type);
    void updateExchangeAdvCell(engine::Node* cell, int type);
    void createExchangeIcon(engine::Node* container, int type);
    engine::Node* getSaleViewContainer() const { return saleViewContainer; }
    engine::Node* getAdvCellContainer() const { return advCellContainer; }
    engine::Node* getAdvCell() const { return advCell; }
    engine::Node* getIconContainer() const { return iconContainer; }

    // --- commands from Lua ---
    static void sendCMD(const std::string& name, engine::Dictionary* params);
    // Keeps a non-null reply under the command name (replacing an older one).
    static void backCMD(const std::string& name, engine::Dictionary* reply);
    static engine::Dictionary* getCMDParams(const std::string& name);
    // "act.exchange" with the ids of the type-6 activities whose "exchange" is "1" or "2".
    void getActExcData();

    // --- the notice bar ---
    // A chat notice: a copy of the dictionary with its texts cut to kMaxNoticeChars is kept.
    void addChatNotice(engine::Dictionary* notice);
    // A system update; its tip is cut to kMaxNoticeChars.
    void addSystemUpdate(double countDown, bool isLogin, const std::string& tip, int type, const std::string& icon);
    // Shows one notice; takes over one reference to it (callers retain it first).
    void createChatNotice(engine::Dictionary* notice);
    // Ends the current notice and shows the next queued one.
    void changeChatNotice(engine::Ref* sender = nullptr);
    void showSceneNotice(bool inScene);
    engine::Node* getChatNoticeContainer();
    void closeChatNotice();
    void clearChatNotice();
    void ChatNoticeInView(engine::Ref* sender);
    void ChatNoticeInSceen(engine::Ref* sender);
    engine::Node* getNoticeNode() const { return noticeNode; }
    size_t getNoticeQueueSize() const { return noticeQueue.size(); }
    // The text of the last system update asked for (shown, queued or dropped in the tutorial).
    const std::string& getLastSystemUpdate() const { return lastSystemUpdate; }

    // --- gold store and gifts ---
    void showExchangeSale(engine::Node* container);
    void callPayment(const std::string& exchangeId);
    void callPaymentToFriend(const std::string& exchangeId, const std::string& receiverUid,
                             const std::string& receiverName);
    bool canSendExchange(const std::string& exchangeId, const std::string& receiverUid, const std::string& receiverName,
                         int kind, bool showMessage);
    void toSelectUser(const std::string& itemId, bool closeAll, int flag);
    void backToExchange(int type);
    void initExchangeGiftInfo(engine::Array* records);
    // Forgets the gifts of the last data set (a re-login's brings them again).
    void clearExchangeGiftInfo() { exchangeGifts.clear(); }
    void updateExchangeGiftInfo(const std::string& receiverId, const std::string& exchangeId, double sendTime);
    const std::vector<ExchangeGiftStruct>& getExchangeGifts() const { return exchangeGifts; }
    // The open offer of that id, or null: type "3", not bought, "popup_image" not "close", before its end.
    static HVRGoldExchangeItem* openOffer(const std::string& exchangeId);

    // --- operations scripts call ---
    // Opens the listed event's reward view as a pop-up; nothing when it cannot be made.
    void showActRwdViewByActId(const std::string& id);
    void setTitleName(const std::string& title);
    void retReward(engine::Array* rewards);
    void flyHint(const std::string& icon, const std::string& title, const std::string& text);
    void showTipsView(const std::string& text, int alignment);
    void doResourceByCommonIndex(int index, bool load);
    engine::Node* createParticleForLua(const std::string& name);
    std::string getLang(const std::string& key);
    std::string getLang1(const std::string& key, const std::string& argument);
    std::string getDollarString(const std::string& dollar, const std::string& productId);
    std::string getCMDLang(const std::string& number);
    std::string getSECLang(int seconds);
    std::string getResourceNameByType(int type);
    std::string getObjectType(engine::Ref* object);
    int getWorldTime();
    int getTimeStamp();
    void playEffects(const std::string& name);
    void removeAllPopup();
    void removeLastPopup();
    void removeAllPopupView();
    // Opens the store window in view: the item bag for 0, the store for anything else.
    void openBagView(int n);
    // Opens the contents list of the offer (a centred pop-up) and stops the advertising carousel.
    void showDetailPopup(const std::string& id);
    // A looping skeletal animation of the two files in the node (BALuaHelper's).
    void addSkeletonAnimation(engine::Node* node, const std::string& json, const std::string& atlas,
                              const std::string& animation, float scale);
    // The player's national flag as a waving flag in the node, which turns by 24 degrees and
    // shrinks to 0.9; the node alone is turned when the flag has no picture.
    void createFlagInNode(engine::Node* node);
    // Icons and texts of items (ids 10 and above) and resources (types below 10); ids that are
    // no number draw nothing. The icon in the node, the shown name in the label (when given).
    void addItemIcon(engine::Node* node, const std::string& id, HVRLabel* label);
    // With flag 0 as addItemIcon in a box of size + 10; any other flag draws nothing and empties
    // the label.
    void addIconByType(engine::Node* node, const std::string& id, HVRLabel* label, int flag, int size);
    // A resource's amount text ("170041", "170043", "170044", "170042" for 0 to 3, the count in
    // the first placeholder) or an item's description, and the shown name; nothing for an empty id.
    void addItemDes(const std::string& id, int count, HVRLabel* descLabel, HVRLabel* nameLabel);
    // A sprite of the item's picture of the game database, at most `size` wide and high; null for
    // an item without one.
    engine::Sprite* createGoodsIcon(const std::string& id, int size);
    // The item controller's record of the item as a dictionary; null for an unknown item.
    engine::Dictionary* getGoodsInfo(const std::string& id);
    int getStringLength(const std::string& text);
    std::string getUTF8SubString(const std::string& text, int first, int last);
    std::string getPlatform();
    std::string getLanguage();
    std::string getPlayerShili();
    std::string getTotalPrice(const std::string& text);
    // Both files of a pack's skeleton exist: the Lua folder's "skeleton/" + name + ".atlas" and ".json".
    bool checkSkeletonFile(const std::string& name);
    void addButtonLight(engine::Node* node);
    void changeUI();

    // The Lua packs offered by the login reply: the two versions when not empty, the codes and
    // sizes always (empty or 0 when missing).
    void initPackInfo(const engine::Dictionary* loginReply);
    std::string luaVersion;    ///< "luaVersion"
    std::string luaVersionV3;  ///< "luaVersion_v3"
    std::string luaCode;       ///< "luaCode": MD5 of the pack
    std::string luaCodeV3;     ///< "luaCode_v3": MD5 of the announced pack's zip
    int luazipSize = 350;      ///< "luazipSize": size of the full pack's zip
    int luaSize = 500;         ///< "luaSize": unpacked size of the full pack

    // --- the downloaded Lua packs (HVRLuaControllerPacks.cpp) ---
    // Files under the writable folder: "luaTmp.zip" (the zip of the running job), the Lua folder
    // "lua" with "main.lua", the version file "luaVersion.bin" and a per-view pack's
    // "pack/version.bin". A full pack is "lua_" + luaVersionV3 + ".zip" and a per-view pack
    // "lua_" + type + "_" + digest + ".zip" in the download host's folder "hvr/lua_v3/". A zip is
    // installed only when it matches its announced digest (luaCodeV3, or the view's digest) and
    // unpacks whole; then its versions are stored. A failed job installs nothing, ends, and the
    // next check asks again. Main thread only; the job's worker sees only copies.
    static constexpr const char* kClientVersionKey = "lua_client_version";
    static constexpr const char* kDownloadedVersionKey = "lua_downloaded_version";
    // luaVersionV3 is neither empty nor "0.0.0".
    bool isLuaOpen() const;
    // Brings the full pack to luaVersionV3; true when a job was started.
    bool checkUpdate();
    // Forgets the versions in memory and checks again (the whole pack is fetched anew).
    void resetVersionAndUpdate();
    // Starts the job of the per-view pack viewPackName with viewPackDigest.
    void updateNewResource();
    // Starts the job of the full pack luaVersionV3.
    void startDownload();
    // Whether the gold-store view of this type may be built by Lua now (see the pack checks).
    bool checkLuaValid(const std::string& type, const std::string& digest);
    // Whether this activity (type 6) may be built by Lua now.
    bool checkActLuaValid(const HVRActivityEventObj* activity);
    // Every script the version file's "files" names exists in the Lua folder.
    bool checkLuaFiles();
    // Reads the version file's entries when none are known; false when the file is missing.
    bool initMD5Info();
    // Whether chat translation may be done by Lua: the installed pack is current and at least 1.0.53.
    bool canTranslate();
    // The first line of the file as an integer; 0 when the file is missing or the line is empty.
    static int getVersionData(const std::string& path);
    // The longest time a pack download may go without a byte before it is given up.
    void setPackStallSeconds(long seconds) { m_packStallSeconds = seconds; }

    std::string viewPackDigest;  ///< MD5 of the per-view pack being fetched
    bool isDownloading = false;  ///< a pack job runs (a Lua notice is then dropped)
    std::string clientVersion = storedPackVersion(kClientVersionKey);  ///< the installed full pack
    std::string pendingVersion;                                        ///< the full pack being fetched
    std::string downloadedVersion = storedPackVersion(kDownloadedVersionKey);  ///< verified on disk, not installed
    std::string writablePath = engine::FileUtils::getInstance()->getWritablePath();
    std::string downloadUrl;
    int downloadKind = 0;  ///< 0 none, 1 full pack, 2 per-view pack
    std::string viewPackName;  ///< the view type whose pack is fetched
    std::map<std::string, std::string> md5Info;  ///< the version file's entries

private:
    HVRLuaController();
    static std::string storedPackVersion(const char* key);
    // The pack job's steps on the main thread.
    void startJob(int kind, bool fetch);
    // The worker's steps, on the copies it was handed. downloadFile fetches url into zip;
    // unZipFile checks zip against digest, runs `matched` once it matches and unpacks it into
    // target. Each answers whether it succeeded and otherwise says why in `error`.
    static bool downloadFile(const std::string& url, const std::string& zip, long stallSeconds,
                             const std::atomic<bool>& cancel, std::string& error);
    static bool unZipFile(const std::string& zip, const std::string& digest, const std::string& target,
                          const std::function<void()>& matched, std::string& error);
    void downloadFinish();
    void unzipFinish();
    void jobFailed(const std::string& error, bool fromDisk);
    void saveDownloadVersion();
    void saveClientVersion();
    void saveClientVersion1();
    void replaceNewLuaFile();
    std::string versionFilePath() const { return getLuaPath() + "/luaVersion.bin"; }
    void writeVersionFile(const std::string& firstLine);
    HVRPackJob m_downloadThread;  ///< the running job's worker and its finish steps
    long m_packStallSeconds = 30;

    // Queues a notice that takes over one reference (released when it is not kept), within
    // kMaxQueuedNotices and once per text.
    void queueNotice(engine::Dictionary* notice);
    // Runs the entry script, calls a global function with the top `numArgs` values, keeps its
    // results (last returned first) and empties the stack.
    std::vector<engine::LuaResult> callLua(const char* function, int numArgs, int numResults);
    // Pushes the text entries of a dictionary as key and value, logging each pair.
    int pushTextPairs(engine::Dictionary* dict);
    engine::Node* activityNode(const char* function, HVRActivityEventObj* activity, bool withPath);
    // Whether the installed pack may draw a chat notice: Lua is on, the pack is the announced one
    // with its scripts ("files"), the files of "noticeFiles" and the entry script. A missing part
    // fetches the pack anew, an older pack the announced one.
    bool noticePackReady();

    static inline Bindings s_bindings = nullptr;
    HVRSafeObject<engine::Dictionary> commandReplies;
    engine::Node* saleViewContainer = nullptr;
    engine::Node* advCellContainer = nullptr;
    engine::Node* advCell = nullptr;
    engine::Node* iconContainer = nullptr;
    bool luaPathAdded = false;
    bool engineStarted = false;
    engine::Node* noticeNode = nullptr;                  ///< retained while it exists
    std::vector<engine::Dictionary*> noticeQueue;        ///< one reference each, oldest first; kMaxQueuedNotices
    size_t droppedNotices = 0;                           ///< waiting notices dropped by the bound so far
    std::string lastSystemUpdate;                        ///< the tip of the last addSystemUpdate
    std::vector<ExchangeGiftStruct> exchangeGifts;
};
