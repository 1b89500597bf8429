package com.korvanegame.helper;

// The renderer's entry points into the library, as the activity's GL thread calls them.
public final class GameRenderer {
    public static native void nativeInit(int width, int height);
    public static native boolean nativeRender(float seconds);
    public static native void nativeTouch(int phase, int id, float x, float y);
    public static native boolean nativeKeyDown(int keyCode);
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
