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
}
