package org.tarvel.ext;

/** The support kit of the desktop host: its unread count comes from the setting "supportUnread". */
public final class Helpshift {
    private Helpshift() {}

    /** The unread support notifications; 0 for a missing or malformed setting. */
    public static int getNotificationCount(int async) {
        String value = HostRecord.fact("getNotificationCount", "supportUnread").trim();
        if (value.isEmpty()) return 0;
        try {
            return Integer.parseInt(value);
        } catch (NumberFormatException e) {
            return 0;
        }
    }

    /** Opens the support desk's conversation screen; the host records the call. */
    public static void showConversation() {
        HostRecord.call("showConversation");
    }
}
