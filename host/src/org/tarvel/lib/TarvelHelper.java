package org.tarvel.lib;

import org.tarvel.ext.HostRecord;

/** Handset facts of the host, and the hand-over of work to the engine's main (GL) thread. */
public final class TarvelHelper {
    private TarvelHelper() {}

    public static String getDeviceModel() {
        return HostRecord.fact("getDeviceModel", "deviceModel");
    }

    public static String getOSVersion() {
        return HostRecord.fact("getOSVersion", "osVersion");
    }

    /** Runs r on the main thread before its next frame; calls from one thread run in the order made. */
    public static void runOnGLThread(Runnable r) {
        if (r != null) nativeRunOnGLThread(r);
    }

    private static native void nativeRunOnGLThread(Runnable r);
}
