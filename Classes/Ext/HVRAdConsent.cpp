/*
 * Reads the stored consent first, so the Java side is asked only once the player has agreed.
 */
#include "Ext/HVRAdConsent.h"

#include "Engine.h"
#include "Ext/HVRJniCall.h"

namespace HVRAdConsent {

bool mayReport() {
    if (engine::UserDefault::getInstance()->getStringForKey(kConsentKey) != "1") return false;
    return !HVRJniCall::callStaticBool(true, "org/tarvel/ext/Device", "isLimitAdTrackingEnabled", "()Z");
}

}  // namespace HVRAdConsent
