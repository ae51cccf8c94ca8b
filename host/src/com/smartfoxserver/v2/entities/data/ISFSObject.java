package com.smartfoxserver.v2.entities.data;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import java.util.ArrayList;
import java.util.Collection;
import java.util.LinkedHashMap;
import java.util.Map;

/** The Java client's parameter object: typed values by key, in the order they were put. */
public class ISFSObject {
    private final Map<String, String> types = new LinkedHashMap<>();
    private final Map<String, Object> values = new LinkedHashMap<>();

    private void put(String key, String type, Object value) {
        types.put(key, type);
        values.put(key, value);
    }

    public void putInt(String key, int value) { put(key, "int", value); }

    public void putBool(String key, boolean value) { put(key, "bool", value); }

    public void putFloat(String key, float value) { put(key, "float", value); }

    public void putUtfString(String key, String value) { put(key, "utf", value); }

    public void putSFSObject(String key, ISFSObject value) { put(key, "obj", value); }

    public void putIntArray(String key, Collection<Integer> value) { put(key, "ints", new ArrayList<>(value)); }

    public void putSFSArray(String key, ISFSArray value) { put(key, "arr", value); }

    public int size() { return values.size(); }

    /** Keys with types and values, e.g. {a:int=1,b:utf=x}. */
    public String describe() {
        StringBuilder out = new StringBuilder("{");
        for (Map.Entry<String, Object> entry : values.entrySet()) {
            if (out.length() > 1) out.append(',');
            String type = types.get(entry.getKey());
            out.append(entry.getKey()).append(':').append(type).append('=');
            out.append(ISFSArray.describeValue(entry.getValue()));
        }
        return out.append('}').toString();
    }

    /** The object as the wire's JSON object; values JSON cannot hold (NaN, infinite floats) are left out. */
    public JsonObject toJson() {
        JsonObject json = new JsonObject();
        for (Map.Entry<String, Object> entry : values.entrySet()) {
            JsonElement value = ISFSArray.jsonValue(entry.getValue());
            if (value != null) json.add(entry.getKey(), value);
        }
        return json;
    }
}
