#!/usr/bin/env bash
# Renders the SVG sources in img/src/ into the PNG/GIF files the program uses.
# Needs rsvg-convert (librsvg2-bin), ImageMagick and python3; optipng is used when present.
# The results are committed, so the build itself never runs this.
#
#   img/render.sh                 render everything
#   img/render.sh --preview FILE  also write a contact sheet and a control-strip preview to FILE
set -euo pipefail
cd "$(dirname "$0")"

preview=""
if [ "${1:-}" = "--preview" ]; then
  preview="$(realpath -m "${2:?--preview needs a file name}")"
fi

for tool in rsvg-convert convert montage python3; do
  command -v "$tool" >/dev/null || { echo "render.sh: $tool not found" >&2; exit 1; }
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p upload app placeholders

# svg, css (or ""), width, height, output
render() {
  local args=(-w "$3" -h "$4")
  [ -n "$2" ] && args+=(-s "$2")
  rsvg-convert "${args[@]}" "$1" -o "$5"
}

# Player buttons: one source, three states. The layout button calls its resting state "normal".
for b in open-file backward play pause forward stop ScreenShot slip convert Setting; do
  size=49
  case "$b" in play | pause) size=58 ;; esac
  rest=original
  [ "$b" = slip ] && rest=normal
  render "src/buttons/$b.svg" src/states/original.css $size $size "$b-$rest.png"
  render "src/buttons/$b.svg" src/states/mouse-over.css $size $size "$b-mouse-over.png"
  render "src/buttons/$b.svg" src/states/click.css $size $size "$b-click.png"
done

render src/ui_bg.svg "" 1024 679 ui_bg.png
render src/win_icon.svg "" 128 128 win_icon.png
# The installed application icon in the usual sizes of the desktop's icon theme.
mkdir -p icons
for size in 16 22 24 32 48 64 128 256; do
  render src/win_icon.svg "" $size $size "icons/zidadarero-$size.png"
done
render src/microphone-icon.svg "" 22 22 microphone-icon.png
render src/vol.svg src/states/vol-original.css 15 15 vol-original.png
render src/vol.svg src/states/vol-mouse-over.css 15 15 vol-mouse-over.png
render src/logo.svg "" 64 26 app/logo.png

# Loading animation: drawn over the strip background where it is shown (58x58 at 487,603),
# so the GIF needs no transparency.
convert ui_bg.png -crop 58x58+487+603 +repage "$tmp/spin-bg.png"
frames=()
for i in $(seq 0 11); do
  sed "s/ANGLE/$((i * 30))/" src/spinner.svg > "$tmp/spin$i.svg"
  render "$tmp/spin$i.svg" "" 58 58 "$tmp/spin$i.png"
  convert "$tmp/spin-bg.png" "$tmp/spin$i.png" -composite "$tmp/frame$i.png"
  frames+=("$tmp/frame$i.png")
done
convert -delay 8 -loop 0 "${frames[@]}" -layers Optimize file-read.gif

# Service icons: coloured when the account is linked, grey when not; large and small ("-S").
declare -A glyph=([GoogleDrive]=drive [Dropbox]=box [YouTube]=video)
for s in GoogleDrive Dropbox YouTube; do
  src="src/upload/${glyph[$s]}.svg"
  render "$src" src/states/service.css 48 48 "upload/$s.png"
  render "$src" src/states/service-gray.css 48 48 "upload/${s}Gray.png"
  render "$src" src/states/service.css 24 24 "upload/$s-S.png"
  render "$src" src/states/service-gray.css 24 24 "upload/$s-SGray.png"
  render "$src" src/states/service.css 17 17 "$tmp/$s-17.png"
