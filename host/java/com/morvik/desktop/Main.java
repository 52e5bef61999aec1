package com.morvik.desktop;

import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.util.List;

/** The desktop host, as `./run play` starts it. */
public final class Main {
    public static void main(String[] arguments) {
        // Some of what the library tells the host is Chinese, whatever the locale.
        System.setOut(new PrintStream(System.out, true, StandardCharsets.UTF_8));
        Host.loadLibraries();
        try {
            if (List.of(arguments).contains("--help") || List.of(arguments).contains("-h")) {
                printHelp();
            } else {
                play(new Options(arguments));
            }
        } catch (Refusal refusal) {
            System.err.println("play: " + refusal.getMessage());
            System.exit(2);
        }
    }

    private static void printHelp() {
        System.out.println(Options.USAGE + "\nScreens:");
        for (String name : Development.screens().keySet()) System.out.println("  " + name);
    }

    private static void play(Options options) {
        boolean demonstration = !options.scripted() && !Window.hasDisplay();
        if (demonstration) {
            System.out.println("There is no display, so a script plays the word-card step.");
            options.content = Content.WORD_CARDS;
            options.script = Script.wordCards();
        }
        Host.configure(options);
        if (options.scripted()) {
            options.script.play(options.size());
        } else {
            Window.play(options.size());
        }
        if (demonstration) System.out.println("Its pictures are in " + Folders.PICTURES);
    }
}
