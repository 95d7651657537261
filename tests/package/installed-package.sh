#!/usr/bin/env bash
# The Debian package as a player gets it: unpacked into a scratch root
# (dpkg -x), far from any build folder, started by name from PATH as the menu
# entry starts it, with a fresh home. Checks the state and the save it leaves,
# and the files a desktop reads (the entry, the metainfo, the icons).
#   tests/package/installed-package.sh PACKAGE_DIR
set -euo pipefail

package=$(ls "${1:?usage: installed-package.sh PACKAGE_DIR}"/ringtoss_*.deb | head -1)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root home=$scratch/home
mkdir -p "$root" "$home" "$scratch/cwd"
fail() { echo "installed-package: $*" >&2; exit 1; }

dpkg -x "$package" "$root"
depends=$(dpkg-deb -f "$package" Depends)
for library in libsdl2 libbox2d libsqlite3; do
    grep -q "$library" <<< "$depends" || fail "Depends lacks $library: $depends"
done

# Started from an empty folder by its name, as a desktop would.
cd "$scratch/cwd"
env -i PATH="$root/usr/bin:/usr/bin:/bin" HOME="$home" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
    ringtoss --headless --frames 120 --state "$scratch/state.json" > "$scratch/terminal.txt" 2>&1 ||
    { cat "$scratch/terminal.txt" >&2; fail "the installed game did not run"; }

python3 - "$scratch/state.json" "$home/.local/share/ringtoss" <<'PY'
import json, os, sqlite3, sys
state = json.load(open(sys.argv[1]))
folder = sys.argv[2]
assert state["frame"] == 120, state["frame"]
assert state["scene"] == "Tutorial", state["scene"]
assert state["errors"] == [], state["errors"]
assert state["player"]["acquiredSkinIds"] == [1, 2, 1001, 2001], state["player"]
stored = sqlite3.connect(os.path.join(folder, "prefs.sqlite3")).execute(
    "select value from prefs where key = 'PlayerData'").fetchone()[0]
assert json.loads(stored) == state["player"], stored
assert "PlayerDataSaved:" in open(os.path.join(folder, "ringtoss.log")).read()
PY
[ -s "$scratch/terminal.txt" ] && fail "the terminal was not quiet: $(cat "$scratch/terminal.txt")"

desktop-file-validate "$root/usr/share/applications/com.smallstudio.ringtoss.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/com.smallstudio.ringtoss.metainfo.xml"
for size in 16 22 24 32 48 64 128 256 512; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/ringtoss.png
    [ -f "$icon" ] || fail "no ${size}px icon"
done
[ -f "$root/usr/share/ringtoss/config/settings.json" ] || fail "no settings"
echo "installed-package: $(basename "$package") runs from its own root; entry, metainfo and icons valid"