done
render src/upload/trashbox.svg "" 17 17 upload/trashbox.png
convert -size 24x24 xc:none "upload/empty S.png"
# "Support Service" column of the upload table: 60x17, glyphs at the same places in both.
convert -size 60x17 xc:none \
  "$tmp/GoogleDrive-17.png" -geometry +0+0 -composite \
  "$tmp/Dropbox-17.png" -geometry +21+0 -composite \
  "$tmp/YouTube-17.png" -geometry +42+0 -composite upload/Google-Dropbox-YouTube.png
convert -size 60x17 xc:none \
  "$tmp/GoogleDrive-17.png" -geometry +0+0 -composite \
  "$tmp/Dropbox-17.png" -geometry +21+0 -composite upload/Google-Dropbox.png

# Layout pictures, read from the program folder's img/ as <fileName>.png.
python3 src/layouts.py "$tmp/layouts"
for f in "$tmp"/layouts/layout*.svg; do
  render "$f" "" 320 180 "app/$(basename "$f" .svg).png"
done

# Still pictures for streams without a picture yet (encoded to H.264 elsewhere).
render src/placeholders/camera.svg "" 640 480 placeholders/camera.png
render src/placeholders/content.svg "" 640 480 placeholders/content.png

# Smaller, reproducible files: no time stamps or text chunks.
if command -v optipng >/dev/null; then
  find . -path ./src -prune -o -name '*.png' -print0 | xargs -0 optipng -quiet -o5 -strip all
else
  echo "render.sh: optipng not found, PNG files left unoptimised" >&2
fi

if [ -n "$preview" ]; then
  # The control strip as the main window shows it (button geometries of the form).
  convert ui_bg.png -crop 1024x103+0+576 +repage \
    \( app/logo.png \) -geometry +23+42 -composite \
    \( open-file-original.png \) -geometry +381+31 -composite \
    \( backward-mouse-over.png \) -geometry +435+31 -composite \
    \( play-original.png \) -geometry +486+26 -composite \
    \( forward-original.png \) -geometry +546+31 -composite \
    \( stop-click.png \) -geometry +601+31 -composite \
    \( microphone-icon.png \) -geometry +668+44 -composite \
    \( -size 60x3 xc:'#ff8c1a' \) -geometry +693+54 -composite \
    \( -size 30x3 xc:'#3a3d42' \) -geometry +753+54 -composite \
    \( vol-original.png \) -geometry +746+48 -composite \
    \( ScreenShot-original.png \) -geometry +786+31 -composite \
    \( slip-normal.png \) -geometry +840+31 -composite \
    \( convert-original.png \) -geometry +895+31 -composite \
    \( Setting-original.png \) -geometry +949+31 -composite \
    \( -size 400x8 gradient:'#ff9d33-#b2300e' \) -geometry +0+6 -composite \
    -fill white -font Liberation-Sans -pointsize 12 -annotate +95+53 'meeting.lumo' \
    -annotate +275+53 '0:01:05/1:02:03' "$tmp/strip.png"
  montage -background '#3a3f47' -fill '#e8eaed' -font Liberation-Sans -label '%t' -pointsize 9 \
    -tile 12x -geometry '64x64+6+6>' \
    ./*-original.png ./*-normal.png ./*-mouse-over.png ./*-click.png \
    microphone-icon.png vol-*.png win_icon.png app/logo.png \
    upload/*.png "$tmp/spin0.png" "$tmp/spin4.png" "$tmp/sheet1.png"
  montage -background '#3a3f47' -fill '#e8eaed' -font Liberation-Sans -label '%t' -pointsize 10 \
    -tile 7x -geometry '160x90+6+6' $(ls -v app/layout*.png) "$tmp/sheet2.png"
  montage -background '#3a3f47' -fill '#e8eaed' -font Liberation-Sans -label '%t' -pointsize 10 \
    -tile 2x -geometry '320x240+6+6' placeholders/*.png "$tmp/sheet3.png"
  convert -background '#3a3f47' "$tmp/strip.png" "$tmp/sheet1.png" "$tmp/sheet2.png" \
    "$tmp/sheet3.png" -gravity center -append "$preview"
  echo "preview: $preview"
fi
