package com.halvaren.jni;

import org.tarvel.ext.HostRecord;

/** The channel SDK's flows, Fabric, install-tracking and payment events of the host; calls are recorded. */
public final class Jni {
    private Jni() {}

    public static void doPlatformLogin() {
        HostRecord.call("doPlatformLogin");
    }

    public static void doPlatformQuit() {
        HostRecord.call("doPlatformQuit");
    }

    public static void febricTriggeringEvent(String a, String b, String c, String d, String e) {
        HostRecord.call("febricTriggeringEvent", a, b, c, d, e);
    }

    public static void sendPayLog(String cost, String itemId) {
        HostRecord.call("sendPayLog", cost, itemId);
    }

    public static void trackEvent(String event) {
        HostRecord.call("trackEvent", event);
    }

    public static void ryEventRegister(String uid) {
        HostRecord.call("ryEventRegister", uid);
    }

    public static void ryEventLoginSuccess(String uid) {
        HostRecord.call("ryEventLoginSuccess", uid);
    }

    // The Android stores; calls are recorded.
    public static void payClicked(String offerId, String dollar, String gold, String uid) {
        HostRecord.call("payClicked", offerId, dollar, gold, uid);
    }

    public static void payClicked(String offerId, String dollar, String gold, String uid, String channel) {
        HostRecord.call("payClicked", offerId, dollar, gold, uid, channel);
    }

    public static void payClickedToUser(String offerId, String dollar, String gold, String uid, String receiverUid) {
        HostRecord.call("payClickedToUser", offerId, dollar, gold, uid, receiverUid);
    }

    public static void payPal(String offer, String uid) {
        HostRecord.call("payPal", offer, uid);
    }

    public static void queryHistoryPurchase() {
        HostRecord.call("queryHistoryPurchase");
    }

    public static void onConsumeCallback(String orderId, int status) {
        HostRecord.call("JniConsume", orderId, status);
    }
}
