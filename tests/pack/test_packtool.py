"""Tests of the pack tool (PACKTOOL is its path) and of the built sample pack (PACK is its "out" folder)."""

import os
import plistlib
import re
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
TOOL = Path(os.environ["PACKTOOL"]).resolve()
PACK = Path(os.environ["PACK"])
EXAMPLES = re.findall(r"```yaml\n(.*?)```", (SOURCE / "docs/sample-pack.md").read_text("utf-8"), re.S)


def files_in(folder):
    return {path.relative_to(folder): path.read_bytes() for path in folder.rglob("*") if path.is_file()}


def is_plain(path):
    return path.read_bytes().startswith(b"<?xml")


def columns(path):
    """The pixel columns of a PNG as the tool writes it: RGBA, unfiltered."""
    data, at, packed = path.read_bytes(), 8, b""
    while at < len(data):
        size, kind = int.from_bytes(data[at : at + 4], "big"), data[at + 4 : at + 8]
        if kind == b"IHDR":
            width, height = int.from_bytes(data[at + 8 : at + 12], "big"), int.from_bytes(data[at + 12 : at + 16], "big")
        elif kind == b"IDAT":
            packed += data[at + 8 : at + 8 + size]
        at += size + 12
    rows = zlib.decompress(packed)
    stride = 1 + 4 * width
    return [tuple(rows[y * stride + 1 + 4 * x : y * stride + 5 + 4 * x] for y in range(height)) for x in range(width)]


class ToolTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "cipher").write_text("key\nSIGN\n")

    def tool(self, *words):
        return subprocess.run([TOOL, *words], cwd=self.folder, capture_output=True, text=True)

    def build(self, manifest, name="a", output="out"):
        (self.folder / f"{name}.yaml").write_text(manifest, "utf-8")
        return self.tool("build", f"{name}.yaml", output, f"{name}.txt", SOURCE / "pack/figures.yaml", "cipher")

    def test_the_documented_examples_give_the_same_bytes_twice(self):
        for output in ("first", "second"):
            for example in EXAMPLES:
                self.assertEqual(self.build(example, output=output).stderr, "")
        first, second = files_in(self.folder / "first"), files_in(self.folder / "second")
        self.assertLessEqual({".png", ".plist", ".mp3", ".xml", ".ExportJson"}, {name.suffix for name in first})
        self.assertEqual(first.keys(), second.keys())
        self.assertEqual([name for name in first if first[name] != second[name]], [])

    def test_a_bad_manifest_is_refused_and_leaves_no_receipt(self):
        good = "folder: res\nimages:\n  good.png: {size: 8}\n"
        cases = [
            ("pictures: {}", 4, "unknown key 'pictures'"),
            ("  a.png:\n    size: 8\n    colour: red", 6, "unknown key 'colour'"),
            ("  a.png: {size: 8, fill: reddish}", 4, "unknown colour"),
            ("  a.png: {like: nobody}", 4, "no figure is named 'nobody'"),
            ("  good.png: {size: 9}", 4, "named twice"),
            ("  a{1..3}.png: {size: 8}\n  a2.png: {size: 8}", 5, "'a2.png' is named twice"),
            ("sheets:\n  good.plist:\n    a.png: {size: 8}", 5, "'good.png' is named twice"),
            ("sheets:\n  s.plist:\n    a.png: {size: [5000, 8]}", 6, "too large"),
            ("sheets:\n  s.plist:\n    a.png: {size: [4096, 8], fill: red}", 5, "too large for one sheet"),
            ("  ../../../a.png: {size: 8}", 4, "outside the pack"),
            ("sounds:\n  a.mp3: {say: Yes, please.}", 5, "needs quotes"),
            ("physics:\n  s.plist:\n    a: {polygon: [[0, 0], [9, 9]]}", 6, "3 to 8 points"),
            ("  a.png: {size: 8, widen: [0, 4090]}", 4, "widen takes margins of 0 to 4088"),
            ("  a.png: {size: 8, widen: 2, widenBy: sideways}", 4, "'sideways' is none of"),
            ("  a.png: {size: 8, parts: [{widen: 2}]}", 4, "only a whole picture widens"),
        ]
        for fault, line, reason in cases:
            with self.subTest(fault):
                self.assertEqual(self.build(good).returncode, 0)
                result = self.build(good + fault + "\n")
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"^a\.yaml:{line}: .*{re.escape(reason)}")
                self.assertFalse((self.folder / "a.txt").exists())

    def test_a_widened_picture_keeps_its_middle_and_mirrors_or_carries_on_its_sides(self):
        stripes = ", ".join(f"{{at: [{x}%, 50%], size: [25%, 100%], fill: {colour}}}" for x, colour in
                            ((12.5, "red"), (37.5, "green"), (62.5, "blue"), (87.5, "yellow")))
        manifest = "folder: res\nimages:\n" + "".join(
            f"  {name}.png: {{size: [4, 2], {widen}parts: [{stripes}]}}\n"
            for name, widen in (("plain", ""), ("mirrored", "widen: [2, 1], "),
                                ("carried", "widen: [2, 1], widenBy: edge, ")))
        self.assertEqual(self.build(manifest).stderr, "")
        a, b, c, d = columns(self.folder / "out/resources/res/plain.png")
        self.assertEqual(columns(self.folder / "out/resources/res/mirrored.png"), [b, a, a, b, c, d, d])
        self.assertEqual(columns(self.folder / "out/resources/res/carried.png"), [a, a, a, b, c, d, d])

    def test_a_file_has_exactly_one_maker(self):
        self.build("folder: res\ndata: {kept.txt: a}", "a")
        self.build("folder: res\ndata: {dropped.txt: b}", "b")
        self.assertEqual(self.tool("sweep", "out", "a.txt").returncode, 0)
        self.assertEqual(list(files_in(self.folder / "out")), [Path("resources/res/kept.txt")])

        self.build("folder: res\ndata: {kept.txt: b}", "b")
        result = self.tool("sweep", "out", "a.txt", "b.txt")
        self.assertEqual(result.returncode, 1)
        self.assertIn("kept.txt is made by both a and b", result.stderr)
        self.assertEqual(list(self.folder.glob("*.txt")), [])


