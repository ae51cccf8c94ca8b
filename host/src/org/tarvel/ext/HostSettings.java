package org.tarvel.ext;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.Properties;

/** Device facts of the desktop host, read from the file named by -Dhvr.host.properties. */
public final class HostSettings {
    public static final String PROPERTY = "hvr.host.properties";

    private static Properties settings;

    private HostSettings() {}

    private static synchronized Properties settings() {
        if (settings == null) {
            Properties loaded = new Properties();
            loaded.setProperty("channel", "market_global");
            loaded.setProperty("language", "en");
            loaded.setProperty("versionName", "1.0.0");
            loaded.setProperty("versionCode", "1");
            String path = System.getProperty(PROPERTY);
            if (path != null && !path.isEmpty()) {
                try (InputStream in = new FileInputStream(path)) {
                    loaded.load(in);
                } catch (IOException e) {
                    System.err.println("HostSettings: cannot read " + path + ": " + e.getMessage());
                }
            }
            settings = loaded;
        }
        return settings;
    }

    public static String get(String key) {
        return settings().getProperty(key, "");
    }

    /** Sets one setting until the next reload (the main job scripts the host's answers). */
    public static synchronized void set(String key, String value) {
        settings().setProperty(key, value);
    }

    /** Forgets the file read so far; the next look-up reads it again. */
    public static synchronized void reload() {
        settings = null;
    }
}
