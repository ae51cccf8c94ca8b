#pragma once

// Whether advertising ids and install reports may leave the device: only with the player's
// consent (the key-value store's kConsentKey holds "1") and while the device does not limit ad
// tracking (asked of the Java side; without an answer tracking counts as limited).
namespace HVRAdConsent {

constexpr const char* kConsentKey = "ad_tracking_consent";

bool mayReport();

}  // namespace HVRAdConsent