class PackTest(unittest.TestCase):
    def test_every_plain_property_list_is_well_formed_and_has_its_texture(self):
        plain = [path for path in PACK.rglob("*.plist") if is_plain(path)]
        self.assertTrue(plain)
        for path in plain:
            with self.subTest(path):
                content = plistlib.loads(path.read_bytes())
                if isinstance(content, dict) and (texture := content.get("metadata", content).get("textureFileName")):
                    self.assertTrue((path.parent / texture).is_file())

    def test_the_units_suit_every_game(self):
        enciphered = []
        for level in range(1, 7):
            frames_of_level = set()
            for unit in range(1, 6):
                folder = PACK / f"resources/res/pub_element/L{level}U{unit}"
                names = (f"l{level}_unit{unit}Info", f"pub_l{level}_unit{unit}", f"Sentence_L{level}U{unit}")
                paths = [folder / f"images/{name}.plist" for name in names]
                if not any(map(is_plain, paths)):
                    enciphered.append(folder.name)
                    continue
                with self.subTest(folder.name):
                    words, word_sheet, sentence_sheet = (plistlib.loads(path.read_bytes()) for path in paths)
                    self.check_keys(list(words), level)
                    self.check_entries(words.values(), unit, folder, word_sheet["frames"], sentence_sheet["frames"])
                    for sheet in (word_sheet, sentence_sheet):
                        self.assertEqual(frames_of_level & sheet["frames"].keys(), set())
                        frames_of_level |= sheet["frames"].keys()
        self.assertEqual(enciphered, ["L1U2"])

    def check_keys(self, keys, level):
        self.assertIn(len(keys), (8,) if level >= 5 else (6, 8))
        for spelt in keys[:6]:
            self.assertRegex(spelt, r"^([a-zTS-]{3,11}|double-deckerbus)$")

    def check_entries(self, entries, unit, folder, word_frames, sentence_frames):
        for entry in entries:
            for key in ("img", "shadow", "word_img", "word_board_img", "twoLabel", "threeLabel", "fourLabel"):
                self.assertIn(entry[key], word_frames)
            for key in ("s_img", "pic_img"):
                self.assertIn(entry[key], sentence_frames)
            for key in ("audio1", "audio2", "audio3"):
                self.assertTrue((folder / entry[key]).is_file(), entry[key])
            self.assertRegex(entry["oneLabel"], r"^[A-Z].* .*[.?!]$")
            self.assertEqual(entry["match_unit"], str(unit))
        # Equal pictures would share a rectangle.
        self.assertEqual(len({word_frames[entry["img"]]["frame"] for entry in entries}), len(entries))


if __name__ == "__main__":
    unittest.main()
