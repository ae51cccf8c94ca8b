#pragma once

// Notification names of the downloaded content packs.
// Post and observe these through HVRNotificationCenter; the texts are fixed.
namespace notice {

// A texture pack was installed; the object is the pack's name (an engine string).
constexpr char kDynamicDownloadFinish[] = "msg.dynamic.download.finish";

}  // namespace notice
