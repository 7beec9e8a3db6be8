package com.norvik.emberlyn;

import java.util.ArrayList;
import java.util.List;

/** The activity, which also keeps the list of what the library has called. */
public final class Emberlyn {
    public static final String TEXT = "火龍😀";
    public static final List<String> calls = new ArrayList<>();
    public static String dataFolder;

    static Object getJavaActivity() { return new Emberlyn(); }

    static String getWritablePath() { return dataFolder; }

    void displayWebView(int x, int y, int width, int height) {
        calls.add("web view " + x + " " + y + " " + width + " " + height);
    }

    void loadHTMLString(String html) { calls.add("html " + html); }
}
