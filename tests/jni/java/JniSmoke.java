import com.korvanegame.helper.GameHostHelper;
import com.korvanegame.helper.GameRenderer;
import com.korvanegame.helper.QuDaoSDKHelper;

// Loads libgame.so as the activity does and drives it: the first init, frames, a touch and the
// keys, a kit callback from a thread of the kit's own, the host's pause and resume from another
// thread, and a second first init after a lost drawing context.
public final class JniSmoke {
    public static void main(String[] args) throws Exception {
        System.loadLibrary("game");
        GameRenderer.nativeInit(640, 480);
        for (int i = 0; i < 60; ++i)
            GameRenderer.nativeRender(1f / 30f);
        GameRenderer.nativeTouch(0, 1, 320f, 240f);
        GameRenderer.nativeTouch(2, 1, 320f, 240f);
        System.out.println("back key handled: " + GameRenderer.nativeKeyDown(4));
        System.out.println("other key handled: " + GameRenderer.nativeKeyDown(29));
        Thread kit = new Thread(() -> {
            QuDaoSDKHelper.doSDKLogoutSuccess();
            QuDaoSDKHelper.doSDKLoginSuccess("uid-1", "key-1", "g7");
        });
        kit.start();
        kit.join();
        Thread ui = new Thread(() -> {
            GameHostHelper.onPauseForAndroid();
            GameHostHelper.onResumeForAndroid();
        });
        ui.start();
        ui.join();
        for (int i = 0; i < 5; ++i)
            GameRenderer.nativeRender(1f / 30f);
        GameRenderer.nativeInit(640, 480);
        GameRenderer.nativeRender(1f / 30f);
        System.out.println("smoke done");
        System.out.flush();
    }
}
