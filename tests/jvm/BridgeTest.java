import com.norvik.emberlyn.Emberlyn;
import com.norvik.emberlyn.Renderer;
import com.norvik.facebookmanager.FacebookManagerImpAndroid;
import com.norvik.velmora.QVAndroidBridge;
import java.util.List;

/** Launches the game and crosses the bridge in both directions. */
public final class BridgeTest {
    private static native void callOut();

    private static native String failures();

    public static void main(String[] arguments) {
        Emberlyn.dataFolder = arguments[0];
        System.loadLibrary("emberlyn");
        System.loadLibrary("emberlyn_probe");
        Renderer.nativeInit(720, 1280);
        Renderer.nativeInit(100, 100);
        // Long enough for the logo to hand over to the title screen.
        for (int frame = 0; frame < 120; frame++) Renderer.nativeRunFrame();
        Renderer.nativeOnPause();
        Renderer.nativeOnResume();

        callOut();
        Renderer.nativeRunFrame();
        FacebookManagerImpAndroid.didGraphAPIResponse(null, "token", Emberlyn.TEXT);
        FacebookManagerImpAndroid.didGraphAPIResponse("", "nobody", "asked");
        QVAndroidBridge.getPurchaseListSuccessWithInfo(new String[] {Emberlyn.TEXT, null});
        QVAndroidBridge.inAppPurchaseDidSuccess("pack", Emberlyn.TEXT, "signed");
        QVAndroidBridge.inAppPurchaseDidFail();
        QVAndroidBridge.androidInAppBillingFailedSetup();
        Renderer.nativeRunFrame();

        List<String> expected = List.of(
                "products ek_packgems1 ek_packgems2 ek_packgems3 ek_packgems4 ek_packgems5 ek_packgems6",
                "activateApp", "logout", "notification 0", "web view 1 2 3 4",
                "html " + Emberlyn.TEXT, "graph /me public_profile");
        if (!Emberlyn.calls.equals(expected)) throw new AssertionError(Emberlyn.calls);
        String failures = failures();
        if (!failures.isEmpty()) throw new AssertionError(failures);
    }
}
