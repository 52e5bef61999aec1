package com.morvik.desktop;

import com.morvik.engine.PathUtils;
import com.morvik.engine.Renderer;
import com.morvik.jni.RecordManager;
import com.quellora.english.zuvozuva.packgame.ParkGameActivity;
import com.quellora.english.zuvozuva.preference.SystemSettingHelper;
import com.quellora.english.zuvozuva.reading.ReadingRecordManager;
import com.quellora.english.zuvozuva.ui.vip.CourseGameAcitvity;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;

/** What no script can do. The arguments are the name of a method below, and then the host's own. */
final class Trials {
    private static Offscreen device;

    public static void main(String[] arguments) throws Exception {
        Host.loadLibraries();
        Host.configure(new Options(Arrays.copyOfRange(arguments, 1, arguments.length)));
        // Before there is a surface: the library has to hold the start entry.
        Host.start();
        Services.advance(0);
        device = new Offscreen(Host.options().size());
        Trials.class.getDeclaredMethod(arguments[0]).invoke(null);
        Host.finish();
    }

    static void secondStart() {
        device.pass(8);
        device.shoot(Path.of("before.png"));
        Host.finish();
        Host.configure(Host.options());
        Host.start();
        device.pass(8);
        device.shoot(Path.of("after.png"));
        guessToTheEnd();
    }

    static void secondSurface() {
        device.pass(8);
        device.shoot(Path.of("before.png"));
        Renderer.enterBackground();
        device.pass(5);
        device = new Offscreen(Host.options().size());
        Renderer.enterForeground();
        device.shoot(Path.of("after.png"));
        Renderer.frame();
        guessToTheEnd();
    }

    static void recorder() {
        RecordManager.sendMSG_SBC_resetRecord();
        RecordManager.sendMSG_SBC_startRecord("apple", 3, 1);
        device.pass(10);
        RecordManager.sendMSG_startRecord(8);
        device.pass(0.5);
        RecordManager.sendMSG_SBC_startRecord("I like apples.", 2, 0);
        device.pass(2);
        RecordManager.sendMSG_SBC_destroyEngine();
        device.pass(10);
    }

    static void story() {
        ReadingRecordManager.sendMSG_beginRecord(3, 12);
        device.pass(1);
        ReadingRecordManager.sendMSG_stopRecord();
        device.pass(1);
        check(Files.exists(Folders.stories().resolve("nper12/qd_r_s3.tivok")), "the take is named by page");
        float seconds = ReadingRecordManager.sendMSG_getRecordAudioSometimes(3, 12);
        check(Math.abs(seconds - Take.STAND_IN_SECONDS) < 0.3, "the take keeps its length: " + seconds);
        ReadingRecordManager.sendMSG_storyRecordDeleteRecordFiles();
        check(ReadingRecordManager.sendMSG_getRecordAudioSometimes(3, 12) == 0, "the take is deleted");
    }

    static void downloads() {
        check(ParkGameActivity.sendMSG_checkNetStatus() == 1, "the network is the one asked for");
        ParkGameActivity.sendMSG_downloadParkRes(1);
        ParkGameActivity.sendMSG_downloadParkRes(3);
        device.pass(1);
        int percent = ParkGameActivity.sendMSG_getParkDownloadPercent(1);
        check(percent > 0 && !ParkGameActivity.sendMSG_checkParkRes(1), "a download takes a while");
        ParkGameActivity.sendMSG_downloadParkRes(1);
        device.pass(5);
        check(ParkGameActivity.sendMSG_getParkDownloadPercent(1) == 101, "a second request does no harm");
        check(Files.exists(Folders.writable().resolve("park_game_1/res/a.png")), "the game is copied");
        check(!ParkGameActivity.sendMSG_checkParkRes(3), "a game that is not there fails");
        ParkGameActivity.sendMSG_downloadParkRes(3);
        device.pass(1);
        check(ParkGameActivity.sendMSG_getParkDownloadPercent(3) > 0, "a failed download can be tried again");
    }

    static void camera() {
        CourseGameAcitvity.sendMSGOpenCamara();
        device.pass(2);
        check(Files.exists(Folders.writable().resolve("mygifthead.png")), "the photo is written");
    }

    static void texts() {
        check(SystemSettingHelper.getNativeKey().matches("[a-z0-9]{16}"), "the settings key arrives");
        check(PathUtils.getZipFilePath("苹果🍎.png", "").equals("苹果🍎.png"), "a text comes back unharmed");
    }

    private static void guessToTheEnd() {
        for (int second = 0; second < 180; ++second) {
            device.tap(new Offscreen.Point(0.25, 0.6));
            device.pass(1);
        }
    }

    private static void check(boolean holds, String claim) {
        if (!holds) throw new AssertionError("not so: " + claim);
    }
}
