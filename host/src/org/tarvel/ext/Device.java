package org.tarvel.ext;

/** The host's device class: facts from the host settings; the clipboard is kept here. */
public final class Device {
    private static String clipboard;

    private Device() {}

    public static String getLanguage() {
        return HostRecord.fact("getLanguage", "language");
    }

    public static String getChannel() {
        return HostRecord.fact("getChannel", "channel");
    }

    public static String getVersionName() {
        return HostRecord.fact("getVersionName", "versionName");
    }

    public static String getVersionCode() {
        return HostRecord.fact("getVersionCode", "versionCode");
    }

    public static String getUid() {
        return HostRecord.fact("getUid", "uid");
    }

    public static String getStaticUid() {
        return HostRecord.fact("getStaticUid", "staticUid");
    }

    public static String getAllAccountInfo() {
        return HostRecord.fact("getAllAccountInfo", "allAccountInfo");
    }

    public static String getAccountInfo() {
        return HostRecord.fact("getAccountInfo", "accountInfo");
    }

    public static String getHandSetInfo() {
        return HostRecord.fact("getHandSetInfo", "handSetInfo");
    }

    public static String getStartType() {
        return HostRecord.fact("getStartType", "startType");
    }

    public static void showWebView(String url) {
        HostRecord.call("showWebView", url);
    }

    public static synchronized String clipboardGetText() {
        HostRecord.failIfAsked("clipboardGetText");
        return clipboard != null ? clipboard : HostSettings.get("clipboard");
    }

    public static synchronized void clipboardSetText(String text) {
        HostRecord.call("clipboardSetText", text);
        clipboard = text;
    }

    /** Room for `size` units when the setting "freeSpace" is at least that. */
    public static boolean hasEnoughSpace(int size) {
        HostRecord.failIfAsked("hasEnoughSpace");
        String free = HostSettings.get("freeSpace");
        return !free.isEmpty() && Long.parseLong(free) >= size;
    }

    public static synchronized void resetClipboard() {
        clipboard = null;
    }

    /** True while the player limited ad tracking on the device (host setting "limitAdTracking"). */
    public static boolean isLimitAdTrackingEnabled() {
        return HostRecord.flag("isLimitAdTrackingEnabled", "limitAdTracking");
    }
}
