#!/usr/bin/env python3
"""Stages the game's assets for the page, smaller to download and the same to
play. Every picture is made as a recompressed PNG (zopflipng), as a lossless
WebP (cwebp -exact: the colour under transparent pixels is kept too, as the
renderer filters across it) and as a near-lossless WebP (every channel within
a few levels of the source, transparent pixels' colour included). The two
exact forms compete by size alone; the near-lossless one is staged only when
it is the smallest and passes the bound of `within_bound`, checked on the
decoded pixels of each picture against its lossless form. Every WAV is encoded as Ogg
Vorbis (the game loads either); everything else is copied. Only what changed
since the last run is redone; files gone from the source go from the stage.
A stamp file is touched whenever the stage changed, and the sizes per folder
and format are written beside it (formats.txt).

    stage-assets.py SOURCE_DIR STAGE_DIR STAMP_FILE
"""
import collections
import concurrent.futures
import math
import operator
import os
import shutil
import subprocess
import sys

NEAR = ".near.webp"
PICTURE_FORMATS = (".png", ".webp", NEAR)
NEAR_LOSSLESS_LEVEL = "40"  # cwebp's level 40 moves no channel by more than 4 of 255
MIN_PSNR_DB = 45.0
MAX_ERROR_999 = 4  # of 255, the 99.9th percentile of every channel's error


def candidates_dir(stage_dir):
    return stage_dir.rstrip("/") + "-candidates"


def make_candidate(source, target):
    """One staged form of a source file, written whole or not at all."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    partial = target + ".partial"
    ext = os.path.splitext(target)[1].lower()
    if target.endswith(NEAR):
        subprocess.run(["cwebp", "-quiet", "-lossless", "-z", "9", "-exact", "-near_lossless", NEAR_LOSSLESS_LEVEL,
                        "-metadata", "none", source, "-o", partial], check=True)
    elif ext == ".png":
        subprocess.run(["zopflipng", "-y", source, partial], check=True, stdout=subprocess.DEVNULL)
    elif ext == ".webp":
        subprocess.run(["cwebp", "-quiet", "-lossless", "-z", "9", "-exact", "-metadata", "none", source, "-o",
                        partial], check=True)
    elif ext == ".ogg":
        subprocess.run(["oggenc", "-Q", "-q", "4", "-o", partial, source], check=True)
    else:
        shutil.copyfile(source, partial)
    os.replace(partial, target)


def candidate_names(relative):
    root, ext = os.path.splitext(relative)
    ext = ext.lower()
    if ext == ".png":
        return [root + f for f in PICTURE_FORMATS]
    if ext == ".wav":
        return [root + ".ogg"]
    return [relative]


def is_current(target, source):
    return os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source)


def decoded(path):
    """The RGBA bytes of a WebP picture, through libwebp's own decoder."""
    pam = subprocess.run(["dwebp", "-quiet", "-pam", path, "-o", "-"], check=True, capture_output=True).stdout
    header, _, pixels = pam.partition(b"ENDHDR\n")
    if b"TUPLTYPE RGB_ALPHA" not in header:
        raise ValueError(f"{path}: dwebp gave no RGBA picture")
    return pixels


def within_bound(exact, near):
    """Whether a near-lossless picture passes for its exact one: a PSNR of at
    least 45 dB over every channel, and 99.9 % of the channels within 4 of
    255 (a step no one sees on this art, where a blur or banding would show
    as errors well past it). A picture of another size never passes."""
    if len(exact) != len(near) or not exact:
        return False
    errors = collections.Counter(map(operator.sub, exact, near))
    squared = sum(n * e * e for e, n in errors.items())
    if squared and 10 * math.log10(255 * 255 * len(exact) / squared) < MIN_PSNR_DB:
        return False
    return sum(n for e, n in errors.items() if abs(e) > MAX_ERROR_999) <= len(exact) // 1000


