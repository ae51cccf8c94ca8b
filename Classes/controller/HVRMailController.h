#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The mail box. So far it keeps the mails of the login data set by uid and the mail switches of
// the configuration; the mail records and views come with the mail box.
class HVRMailDialogInfo;
class HVRMailInfo;

class HVRMailController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRMailController, getInstance, purgeData)

    // Stores one server mail under its "uid" (a mail without uid is dropped). The flags (a new
    // mail, a pushed mail) are kept for the mail records.
    void addMail(engine::Dictionary* mail, bool isNew, bool isPush);
    // Sends a mail to the named player; for now each mail's receiver and contents are kept.
    void sendMail(const std::string& name, const std::string& title, const std::string& contents,
                  const std::string& text1, const std::string& text2, bool flag, int kind, const std::string& text3,
                  bool flag2);
    struct SentMail {
        std::string name;
        std::string contents;
    };
    const std::vector<SentMail>& getSentMails() const { return m_sent; }
    // Opens the conversation with a player under a title (a name); for now each title, uid, text
    // and type are kept.
    void openMailDialogViewFirst(const std::string& title, const std::string& uid, const std::string& text = "",
                                 int type = 0) {
        m_openedConversations.push_back({title, uid, text, type});
    }
    struct Conversation {
        std::string title;
        std::string uid;
        std::string text;
        int type = 0;
    };
    const std::vector<Conversation>& getOpenedConversations() const { return m_openedConversations; }
    // Mail uid to server dictionary.
    engine::Dictionary* getMails() const { return m_mails.get(); }
    // Sorts mail uids (texts) in place by the game data's mails' creation time, newest first;
    // equal times keep their order, and a uid without a loaded mail counts as the oldest.
    // Answers the same array.
    engine::Array* getSortMailByTime(engine::Array* uids) const;

    virtual bool getIsNewMailListEnable() const { return m_newMailList; }
    virtual void setIsNewMailListEnable(bool on) { m_newMailList = on; }
    virtual bool getIsNewMailUIEnable() const { return m_newMailUI; }
    virtual void setIsNewMailUIEnable(bool on) { m_newMailUI = on; }
    // The mail list's delete mode (the main screen's mail bar clears it).
    bool getIsDelMode() const { return m_delMode; }
    void setIsDelMode(bool on) { m_delMode = on; }
    virtual bool getChatRoomEnable() const { return m_chatRoom; }
    virtual void setChatRoomEnable(bool on) { m_chatRoom = on; }

    // --- what the chat hands over and reads ---
    // The ids of the player's chat rooms (engine texts).
    virtual engine::Array* getChatRoomIdArray() const { return m_chatRoomIds.get(); }
    // The running key of the mail-record hand-over.
    int getCurNotifyMailDataIndex() const { return m_curNotifyMailDataIndex; }
    void setCurNotifyMailDataIndex(int index) { m_curNotifyMailDataIndex = index; }
    // Hand-overs to the Java mail list by key: arrays of server mail dictionaries; arrays of
    // HVRChatMailInfo of a conversation or chat room (key ChatServiceTarvel::m_curSendMailIndex).
    std::map<int, HVRSafeObject<engine::Array>> mailDataArrays;
    std::map<int, HVRSafeObject<engine::Array>> chatMailArrays;
    // Stores the array under ChatServiceTarvel::m_curSendMailIndex, announces it with the channel
    // id and the extra text, and moves the key on; the flag goes with the announcement.
    void notifyMailMsgToAndroid(engine::Array* list, const std::string& channelId, const std::string& extra,
                                bool flag = false);
    // A chat-room message dictionary as a message of its room; null for none. For now the message
    // is read as a conversation message; the flags are kept for the mail box.
    HVRMailDialogInfo* parseChatRoomDic(engine::Dictionary* message, bool isNew, bool flag2, bool flag3);
    // A chat-room message sent as JSON text: its object as an engine dictionary (texts, numbers as
    // their decimal texts, objects and arrays nested); null when the text holds no object.
    engine::Dictionary* parseChatRoomJsonMsg(const std::string& text) const;
    // The mail opened last from the chat (kept for the mail box).
    void setOldOpenMailInfo(HVRMailInfo* mail);
    HVRMailInfo* getOldOpenMailInfo() const { return m_oldOpenMail.get(); }
    // In an alliance: asks for its members for the Java member chooser ("chat.room.invitee").
    void getAllianceMember();
    // The players offered by the member chooser; "chat.room.invitee" empties it.
    std::vector<std::string> inviteeList;

    // --- what the main screen's mail bar reads ---
    // The unread count of the Java chat's mail list.
    int getNewMailUnreadNum() const { return m_newMailUnread; }
    void setNewMailUnreadNum(int count) { m_newMailUnread = count < 0 ? 0 : count; }
    // Mail uids chosen in the delete mode.
    std::vector<std::string>& selectedMails() { return m_selectedMails; }

private:
    int m_newMailUnread = 0;
    std::vector<std::string> m_selectedMails;
    HVRMailController();
    HVRSafeObject<engine::Dictionary> m_mails;
    HVRSafeObject<engine::Array> m_chatRoomIds{engine::Array::create()};
    HVRSafeObject<HVRMailInfo> m_oldOpenMail;
    int m_curNotifyMailDataIndex = 0;
    bool m_newMailList = false;  ///< mails listed by the Java chat
    bool m_newMailUI = false;    ///< the new mail screens
    bool m_chatRoom = false;     ///< chat rooms in the mail box
    bool m_delMode = false;
    std::vector<SentMail> m_sent;
    std::vector<Conversation> m_openedConversations;
};
