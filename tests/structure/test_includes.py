"""Includes point one way, and the platform's libraries stay in the engine."""
import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
RANKS = {"engine": 0, "Prelude.h": 1, "bridge": 2, "app": 3, "common": 4, "course": 5, "Game": 6, "entry": 7}
# Folders below Game/ that hold one game in each of their own folders, with how deep those lie.
GAME_DEPTHS = {"game_sence": 4, "templateGame": 3}


def includes():
    """Each (including file, included name), both as they are written in an #include."""
    for folder, base in (("engine", ROOT), ("Classes", ROOT / "Classes")):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                for name in re.findall(r'^#include [<"](.*)[>"]', path.read_text(), re.MULTILINE):
                    yield str(path.relative_to(base)), name


def game_of(name):
    parts = name.split("/")
    return parts[: GAME_DEPTHS.get(parts[1], 2)]


class Includes(unittest.TestCase):
    def assert_none(self, is_wrong):
        found = list(includes())
        self.assertGreater(len(found), 100)
        self.assertEqual([pair for pair in found if is_wrong(*pair)], [])

    def test_no_folder_includes_one_above_it(self):
        self.assert_none(lambda file, name: RANKS.get(name.split("/")[0], 0) > RANKS[file.split("/")[0]])

    def test_no_game_includes_another(self):
        self.assert_none(
            lambda file, name: file.startswith("Game/")
            and name.startswith("Game/")
            and not name.startswith("Game/publicClass/")
            and game_of(file) != game_of(name)
        )

    def test_only_the_engine_draws_and_plays(self):
        self.assert_none(lambda file, name: re.match("GLES|EGL|AL/|ft2build|SDL", name) and not file.startswith("engine/"))

    def test_only_the_edges_know_java(self):
        self.assert_none(
            lambda file, name: name in ("jni.h", "engine/platform/Jni.h")
            and not file.startswith(("engine/platform/", "entry/"))
        )


if __name__ == "__main__":
    unittest.main()
