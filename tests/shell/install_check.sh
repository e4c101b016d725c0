#!/bin/sh
# install_check.sh BUILD_DIR WORK_DIR
# Installs the build at two prefixes (one straight, one staged through DESTDIR) and checks
# that the desktop entry names the launcher of the prefix used at install time, that both
# programs are on the PATH there and run, and that the icon comes in every theme size.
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
  icons="$root$prefix/share/icons/hicolor"
  check "[ -f '$icons/scalable/apps/zidadarero.svg' ]" "no scalable icon"
  for size in 16 22 24 32 48 64 128 256; do
    icon="$icons/${size}x${size}/apps/zidadarero.png"
    check "[ \"\$(png_size '$icon' 2>/dev/null)\" = '${size}x${size}' ]" "icon $icon is not ${size}x${size}"
  done
  check "[ -f '$root$prefix/share/mime/packages/zidadarero-lumo.xml' ]" "no MIME type"
}

# A prefix other than the configured one, installed for real.
cmake --install "$build" --prefix "$work/first prefix" >"$work/install1.log" 2>&1 || { say "install failed"; cat "$work/install1.log"; exit 1; }
verify "" "$work/first prefix"

# Staged: files under DESTDIR, the entry names the final place.
DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/zd >"$work/install2.log" 2>&1 || { say "staged install failed"; cat "$work/install2.log"; exit 1; }
verify "$work/stage" /opt/zd

[ "$fail" = 0 ] && say "ok"
exit "$fail"
