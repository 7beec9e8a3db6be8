package com.norvik.emberlyn;

/** What drives the library's frames. */
public final class Renderer {
    public static native void nativeInit(int width, int height);

    public static native void nativeRunFrame();

    public static native void nativeOnPause();

    public static native void nativeOnResume();
}
