#!/bin/bash
# package_check.sh SOURCE_DIR BUILD_DIR LUMOGEN
# Builds the Debian package from the test build and checks it: its contents and control
# fields, lintian (no error), the desktop entry and metainfo validators, the manual pages and
# the completion; then runs the unpacked programs from a read-only tree as a normal user (an
# unprivileged uid when the test runs as root): LumoConverter --info and a conversion, the
# thumbnailer, the player, none of which may write into the tree. Skips (77) without dpkg-deb.
set -u
src="$1" build="$2" lumogen="$3"
say() { echo "package_check: $*"; }
fail=0
check() { if ! eval "$1"; then say "FAILED: $2"; fail=1; fi; }

command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null || { say "SKIP: dpkg-deb or dpkg-shlibdeps (dpkg-dev) is not installed"; exit 77; }
# Under /tmp, so that an unprivileged user reaches it whatever the build folder's parents allow.
work=$(mktemp -d /tmp/zd-package-check-XXXXXX)
chmod 755 "$work"
cleanup() { chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

deb=$("$src/scripts/package" "$build" "$work" 2>"$work/package.log") || { say "scripts/package failed"; cat "$work/package.log"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
check "[ '$(basename "$deb")' = 'zidadarero_${version}-1_${arch}.deb' ]" "package name $(basename "$deb")"

# Contents.
dpkg-deb -c "$deb" | sed -E -e 's/^([^ ]+ +){5}//' -e 's/ -> .*//' -e 's|^\./|/|' -e 's|/$||' | grep . >"$work/contents"
for path in /usr/bin/zidadarero /usr/bin/LumoConverter /usr/bin/zidadarero-thumbnailer \
    /usr/lib/zidadarero/zidadarero /usr/lib/zidadarero/LumoConverter /usr/lib/zidadarero/zidadarero-thumbnailer \
    /usr/lib/zidadarero/layout.ini /usr/lib/zidadarero/about.ini /usr/lib/zidadarero/Version.ini \
    /usr/lib/zidadarero/installed.ini /usr/lib/zidadarero/img/logo.png /usr/lib/zidadarero/img/layout0.png \
    /usr/lib/zidadarero/language/German.qm /usr/share/applications/zidadarero.desktop \
    /usr/share/metainfo/org.example.zidadarero.metainfo.xml /usr/share/mime/packages/zidadarero-lumo.xml \
    /usr/share/icons/hicolor/scalable/apps/zidadarero.svg /usr/share/icons/hicolor/48x48/apps/zidadarero.png \
    /usr/share/man/man1/zidadarero.1.gz /usr/share/man/man1/LumoConverter.1.gz \
    /usr/share/man/man1/zidadarero-thumbnailer.1.gz /usr/share/bash-completion/completions/LumoConverter \
    /usr/share/thumbnailers/zidadarero.thumbnailer /usr/share/doc/zidadarero/copyright \
    /usr/share/doc/zidadarero/changelog.Debian.gz; do
  check "grep -qxF '$path' '$work/contents'" "$path is not in the package"
done
check "[ \$(grep -c '^/usr/lib/zidadarero/language/.*\.qm$' '$work/contents') -eq \$(ls '$src'/language/*.ts | wc -l) ]" "not every translation is packaged"
check "! grep -vE '^/usr(/|$)' '$work/contents' | grep -q ." "files outside /usr: $(grep -vE '^/usr(/|$)' "$work/contents" | head -3)"
check "! grep -qiE 'dumpLog|credentials|\.txt$' '$work/contents'" "a run's leftovers are packaged"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
check "[ '$(field Package)' = zidadarero ] && [ '$(field Version)' = '${version}-1' ] && [ '$(field Architecture)' = '$arch' ]" "Package/Version/Architecture: $(field Package) $(field Version) $(field Architecture)"
check "[ '$(field Section)' = video ]" "Section $(field Section)"
check "field Maintainer | grep -q '<.*@.*>'" "Maintainer $(field Maintainer)"
check "field Description | grep -q 'lumo'" "no Description"
# Computed from the programs: the libraries they link, with versions.
for lib in libqt6core6 libqt6widgets6 libavcodec59 libsdl2-2.0-0 libc6; do
  check "field Depends | grep -qE '(^|, )$lib \\(>= '" "Depends lacks $lib: $(field Depends)"
done
for recommended in xdg-utils gnome-keyring ca-certificates qt6-translations-l10n; do
  check "field Recommends | grep -q '$recommended'" "Recommends lacks $recommended"
done

# lintian: no error (the warnings left are named in docs/packaging.md).
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
  check "! grep -q '^E:' '$work/lintian.log'" "lintian errors: $(grep '^E:' "$work/lintian.log" | head -5)"
  grep '^W:' "$work/lintian.log" | sed 's/^/package_check: lintian warns: /'
else
  say "SKIP lintian: not installed (scripts/setup installs it)"
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"

# Validators.
if command -v desktop-file-validate >/dev/null; then
  check "desktop-file-validate '$root/usr/share/applications/zidadarero.desktop'" "desktop entry not valid"
else
  say "SKIP desktop-file-validate: not installed"
fi
if command -v appstreamcli >/dev/null; then
  check "appstreamcli validate --no-net '$root/usr/share/metainfo/org.example.zidadarero.metainfo.xml' >'$work/appstream.log' 2>&1" "metainfo not valid: $(cat "$work/appstream.log" 2>/dev/null)"
else
  say "SKIP appstreamcli: not installed"
fi
# Each screenshot the metainfo names is one of the tree's (data/screenshots, as published).
for shot in $(sed -n 's|.*<image>.*/screenshots/\([^<]*\)</image>.*|\1|p' "$root/usr/share/metainfo/org.example.zidadarero.metainfo.xml"); do
  check "[ -s '$src/data/screenshots/$shot' ]" "screenshot $shot is not in data/screenshots"
done
check "grep -q '<screenshot type=\"default\">' '$root/usr/share/metainfo/org.example.zidadarero.metainfo.xml'" "no default screenshot"
check "grep -qx 'Exec=\"/usr/bin/zidadarero\" %f' '$root/usr/share/applications/zidadarero.desktop'" "desktop entry does not start /usr/bin/zidadarero"
check "grep -qx 'Exec=zidadarero-thumbnailer -s %s %i %o' '$root/usr/share/thumbnailers/zidadarero.thumbnailer' && grep -qx 'MimeType=application/x-lumo;' '$root/usr/share/thumbnailers/zidadarero.thumbnailer'" "thumbnailer entry"

# Manual pages: compressed roff with every option of the program's --help.
for page in zidadarero LumoConverter zidadarero-thumbnailer; do
  check "zcat '$root/usr/share/man/man1/$page.1.gz' | grep -q '^\.TH '" "$page(1) is no manual page"
done
zcat "$root/usr/share/man/man1/LumoConverter.1.gz" | sed 's/\\-/-/g' >"$work/LumoConverter.1"
for option in $("$root/usr/bin/LumoConverter" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p'); do
  check "grep -qF -- '$option' '$work/LumoConverter.1'" "LumoConverter(1) lacks $option"
done
check "zcat '$root/usr/share/man/man1/LumoConverter.1.gz' | grep -q 'LUMOCONVERTER_DEBUG'" "LumoConverter(1) lacks the environment"

# The programs of the unpacked tree, read-only, as a normal user.
mkdir -p "$work/home" "$work/out" "$work/rec"
"$lumogen" --quiet --out "$work/rec/two.lumo" --duration 2 --local h264:320x240:color=red --remote h264:320x240:color=green --audio || { say "lumogen failed"; exit 1; }
"$lumogen" --quiet --out "$work/rec/red.lumo" --duration 2 --local h264:320x240:color=red || { say "lumogen failed"; exit 1; }
chmod -R a+rX "$work/rec"
as_user=()
if [ "$(id -u)" = 0 ]; then
  # The superuser's first run, with the tree writable: the installed marker keeps its files (the
  # log, recordings) out of the program folder; its settings go to the data folder.
  env -i PATH=/usr/bin:/bin HOME="$work/rootHome" QT_QPA_PLATFORM=offscreen SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    ZD_INSTANCE_SCOPE="package-check-$$" timeout 4 "$root/usr/bin/zidadarero" "$work/rec/two.lumo" >/dev/null 2>&1
  check "[ -z \"\$(find '$root/usr/lib/zidadarero' -newer '$deb' ! -type d)\" ]" "the superuser's run wrote into the program folder: $(find "$root/usr/lib/zidadarero" -newer "$deb" ! -type d | head -3)"
  check "[ -f '$work/rootHome/.local/share/Zelt/ZidaDarero/settings.ini' ]" "the superuser's settings are not in the data folder"
  if command -v setpriv >/dev/null; then
    chown -R 65534:65534 "$work/home" "$work/out"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  else
    say "SKIP the normal user's runs: no setpriv to leave the superuser"
  fi
fi
( cd "$root" && find . | sort ) >"$work/tree-before"
chmod -R a-w "$root"
run() {
  env -i PATH=/usr/bin:/bin HOME="$work/home" QT_QPA_PLATFORM=offscreen SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    LUMOCONVERTER_SEGMENT="zd-package-check-$$" ZD_INSTANCE_SCOPE="package-check-user-$$" "${as_user[@]}" "$@"
}
if [ "$(id -u)" != 0 ] || [ ${#as_user[@]} -gt 0 ]; then
  check "run '$root/usr/bin/LumoConverter' --info '$work/rec/two.lumo' >'$work/info.json' 2>'$work/info.err' && grep -q '\"' '$work/info.json'" "LumoConverter --info: $(cat "$work/info.err" 2>/dev/null)"
  check "run timeout 120 '$root/usr/bin/LumoConverter' --output-dir '$work/out' '$work/rec/two.lumo' >'$work/convert.log' 2>&1" "conversion failed: $(tail -3 "$work/convert.log" 2>/dev/null)"
  check "ls '$work/out'/two_*.mp4 >/dev/null 2>&1 && [ -s \"\$(ls '$work/out'/two_*.mp4 | head -1)\" ]" "no conversion output in $work/out"
  check "run '$root/usr/bin/zidadarero-thumbnailer' -s 128 '$work/rec/red.lumo' '$work/out/red.png'" "the thumbnailer failed"
  if command -v convert >/dev/null; then
    check "[ \"\$(identify -format '%wx%h' '$work/out/red.png' 2>/dev/null)\" = 128x72 ]" "thumbnail is not 128x72"
    pixel=$(convert "$work/out/red.png" -format '%[fx:int(255*p{64,36}.r)] %[fx:int(255*p{64,36}.g)] %[fx:int(255*p{64,36}.b)]' info: 2>/dev/null)
    check "[ \"\$(awk '{ print (\$1 > 200 && \$2 < 60 && \$3 < 60) }' <<<'$pixel')\" = 1 ]" "thumbnail centre is not the red camera: $pixel"
  fi
  # The player opens the recording and plays a little; the window is ended after that.
  run timeout 4 "$root/usr/bin/zidadarero" "$work/rec/two.lumo" >"$work/player.log" 2>&1
  status=$?
  check "[ $status = 124 ]" "the player did not run from the read-only tree (status $status): $(tail -3 "$work/player.log")"
  check "[ -f '$work/home/.local/share/Zelt/ZidaDarero/settings.ini' ]" "the player's settings are not in the user's data folder"
fi
chmod -R u+w "$root"
( cd "$root" && find . | sort ) >"$work/tree-after"
check "cmp -s '$work/tree-before' '$work/tree-after'" "the runs changed the tree: $(diff "$work/tree-before" "$work/tree-after" | head -3)"

# bash completion of the unpacked LumoConverter: options and values from its --help, layout
# numbers of the recording on the line.
if [ -f /usr/share/bash-completion/bash_completion ]; then
  complete_words() {
    bash -c '
      . /usr/share/bash-completion/bash_completion
      . "$1/usr/share/bash-completion/completions/LumoConverter"
      shift
      COMP_WORDS=("$@"); COMP_CWORD=$(( $# - 1 )); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
      _LumoConverter "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
      printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$root" "$@"
  }
  lc="$root/usr/bin/LumoConverter"
  formats=$("$lc" --help | sed -n 's/^  --format \([^ ]*\) .*/\1/p' | tr '|' '\n' | sort | tr '\n' ' ')
  check "[ \"\$(complete_words '$lc' --format '' | tr '\n' ' ')\" = '$formats' ] && [[ '$formats' == *mp4* ]]" "formats: $(complete_words "$lc" --format '' | tr '\n' ' ') instead of $formats"
  check "complete_words '$lc' --la | grep -qx -- --label && complete_words '$lc' --la | grep -qx -- --layout" "options: $(complete_words "$lc" --la | tr '\n' ' ')"
  expected=$("$lc" --list-layouts "$work/rec/two.lumo" | awk -F '\t' '$1 ~ /^[0-9]+$/ { print $1 }' | sort | tr '\n' ' ')
  check "[ \"\$(complete_words '$lc' '$work/rec/two.lumo' --layout '' | tr '\n' ' ')\" = '$expected' ] && [ -n '$expected' ]" "layouts: $(complete_words "$lc" "$work/rec/two.lumo" --layout '' | tr '\n' ' ') instead of $expected"
  folders=$(cd "$work" && find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | tr '\n' ' ')
  check "[ \"\$(cd '$work' && complete_words '$lc' --output-dir '' | tr '\n' ' ')\" = '$folders' ]" "--output-dir offers folders: $(cd "$work" && complete_words "$lc" --output-dir '' | tr '\n' ' ')"
else
  say "SKIP completion: bash-completion is not installed"
fi

[ "$fail" = 0 ] && say "ok"
exit "$fail"
