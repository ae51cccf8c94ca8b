package org.fernwick.hvr;

import org.tarvel.ext.HostRecord;

/** Local notices, push records and the support kit of the host; calls are recorded. */
public final class Jni {
    private Jni() {}

    public static boolean isAndroidMAbove() {
        return HostRecord.flag("isAndroidMAbove", "androidMAbove");
    }

    public static void pushNotification(int id, int seconds, String message, String text2, String text3) {
        HostRecord.call("pushNotification", id, seconds, message, text2, text3);
    }

    public static void cancelNotification(int id) {
        HostRecord.call("cancelNotification", id);
    }

    public static String getPushRecordData() {
        return HostRecord.fact("getPushRecordData", "pushRecordData");
    }

    public static String getPushClickData() {
        return HostRecord.fact("getPushClickData", "pushClickData");
    }

    public static void clearPushCache() {
        HostRecord.call("clearPushCache");
    }

    public static void finishGame() {
        HostRecord.call("finishGame");
    }

    public static void doSetHelpShiftUserInfo(String uid, String name, String level) {
        HostRecord.call("doSetHelpShiftUserInfo", uid, name, level);
    }

    public static void sendEvent(String name) {
        HostRecord.call("sendEvent", name);
    }

    /** Any network; the setting "networkAvailable" (true unless it reads "false"). */
    public static boolean isNetworkAvailable() {
        return onUnlessFalse("isNetworkAvailable", "networkAvailable");
    }

    /** The setting "wifiEnabled" (true unless it reads "false"). */
    public static boolean isWifiEnabled() {
        return onUnlessFalse("isWifiEnabled", "wifiEnabled");
    }

    private static boolean onUnlessFalse(String method, String key) {
        return !"false".equalsIgnoreCase(HostRecord.fact(method, key).trim());
    }

    public static native int nativeGetAppId();
}
