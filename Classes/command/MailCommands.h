#pragma once

#include <string>

#include "command/CommandBase.h"

// The mail box family: reading, paging, marking read, saving, deleting and collecting mails and
// conversations, translating them and fetching a report for replay. None has a duplicate check.
// Every reply of its name is claimed once; an error shows its text (unless said otherwise),
// changes nothing and reaches the fail callback with a server-error result (code 4).

// "mail.read" {uid, type} (texts): mails' details. The spinner goes with every reply. From the
// chat (setFromChat) the params go to the success callback only; otherwise each "result" entry of
// a held mail ("u") is marked loaded and handed to its content parser, then "mailContentRead"
// (the uid, once), the success callback, "mailsaveListChange" and "mailListChange".
class MailReadCommand : public CommandBase {
public:
    MailReadCommand(const std::string& uid, const std::string& type);
    void setFromChat() { m_fromChat = true; }
    bool isFromChat() const { return m_fromChat; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uid;
    std::string m_type;
    bool m_fromChat = false;
};

// "mread.batch" {num, offset, type}: a page of a list (1000 the mail box, 2 announcements, 3
// studio, 6 fight reports, 10 moderator, 5, 7 and 8 the folders), applied by
// HVRMailController::addMailPage (a long page over several frames): a folder's reports go into the
// first held folder of the list's kind, every other entry is added with its detail (up to the
// first entry that is no dictionary); then "mailListAdd" with the page's length.
class MailReadBatchCommand : public CommandBase {
public:
    MailReadBatchCommand(int type, int num, int offset);
    int getType() const { return m_type; }
    int getNum() const { return m_num; }
    int getOffset() const { return m_offset; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_type;
    int m_num;
    int m_offset;
};

// "mail.read.status" {uid, type}: a mail was read. The reply is only claimed.
class MailReadStatusCommand : public CommandBase {
public:
    MailReadStatusCommand(const std::string& uid, int type);
    const std::string& getUid() const { return m_uid; }
    int getType() const { return m_type; }

protected:
    void onSuccess(engine::Dictionary*) override {}
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uid;
    int m_type;
};

// "mail.save" {uid, type}: keeps a mail in the saved folder; the success callback hears the params.
class MailSaveCommand : public CommandBase {
public:
    MailSaveCommand(const std::string& uid, int type);
    const std::string& getUid() const { return m_uid; }
    int getType() const { return m_type; }

protected:
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uid;
    int m_type;
};

// "mail.cancel.save" {uid, type}: takes a mail out of the saved folder.
class MailCancelSaveCommand : public CommandBase {
public:
    MailCancelSaveCommand(const std::string& uid, int type);
    const std::string& getUid() const { return m_uid; }
    int getType() const { return m_type; }

protected:
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uid;
    int m_type;
};

// "mail.delete" {uids, num}. With removeOnSuccess the success removes the held mails of the list
// (HVRMailController::endRemoveMail) and posts "mailListDelete" with the index.
class MailDeleteCommand : public CommandBase {
public:
    MailDeleteCommand(const std::string& uids, int num);
    void removeOnSuccess(int index) {
        m_remove = true;
        m_index = index;
    }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uids;
    bool m_remove = false;
    int m_index = -1;
};

// "mail.delete.all": every mail. The reply is only claimed.
class MailDeleteAllCommand : public CommandBase {
public:
    MailDeleteAllCommand();

protected:
    void onSuccess(engine::Dictionary*) override {}
    NetResult* onError(engine::Dictionary* params) override;
};

// "mail.delete.batch" {uids, types} (each only when not empty): the selection. Unless the Java mail
// list shows the mails, the success goes to HVRMailController::endRemoveAllOpMails with "RetObj".
class MailBatchDelCommand : public CommandBase {
public:
    MailBatchDelCommand(const std::string& uids, const std::string& types);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uids;
};

// "mail.reward" {uid, type}: collects a mail's reward. The error "E105016" (already collected)
// marks the held mail collected and posts "mailGetRewardRefresh". A success passes the status to
// the Java mail list when it shows the mails, takes "honor" and "alliancepoint" into the alliance
// record and, for a held mail, marks it collected, flies "goods", hands "hero_equip" to the
// equipment, grants the reply's rewards and posts "mailGetRewardRefresh" (the uid).
class MailGetRewardCommand : public CommandBase {
public:
    MailGetRewardCommand(const std::string& uid, int type);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uid;
};

// "mail.reward.batch" {uids, types} (each only when not empty): the selection's rewards. With the
// Java mail list off they are flown and granted at once and the selection collected; with it on
// they wait in the mail controller's pending lists and Java hears the uids.
class MailBatchRewardCommand : public CommandBase {
public:
    MailBatchRewardCommand(const std::string& uids, const std::string& types);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_uids;
};

// "mail.translate" {uids}: the server's translations of conversation messages, for the
// conversations of the kept list. An error is not shown.
class MailDialogTranslateCommand : public CommandBase {
public:
    MailDialogTranslateCommand(const std::string& uids, const std::string& conversationUids);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_conversationUids;
};

// "chatMail.read" {fromUser (list type -1) or type, mod}: a conversation or a report folder was
// read; "mod" 1 for a held moderator conversation or with the moderator flag.
class MailDialogReadCommand : public CommandBase {
public:
    MailDialogReadCommand(const std::string& fromUser, int type, const std::string& mailUid, bool mod,
                          const std::string& extra = "");
    int getType() const { return m_type; }
    const std::string& getFromUser() const { return m_fromUser; }
    const std::string& getMailUid() const { return m_mailUid; }

protected:
    void onSuccess(engine::Dictionary*) override {}
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_type;
    std::string m_fromUser;
    std::string m_mailUid;
    std::string m_extra;
};

// "chatMail.delete" {fromUser or type, mod}: a whole conversation or report folder. With the Java
// mail list on, the success drops Java's copy.
class MailDialogDeleteCommand : public CommandBase {
public:
    MailDialogDeleteCommand(const std::string& fromUser, int type, const std::string& mailUid);
    // The success then removes the held mail (HVRMailController::endRemoveDialogMail) and posts
    // "mailListDelete" with the index.
    void removeOnSuccess(int index) {
        m_remove = true;
        m_index = index;
    }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_type;
    std::string m_mailUid;
    bool m_remove = false;
    int m_index = 0;
};

// "chatMail.save" {fromUser or type, flag (1 save, 0 unsave), mod}. The reply is only claimed;
// `extra` is kept, not sent.
class MailDialogSaveCommand : public CommandBase {
public:
    MailDialogSaveCommand(const std::string& fromUser, int flag, int type, const std::string& mailUid, int extra);
    int getType() const { return m_type; }
    int getFlag() const { return m_flag; }
    const std::string& getMailUid() const { return m_mailUid; }
    int getExtra() const { return m_extra; }

protected:
    void onSuccess(engine::Dictionary*) override {}
    NetResult* onError(engine::Dictionary* params) override;

private:
    int m_type;
    int m_flag;
    std::string m_mailUid;
    int m_extra;
};

// "mread.chat" {type 9 for a moderator conversation, num, offset, fromUser}: older messages of a
// held conversation, put in front of it (or handed to the Java chat while it shows). A page
// shorter than 20 tells Java the channel has no older data, an empty or missing one also that
// there is no more message. Without the Java chat a page, empty too, posts "mailListAdd" with the
// number of messages added (then "mailListChange" for a non-empty page).
class MailDialogReadBatchCommand : public CommandBase {
public:
    MailDialogReadBatchCommand(const std::string& fromUser, const std::string& mailUid, int num, int offset);
    int getNum() const { return m_num; }
    int getOffset() const { return m_offset; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_fromUser;
    std::string m_mailUid;
    int m_num;
    int m_offset;
};

// "mail.save.batch", "mail.read.status.betch" (so spelled) and "mail.save" by MailBlockCommand: no
// screen sends them; the sender puts the parameters. A reply is claimed; an error shows its text
// and calls nobody; a success does nothing.
class MailBatchSaveCommand : public CommandBase {
public:
    MailBatchSaveCommand() : CommandBase("mail.save.batch", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary*) override {}
};

class MailReadStatusBatchCommand : public CommandBase {
public:
    MailReadStatusBatchCommand() : CommandBase("mail.read.status.betch", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary*) override {}
};

class MailBlockCommand : public CommandBase {
public:
    MailBlockCommand() : CommandBase("mail.save", kNoCheck) {}

protected:
    void onSuccess(engine::Dictionary*) override {}
};

// "fight.report": a mail's battle report for replay. The reply's params go to the battle manager's
// parse, and the success callback runs when the report was taken; an error shows its text and calls nobody. The server decides
// whether the requester may see the report: the client asks only for GM accounts.
class MailFightReportCommand : public CommandBase {
public:
    static constexpr const char* kName = "fight.report";

    explicit MailFightReportCommand(const std::string& reportUid);

protected:
    void onSuccess(engine::Dictionary* params) override;
};
