#!/usr/bin/env python3
"""Stages the game's assets for the page, smaller to download and the same to
play. Every picture is made both as a recompressed PNG (zopflipng) and as a
lossless WebP (cwebp -exact: the colour under transparent pixels is kept too,
as the renderer filters across it), and the smaller of the two is staged:
both are exact, so the choice is by size alone. Every WAV is encoded as Ogg
Vorbis (the game loads either); everything else is copied. Only what changed
since the last run is redone; files gone from the source go from the stage.
A stamp file is touched whenever the stage changed, and the sizes per folder
and format are written beside it (formats.txt).

    stage-assets.py SOURCE_DIR STAGE_DIR STAMP_FILE
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys

PICTURE_FORMATS = (".png", ".webp")


def candidates_dir(stage_dir):
    return stage_dir.rstrip("/") + "-candidates"


def make_candidate(source, target):
    """One staged form of a source file, written whole or not at all."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    partial = target + ".partial"
    ext = os.path.splitext(target)[1].lower()
    if ext == ".png":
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


def smallest(names, folder):
    return min(names, key=lambda name: os.path.getsize(os.path.join(folder, name)))


def write_report(chosen, pictures, folder, report):
    """Bytes per top-level folder: all PNG, all WebP, and what was staged."""
    rows = {}
    for relative, names in pictures.items():
        row = rows.setdefault(relative.split(os.sep)[0], [0, 0, 0, 0])
        png, webp = (os.path.getsize(os.path.join(folder, n)) for n in names)
        row[0] += png
        row[1] += webp
        row[2] += min(png, webp)
        row[3] += chosen[relative].endswith(".webp")
    with open(report, "w") as out:
        out.write("%-12s %10s %10s %10s %s\n" % ("folder", "png", "webp", "staged", "webp chosen"))
        for name in sorted(rows) + ["all"]:
            row = rows.get(name) or [sum(r[i] for r in rows.values()) for i in range(4)]
            out.write("%-12s %10d %10d %10d %d\n" % (name, *row))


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
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for future in [pool.submit(make_candidate, s, t) for s, t in todo]:
            future.result()

    chosen = {r: smallest(candidate_names(r), made) for r in sources}
    pictures = {r: candidate_names(r) for r in sources if len(candidate_names(r)) == 2}
    changed = 0
    wanted = set(chosen.values())
    for folder, _, files in os.walk(stage_dir):
        for name in files:
            path = os.path.join(folder, name)
            if os.path.relpath(path, stage_dir) not in wanted:
                os.remove(path)
                changed += 1
    for name in wanted:
        target = os.path.join(stage_dir, name)
        if not is_current(target, os.path.join(made, name)):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(os.path.join(made, name), target)
            changed += 1
    if changed or not os.path.exists(stamp):
        write_report(chosen, pictures, made, os.path.join(os.path.dirname(stamp), "formats.txt"))
        with open(stamp, "w") as out:
            out.write(f"{len(wanted)} files\n")
        print(f"Staged {changed} assets for the page ({len(todo)} made)")


if __name__ == "__main__":
    main()
