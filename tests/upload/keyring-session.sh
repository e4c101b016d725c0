#!/bin/sh
# Runs the store-key tests against a private Secret Service: a D-Bus session of its own with a
# keyring daemon whose login keyring has an empty password, in a scratch home folder.
set -eu
test_binary="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share/keyrings" "$home/.config" "$home/.cache"
# An empty-password keyring is kept unencrypted, so the daemon needs no prompt to open it.
printf '[keyring]\ndisplay-name=login\nctime=0\nmtime=0\nlock-on-idle=false\nlock-after=false\n' \
  > "$home/.local/share/keyrings/login.keyring"
chmod 600 "$home/.local/share/keyrings/login.keyring"
printf login > "$home/.local/share/keyrings/default"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
  XDG_CACHE_HOME="$home/.cache" ZD_KEYRING_TEST=1
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
dbus-run-session -- sh -c 'gnome-keyring-daemon --start --components=secrets >/dev/null && "$0" keyringHoldsKey' "$test_binary"
