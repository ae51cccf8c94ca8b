package org.tarvel.lib;

/** Entry point of the native library for the like button's result. */
public final class TarvelRenderer {
    private TarvelRenderer() {}

    public static native void FBLikeResult(int result);
}
