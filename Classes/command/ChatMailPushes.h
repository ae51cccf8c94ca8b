#pragma once

#include "Engine.h"

// Chat and mail pushes. Until their handling is built each one only logs the push it was handed
// (PendingPush.h).

class ChatPush {
public:
    static void handleResponse(engine::Dictionary* message);
};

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
