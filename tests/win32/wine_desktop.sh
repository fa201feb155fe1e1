# Sourced: a private X display (Xvfb) and a private Wine prefix with a virtual desktop and the
# Wine fonts, for running Windows programs with windows. Sets DISPLAY and WINEPREFIX, and
# stop_wine_desktop, which ends both and removes the prefix (call it from an EXIT trap).
#   source tests/win32/wine_desktop.sh [WIDTHxHEIGHT]

wine_desktop_size=${1:-1280x1024}
export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-wine-XXXXXX")
export WINEPREFIX

# Ends the server and the display and removes the prefix, at whatever point the set-up stopped.
stop_wine_desktop() {
  WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true
  if [[ -n "${wine_xvfb_pid:-}" ]]; then
    kill "$wine_xvfb_pid" 2>/dev/null || true
    wait "$wine_xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$WINEPREFIX" "$WINEPREFIX.display"
}

# Other displays may be in use on the machine: Xvfb picks a free one and says which.
wine_display_fifo="$WINEPREFIX.display"
mkfifo "$wine_display_fifo"
Xvfb -displayfd 3 -screen 0 "${wine_desktop_size}x24" -nolisten tcp 3>"$wine_display_fifo" \
  >/dev/null 2>&1 &
wine_xvfb_pid=$!
read -r wine_display_number <"$wine_display_fifo" || {
  echo "Xvfb did not start" >&2
  stop_wine_desktop
  return 1
}
rm -f "$wine_display_fifo"
export DISPLAY=":$wine_display_number"

# The first program of a prefix keeps its standard output for Wine's background processes.
wineboot --init >/dev/null 2>&1
# Debian's Wine does not look where fonts-wine puts the fonts.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
ln -sf /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# No window manager under Xvfb: a virtual desktop gives the windows frames and a place.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$wine_desktop_size" /f \
  >/dev/null 2>&1
wineserver -w
# Wine's background processes (services, the desktop) keep the standard output of the program
# that started them: started here, with theirs going nowhere, and kept running (a persistent
# server), a later program's output ends with it.
wineserver -p >/dev/null 2>&1
wine explorer /desktop=Default,"$wine_desktop_size" >/dev/null 2>&1 &
for _ in $(seq 1 100); do
  wine reg query 'HKCU\Software\Wine\Explorer' >/dev/null 2>&1 && break
  sleep 0.1
done
