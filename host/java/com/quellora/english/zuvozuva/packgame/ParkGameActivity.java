package com.quellora.english.zuvozuva.packgame;

import static com.morvik.desktop.Host.received;

import com.morvik.desktop.Folders;
import com.morvik.desktop.Host;
import com.morvik.desktop.Services;
import com.quellora.english.zuvozuva.ui.base.BaseGameActivity;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;

/** The game park. A download is a slow copy from the "downloads" folder beside the resources. */
public final class ParkGameActivity {
    private static final int FINISHED = 101;
    private static final double SECONDS_A_PERCENT = 0.03;

    private static final Map<Integer, Integer> percents = new HashMap<>();

    public static native void startParkGame();
    public static native void parkGameDownFail(int game);

    public static void callClickBack() {
        received();
        Host.close();
    }

    public static boolean sendMSG_checkParkRes(int game) {
        received(game);
        return isHere(game);
    }

    private static boolean isHere(int game) {
        return sendMSG_getParkDownloadPercent(game) == FINISHED
            || Files.isDirectory(Host.options().resources.resolve("res/parkGame/park_game_" + game));
    }

    public static void sendMSG_downloadParkRes(int game) {
        received(game);
        if (percents.putIfAbsent(game, 0) == null) download(game);
    }

    public static int sendMSG_getParkDownloadPercent(int game) {
        return percents.getOrDefault(game, 0);
    }

    public static int sendMSG_checkNetStatus() {
        received();
        return Host.options().network;
    }

    public static boolean sendMSG_isExitMathRes(int level, int unit) {
        return Files.isDirectory(Host.options().resources.resolve("res/pub_element/L" + level + "U" + unit));
    }

    /** A game opened by itself, as a screen, has had no download from the wheel: it is installed first. */
    public static void sendMSG_addMySearChpath(int game) {
        received(game);
        if (!isHere(game)) {
            try {
                copy(game);
                percents.put(game, FINISHED);
            } catch (IOException failure) {
                System.err.println("park game " + game + " is not here, and cannot be installed: " + failure);
            }
        }
        BaseGameActivity.addSearchPath(folderOf(game).toString());
    }

    private static void copy(int game) throws IOException {
        Folders.copy(Host.options().resources.resolveSibling("downloads/park_game_" + game), folderOf(game));
    }

    private static Path folderOf(int game) {
        return Folders.writable().resolve("park_game_" + game);
    }

    // The copy is made at 100 percent, so that the game is there by the time the wheel hears 101.
    private static void download(int game) {
        Services.after(SECONDS_A_PERCENT, () -> {
            if (percents.merge(game, 1, Integer::sum) < FINISHED - 1) {
                download(game);
            } else {
                install(game);
            }
        });
    }

    private static void install(int game) {
        try {
            copy(game);
            // The phone's wheel never asks for this.
            if (Host.options().phone) BaseGameActivity.addSearchPath(folderOf(game).toString());
            percents.put(game, FINISHED);
        } catch (IOException failure) {
            System.err.println("the download failed: " + failure);
            // A new request starts again from nothing.
            percents.remove(game);
            parkGameDownFail(game);
        }
    }
}
