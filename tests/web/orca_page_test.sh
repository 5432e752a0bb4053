#!/usr/bin/env bash
# Runs the site in a browser, Firefox ESR or Chromium, with Orca, the screen reader, in a real X
# server with a session bus and the AT-SPI registry, and checks what Orca says while the page's
# buttons are pressed from the keyboard (orca_page_test.py): on reaching a button, its caption and
# what it does; after every press, once, the status line the page then shows; in browse mode, the
# status line's text. The browser, Orca and the page speak the desktop's language, which LANG
# gives as a desktop session does (en_US.UTF-8 unless set). The browser has a profile of its own
# in the test's work folder. Starts and stops every process it starts, by PID.
#   orca_page_test.sh firefox|chromium BROWSER NODE SITE
set -euo pipefail
engine=$1 browser=$2 node=$3 site=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/../desktop_session.sh"

use_desktop_language
start_xvfb
start_session_bus
start_accessibility
start_orca

"$node" "$here/../../web/serve.mjs" "$site" >"$work/serve.log" 2>&1 &
pids+=($!)
logs+=("$work/serve.log")
wait_for "the site is served" grep -q '^serving ' "$work/serve.log"
url=$(sed -n 's/^serving .* at //p' "$work/serve.log")

# The browser as a pupil's, in the desktop's language, but calling no one: no updates, reports,
# studies, safe-browsing lists or first-run pages.
language=${LANG%%.*}
case "$engine" in
  firefox)
    profile=$work/firefox
    mkdir -p "$profile"
    cat >"$profile/user.js" <<PREFS
user_pref("intl.accept_languages", "${language/_/-}, ${language%%_*}");
user_pref("accessibility.force_disabled", 0);
user_pref("app.update.disabledForTesting", true);
user_pref("app.normandy.enabled", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.newtabpage.enabled", false);
user_pref("browser.safebrowsing.downloads.enabled", false);
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("browser.search.update", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.healthreport.uploadEnabled", false);
user_pref("extensions.update.enabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
PREFS
    GNOME_ACCESSIBILITY=1 "$browser" --no-remote --new-instance --profile "$profile" "$url" \
      >"$work/browser.log" 2>&1 &
    ;;
  chromium)
    # The flags the other browser tests give it (browsers.mjs), its accessibility on from the
    # start, as a screen reader's user has it, and its passwords kept without a keyring. Its
    # sandbox needs a user other than root.
    flags=(--disable-gpu --disable-quic --no-first-run --disable-background-networking
      --disable-component-update --disable-sync --enable-unsafe-swiftshader
      --force-renderer-accessibility --no-default-browser-check --password-store=basic
      "--lang=${language/_/-}" "--accept-lang=${language/_/-}" "--user-data-dir=$work/chromium")
    [ "$(id -u)" != 0 ] || flags+=(--no-sandbox)
    "$browser" "${flags[@]}" "$url" >"$work/browser.log" 2>&1 &
    ;;
  *) fail "no browser $engine" ;;
esac
app=$!
logs+=("$work/browser.log")
# The browser's window once its title is the page's, as the window manager reads it: its
# UTF-8 name (_NET_WM_NAME). Its old-style name, which `xdotool search --name` matches, is in
# the desktop's encoding, and where Xlib knows no such locale (Filipino's fil_PH) the browser
# gives only its own name there.
browser_window() {
  local each
  window=
  for each in $(xdotool search --onlyvisible --class '.'); do
    if [[ $(xdotool getwindowname "$each") == Form1* ]]; then
      window=$each
      return 0
    fi
  done
  return 1
}
wait_for -t 60 "the browser shows the page" browser_window
xdotool windowfocus --sync "$window"
# -B: the modules it imports leave no compiled copy in the source tree.
/usr/bin/python3 -B "$here/orca_page_test.py" "$engine" "$work/orca.log" ||
  fail "what Orca says of the page"
