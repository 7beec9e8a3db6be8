package com.norvik.velmora;

import com.norvik.emberlyn.Emberlyn;

/** The bridge. Most of its methods are left out on purpose: the library must do without them. */
public final class QVAndroidBridge {
    public static native void getPurchaseListSuccessWithInfo(String[] prices);

    public static native void inAppPurchaseDidSuccess(String id, String receipt, String signature);

    public static native void inAppPurchaseDidFail();

    public static native void androidInAppBillingFailedSetup();

    static String getAndroidUDID() { return Emberlyn.TEXT; }

    static String getCountryCode() { return null; }

    static String getTimeZoneID() { throw new IllegalStateException(); }

    static boolean stringContainsEmoji(String text) { return text.equals(Emberlyn.TEXT); }

    static void getProductInfoWithProductIDs(String[] ids) {
        Emberlyn.calls.add("products " + String.join(" ", ids));
    }

    static void setLocalPushWithFullSPRequiredSecond(int seconds) {
        Emberlyn.calls.add("notification " + seconds);
    }
}
