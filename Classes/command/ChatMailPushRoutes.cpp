/*
 * Ties each chat and mail push name to its static handler; the table is static, so the rows stay
 * valid after return.
 */
#include "command/PushRoutes.h"

#include <iterator>

#include "command/ChatMailPushes.h"

// The chat and mail pushes.
PushRouteRows chatMailPushRoutes() {
    static const PushRoute rows[] = {
        {"push.chat", &ChatPush::handleResponse},
        {"push.mail", &MailPush::handleResponse},
        {"push.chat.ban", &ChatBanPush::handleResponse},
        {"push.chat.room.msg", &ChatRoomMsgPush::handleResponse},
    };
    return {rows, std::size(rows)};
}
