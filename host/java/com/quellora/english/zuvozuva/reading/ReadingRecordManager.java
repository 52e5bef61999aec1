package com.quellora.english.zuvozuva.reading;

import static com.morvik.desktop.Host.received;

import com.morvik.desktop.Folders;
import com.morvik.desktop.Services;
import com.morvik.desktop.Sound;
import com.morvik.desktop.Take;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * The story book's recorder. The reader is always logged in, and an upload succeeds without going anywhere.
 */
public final class ReadingRecordManager {
    private static final double UPLOAD_SECONDS = 1.5;

    private static Path recording;

    public static native void convertWAV2MP3(String wav, String mp3);
    public static native void recordFinishedSuccessedCallBack();
    public static native void recordFinishedFailedCallBack();
    public static native void storyMakeFinishedCallBack();
    public static native void storyShareFinishedCallBack();
    public static native void storyShareUpLoadResourceSuccessCallBack();
    public static native void storyShareUpLoadResourceFailedCallBack();

    public static void sendMSG_beginRecord(int page, int book) {
        received(page, book);
        recording = fileOf(page, book);
        Take.begin();
    }

    public static void sendMSG_stopRecord() {
        received();
        if (recording == null) return;
        Path file = recording;
        Take take = Take.end();
        recording = null;
        Services.after(0, () -> {
            if (take.hasVoice() && store(take, file)) {
                recordFinishedSuccessedCallBack();
            } else {
                recordFinishedFailedCallBack();
            }
        });
    }

    public static float sendMSG_getRecordAudioSometimes(int page, int book) {
        received(page, book);
        return Sound.seconds(fileOf(page, book).toString());
    }

    public static float sendMSG_getRecordAudioDuration(String path) {
        received(path);
        return Sound.seconds(path);
    }

    public static void sendMSG_storyRecordDeleteRecordFiles() {
        received();
        Folders.delete(Folders.stories());
    }

    public static void sendMSG_storyRecordManageDealloc() {
        received();
        recording = null;
        Sound.stop();
    }

    public static void sendMSG_storyShareUpLoadResource(int book, String pages) {
        received(book, pages);
        Services.after(UPLOAD_SECONDS, ReadingRecordManager::storyShareUpLoadResourceSuccessCallBack);
    }

    public static boolean sendMSG_isOpenMicrophone() {
        received();
        return true;
    }

    public static boolean sendMSG_isLoginStyle() {
        received();
        return true;
    }

    public static void sendMSG_callLogin() {
        received();
    }

    public static void sendMSG_checkRecord() {
        received();
    }

    public static void sendMSG_createCurrentRecordFilePage(int book) {
        received(book);
    }

    private static Path fileOf(int page, int book) {
        return Folders.stories().resolve("nper" + book + "/qd_r_s" + page + ".tivok");
    }

    private static boolean store(Take take, Path file) {
        Path wav = file.resolveSibling("take.wav");
        try {
            Files.createDirectories(file.getParent());
            take.writeWav(wav);
        } catch (IOException failure) {
            System.err.println("the take is lost: " + failure);
            return false;
        }
        convertWAV2MP3(wav.toString(), file.toString());
        return Sound.seconds(file.toString()) > 0;
    }
}
