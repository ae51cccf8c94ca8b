#pragma once

#include <string>

#include "command/CommandBase.h"

// The mail sending family: "mail.send" of a written mail or conversation message and of the
// alliance sign-in reminder, and "mail.gift.send". None has a duplicate check; a "mail.send" reply
// goes to the oldest of the two "mail.send" classes in flight.

// "mail.send" {name, title, contents, allianceId, targetUid, getUnread, sendLocalTime, type 24 for
// a moderator conversation (23, 24), thanksUid}: a written mail. A success completes the reply
// into the sent message, moves a conversation made on this device (held under the recipient's
// uid) to the server's "uid", appends the message to the conversation with the recipient (the
// moderator one for 23, 24) and posts "mail_send_success"; with showHint it shows the sent card
// ("105552"/"105553", or "101389" for a thanks mail). A reply without "toUid" places no message.
// An error shows its card with showHint, changes nothing and reaches the fail callback (code 4).
class MailSendCommand : public CommandBase {
public:
    MailSendCommand(const std::string& name, const std::string& title, const std::string& contents,
                    const std::string& allianceId, const std::string& mailUid, bool getUnread, int type,
                    const std::string& thanksUid, bool showHint, const std::string& sendLocalTime,
                    const std::string& targetUid);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_name;
    std::string m_title;
    std::string m_contents;
    std::string m_allianceId;
    std::string m_mailUid;
    std::string m_thanksUid;
    std::string m_sendLocalTime;
    bool m_showHint;
    int m_type;
};

// "mail.gift.send" {name, contents, consum_item, gift_item, uids, gift_count}: a gift mail that
// spends items. A success spends one consumed item and the gift (or takes "remainCount"), posts
// "mail_send_gift_success" 1, shows "101384" and, unless the consumed item is 200014, appends the
// sent message to the conversation with the recipient ("toUid") and posts "mailListChange"; the
// player's own message raises no unread count. An error shows its card, changes nothing, posts
// "mail_send_gift_success" 0 and reaches the fail callback (code 4).
class MailGiftSendCommand : public CommandBase {
public:
    static constexpr int kNoMessageItem = 200014;

    MailGiftSendCommand(const std::string& name, int consumeItem, int giftItem, const std::string& contents,
                        const std::string& uids, int giftCount);

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_name;
    std::string m_contents;
    int m_consumeItem;
    int m_giftItem;
    std::string m_uids;
    int m_giftCount;
};

// "mail.send" of the alliance leader's reminder to the members who have not signed in: "name",
// "title", "contents", "allianceId" and "type" (`extra` is kept, not sent). With showHints a
// success shows the "101389" card and an error the card of its text. An error reaches the fail
// callback with a server-error result; the server checks the leader right and the daily limit.
class MailUnSignSendCommand : public CommandBase {
public:
    MailUnSignSendCommand(const std::string& name, const std::string& title, const std::string& contents,
                          const std::string& allianceId, const std::string& extra, int type, bool showHints);
    const std::string& getExtra() const { return m_extra; }

protected:
    void onSuccess(engine::Dictionary* params) override;
    NetResult* onError(engine::Dictionary* params) override;

private:
    std::string m_extra;
    bool m_showHints;
};
