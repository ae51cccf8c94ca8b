#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The mail box. So far it keeps the mails of the login data set by uid and the mail switches of
// the configuration; the mail records and views come with the mail box.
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
    // Opens the conversation with a player under a title; for now each title and uid are kept.
    void openMailDialogViewFirst(const std::string& title, const std::string& uid) {
        m_openedConversations.push_back({title, uid});
    }
    struct Conversation {
        std::string title;
        std::string uid;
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
    bool m_newMailList = false;  ///< mails listed by the Java chat
    bool m_newMailUI = false;    ///< the new mail screens
    bool m_chatRoom = false;     ///< chat rooms in the mail box
    bool m_delMode = false;
    std::vector<SentMail> m_sent;
    std::vector<Conversation> m_openedConversations;
};
