package com.helpshift;

/** The support kit's bridge: it tells the game when the player left the kit's screens. */
public final class HelpshiftBridge {
    private HelpshiftBridge() {}

    public static native void helpshiftSessionEnded2();
}
