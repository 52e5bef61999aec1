package com.morvik.desktop;

import com.morvik.engine.PathUtils;
import com.morvik.engine.Renderer;
import com.quellora.english.zuvozuva.App;
import java.util.StringJoiner;

/** One stay in the library, from the start entry to the end of the engine. */
public final class Host {
    private static Options options;
    private static boolean open;

    public static Options options() {
        return options;
    }

    /** Prints the name of the calling method and its arguments. */
    public static void received(Object... arguments) {
        String method =
            StackWalker.getInstance().walk(calls -> calls.skip(1).findFirst()).orElseThrow().getMethodName();
        StringJoiner line = new StringJoiner(" ").add("host:").add(method);
        for (Object argument : arguments) line.add(argument.toString());
        System.out.println(line);
    }

    /** Takes effect after the frame, however often it is asked for. */
    public static void close() {
        open = false;
    }

    static boolean isOpen() {
        return open;
    }

    static void loadLibraries() {
        System.load(Folders.GAME.resolve("libgame.so").toString());
        System.load(Folders.HOST.resolve("libdesktop.so").toString());
    }

    static void configure(Options chosen) {
        options = chosen;
        Renderer.setDebugLog(options.log);
        PathUtils.setResourceRoot(options.resources.toString());
        PathUtils.setWritablePath(Folders.writable().toString());
        Development.command("print-missing");
        if (options.scripted()) {
            Development.command("virtual-time " + (options.seed != null ? options.seed : 1));
        } else if (options.seed != null) {
            Development.command("seed " + options.seed);
        }
    }

    static void start() {
        open = true;
        Services.after(0, options.content.start());
    }

    static void finish() {
        App.finishedTheGameEngine();
        Services.cancelAll();
        Sound.stop();
    }

    static void touch(int phase, double x, double y) {
        Renderer.touches(phase, new int[] {0}, new float[] {(float) x}, new float[] {(float) y});
    }
}
