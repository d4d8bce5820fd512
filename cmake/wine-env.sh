# Sourced by wine-session.sh and wine-run.sh with $session set: the
# environment every Wine process of a test run shares.
export WINEPREFIX="$session/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
# A Windows-like set of faces: Wine's own and Liberation, which has the
# Windows metrics. Liberation 2 stays out: Wine 8's text shaping crashes on
# its mark tables as soon as an edit control shows Cyrillic.
export FONTCONFIG_FILE="$session/fonts.conf"
