package org.fernwick.hvr;

import com.smartfoxserver.v2.entities.data.ISFSArray;
import com.smartfoxserver.v2.entities.data.ISFSObject;
import java.util.ArrayList;
import java.util.Collection;

/** The network class: parameter objects for the native library and its reply entry points. */
public final class Net {
    private Net() {}

    public static ISFSObject getSFSObject() {
        return new ISFSObject();
    }

    public static ISFSArray getSFSArray() {
        return new ISFSArray();
    }

    public static Collection<Integer> getIntArray() {
        return new ArrayList<>();
    }

    public static void addToIntArray(Collection<Integer> array, int value) {
        array.add(value);
    }

    public static native long nativeCCDictionary();

    public static native long nativeCCArray();

    public static native void nativeAddStringToCCDictionary(long dictionary, String key, String value);

    public static native void nativeAddCCObjectToCCDictionary(long dictionary, String key, long object);

    public static native void nativeAddStringToCCArray(long array, String value);

    public static native void nativeAddCCObjectToCCArray(long array, long object);

    public static native void nativeOnResponse(long dictionary);
}
