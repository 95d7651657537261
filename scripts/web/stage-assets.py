#!/usr/bin/env python3
"""Stages the game's assets for the page, smaller to download and the same to
play: every PNG recompressed losslessly (zopflipng: slow, but once per
picture), every WAV encoded as Ogg Vorbis (the game loads either), everything
else copied. Only what changed since the last run is redone; files gone from
the source go from the stage.
A stamp file is touched whenever the stage changed, for the link to depend on.

    stage-assets.py SOURCE_DIR STAGE_DIR STAMP_FILE
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys


def staged_name(relative):
    root, ext = os.path.splitext(relative)
    return root + ".ogg" if ext.lower() == ".wav" else relative


def stage_one(source, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    partial = target + ".partial"
    ext = os.path.splitext(source)[1].lower()
    if ext == ".png":
        subprocess.run(["zopflipng", "-y", source, partial], check=True, stdout=subprocess.DEVNULL)
    elif ext == ".wav":
        subprocess.run(["oggenc", "-Q", "-q", "4", "-o", partial, source], check=True)
    else:
        shutil.copyfile(source, partial)
    os.replace(partial, target)


def main():
    source_dir, stage_dir, stamp = sys.argv[1:4]
    wanted = {}
    for folder, _, files in os.walk(source_dir):
        for name in files:
            relative = os.path.relpath(os.path.join(folder, name), source_dir)
            wanted[staged_name(relative)] = os.path.join(source_dir, relative)

    stale = []
    for folder, _, files in os.walk(stage_dir):
        for name in files:
            relative = os.path.relpath(os.path.join(folder, name), stage_dir)
            if relative not in wanted:
                stale.append(os.path.join(stage_dir, relative))
    for path in stale:
        os.remove(path)

    def is_current(relative):
        target = os.path.join(stage_dir, relative)
        return os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(wanted[relative])

    todo = [relative for relative in sorted(wanted) if not is_current(relative)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for future in [pool.submit(stage_one, wanted[r], os.path.join(stage_dir, r)) for r in todo]:
            future.result()
    if todo or stale or not os.path.exists(stamp):
        with open(stamp, "w") as out:
            out.write(f"{len(wanted)} files\n")
        print(f"Staged {len(todo)} assets for the page ({len(stale)} removed)")


if __name__ == "__main__":
    main()
