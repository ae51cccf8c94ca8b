#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <map>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/ChatService/ChatHandOver.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "controller/UidHashes.h"

class HVRMailDialogInfo;
class HVRMailInfo;
class HVRMailMonsterCellInfo;
class HVRMailResourceCellInfo;
class HVRMailResourceHelpCellInfo;
struct HVRMailCountObj;

// The mail box: the mails of the game data's mail map (HVRGlobalData::mails, one reference per
// record) with their counters (HVRGlobalData::mailCount) and folder limits, the mail box's
// selection and the batch delete and reward that act on it, the requests of the mail box, the
// detail dispatch to the content parsers and what the Java chat-and-mail interface hands over and
// reads. Main thread only.
class HVRMailController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRMailController, getInstance, purgeData)

    // --- the store ---
    // The most mails the store keeps of one channel (HVRMailInfo::channel); a large account's
    // login holds 16,000 in one. Past it the oldest of the channel that are neither saved nor hold
    // a reward leave with their counters, down to kMailsAfterTrim; when every other one is pinned
    // the newest arrival leaves.
    static constexpr size_t kMailsPerChannel = 20000;
    static constexpr size_t kMailsAfterTrim = kMailsPerChannel - kMailsPerChannel / 16;
    // The most messages a conversation or chat room keeps: past it the oldest leave, and an older
    // page finds no room.
    static constexpr size_t kMessagesPerConversation = 2000;
    // The most reports a report folder keeps: past it the oldest leave, and an older page finds
    // no room.
    static constexpr size_t kReportsPerFolder = 2000;
    // The entries of a "mread.batch" page applied in one frame; a longer page takes more frames.
    static constexpr size_t kPageEntriesPerFrame = 2000;

    // Makes the record of a server mail by its "type" (the gathering, monster and resource-help
    // folders, the alliance-monster report, else a plain mail), stores it under its "uid" (a mail
    // without uid is not stored) and, with the detail, hands the "detail" to its content parser.
    // Added without its detail, an unread mail raises its channel's counters (not the personal
    // channel's), a type-16 one also "upR". A record of the same uid is replaced: without the
    // detail a read one stays read, and the counters change only by what changed (read, or another
    // channel). The record, or null when nothing was stored.
    HVRMailInfo* addMailToList(engine::Dictionary* mail, bool withDetail);
    // addMailToList; without the detail and with notify, posts "mailListChange" then
    // "mailsaveListChange".
    void addMail(engine::Dictionary* mail, bool withDetail, bool notify);
    // Each dictionary of the list, then "mailListChange", "mailsaveListChange" and
    // "mailPerson_Chat_Change". The caller keeps its references.
    void addMails(engine::Array* mails, bool withDetail);
    // A "mread.batch" page of list `listType` (MailReadBatchCommand): a folder's reports go into the
    // first held folder of the list's kind, every other entry is added with its detail (up to the
    // first entry that is no dictionary); then "mailListAdd" with the page's length.
    // kPageEntriesPerFrame entries at once, the rest a part a frame; pages apply in the order they
    // came. A page left when the player changes is dropped.
    void addMailPage(engine::Array* page, int listType);
    // Pages not applied to their end.
    size_t pendingPages() const { return m_pages.size(); }
    // Sorts mail uids (texts) in place by the game data's mails' creation time, newest first;
    // equal times keep their order, and a uid without a loaded mail counts as the oldest.
    // Answers the same array.
    engine::Array* getSortMailByTime(engine::Array* uids) const;
    // The same order for records at hand: newest first, equal times keep their order.
    static void sortMailsByTime(std::vector<HVRMailInfo*>& mails);
    // The mails of a kind: channel `kind`; else kind 2 counts announcements (10, 15, 16), kind 1
    // every other mail outside the personal channel, kind 0 the personal channel.
    int getCountByType(int kind) const;
    // The folder is full by the login configuration's limits ("mail" k1 unsaved outside the
    // personal channel, kind 0; k2 unsaved personal, kind 1; k3 saved, kind 2); any other kind is
    // full. The server decides: this only spares a request it would refuse.
    bool isMailFull(int kind) const;
    // The mail box tab of a mail: 3 studio, 2 announcements, 0 conversations (0, 1), 4 moderator
    // (24), 1 any other.
    int getMailTabTypeByInfo(const HVRMailInfo* mail) const;
    // The record the mail map holds under the uid; null when none (removed, or never held).
    HVRMailInfo* getHeldMail(const std::string& uid) const;
    // For a screen that holds a mail: the record the map holds now under its uid (a push may have
    // replaced it) goes into `held`; false, `held` unchanged, when the map holds none (removed).
    bool refreshHeldMail(HVRSafeObject<HVRMailInfo>& held) const;
    // Deletes the mails of a comma list: "mail.delete" with the list and the count of the first
    // held mail's kind before anything goes. Only the server's success removes the held ones (their
    // counters, the Java mail list's copies) and posts "mailListDelete" with the index; an error
    // shows its text and keeps them. An empty list does nothing. The types are not used.
    void removeMail(const std::string& uids, const std::string& types, int index);
    // Unsaves the saved mails of a comma list and drops the others, locally; then "mailListChange"
    // and "mailsaveListChange".
    void removeMail(const std::string& uids);
    // Applies a "mail.delete" success of removeMail: removes the held mails of the list with their
    // counters and Java's copies, then posts "mailListDelete" with the index.
    void endRemoveMail(const std::string& uids, int index);

    // --- the selection of the mail box ---
    // A uid is selected in opMails; an empty uid with a channel above 1 selects the whole channel.
    void addToOpMails(const std::string& uid, int channel);
    void removeFromOpMails(const std::string& uid, int channel);
    bool isInOpMails(const std::string& uid, int channel) const;
    void addFromUidsToOpMail(const std::string& fromUid);
    void removeFromUidFromOpMails(const std::string& fromUid);
    void clearOpMails();
    // Something is selected.
    bool canOp() const;
    // Drops the selected held mails without a reward left to collect, then canOp().
    bool canOpReward();
    // "mail.delete.batch" of the selection (the channels as the server numbers them, one less);
    // the Java mail list drops the selected conversations. The selection waits for the reply.
    void removeAllOpMails();
    // The batch delete's success with its "RetObj" (may be null): the selected mails go unless
    // saved or holding a reward ("105507" when any stays), the counters take the reply's values,
    // emptied channels load their first page; the selection is cleared.
    void endRemoveAllOpMails(engine::Dictionary* result);
    // "mail.reward.batch" of the selection when anything with a reward is selected.
    void rewardAllOpMails();
    // The batch reward's success: the selected mails and those of the selected channels carrying
    // a reward are collected and read; the selection is cleared.
    void endRewardAllOpMails();
    // Removes one held mail with its counters unless it is saved (1) or holds a reward (2); 0 when
    // removed or not held.
    int updateMailCount(const std::string& uid);
    // Removes the mails of a channel above 1 that are neither saved nor holding a reward: 2 when
    // one with a reward stays, else 1 when a saved one stays, else 0.
    int updateMailCountByType(int channel);
    int readMailContent(int value) const { return value; }

    // --- the requests ---
    void removeMailFromServer(const std::string& uids, int num);
    void reloadMailMore(int selector, int num, int offset);
    // The same; `failed` hears an error or the time-out.
    void reloadMailMore(int selector, int num, int offset, engine::CallFuncO* failed);
    void notyfyReadMail(const std::string& uid, int type);
    void readMailFromServer(const std::string& uids, const std::string& types);
    void readMailFromServer(const std::string& uids, const std::string& types, engine::CallFuncO* failed);
    void getUpdateMail(const std::string& time);
    void removeAllMailFromServer();
    // Sends a mail: an empty name shows "105509", empty contents "105540", and nothing is sent
    // (false). sendMail sends no local time and no target.
    bool sendMail(const std::string& name, const std::string& title, const std::string& contents,
                  const std::string& allianceId, const std::string& mailUid, bool getUnread, int type,
                  const std::string& thanksUid, bool showHint);
    bool sendMailToServer(const std::string& name, const std::string& title, const std::string& contents,
                          const std::string& sendLocalTime, const std::string& allianceId, const std::string& mailUid,
                          bool getUnread, int type, const std::string& targetUid, const std::string& thanksUid,
                          bool showHint);

    // --- the details ---
    // Hands a mail's detail to the content parser of its type (the "mail.read" reply). The add
    // road (fromList) leaves the folders (5, 18, 21) and the personal channel alone.
    void parseDetail(HVRMailInfo* mail, engine::Dictionary* detail, bool fromList);
    // The content parsers: each fills the held mail's fields from its detail (a mail not held is
    // left alone) and notes its call in handedContents.
    void refreshMailContent(const std::string& uid, engine::Dictionary* detail);
    void refreshMailContent(const std::string& uid, const std::string& contents);
    void refreshGeneralTrainConten(const std::string& uid, engine::Dictionary* detail);
    void refreshDetectContent(const std::string& uid, engine::Dictionary* detail);
    void refreshOcupyContnet(const std::string& uid, engine::Dictionary* detail);
    void refreshDiGongContnet(const std::string& uid, engine::Dictionary* detail);
    void refreshExploreContnet(const std::string& uid, engine::Dictionary* detail);
    void refreshAttackMonsterContnet(const std::string& uid, engine::Dictionary* detail);
    void refreshAllianceInviteContnet(const std::string& uid, engine::Dictionary* detail);
    void refreshAllianceApplyContnet(const std::string& uid, engine::Dictionary* detail);
    void refreshAllianceKickOutContent(const std::string& uid, engine::Dictionary* detail);
    void refreshInviteTeleportContent(const std::string& uid, engine::Dictionary* detail);
    void refreshMailDialogContent(const std::string& uid, engine::Dictionary* detail);
    void refreshWorldBossConten(const std::string& uid, engine::Dictionary* detail);
    void refreshPrisonContent(const std::string& uid, engine::Dictionary* detail);
    void refreshMissileContent(const std::string& uid, engine::Dictionary* detail);
    // The player stands on the attacking side of a battle report: the "uid" of "atkUser" or one of
    // "atkHelper" (up to the first empty entry).
    bool isPlayerAttacker(const HVRMailInfo* mail) const;
    // The player's side lost: "winner" is the attacker exactly when the player defended (a draw,
    // no winner, is lost by the attacker).
    bool isPlayerLoser(const HVRMailInfo* mail) const;
    // The kills and losses of the player's side of a battle report, "kills_losses"; empty for none.
    std::string calculateKillandLoss(const HVRMailInfo* mail) const;
    // The text key of an effect number of an encoded contents text; empty for any other.
    std::string getAddDlgByNum(const std::string& code) const;
    // "x_y" of a world tile index; of a tile index on the current map.
    std::string getPointByOccupyIdx(int index) const;
    std::string getPointByMapTypeAndIndex(int index, int mapType) const;
    // The parsers called at a mail's last detail and what they were handed, by mail uid.
    struct HandedContent {
        std::vector<std::string> parsers;        ///< the parsers in the order called
        HVRSafeObject<engine::Dictionary> detail;  ///< the detail dictionary handed
        std::string contents;                    ///< the contents text handed
    };
    std::map<std::string, HandedContent> handedContents;

    // --- the report folders (5 gathering, 18 monster, 21 resource help) ---
    // A gathering folder made from its mail.
    HVRMailResourceCellInfo* createResourceCellInfo(engine::Dictionary* mail);
    // A report of a folder page appended to the folder's reports (nothing without a folder).
    void addOneResourceToMail(engine::Dictionary* report, HVRMailResourceCellInfo* folder);
    void addOneMonsterToMail(engine::Dictionary* report, HVRMailMonsterCellInfo* folder);
    void addOneResourceHelpToMail(engine::Dictionary* report, HVRMailResourceHelpCellInfo* folder);
    // A pushed report (the first of the push's "collect" or "monster" list) in front of the held
    // folder: its unread, totalNum and sysR rise; a gathering report without reward is dropped, and
    // a report the folder holds already (by "uid") changes nothing.
    void addOneResourceToMail(engine::Dictionary* push, const std::string& folderUid);
    void addOneMonsterToMail(engine::Dictionary* push, const std::string& folderUid);
    void addOneResourceHelpToMail(engine::Dictionary* push, const std::string& folderUid);
    // The folder made from the first push of its kind, held under the push's "uid"; an unread
    // one counts in sysR (and sysT when it holds one report).
    void pushMailResourceFirst(engine::Dictionary* push);
    void pushMailMonsterFirst(engine::Dictionary* push);
    void pushMailResourceHelpFirst(engine::Dictionary* push);
    // One report out of a gathering or resource-help folder; the delete request goes in any case,
    // sysT falls when a report went and the folder is now empty.
    void removeOneMailResource(const std::string& folderUid, const std::string& reportUid, int rowIndex);
    // A folder ("chatMail.delete" by its type; removed on the server's success) or any other mail
    // (removed at once) out of the mail map, then "mailListDelete" with the row index.
    void removeResourceMail(const std::string& uid, int rowIndex);

    // --- conversations ---
    // Opens the conversation with a player: the first held one of the kind (type 0: types below
    // 2; 23, 24: the moderator ones), else a local one held under the player's uid. Each call is
    // noted in getOpenedConversations.
    void openMailDialogViewFirst(const std::string& name, const std::string& fromUid,
                                 const std::string& modLanguage = "", int type = 0);
    struct Conversation {
        std::string title;
        std::string uid;
        std::string text;
        int type = 0;
    };
    const std::vector<Conversation>& getOpenedConversations() const { return m_openedConversations; }
    // Hands a conversation's messages to the Java interface in chunks of 20, each its own array.
    void handleMailMessageForOpen(HVRMailInfo* conversation);
    // Hands one message to the Java interface.
    void handleMailMessage(HVRMailInfo* conversation, HVRMailDialogInfo* message, bool isNew);
    // An older message in front of a conversation's messages; nothing when there is no room
    // (kMessagesPerConversation), the first then answering false.
    bool addOneDialogToMail(HVRMailInfo* conversation, engine::Dictionary* message, bool notify);
    void addOneDialogToMail(engine::Dictionary* message, const std::string& uid);
    // A message at the end of the conversation held under uid; a conversation made from the
    // message when none is held (stored under the message's "uid"). The player's own message
    // ("fromUid" the player) raises no unread count.
    void addOneDialogToMailEnd(engine::Dictionary* message, const std::string& uid);
    // The first message of a conversation from a push: held and handed to Java whatever its
    // status; only an unread one counts, never the player's own. A conversation held under the
    // uid that holds the message already is left as it is.
    void pushMailDialogFirst(engine::Dictionary* message);
    // The conversation held under uid holds a message of messageUid (not empty).
    bool holdsMessage(const std::string& uid, const std::string& messageUid) const;
    // The Java interface left a conversation: "chatMail.read" and the unread counts fall.
    void exitMailDialog(HVRMailInfo* conversation);
    // The Java interface's natives: on another thread the call is posted to the main thread with
    // its arguments copied.
    void notyfyReadChatMail(const std::string& fromUser, bool mod);
    void requestMoreMail(const std::string& fromUser, const std::string& uid, int num);
    void searchPlayer(const std::string& name);
    // A player search was sent.
    virtual bool getIsSearchUser() const { return m_isSearchUser; }
    virtual void setIsSearchUser(bool sent) { m_isSearchUser = sent; }
    // One message out of a held conversation (the conversation stays).
    void removeMailDialog(const std::string& uid, const std::string& messageUid, const std::string& typeText);
    // A whole conversation: "chatMail.delete"; its success removes it (endRemoveDialogMail).
    void removeDialogMail(const std::string& fromUid, const std::string& uid, int index);
    // The success of a "chatMail.delete" that removes: the held mail goes with its counters, then
    // "mailListDelete" with the index.
    void endRemoveDialogMail(const std::string& uid, int index);
    // "mail.translate" once for the received messages held ("translation" on).
    void initTranslateMails();
    bool translateInitDone = false;
    // The "mail.translate" reply's results for the conversations of the comma list.
    void backInitTranslateMails(engine::Array* results, const std::string& conversationUids);
    HVRSafeObject<engine::Array> translatedResults;  ///< the last "mail.translate" results
    // Translation of one tapped message of a held conversation: with "translation" on,
    // "mail.translate" for its uid; else the chat's web translation, one at a time.
    void addLocalTranslate(HVRMailInfo* conversation, HVRMailDialogInfo* message);
    // The web translations waiting: (conversation uid, message uid), first in first out.
    std::vector<std::pair<std::string, std::string>> localTranslateQueue;
    std::pair<std::string, std::string> localTranslateCurrent;  ///< empty uids: none under way
    // Starts the current web translation; a message gone or already translated is skipped.
    void localTranslate();
    // The web translation of the current one ended (ok false: failed); the next one starts.
    void onMailLocalTranslate(bool ok, const std::string& language, const std::string& translation);
    // A selected chat room removed locally by the batch delete.
    void deleteChatRoomById(const std::string& uid);
    std::vector<std::string> deletedChatRooms;

    // --- chat rooms (mail type 35, held under the room id) ---
    // Copies of the player's own room messages until their echo.
    struct ChatRoomSelfMsg {
        std::string msg;
        std::string sendLocalTime;
    };
    std::map<std::string, std::vector<ChatRoomSelfMsg>> selfRoomMsgs;
    void addChatRoomSelfMsg(const std::string& msg, const std::string& roomId, const std::string& sendLocalTime);
    void removeChatRoomSelfMsg(const std::string& roomId, const std::string& msg, const std::string& sendLocalTime);
    // "chat.room.msg" for the 20 messages before the oldest held (nothing when the room holds
    // none or 20 already).
    void getChatRoomMsgRecord(bool flag, const std::string& roomId);
    void getChatRoomMember(const std::string& roomId);
    // The room out of the mail map with its counters; Java drops it.
    void removeSlectChatRoom(const std::string& roomId);
    // The room the Java interface is creating or editing; the member uids joined with "|".
    void setChatRoomInfo(const std::string& name, const std::string& memberNames, const std::string& memberUids);
    std::string newRoomName, newRoomMemberNames, newRoomMemberUids;
    // The room the quit confirmation acts on.
    virtual const std::string& getCurChatRoom() const { return m_curChatRoom; }
    virtual void setCurChatRoom(const std::string& roomId) { m_curChatRoom = roomId; }
    // Held and never read.
    virtual engine::Dictionary* getTempChatRoomMsgDic() const { return m_tempChatRoomMsgs.get(); }
    virtual void setTempChatRoomMsgDic(engine::Dictionary* messages) { m_tempChatRoomMsgs = messages; }
    // The room commands the Java interface's natives ask for; on another thread the call is
    // posted to the main thread with its arguments copied.
    void createChatRoom(const std::string& firstMessage);
    void createChatRoom(const std::string& memberNames, engine::Array* memberUids, const std::string& name,
                        const std::string& firstMessage);
    void sendChatRoomMsg(const std::string& text, const std::string& roomId, const std::string& sendLocalTime);
    void requestChatRoomMsgRecord(bool flag, int seqId, int count, const std::string& roomId);
    void inviteChatRoomMembers(const std::string& memberNames, const std::string& memberUids, const std::string& roomId);
    void kickChatRoomMembers(const std::string& memberNames, const std::string& memberUids, const std::string& roomId);
    void modifyChatRoomName(const std::string& name, const std::string& roomId);
    void quitChatRoom(const std::string& roomId);
    // Asks to leave CurChatRoom ("105350"); the confirmation runs confirmToQuitChatRoom.
    void quitChatRoom();
    void confirmToQuitChatRoom();
    void quitAllChatRoom();
    void initChatRoomList();
    void getChatRoomRecord(int, const std::string&) {}

    // --- what the Java chat-and-mail interface hands over and reads ---
    virtual bool getIsNewMailListEnable() const { return m_newMailList; }
    virtual void setIsNewMailListEnable(bool on) { m_newMailList = on; }
    virtual bool getIsNewMailUIEnable() const { return m_newMailUI; }
    virtual void setIsNewMailUIEnable(bool on) { m_newMailUI = on; }
    virtual bool getChatRoomEnable() const { return m_chatRoom; }
    virtual void setChatRoomEnable(bool on) { m_chatRoom = on; }
    // The ids of the player's chat rooms (engine texts), each once, at most kMaxChatRooms.
    virtual engine::Array* getChatRoomIdArray() const { return m_chatRoomIds.get(); }
    // Lists the texts of ids as listChatRoom does, in place of the listed ones; null lists none.
    virtual void setChatRoomIdArray(engine::Array* ids);
    static constexpr size_t kMaxChatRooms = 500;
    // Lists a room's id unless it is listed or empty; beyond kMaxChatRooms the oldest goes (logged).
    void listChatRoom(const std::string& roomId);
    // The running key of the mail-record hand-over.
    int getCurNotifyMailDataIndex() const { return m_curNotifyMailDataIndex; }
    void setCurNotifyMailDataIndex(int index) { m_curNotifyMailDataIndex = index; }
    // Hand-overs to the Java mail list by key: arrays of server mail dictionaries or of pushed mail
    // records; arrays of
    // HVRChatMailInfo of a conversation or chat room (key ChatServiceTarvel::m_curSendMailIndex).
    // At most ChatHandOver::kMaxHandOvers each.
    ChatHandOver mailDataArrays{ChatServiceSnapshot::Store::kMails};
    ChatHandOver pendingMailMsgs{ChatServiceSnapshot::Store::kConversation};
    // The item rewards and the reply of a batch reward collected in the Java mail list, shown when
    // the game resumes.
    HVRSafeObject<engine::Array> pendingToolRewards{engine::Array::create()};
    HVRSafeObject<engine::Array> pendingResourceRewards{engine::Array::create()};
    // Stores the array under ChatServiceTarvel::m_curSendMailIndex, announces it with the channel
    // id and the extra text, and moves the key on; the flag goes with the announcement.
    void notifyMailMsgToAndroid(engine::Array* list, const std::string& channelId, const std::string& extra,
                                bool flag = false);
    // The iOS twin of the hand-over: does nothing on this platform.
    void notifyMailMsgToIOS(engine::Array* list, int channel, const std::string& extra);
    // A room message as a message of its room record (made or updated), with the membership news
    // for Java; null while rooms are off or for none.
    HVRMailDialogInfo* parseChatRoomDic(engine::Dictionary* message, bool updateRoom, bool isLoad, bool isPush);
    // A chat-room message sent as JSON text: its object as an engine dictionary (texts, numbers as
    // their decimal texts, objects and arrays nested); null when the text holds no object.
    engine::Dictionary* parseChatRoomJsonMsg(const std::string& text) const;
    // The mail opened last from the chat (kept for the mail box).
    void setOldOpenMailInfo(HVRMailInfo* mail);
    HVRMailInfo* getOldOpenMailInfo() const { return m_oldOpenMail.get(); }
    // With the chat rooms on and in an alliance: asks for its members for the Java member chooser
    // ("chat.room.invitee").
    void getAllianceMember();
    // The players offered by the member chooser; "chat.room.invitee" empties it.
    std::vector<std::string> inviteeList;

    // --- opening a mail: the reader of its type (one table for every way in) ---
    // The ways a mail is opened; each keeps its own column of the reader table.
    enum class OpenRoad {
        kNative,      ///< openMailReadPop: the controller's own open, by the mail's channel
        kJava,        ///< showMailPopupFromAnroid: the Java mail list asked for the mail
        kMailBoxRow,  ///< a row of the mail box (channel 1; the other channels open lists or talks)
        kChannelRow,  ///< a row of a channel mail list
    };
    // What opening a mail makes: a reader by its registry class name with its mode, the
    // conversation with the sender (of type conversationType), or nothing (empty className).
    struct ReaderChoice {
        std::string className;
        int mode = 0;
        bool conversation = false;
        int conversationType = 0;
    };
    // The reader of a mail on a road; the channel of the record decides the native column.
    static ReaderChoice chooseReader(const HVRMailInfo& mail, OpenRoad road);
    // Opens what chooseReader says: the conversation (openMailDialogViewFirst with the display
    // name), or the reader made by its registry row from {"mail": the record, "mode"} and opened
    // full-screen (sliding in, or at once for the Java road). True when something opened.
    bool openReader(HVRMailInfo* mail, OpenRoad road);
    // Each reader asked for, in order: class, mode, mail uid and whether it opened.
    struct OpenedReader {
        std::string className;
        int mode = 0;
        std::string uid;
        bool opened = false;
    };
    std::vector<OpenedReader> openedReaders;
    // The native open: an unread mail is marked read (its channel's counter, "mail.read.status"
    // unless a folder or a kind the server counts itself), its reader opens, and an unread one
    // posts "mailsaveListChange". A uid not held does nothing.
    void openMailReadPop(const std::string& uid);
    // The Java mail list's open: read, no counter or request; its reader by the Java column.
    void showMailPopupFromAnroid(HVRMailInfo* mail);
    void showMailPopupFromIOS(HVRMailInfo* mail) { showMailPopupFromAnroid(mail); }
    // Lowers one of the game data's mail counters by one, never below 0.
    void lowerCounter(int HVRMailCountObj::*counter);
    // The one-button warning of a nearly full mail box: "105724" from "total" 300, "105725" from
    // 500; once per process.
    void showMailWarning();
    // The hint card that previews a mail: "18" the first monster folder's first report, else a
    // battle report by uid. Nothing for a mail not held or without a card.
    void showMailTips(const std::string& key);

    // --- what the Java mail list hands over and asks (main thread only: another thread's call
    // is refused and logged) ---
    // A mail of the Java list into the mail map (its record by type, "trap" of an explore report
    // rebuilt, the detail parsed with the detail); no counter, no notification. A battle report of
    // battleType 6 with "knight" is dropped.
    void addMailFromAndroidToList(engine::Dictionary* mail, bool withDetail);
    // One mail deleted in the Java list: a chat room or any system mail by "mail.delete" (num 1),
    // a conversation or a whole folder by "chatMail.delete"; then it leaves the map, counters kept.
    void deleteMailFromAndroid(int isSystemMail, int type, const std::string& uid, const std::string& fromUid);
    // "mail.delete.batch" of the comma lists; the listed mails leave the map.
    void deleteMailBySelectFromAndroid(const std::string& uids, const std::string& types);
    // "mail.reward.batch" of the comma lists; the listed held mails read and collected.
    void getMailRewardBySelectFromAndroid(const std::string& uids, const std::string& types);
    // After the Java list closed: unless it lists the mails, the kept conversation leaves
    // (exitMailDialog) and "mailListChange", "mailPerson_Chat_Change" are posted.
    void updateMailList();
    // Flies the rewards a batch reward of the Java list left pending, then empties them.
    void flyMutiMailReward();
    // The pairs of a "trap" text "{key|value,...}": a piece of exactly two parts with a key.
    static engine::Dictionary* parseTrapText(const std::string& text);

    // --- what the main screen's mail bar reads ---
    // The unread count of the Java chat's mail list.
    int getNewMailUnreadNum() const { return m_newMailUnread; }
    void setNewMailUnreadNum(int count) { m_newMailUnread = count < 0 ? 0 : count; }

    std::vector<std::string> opMails;    ///< uids of the selected mails, in order, no duplicates
    std::vector<std::string> opFromUids;  ///< sender uids of the selected conversations
    std::vector<int> opChannels;          ///< whole channels selected (above 1)
    bool mailDelState = false;            ///< the mail list is in delete mode
    bool mailWarningShown = false;        ///< the nearly-full warning was shown

