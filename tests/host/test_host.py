"""libgame.so under the desktop host, on a real Java machine that checks every use of JNI."""
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

BUILD = Path(os.environ["BUILD"]).resolve()
HOST = BUILD / "host/host.jar"
TRIALS = BUILD / "tests/host/trials.jar"
STAND_INS = BUILD / "tests/host/stand-ins.jar"
UNIT_SCRIPT = BUILD / "tests/host/unit_script"
GUIDE = Path(__file__).parents[2] / "docs/host-integration.md"

WORD_CARDS_REPORT = "host: updateCourseProgress 1 1 2 0 0 0"


def output_of(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def corner_colour(file):
    """A PNG's first pixel, which none of its filters changes."""
    png = file.read_bytes()
    return zlib.decompressobj().decompress(png[png.index(b"IDAT") + 4:], 4)[1:]


class Interface(unittest.TestCase):
    """The tables of the guide, the library and the desktop host all agree."""

    def documented(self):
        """(class, is native, method, signature) for each method in the guide."""
        owner = None
        for line in GUIDE.read_text().splitlines():
            if heading := re.match(r"### `(.*)`", line):
                owner = heading[1].replace("P/", "com/quellora/english/zuvozuva/")
            elif owner and line.startswith("| "):
                for native, method, signature in re.findall(r"`(native )?(\w+)(\(.*?)`", line.split("|")[1]):
                    yield owner, bool(native), method, signature.replace("String", "Ljava/lang/String;")

    def test_the_library_exports_its_entries_and_nothing_else(self):
        entries = {f"Java_{owner.replace('/', '_')}_{method}"
                   for owner, native, method, _ in self.documented() if native}
        exported = output_of("nm", "-D", "--defined-only", "--format=just-symbols", BUILD / "libgame.so")
        self.assertEqual(set(exported.split()), entries | {"JNI_OnLoad"})

    def test_the_host_has_every_method(self):
        documented = set(self.documented())
        present = set()
        for owner in {owner for owner, *_ in documented}:
            listing = output_of("javap", "-s", "-cp", HOST, owner)
            for native, method, signature in re.findall(
                    r"static (native )?\S+ (\w+)\(.*\n +descriptor: (\S+)", listing):
                present.add((owner, bool(native), method, signature))
        self.assertEqual(documented - present, set())
        self.assertEqual({method for _, _, method, _ in present - documented}, {"start"})


class OnJava(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def java(self, main, *arguments, jars=(), script=None):
        if script is not None:
            (self.folder / "play.script").write_text(script)
            arguments += ("--script", "play.script")
        environment = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
        return subprocess.run(
            ["java", "-Xcheck:jni", "-cp", ":".join(map(str, [*jars, HOST])), f"com.morvik.desktop.{main}",
             *arguments],
            cwd=self.folder, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, encoding="utf-8")

    def lines_of(self, run):
        self.assertEqual(run.returncode, 0, run.stdout[-3000:])
        self.assertNotRegex(run.stdout, r"(?im)^(warning|fatal|missing:)")
        return run.stdout.splitlines()

    def play(self, *arguments, **more):
        return self.lines_of(self.java("Main", *arguments, **more))

    def trial(self, *arguments, jars=()):
        return self.lines_of(self.java("Trials", *arguments, jars=[*jars, TRIALS], script=""))

    def picture(self, name):
        return (self.folder / name).read_bytes()


class Play(OnJava):
    def test_without_a_display_the_word_cards_are_played_to_the_next_loading_screen(self):
        pictures = BUILD.parent / "pictures"
        shutil.rmtree(pictures, ignore_errors=True)
        lines = self.play()
        self.assertIn("no display", lines[0])
        self.assertEqual(lines.count(WORD_CARDS_REPORT), 1)
        self.assertIn(str(pictures), lines[-1])
        loading, *game, following = map(corner_colour, sorted(pictures.glob("*.png")))
        self.assertNotIn(loading, game)
        self.assertEqual(loading, following)

    def test_back_closes_the_host(self):
        lines = self.play(script="wait 5\nback\nwait 1\nshot late.png")
        self.assertEqual(lines.count("host: callClickBack"), 4)
        self.assertFalse((self.folder / "late.png").exists())

    def test_a_host_that_lacks_a_method_or_throws_is_survived(self):
        lines = self.play("--log", jars=[STAND_INS], script="wait 5\nback\nwait 1")
        self.assertRegex("\n".join(lines), r"(?s)NoSuchMethodError.*getStoryTempPath.*IllegalStateException")
        self.assertEqual(lines.count("host: callClickBack"), 3)

    def test_both_word_duels_get_past_their_ready_screens_and_leave_at_back(self):
        for mode in ["1", "2"]:
            with self.subTest(mode):
                lines = self.play("word-duel", "1", mode,
                                  script="wait 3\ntap 0.5 0.25\ntap 0.5 0.75\nwait 7\nshot board.png\nback\nwait 1")
                self.assertEqual(lines.count("host: callClickBack"), 4)
                self.assertTrue((self.folder / "board.png").exists())

    def test_the_song_is_skipped(self):
        lines = self.play("course", "1", "2", "4", "--log", script="wait 4")
        starts = [line.split(" 0x")[0] for line in lines if "startStep" in line or line.startswith("host: startVip")]
        self.assertEqual(starts, ["startStep 1", "host: startVipVedioActivity", "startStep 1"])

    def test_the_window_is_shaped_for_the_content(self):
        for arguments, size in [("park", (1024, 768)), ("park --phone", (1136, 640)),
                                ("word-duel 1 2", (768, 1024)), ("spoken-duel 1", (1024, 768)),
                                ("reading 1 --phone", (640, 1136)), ("--size 300x200", (300, 200))]:
            with self.subTest(arguments):
                self.play(*arguments.split(), script="wait 0.1\nshot start.png")
                self.assertEqual(struct.unpack(">II", self.picture("start.png")[16:24]), size)

    def test_a_screen_from_the_help_opens_and_its_missing_assets_are_named(self):
        self.assertIn("  word-cards", self.play("--help"))
        (self.folder / "empty/res").mkdir(parents=True)
        run = self.java("Main", "screen", "word-cards", "--resources", "empty", script="wait 1")
        self.assertEqual(run.returncode, 0, run.stdout)
        self.assertRegex(run.stdout, r"(?m)^missing: \S+$")

    def test_a_park_game_opened_as_a_screen_is_installed_first_or_said_to_be_missing(self):
        for name in ["monster-hunt", "sea-chests", "bus-sequence", "pyramid", "amusement-park"]:
            with self.subTest(name):
                self.play("screen", name, script="wait 2\nshot game.png")
                self.assertNotEqual(corner_colour(self.folder / "game.png"), b"\0\0\0")
        (self.folder / "empty/res").mkdir(parents=True)
        run = self.java("Main", "screen", "monster-hunt", "--resources", "empty", script="wait 1")
        self.assertEqual(run.returncode, 0, run.stdout)
        self.assertRegex(run.stdout, r"(?m)^park game 1 is not here")

    def test_a_mistake_gets_one_line(self):
        for arguments, script, complaint in [
                ("course 1 9 2", None, "UNIT"), ("course 1 1", None, "KIND is missing"), ("--fast", None, "--fast"),
                ("park park", None, "park"), ("screen nowhere", None, "nowhere"), ("--size 800", None, "--size"),
                ("--resources nowhere", None, "nowhere"), ("--script nowhere", None, "nowhere"),
                ("", "wait 1\n\ntap 0.5 NaN", "play.script:3: Y"), ("", "jump", "play.script:1: 'jump'")]:
            with self.subTest(arguments or script):
                run = self.java("Main", *arguments.split(), script=script)
                self.assertEqual(run.returncode, 2)
                self.assertRegex(run.stdout, rf"\Aplay: .*{complaint}.*\n\Z")


class Course(OnJava):
    def test_a_whole_unit_is_played_through_the_library_to_its_leave_request(self):
        # The tests' players play the unit on a device that is answered as this host answers, and write down
        # their touches; played again here, they must lead to the same reports.
        told = output_of(UNIT_SCRIPT, "1", "1", self.folder / "unit.script").splitlines()
        self.assertEqual(told[-1], "callClickBack")
        lines = self.play("course", "1", "1", "2", "--script", "unit.script")
        heard = [line.removeprefix("host: ") for line in lines if re.match(
            r"host: (updateCourseProgress|updateTestScore|startVipVedioActivity|sendMSG_SBC_checkRecord|callClickBack)\b", line)]
        self.assertEqual(heard[:heard.index("callClickBack") + 1], told)

    def test_each_other_start_entry_starts_and_is_left_at_back(self):
        # The word duels have a test of their own above.
        for arguments in ["spoken-duel 1", "spoken-duel 1 --phone", "spoken-duel-device 1", "reading 1", "park",
                          "park --phone"]:
            with self.subTest(arguments):
                lines = self.play(*arguments.split(), script="wait 8\nshot start.png\nback\nwait 1\nshot late.png")
                self.assertGreater(len(self.picture("start.png")), 20_000, "the picture is blank")
                self.assertIn("host: callClickBack", lines)
                self.assertFalse((self.folder / "late.png").exists(), "the host was not asked to leave")


class Lifecycle(OnJava):
    def test_the_game_looks_the_same_and_can_be_finished_afterwards(self):
        for trial in ["secondStart", "secondSurface"]:
            with self.subTest(trial):
                self.assertEqual(self.trial(trial).count(WORD_CARDS_REPORT), 1)
                self.assertGreater(len(self.picture("before.png")), 20_000, "the picture is blank")
                self.assertTrue(self.picture("before.png") == self.picture("after.png"))


class Services(OnJava):
    def test_the_recorder_answers_in_order_until_it_is_cancelled(self):
        lines = self.trial("recorder", "--score", "61", jars=[STAND_INS])
        self.assertEqual([line.removeprefix("answer: ") for line in lines if line.startswith("answer: ")],
                         ["started 3", "recorded 3", "played 3 1 scoring 61", "started 8", "started 2", "recorded 2"])

    def test_downloads(self):
        (self.folder / "resources/res").mkdir(parents=True)
        (self.folder / "downloads/park_game_1/res").mkdir(parents=True)
        (self.folder / "downloads/park_game_1/res/a.png").touch()
        run = self.java("Trials", "downloads", "--resources", "resources", "--network", "1", jars=[TRIALS],
                        script="")
        self.assertEqual(run.returncode, 0, run.stdout)

    def test_the_others(self):
        for trial in ["story", "camera", "texts"]:
            with self.subTest(trial):
                self.trial(trial)


if __name__ == "__main__":
    unittest.main()
