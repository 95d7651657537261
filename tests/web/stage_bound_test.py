"""The bound a near-lossless picture must pass to be staged for the page."""
import importlib.util
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location(
    "stage_assets", os.path.join(HERE, "..", "..", "scripts", "web", "stage-assets.py"))
stage = importlib.util.module_from_spec(spec)
spec.loader.exec_module(stage)


def moved(pixels, every, by):
    """A copy with every `every`-th channel moved up by `by`."""
    return bytes(min(255, v + by) if i % every == 0 else v for i, v in enumerate(pixels))


class WithinBoundTest(unittest.TestCase):
    def test_cases(self):
        exact = bytes((i * 7) % 250 for i in range(40000))
        cases = [
            ("the same pixels", exact, exact, True),
            ("one channel in a hundred off by 4", exact, moved(exact, 100, 4), True),
            ("one channel in 500 off by 5: past the 99.9th percentile", exact, moved(exact, 500, 5), False),
            ("one channel in 2000 off by 30: rare, and the PSNR holds", exact, moved(exact, 2000, 30), True),
            ("every channel off by 4: a shift the PSNR catches", exact, moved(exact, 1, 4), False),
            ("a picture of another size", exact, exact[:-4], False),
            ("no pixels", b"", b"", False),
        ]
        for name, original, near, expected in cases:
            with self.subTest(name):
                self.assertEqual(stage.within_bound(original, near), expected)


if __name__ == "__main__":
    sys.exit(unittest.main())
