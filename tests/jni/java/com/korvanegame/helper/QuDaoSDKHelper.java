package com.korvanegame.helper;

// The publisher kit's class as a test double: its callbacks into the library, and the kit calls
// the library makes, printed as "kit: sdkGetZelkuaid()".
public final class QuDaoSDKHelper {
    public static native void doSDKLoginSuccess(String uid, String key, String gameId);
    public static native void doSDKPaySuccess(boolean ok, String text);
    public static native void doSDKLogoutSuccess();

    static void said(String call) {
        System.out.println("kit: " + call);
        System.out.flush();
    }

    public static String sdkGetZelkuaid() { said("sdkGetZelkuaid()"); return "ua-7"; }
    public static String sdkGetZelkuwid() { said("sdkGetZelkuwid()"); return "uw-7"; }
    public static int sdkGetGameAcount() { said("sdkGetGameAcount()"); return 5; }
}
