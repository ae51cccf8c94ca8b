/*
 * Forwards the support calls to static methods of one Java class and turns a negative count into
 * 0.
 */
#include "Ext/HelpshiftTarvel.h"

#include "Ext/HVRJniCall.h"

namespace {
const char* const kSupportHost = "org/tarvel/ext/Helpshift";
}

int HelpshiftTarvel::getNotificationCount(bool async, const std::string&) {
    const int count = HVRJniCall::callStaticInt(0, kSupportHost, "getNotificationCount", "(I)I", async ? 1 : 0);
    return count < 0 ? 0 : count;
}

void HelpshiftTarvel::showConversation() { HVRJniCall::callStaticVoid(kSupportHost, "showConversation", "()V"); }