private:
    HVRMailController();
    ~HVRMailController() override;
    // The record of a server mail by its "type", parsed (the gathering folder by its maker).
    HVRMailInfo* makeMailRecord(engine::Dictionary* mail);
    // False, logged, on another thread than the controller's.
    bool onOwnerThread(const char* operation) const;
    // On another thread than the controller's: posts the work to the main thread and answers true.
    bool postedToMainThread(std::function<void()> work) const;
    // The message of a (conversation uid, message uid); null when either is gone.
    HVRMailDialogInfo* heldMessage(const std::pair<std::string, std::string>& key) const;
    void nextLocalTranslate();
    std::thread::id m_ownerThread;
    // The contents text of refreshMailContent(uid, contents), without the note in handedContents.
    void applyContentsText(const std::string& uid, const std::string& contents);
    // Keeps what a content parser was handed when the mail is held.
    void keepContent(const char* parser, const std::string& uid, engine::Dictionary* detail,
                     const std::string* contents = nullptr);
    // Takes a held mail out of the map with its counters; the record stays alive for the caller
    // (autoreleased). Null when not held.
    HVRMailInfo* takeMail(const std::string& uid, bool lowerCounters);
    // After `mail` went into the map (replacing a record of channel `replacedChannel`, or -1):
    // keeps its channel within kMailsPerChannel. False when `mail` itself had to leave.
    bool keepChannelBound(HVRMailInfo* mail, int replacedChannel);
    // The channel's oldest unpinned mails leave (with their counters) down to kMailsAfterTrim.
    void trimChannel(int channel, const HVRMailInfo* newest);
    void recountChannels();
    // The next part of the first waiting page; true when pages are left.
    bool applyPagePart();
    // Appends a message; past kMessagesPerConversation the oldest leave.
    void appendMessage(HVRMailInfo& conversation, HVRMailDialogInfo* message);
    // Puts an older message in front; false when the conversation has no room for it.
    bool prependMessage(HVRMailInfo& conversation, HVRMailDialogInfo* message);

    // The message uids of the conversation holdsMessage read last, for the array they were read
    // from while its count and ends are as noted (the store's own appends keep them up to date), so
    // that pushes into one conversation do not walk its messages each time.
    struct MessageUids {
        HVRSafeObject<engine::Array> messages;
        size_t count = 0;
        const engine::Ref* first = nullptr;
        const engine::Ref* last = nullptr;
        UidHashes uids;  ///< of the messages' uids
        bool describes(const engine::Array& list) const;
        void noteEnds(engine::Array& list);
    };
    mutable MessageUids m_messageUids;

    // Held mails by channel (index 6: any other), for the map's size m_channelsCountedAt; the
    // map is filled and emptied elsewhere too, so a size that differs means a recount.
    std::array<size_t, 7> m_channelHeld{};
    size_t m_channelsCountedAt = SIZE_MAX;
    // A "mread.batch" page waiting for its frames.
    struct Page {
        HVRSafeObject<engine::Array> entries;
        int listType = 0;
        size_t next = 0;       ///< the next entry to apply
        std::string account;   ///< the player it came for
        HVRSafeObject<engine::Ref> folder;  ///< the held folder of the list's kind, taken when it came
    };
    std::deque<Page> m_pages;
    unsigned int m_pagePartFrame = UINT_MAX;  ///< the director's frame of the last part applied

    int m_newMailUnread = 0;
    HVRSafeObject<engine::Array> m_chatRoomIds{engine::Array::create()};
    std::string m_curChatRoom;
    bool m_isSearchUser = false;
    HVRSafeObject<engine::Dictionary> m_tempChatRoomMsgs{engine::Dictionary::create()};
    HVRSafeObject<HVRMailInfo> m_oldOpenMail;
    int m_curNotifyMailDataIndex = 0;
    bool m_newMailList = false;  ///< mails listed by the Java chat
    bool m_newMailUI = false;    ///< the new mail screens
    bool m_chatRoom = false;     ///< chat rooms in the mail box
    std::vector<Conversation> m_openedConversations;
};
