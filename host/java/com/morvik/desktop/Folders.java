package com.morvik.desktop;

import java.io.File;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.net.URI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.stream.Stream;

/** Where things are: the build's products lie around the host's jar, and each run has fresh storage. */
public final class Folders {
    static final Path HOST =
        Path.of(URI.create(Folders.class.getProtectionDomain().getCodeSource().getLocation().toString()))
            .getParent();
    static final Path GAME = HOST.getParent();
    static final Path PICTURES = GAME.resolveSibling("pictures");
    public static final Path PACK = GAME.resolveSibling("pack/out");

    private static Path storage;

    public static Path writable() {
        if (storage == null) {
            try {
                storage = Files.createTempDirectory("english-course-");
            } catch (IOException failure) {
                throw new UncheckedIOException(failure);
            }
            Runtime.getRuntime().addShutdownHook(new Thread(() -> delete(storage)));
        }
        return storage;
    }

    public static Path stories() {
        return writable().resolve("stories");
    }

    public static void copy(Path from, Path to) throws IOException {
        try (Stream<Path> tree = Files.walk(from)) {
            for (Path file : tree.filter(Files::isRegularFile).toList()) {
                Path copy = to.resolve(from.relativize(file));
                Files.createDirectories(copy.getParent());
                Files.copy(file, copy, StandardCopyOption.REPLACE_EXISTING);
            }
        }
    }

    public static void delete(Path tree) {
        File[] children = tree.toFile().listFiles();
        if (children != null) Stream.of(children).forEach(child -> delete(child.toPath()));
        tree.toFile().delete();
    }
}
