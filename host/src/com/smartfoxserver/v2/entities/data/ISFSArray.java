package com.smartfoxserver.v2.entities.data;

import java.util.ArrayList;
import java.util.Collection;
import java.util.List;

/** The Java client's parameter array: typed values in order. */
public class ISFSArray {
    private final List<String> types = new ArrayList<>();
    private final List<Object> values = new ArrayList<>();

    private void add(String type, Object value) {
        types.add(type);
        values.add(value);
    }

    public void addInt(int value) { add("int", value); }

    public void addBool(boolean value) { add("bool", value); }

    public void addFloat(float value) { add("float", value); }

    public void addUtfString(String value) { add("utf", value); }

    public void addSFSObject(ISFSObject value) { add("obj", value); }

    public void addIntArray(Collection<Integer> value) { add("ints", new ArrayList<>(value)); }

    public void addSFSArray(ISFSArray value) { add("arr", value); }

    public int size() { return values.size(); }

    /** Types and values in order, e.g. [int=1,utf=x]. */
    public String describe() {
        StringBuilder out = new StringBuilder("[");
        for (int i = 0; i < values.size(); ++i) {
            if (i > 0) out.append(',');
            out.append(types.get(i)).append('=').append(describeValue(values.get(i)));
        }
        return out.append(']').toString();
    }

    static String describeValue(Object value) {
        if (value instanceof ISFSObject) return ((ISFSObject) value).describe();
        if (value instanceof ISFSArray) return ((ISFSArray) value).describe();
        return String.valueOf(value);
    }
}
