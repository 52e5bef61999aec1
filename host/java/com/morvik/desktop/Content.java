package com.morvik.desktop;

import com.quellora.english.zuvozuva.audiotest.AudioTestGameActivity;
import com.quellora.english.zuvozuva.game.GameTestGameActivity;
import com.quellora.english.zuvozuva.packgame.ParkGameActivity;
import com.quellora.english.zuvozuva.reading.ReadingGameActivity;
import com.quellora.english.zuvozuva.ui.vip.CourseGameAcitvity;
import java.util.function.BiConsumer;

/** What to play: the entry that starts it, and the shape of window it needs on each kind of device. */
record Content(Runnable start, Shape onTablet, Shape onPhone) {
    /** NONE: it is not made for that device. */
    enum Shape { LANDSCAPE, PORTRAIT, NONE }

    static final Content WORD_CARDS = course(1, 1, 2);

    static Content parse(String name, Words words) {
        return switch (name) {
            case "course" -> course(words.integer("LEVEL", 1, 6), words.integer("UNIT", 1, 6),
                                    words.integer("KIND", 0, 10));
            case "word-duel" -> wordDuel(issue(words), words.integer("MODE", 1, 2));
            case "spoken-duel" -> spokenDuel(AudioTestGameActivity::startAudioTest, issue(words));
            case "spoken-duel-device" -> spokenDuel(AudioTestGameActivity::startAudioTestForKestu, issue(words));
            case "reading" -> spokenDuel(ReadingGameActivity::startMakeStory, issue(words));
            case "park" -> new Content(ParkGameActivity::startParkGame, Shape.LANDSCAPE, Shape.LANDSCAPE);
            case "screen" -> screen(words.next("the screen's NAME"));
            default -> throw new Refusal("'" + name + "' is not understood; try --help");
        };
    }

    private static int issue(Words words) {
        return words.integer("ISSUE", 0, Integer.MAX_VALUE);
    }

    private static Content course(int level, int unit, int kind) {
        Runnable start = () -> CourseGameAcitvity.start(level, unit, kind);
        return new Content(start, Shape.LANDSCAPE, Shape.LANDSCAPE);
    }

    private static Content wordDuel(int issue, int mode) {
        Runnable start = () -> GameTestGameActivity.startGameTest(issue, mode);
        return new Content(start, Shape.PORTRAIT, Shape.PORTRAIT);
    }

    private static Content spokenDuel(BiConsumer<Integer, String> entry, int issue) {
        return new Content(() -> entry.accept(issue, "Issue " + issue), Shape.LANDSCAPE, Shape.PORTRAIT);
    }

    private static Content screen(String name) {
        Content screen = Development.screens().get(name);
        if (screen == null) throw new Refusal("there is no screen '" + name + "'; --help lists them");
        return screen;
    }
}
