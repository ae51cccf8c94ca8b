package org.fernwick.zb;

import org.tarvel.ext.HostRecord;

/** The channel game centre's player log of the host; calls are recorded. */
public final class ZbGamerDataExt {
    static {
        HostRecord.refuseIfLeftOut("org.fernwick.zb.ZbGamerDataExt");
    }

    private ZbGamerDataExt() {}

    public static void gamerLogin(String uid) {
        HostRecord.call("gamerLogin", uid);
    }

    public static void setGamerData(String server, int level) {
        HostRecord.call("setGamerData", server, level);
    }

    public static void gamerLogout() {
        HostRecord.call("gamerLogout");
    }

    public static void buyVirtualCurrencyLog(String name, int amount, int currencyFlag, int cents) {
        HostRecord.call("buyVirtualCurrencyLog", name, amount, currencyFlag, cents);
    }

    public static void buyGiftLog(String name, int currencyFlag, int cents) {
        HostRecord.call("buyGiftLog", name, currencyFlag, cents);
    }

    public static void sysGiveVCLog(String currency, int amount) {
        HostRecord.call("sysGiveVCLog", currency, amount);
    }

    public static void buyVirtualItemsByVCLog(String item, int count) {
        HostRecord.call("buyVirtualItemsByVCLog", item, count);
    }
}
