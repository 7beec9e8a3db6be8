package com.norvik.facebookmanager;

import com.norvik.emberlyn.Emberlyn;

/** The social network's wrapper. */
public final class FacebookManagerImpAndroid {
    public static native void didGraphAPIResponse(String error, String token, String answer);

    static void activateApp() { Emberlyn.calls.add("activateApp"); }

    static void logout() { Emberlyn.calls.add("logout"); }

    static void callGraphAPI(String path, String[] parameters) {
        Emberlyn.calls.add("graph " + path + " " + String.join(" ", parameters));
    }
}
