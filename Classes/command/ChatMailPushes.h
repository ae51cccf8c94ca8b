#pragma once

#include "Engine.h"

// Chat and mail pushes: chat messages and notices, chat bans, chat-room messages and new mail.
// Each does nothing for a push without "params".

class ChatPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

// A conversation message addressed to another player ("toUid" neither empty nor the player's, and
// not sent by the player) is dropped; one its conversation holds already changes nothing.
class MailPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ChatBanPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

class ChatRoomMsgPush {
public:
    static void handleResponse(engine::Dictionary* message);
};
