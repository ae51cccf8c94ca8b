package com.smartfoxserver.v2.entities.data;

import com.google.gson.JsonArray;
import com.google.gson.JsonElement;
import com.google.gson.JsonPrimitive;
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

    /** The array as the wire's JSON array; values JSON cannot hold (NaN, infinite floats) are left out. */
    public JsonArray toJson() {
        JsonArray json = new JsonArray();
        for (Object value : values) {
            JsonElement element = jsonValue(value);
            if (element != null) json.add(element);
        }
        return json;
    }

    /** One typed value as JSON; null when JSON cannot hold it. */
    static JsonElement jsonValue(Object value) {
        if (value instanceof ISFSObject) return ((ISFSObject) value).toJson();
        if (value instanceof ISFSArray) return ((ISFSArray) value).toJson();
        if (value instanceof Float && !Float.isFinite((Float) value)) return null;
        if (value instanceof Number) return new JsonPrimitive((Number) value);
        if (value instanceof Boolean) return new JsonPrimitive((Boolean) value);
        if (value instanceof String) return new JsonPrimitive((String) value);
        if (value instanceof Collection) {
            JsonArray numbers = new JsonArray();
            for (Object number : (Collection<?>) value) {
                if (number instanceof Integer) numbers.add(new JsonPrimitive((Integer) number));
            }
            return numbers;
        }
        return null;
    }
}
