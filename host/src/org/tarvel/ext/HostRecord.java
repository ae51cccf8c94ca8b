package org.tarvel.ext;

import java.util.ArrayList;
import java.util.List;

/** Calls of the native library the host records, and the faults tests ask the host to raise. */
public final class HostRecord {
    private static final List<String> calls = new ArrayList<>();

    private HostRecord() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    /** The recorded calls, one a line, and forgets them. */
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** Throws when the setting "fail" names the method (a comma-separated list). */
    public static void failIfAsked(String method) {
        for (String name : HostSettings.get("fail").split(",")) {
            if (name.trim().equals(method)) throw new IllegalStateException(method + " failed on request");
        }
    }

    /**
     * Fails the loading of a host class that the setting "leftOut" (a comma-separated list of class
     * names) names, so that the class and its methods are not found, as on a device without that
     * kit. A class loads once per VM: the setting has to be written before its first use.
     */
    public static void refuseIfLeftOut(String className) {
        for (String name : HostSettings.get("leftOut").split(",")) {
            if (name.trim().equals(className)) throw new IllegalStateException(className + " left out on request");
        }
    }

    /** The setting for a fact, after the fault check. */
    public static String fact(String method, String key) {
        failIfAsked(method);
        return HostSettings.get(key);
    }

    public static boolean flag(String method, String key) {
        failIfAsked(method);
        return Boolean.parseBoolean(HostSettings.get(key));
    }

    public static void call(String method, Object... args) {
        failIfAsked(method);
        StringBuilder line = new StringBuilder(method);
        for (Object arg : args) line.append('|').append(arg);
        record(line.toString());
    }
}
