# What the terminal tests share, sourced by each: the program to run, a
# private tmux server, panes of a fixed size and their visible screens.
#
# Before sourcing, set test_name (for messages) and work_prefix (for the
# temporary directory); the script's first argument is the program. Exits 77
# (skipped) when tmux is not installed, except under CI, where a missing tmux
# is a failure: CI must never skip a terminal test silently.

binary=${1:?usage: $test_name PATH-TO-SCICALC}
case $binary in
  /*) ;;
  *) binary=$PWD/$binary ;;
esac
[ -x "$binary" ] || { echo "not an executable: $binary" >&2; exit 1; }
case $binary in
  *\'*) echo "cannot quote a path holding a single quote: $binary" >&2; exit 1 ;;
esac

if ! command -v tmux >/dev/null 2>&1; then
  if [ -n "${CI:-}" ]; then
    echo "tmux is missing on a CI machine (.ci/run installs it)" >&2
    exit 1
  fi
  echo "tmux is not installed: skipping $test_name"
  exit 77
fi

# A private server on its own socket, no configuration file, and no link to a
# tmux session this test may itself be running in.
unset TMUX
work=$(mktemp -d "${TMPDIR:-/tmp}/$work_prefix.XXXXXX")
socket=$work/tmux.sock
tm() { tmux -S "$socket" -f /dev/null "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

# Starts the shell command $4 in a new session named $1 of $2 columns by $3
# rows, and checks that the pane has that size.
new_pane() {
  if tm has-session 2>/dev/null; then
    tm new-session -d -x "$2" -y "$3" -s "$1" "$4"
  else
    tm start-server \; set-option -g default-shell /bin/sh \; set-option -g status off \; \
      new-session -d -x "$2" -y "$3" -s "$1" "$4"
  fi
  local size
  size=$(tm display-message -p -t "$1" '#{pane_width}x#{pane_height}')
  if [ "$size" != "${2}x${3}" ]; then
    echo "the pane is $size, not ${2}x${3}" >&2
    exit 1
  fi
}

# The visible screen of session $1, without the empty lines below the text.
screen() {
  tm capture-pane -p -t "$1" | awk '{ line[NR] = $0; if ($0 != "") last = NR } END { for (i = 1; i <= last; i++) print line[i] }'
}
