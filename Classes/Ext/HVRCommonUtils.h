#pragma once

// Shared static helpers of every feature.
class HVRCommonUtils {
public:
    // False in "wesmoor", "common" and "tencent"; elsewhere true while no social-network account
    // is stored.
    static bool accountNeedBind();
};
