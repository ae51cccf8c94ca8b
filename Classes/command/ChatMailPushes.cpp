#include "command/ChatMailPushes.h"

#include "command/PendingPush.h"

HVR_PENDING_PUSH(ChatPush)
HVR_PENDING_PUSH(MailPush)
HVR_PENDING_PUSH(ChatBanPush)
HVR_PENDING_PUSH(ChatRoomMsgPush)
