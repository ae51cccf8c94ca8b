package org.fernwick.hvr;

import org.fernwick.hvr.sns.SNSHelper;
import org.tarvel.ext.HostRecord;

/** The host's activity class: storage permission and the deep-link and network entry points. */
public final class HVR {
    private static final HVR instance = new HVR();

    private HVR() {}

    /** The activity object that shows the web view. */
    public static HVR getInstance() {
        return instance;
    }

    private static final SNSHelper snsHelper = new SNSHelper();

    /** The feed helper. */
    public static SNSHelper getSNSHelper() {
        return snsHelper;
    }

    public void displayWebView(int left, int top, int width, int height) {
        HostRecord.call("displayWebView", left, top, width, height);
    }

    public void updateURL(String address) {
        HostRecord.call("updateURL", address);
    }

    public void removeWebView() {
        HostRecord.call("removeWebView");
    }

    public void setWebViewVisible(boolean visible) {
        HostRecord.call("setWebViewVisible", visible);
    }

    /** The chat's database for the player; the flag tells it the account changed. */
    public static void initDatabase(boolean accountChanged) {
        HostRecord.call("initDatabase", accountChanged);
    }

    public static boolean isExternalStoragePermissionAvailable() {
        return HostRecord.flag("isExternalStoragePermissionAvailable", "externalStorage");
    }

    public static native void onGetBranchLinkData(String data);

    public static native void networkAvailable();
}
