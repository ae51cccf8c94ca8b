package org.tarvel.lib;

import org.tarvel.ext.HostRecord;

/** Handset facts of the host. */
public final class TarvelHelper {
    private TarvelHelper() {}

    public static String getDeviceModel() {
        return HostRecord.fact("getDeviceModel", "deviceModel");
    }

    public static String getOSVersion() {
        return HostRecord.fact("getOSVersion", "osVersion");
    }
}