def judge(made, relative):
    """Checks a picture's near-lossless form against its lossless one once;
    the verdict is kept beside it until either form is made again."""
    root = os.path.join(made, os.path.splitext(relative)[0])
    near, exact, verdict = root + NEAR, root + ".webp", root + NEAR + ".verdict"
    if not (is_current(verdict, near) and is_current(verdict, exact)):
        passed = within_bound(decoded(exact), decoded(near))
        with open(verdict + ".partial", "w") as out:
            out.write("pass\n" if passed else "fail\n")
        os.replace(verdict + ".partial", verdict)
    with open(verdict) as verdict_file:
        return verdict_file.read().strip() == "pass"


def choose(relative, made, passed):
    """The smallest exact form, or the near-lossless one where it is smaller
    still and within the bound."""
    names = candidate_names(relative)
    size = lambda name: os.path.getsize(os.path.join(made, name))
    exact = min((n for n in names if not n.endswith(NEAR)), key=size)
    near = [n for n in names if n.endswith(NEAR)]
    return near[0] if near and size(near[0]) < size(exact) and passed.get(relative) else exact


def staged_name(candidate):
    return candidate[:-len(NEAR)] + ".webp" if candidate.endswith(NEAR) else candidate


def write_report(chosen, pictures, folder, report):
    """Bytes per top-level folder: all PNG, all lossless and near-lossless
    WebP, what was staged, and how many of each form."""
    rows = {}
    for relative in pictures:
        row = rows.setdefault(relative.split(os.sep)[0], [0] * 7)
        sizes = [os.path.getsize(os.path.join(folder, n)) for n in candidate_names(relative)]
        row[0:3] = [row[i] + sizes[i] for i in range(3)]
        row[3] += os.path.getsize(os.path.join(folder, chosen[relative]))
        form = 4 + [n for n in candidate_names(relative)].index(chosen[relative])
        row[form] += 1
    with open(report, "w") as out:
        out.write("%-12s %10s %10s %10s %10s %s\n" % ("folder", "png", "webp", "near", "staged",
                                                      "chosen png/webp/near"))
        for name in sorted(rows) + ["all"]:
            row = rows.get(name) or [sum(r[i] for r in rows.values()) for i in range(7)]
            out.write("%-12s %10d %10d %10d %10d %d/%d/%d\n" % (name, *row))


def is_copy(target, source):
    return (os.path.exists(target) and os.path.getsize(target) == os.path.getsize(source)
            and os.path.getmtime(target) == os.path.getmtime(source))


def main():
    source_dir, stage_dir, stamp = sys.argv[1:4]
    made = candidates_dir(stage_dir)
    sources = {}
    for folder, _, files in os.walk(source_dir):
        for name in files:
            relative = os.path.relpath(os.path.join(folder, name), source_dir)
            sources[relative] = os.path.join(source_dir, relative)

    todo = [(sources[r], os.path.join(made, n)) for r in sorted(sources) for n in candidate_names(r)
            if not is_current(os.path.join(made, n), sources[r])]
    workers = min(8, os.cpu_count() or 1)
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        for future in [pool.submit(make_candidate, s, t) for s, t in todo]:
            future.result()

    # The check runs in Python over every pixel: in processes, to use the cores.
    pictures = [r for r in sorted(sources) if len(candidate_names(r)) == len(PICTURE_FORMATS)]
    with concurrent.futures.ProcessPoolExecutor(max_workers=workers) as pool:
        passed = dict(zip(pictures, pool.map(judge, [made] * len(pictures), pictures)))
    chosen = {r: choose(r, made, passed) for r in sources}
    changed = 0
    wanted = {staged_name(c): c for c in chosen.values()}
    for folder, _, files in os.walk(stage_dir):
        for name in files:
            path = os.path.join(folder, name)
            if os.path.relpath(path, stage_dir) not in wanted:
                os.remove(path)
                changed += 1
    for name, candidate in wanted.items():
        target = os.path.join(stage_dir, name)
        # By size and time: a picture may switch between two forms of the same name.
        if not is_copy(target, os.path.join(made, candidate)):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(os.path.join(made, candidate), target)
            changed += 1
    if changed or not os.path.exists(stamp):
        write_report(chosen, pictures, made, os.path.join(os.path.dirname(stamp), "formats.txt"))
        with open(stamp, "w") as out:
            out.write(f"{len(wanted)} files\n")
        print(f"Staged {changed} assets for the page ({len(todo)} made)")


if __name__ == "__main__":
    main()
