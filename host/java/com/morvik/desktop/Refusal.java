package com.morvik.desktop;

/** Something the user has to put right; the message is the one line they are shown. */
final class Refusal extends RuntimeException {
    private static final long serialVersionUID = 1;

    Refusal(String message) {
        super(message);
    }
}
