package org.fernwick.hvr;

import org.tarvel.ext.HostRecord;

/** The host's activity class: storage permission and the deep-link and network entry points. */
public final class HVR {
    private HVR() {}

    public static boolean isExternalStoragePermissionAvailable() {
        return HostRecord.flag("isExternalStoragePermissionAvailable", "externalStorage");
    }

    public static native void onGetBranchLinkData(String data);

    public static native void networkAvailable();
}
