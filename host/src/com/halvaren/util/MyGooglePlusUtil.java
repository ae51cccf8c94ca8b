package com.halvaren.util;

import org.tarvel.ext.HostRecord;

/** Google Play games sign-in and leaderboard of the host; calls are recorded. */
public final class MyGooglePlusUtil {
    private MyGooglePlusUtil() {}

    public static void GooglePlusLogin() {
        HostRecord.call("GooglePlusLogin");
    }

    public static void GooglePlusLogout() {
        HostRecord.call("GooglePlusLogout");
    }

    public static boolean GooglePlusIsLogin() {
        return HostRecord.flag("GooglePlusIsLogin", "googlePlusLogin");
    }

    public static void submitScore(int score) {
        HostRecord.call("submitScore", score);
    }

    public static void unlockAchievements(String id) {
        HostRecord.call("unlockAchievements", id);
    }

    public static void openLeaderBoards() {
        HostRecord.call("openLeaderBoards");
    }

    public static void openAchievements() {
        HostRecord.call("openAchievements");
    }

    public static native void nativeSetIsLogin(boolean flag, String playerId);
}
