package com.morvik.desktop;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.file.Path;
import java.util.stream.IntStream;
import javax.sound.sampled.AudioFileFormat;
import javax.sound.sampled.AudioFormat;
import javax.sound.sampled.AudioInputStream;
import javax.sound.sampled.AudioSystem;

/** One recording. Where there is no microphone, and in a script, a short hum stands in for the child. */
public record Take(short[] samples) {
    public static final double STAND_IN_SECONDS = 1.5;

    private static final int RATE = 8000;
    private static final int QUIETEST_VOICE = 1000;

    /** True if a microphone is listening. */
    public static boolean begin() {
        return !Host.options().scripted() && Sound.listen(RATE);
    }

    public static Take end() {
        short[] heard = Sound.heard();
        Sound.stop();
        return new Take(heard.length > 0 ? heard : hum());
    }

    public double seconds() {
        return (double) samples.length / RATE;
    }

    public boolean hasVoice() {
        return IntStream.range(0, samples.length).anyMatch(i -> Math.abs(samples[i]) >= QUIETEST_VOICE);
    }

    public void play() {
        if (!Host.options().scripted()) Sound.play(samples, RATE);
    }

    public void writeWav(Path file) throws IOException {
        ByteBuffer bytes = ByteBuffer.allocate(samples.length * Short.BYTES);
        bytes.asShortBuffer().put(samples);
        var format = new AudioFormat(RATE, Short.SIZE, 1, /* signed= */ true, /* bigEndian= */ true);
        var stream = new AudioInputStream(new ByteArrayInputStream(bytes.array()), format, samples.length);
        AudioSystem.write(stream, AudioFileFormat.Type.WAVE, file.toFile());
    }

    private static short[] hum() {
        final double hertz = 260;
        short[] samples = new short[(int) (STAND_IN_SECONDS * RATE)];
        for (int i = 0; i < samples.length; ++i) {
            double loudness = 5 * QUIETEST_VOICE * Math.sin(Math.PI * i / samples.length);
            samples[i] = (short) (loudness * Math.sin(2 * Math.PI * hertz * i / RATE));
        }
        return samples;
    }
}
