package com.korvanegame.helper;

// The host's utility class as a test double: it answers the library's questions and prints each
// call ("host: getMac()"), so the test can read what the library asked for.
public final class GameHostHelper {
    public static native void onPauseForAndroid();
    public static native void onResumeForAndroid();

    static void said(String call) {
        System.out.println("host: " + call);
        System.out.flush();
    }

    public static int getGameInstallChannel() { said("getGameInstallChannel()"); return 3; }
    public static String getPushDeviceToken() { said("getPushDeviceToken()"); return "token-1"; }
    public static String getMid() { said("getMid()"); return "mid-1"; }
    public static String getDeviceId() { said("getDeviceId()"); return "device-1"; }
    public static String getMac() { said("getMac()"); return "02:00:00:00:00:09"; }
    public static void exitGame() { said("exitGame()"); }
    public static void openBrowser(String url) { said("openBrowser(" + url + ")"); }
}
