#!/bin/sh
# install_check.sh BUILD_DIR WORK_DIR
# Installs the build at two prefixes (one straight, one staged through DESTDIR) and checks
# that the desktop entry names the launcher of the prefix used at install time, that both
# programs are on the PATH there and run, and that the icon comes in every theme size. The
# install takes the program folder's files by name (a stray file of the build's folder stays
# behind), strips the programs with --strip, and lists every file it made in its manifest.
set -u
build="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
fail=0
say() { echo "install_check: $*"; }
check() { if ! eval "$1"; then say "FAILED: $2"; fail=1; fi; }

png_size() {
  # width and height from the IHDR chunk
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

verify() {
  root="$1" prefix="$2"
  entry="$root$prefix/share/applications/zidadarero.desktop"
  check "[ -f '$entry' ]" "no desktop entry at $entry"
  check "grep -qx 'Exec=\"$prefix/bin/zidadarero\" %f' '$entry'" "Exec of $entry: $(grep '^Exec=' "$entry" 2>/dev/null)"
  check "grep -qx 'Icon=zidadarero' '$entry'" "Icon of $entry"
  for program in zidadarero LumoConverter; do
    check "[ -x '$root$prefix/bin/$program' ]" "$program is not on the PATH of $prefix"
  done
  check "'$root$prefix/bin/LumoConverter' --help >/dev/null 2>&1" "LumoConverter does not run from $prefix/bin"
  # Answered without a display: a window started instead would fail to reach one.
  for program in zidadarero LumoConverter; do
    for option in --help --version; do
      check "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 '$root$prefix/bin/$program' $option 2>&1 | grep -q '$program'" "$program $option does not print and exit"
    done
  done
  app="$root$prefix/lib/zidadarero"
  check "[ -f '$app/layout.ini' ] && [ -f '$app/installed.ini' ] && [ -f '$app/img/logo.png' ]" "program folder data missing"
  check "[ ! -e '$app/$stray' ]" "the build's stray file was installed"
  icons="$root$prefix/share/icons/hicolor"
  check "[ -f '$icons/scalable/apps/zidadarero.svg' ]" "no scalable icon"
  for size in 16 22 24 32 48 64 128 256; do
    icon="$icons/${size}x${size}/apps/zidadarero.png"
    check "[ \"\$(png_size '$icon' 2>/dev/null)\" = '${size}x${size}' ]" "icon $icon is not ${size}x${size}"
  done
  check "[ -f '$root$prefix/share/mime/packages/zidadarero-lumo.xml' ]" "no MIME type"
}

# Whatever a run leaves in the build's program folder is not part of the program.
stray="stray-$$.txt"
echo leftover >"$build/app/$stray"
trap 'rm -f "$build/app/$stray"' EXIT

# A prefix other than the configured one, installed for real and stripped.
cmake --install "$build" --prefix "$work/first prefix" --strip >"$work/install1.log" 2>&1 || { say "install failed"; cat "$work/install1.log"; exit 1; }
verify "" "$work/first prefix"
for program in zidadarero LumoConverter; do
  check "! readelf -S '$work/first prefix/lib/zidadarero/$program' | grep -q debug_info" "$program is not stripped"
done

# Staged: files under DESTDIR, the entry names the final place.
DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/zd >"$work/install2.log" 2>&1 || { say "staged install failed"; cat "$work/install2.log"; exit 1; }
verify "$work/stage" /opt/zd
# The manifest names every file of the installed tree, links and the desktop entry too (the
# staged install leaves the desktop's caches alone).
( cd "$work/stage" && find . ! -type d | sed "s|^\\.||" | sort ) >"$work/tree.txt"
sort "$build/install_manifest.txt" >"$work/manifest.txt"
check "cmp -s '$work/tree.txt' '$work/manifest.txt'" "manifest and installed tree differ: $(diff "$work/tree.txt" "$work/manifest.txt" | head -5)"

[ "$fail" = 0 ] && say "ok"
exit "$fail"
