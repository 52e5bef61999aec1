package com.morvik.desktop;

import com.morvik.engine.Renderer;
import java.io.IOException;
import java.io.InputStream;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;

/** Play written down. It is read whole first, so that a bad line stops it before it starts. */
final class Script {
    private static final int LONGEST_SECONDS = 3600;

    private final List<Consumer<Offscreen>> steps = new ArrayList<>();
    private final Path pictures;

    static Script read(Path file) {
        try {
            return new Script(file.toString(), Files.readString(file), Path.of(""));
        } catch (IOException failure) {
            throw new Refusal("cannot read the script " + file);
        }
    }

    static Script wordCards() {
        String name = "word-cards.script";
        try (InputStream text = Script.class.getResourceAsStream("/" + name)) {
            return new Script(
                name, new String(text.readAllBytes(), StandardCharsets.UTF_8), Folders.PICTURES);
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }

    private Script(String name, String text, Path pictures) {
        this.pictures = pictures;
        List<String> lines = text.lines().map(String::strip).toList();
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.get(i).isEmpty() || lines.get(i).startsWith("#")) continue;
            try {
                Words words = new Words(lines.get(i).split("\\s+"));
                steps.add(parse(words));
                if (words.hasNext()) throw new Refusal("the line has too many words");
            } catch (Refusal refusal) {
                throw new Refusal(name + ":" + (i + 1) + ": " + refusal.getMessage());
            }
        }
    }

    /** Stops early if the game asks to leave. */
    void play(Size size) {
        Offscreen device = new Offscreen(size);
        Host.start();
        try {
            for (Consumer<Offscreen> step : steps) {
                if (Host.isOpen()) step.accept(device);
            }
        } finally {
            Host.finish();
        }
    }

    private Consumer<Offscreen> parse(Words words) {
        String command = words.next("the command");
        switch (command) {
            case "wait" -> {
                double seconds = seconds(words);
                return device -> device.pass(seconds);
            }
            case "tap" -> {
                Offscreen.Point point = point(words);
                return device -> device.tap(point);
            }
            case "drag" -> {
                Offscreen.Point from = point(words);
                Offscreen.Point to = point(words);
                double seconds = seconds(words);
                return device -> device.drag(from, to, seconds);
            }
            case "press" -> {
                Offscreen.Point point = point(words);
                return device -> device.press(point);
            }
            case "move" -> {
                Offscreen.Point point = point(words);
                return device -> device.moveTo(point);
            }
            case "release" -> {
                return device -> device.lift(Renderer.TOUCH_ENDED);
            }
            case "cancel" -> {
                return device -> device.lift(Renderer.TOUCH_CANCELLED);
            }
            case "back" -> {
                return Offscreen::back;
            }
            case "shot" -> {
                Path file = pictures.resolve(words.next("FILE.png"));
                return device -> device.shoot(file);
            }
            default -> throw new Refusal("'" + command + "' is not wait, tap, drag, press, move, release, cancel, back or shot");
        }
    }

    private static double seconds(Words words) {
        return words.number("SECONDS", 0, LONGEST_SECONDS);
    }

    private static Offscreen.Point point(Words words) {
        return new Offscreen.Point(words.number("X", 0, 1), words.number("Y", 0, 1));
    }
}
