package com.morvik.desktop;

import java.util.ArrayDeque;
import java.util.Deque;
import java.util.List;

/** Reads a command line or a script line word by word. Each `what` names the word in a refusal. */
final class Words {
    private final Deque<String> words;

    Words(String... words) {
        this.words = new ArrayDeque<>(List.of(words));
    }

    boolean hasNext() {
        return !words.isEmpty();
    }

    String next(String what) {
        if (!hasNext()) throw new Refusal(what + " is missing");
        return words.remove();
    }

    int integer(String what, int least, int most) {
        double value = number(what, least, most);
        if (value != (int) value) throw new Refusal(what + " must be a whole number");
        return (int) value;
    }

    double number(String what, int least, int most) {
        String word = next(what);
        double value = word.matches("\\d*\\.?\\d+") ? Double.parseDouble(word) : Double.NaN;
        if (value >= least && value <= most) return value;
        throw new Refusal(what + " must be a number from " + least + " to " + most + ", not '" + word + "'");
    }
}
