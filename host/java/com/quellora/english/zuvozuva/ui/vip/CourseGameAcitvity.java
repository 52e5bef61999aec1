package com.quellora.english.zuvozuva.ui.vip;

import static com.morvik.desktop.Host.received;

import com.morvik.desktop.Folders;
import com.morvik.desktop.Host;
import com.morvik.desktop.Services;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.StandardCopyOption;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** The course: its progress, the song and the camera. */
public final class CourseGameAcitvity {
    private static final int STEP_AFTER_SONG = 5;
    private static final int TEST_STEP = 10;
    private static final double CAMERA_SECONDS = 1;

    private static final Map<List<Integer>, Integer> stars = new HashMap<>();
    private static Runnable afterSong = () -> {};

    public static native void startStep(int level, int unit, int kind);
    public static native void openCamaraCallBack(int taken);

    /** The request for the song names no unit, so it is remembered here. */
    public static void start(int level, int unit, int kind) {
        afterSong = () -> startStep(level, unit, STEP_AFTER_SONG);
        startStep(level, unit, kind);
    }

    public static void callClickBack() {
        received();
        Host.close();
    }

    public static void updateCourseProgress(
        int level, int unit, int kind, int words, int sentences, int score) {
        received(level, unit, kind, words, sentences, score);
        if (kind == TEST_STEP) stars.put(List.of(level, unit), score);
    }

    public static void updateTestScore(int first, int second, int third, int fourth, int fifth, int sixth) {
        received(first, second, third, fourth, fifth, sixth);
    }

    public static int getStarByLevelAndUnit(int level, int unit) {
        received(level, unit);
        return stars.getOrDefault(List.of(level, unit), 0);
    }

    public static void startVipVedioActivity() {
        received();
        Services.after(0, afterSong);
    }

    public static void sendMSGOpenCamara() {
        received();
        Services.after(CAMERA_SECONDS, () -> openCamaraCallBack(takePhoto() ? 1 : 0));
    }

    private static boolean takePhoto() {
        try {
            Files.copy(Folders.PACK.resolve("host/camera.png"), Folders.writable().resolve("mygifthead.png"),
                StandardCopyOption.REPLACE_EXISTING);
            return true;
        } catch (IOException failure) {
            System.err.println("no photo: " + failure);
            return false;
        }
    }
}
