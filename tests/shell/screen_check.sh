#!/usr/bin/env bash
# The real player under a virtual X server: plays a generated three-stream recording and
# checks, on screenshots, that each stream's colour is where the default layout puts it and
# where the next layout moves it; then a snapshot, a second start without a file (no
# warning, exit code 0: the running window is asked to the front) and a second start with a
# file (hand-over).
#   screen_check.sh APP_DIR LUMOGEN WORK_DIR
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  app=$1 lumogen=$2 work=$3
  for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  rm -rf "$work"
  mkdir -p "$work/home" "$work/run"
  chmod 700 "$work/run"
  # Streams in plain colours: local red, remote green, content blue.
  "$lumogen" --quiet --out "$work/three.lumo" --duration 30 \
    --local h264:640x480@25 --remote h263:352x288@15 --content h264:1280x720@5 --audio
  "$lumogen" --quiet --out "$work/other.lumo" --duration 30 --local h264:640x480@25:color=yellow --audio
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" --inside "$app" "$work"
fi

app=$2 work=$3
# TMPDIR too: the hand-over segment is named after a file there, and another player of this
# user (or another run of this check) must not take the recording handed over here.
mkdir -p "$work/tmp"
# The single instance does not follow those folders: the check names a scope of its own.
export ZD_INSTANCE_SCOPE="screencheck$$"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME XDG_CONFIG_HOME SDL_VIDEODRIVER
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A player ended by a signal leaves its System V segment and semaphore behind; their keys
# come from the files Qt keeps in TMPDIR (ftok with 'Q').
remove_ipc() {
  local f d i
  for f in "$work"/tmp/qipc_*; do
    [ -e "$f" ] || continue
    read -r d i < <(stat -c '%d %i' "$f")
    key=$(( (0x51 << 24) | ((d & 0xff) << 16) | (i & 0xffff) ))
    ipcrm -M "$key" 2>/dev/null || true
    ipcrm -S "$key" 2>/dev/null || true
  done
}

cd "$app"
./zidadarero "$work/three.lumo" >"$work/first.log" 2>&1 &
first=$!
trap 'kill -KILL $first 2>/dev/null || true; wait $first 2>/dev/null || true; remove_ipc' EXIT

window=$(xdotool search --sync --onlyvisible --pid "$first" | head -n1)
eval "$(xdotool getwindowgeometry --shell "$window")"   # X, Y, WIDTH, HEIGHT
echo "window $window at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 679 ] || fail "window is ${WIDTH}x$HEIGHT, not 1024x679"

# Colour class of a pixel of a screenshot, at video-area coordinates.
colour() {
  local rgb r g b
  rgb=$(convert "$1" -format "%[fx:int(255*p{$((X + $2)),$((Y + $3))}.r)] %[fx:int(255*p{$((X + $2)),$((Y + $3))}.g)] %[fx:int(255*p{$((X + $2)),$((Y + $3))}.b)]" info:)
  read -r r g b <<<"$rgb"
  if   [ "$r" -gt 170 ] && [ "$g" -lt 90 ]  && [ "$b" -lt 90 ];  then echo red
  elif [ "$r" -lt 90 ]  && [ "$g" -gt 170 ] && [ "$b" -lt 90 ];  then echo green
  elif [ "$r" -lt 90 ]  && [ "$g" -lt 90 ]  && [ "$b" -gt 170 ]; then echo blue
  elif [ "$r" -gt 170 ] && [ "$g" -gt 170 ] && [ "$b" -lt 90 ];  then echo yellow
  elif [ "$r" -lt 40 ]  && [ "$g" -lt 40 ]  && [ "$b" -lt 40 ];  then echo black
  else echo "other($r,$g,$b)"; fi
}
# expect NAME X Y COLOUR WHAT: screenshots into $work/NAME.png until the pixel has the
# colour; a loaded machine may take long to draw, so only a generous time-out fails.
expect() {
  local shot="$work/$1.png" got deadline=$((SECONDS + 30))
  while :; do
    import -window root "$shot"
    got=$(colour "$shot" "$2" "$3")
    [ "$got" = "$4" ] && { echo "ok: $5 at $2,$3 is $4"; return; }
    [ "$SECONDS" -ge "$deadline" ] && { fail "$5 at $2,$3 is $got, expected $4"; return; }
    sleep 0.3
  done
}
click() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }

# Default layout of three streams: content large at the left (1280x720 fitted into 768x576,
# so letterboxed from y 72 to 504), remote small top right, local small bottom right.
expect default 384 288 blue "content"
expect default 384 40 black "letterbox above content"
expect default 896 96 green "remote"
expect default 896 480 red "local"

# The layout button: content left half, remote right half, local hidden. The buttons wait
# for the scan of the recording, which ends with its name in the title.
deadline=$((SECONDS + 30))
until xdotool getwindowname "$window" | grep -q 'three\.lumo' || [ "$SECONDS" -ge "$deadline" ]; do
  sleep 0.2
done
click 864 631
expect layout1 256 288 blue "content after layout switch"
expect layout1 768 288 green "remote after layout switch"
expect layout1 896 540 black "where local was"

# Snapshot into the default folder under the pictures folder.
click 810 631
deadline=$((SECONDS + 30))
until shots=$(find "$HOME/Pictures" -name '*.bmp' 2>/dev/null | wc -l); [ "$shots" != 0 ] || [ "$SECONDS" -ge "$deadline" ]; do
  sleep 0.3
done
sleep 1  # a second snapshot would be written by now
shots=$(find "$HOME/Pictures" -name '*.bmp' | wc -l)
[ "$shots" = 1 ] && echo "ok: one snapshot written" || fail "$shots snapshots written"

# A second start without a file: it asks the running window to the front and ends, with no
# warning.
if timeout 30 ./zidadarero >"$work/second.log" 2>&1; then
  echo "ok: second start without a file exited 0"
else
  fail "second start without a file exited with $? (or did not end)"
fi
sleep 0.5
if xdotool search --onlyvisible --name '^Warning$' >/dev/null 2>&1; then
  import -window root "$work/warning.png"
  fail "a warning from a second start without a file"
else
  echo "ok: no warning from a second start without a file"
fi
kill -0 "$first" 2>/dev/null || fail "the first instance ended"

# A second start with a file: hands it over and ends; the running player switches to it.
if timeout 30 ./zidadarero "$work/other.lumo" >"$work/third.log" 2>&1; then
  echo "ok: second start with a file exited 0"
else
  fail "second start with a file failed or hung"
fi
expect handover 512 288 yellow "handed-over recording, local alone on the whole screen"

# A plain SIGTERM ends the player.
kill "$first"
if timeout 30 tail --pid="$first" -f /dev/null; then
  echo "ok: SIGTERM ends the player"
else
  fail "the player ignored SIGTERM"; kill -KILL "$first"
fi
trap - EXIT
remove_ipc
echo "screenshots in $work"
[ "$failures" = 0 ] && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
