package org.fernwick.hvr;

import com.smartfoxserver.v2.entities.data.ISFSArray;
import com.smartfoxserver.v2.entities.data.ISFSObject;
import java.util.ArrayList;
import java.util.Collection;
import org.tarvel.ext.HostRecord;

/** The network class: parameter objects for the native library and its reply entry points. */
public final class Net {
    private Net() {}

    private static boolean connected;

    /** Records the call; the socket counts as open until disconnect. */
    public static synchronized void connect(String host, int port, String zone) {
        HostRecord.call("connect", host, port, zone);
        connected = true;
    }

    public static synchronized void disconnect() {
        HostRecord.call("disconnect");
        connected = false;
    }

    public static synchronized boolean isConnected() {
        return connected;
    }

    public static void login(ISFSObject params, String user, String password) {
        // The password is not recorded.
        HostRecord.call("login", params == null ? "null" : params.describe(), user,
                password == null || password.isEmpty() ? "no-password" : "password");
    }

    public static void logout() {
        HostRecord.call("logout");
    }

    public static void send(String command, ISFSObject params) {
        HostRecord.call("send", command, params == null ? "null" : params.describe());
    }

    public static void joinRoom(String room) {
        HostRecord.call("joinRoom", room);
    }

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

    public static native void nativeConnectMode(String mode);
}
