package com.halvaren.jni;

import org.tarvel.ext.HostRecord;

/** The channel SDK's flows and Fabric events of the host; calls are recorded. */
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
}
