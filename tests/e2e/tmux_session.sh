# Primitives for driving a program on a real terminal under tmux, for the
# terminal test scripts to source. One private tmux server per script, on a
# socket of its own, so that cases run side by side; nothing waits a fixed
# time: every wait polls for what it expects until a deadline.
#
# The sourcing script sets, before it calls any of these:
#   tmux_socket   the server's socket path (in the case's scratch folder)
#   tmux_target   the session to drive (default e2e)
# and may set tmux_deadline, the seconds a wait gives up after (default 10;
# generous, since a wait that succeeds returns at once).
# A failure is told and counted, and the case goes on; end_case sums up.

tmux_target=${tmux_target:-e2e}
tmux_deadline=${tmux_deadline:-10}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Ends the case NAME: status 1 when anything failed.
end_case() {
  if ((failures)); then
    echo "$1: $failures failure(s)"
    exit 1
  fi
  echo "$1: passed"
  exit 0
}

# tmux on the private server, with no configuration of the user's.
tm() { tmux -S "$tmux_socket" -f /dev/null "$@" 2>/dev/null; }

# Stops the private server and every session on it.
tmux_stop() { tm kill-server >/dev/null 2>&1; }

keys() { tm send-keys -t "$tmux_target" "$@"; }

# The pane's screen, one line per row, trailing blanks cut (capture-pane
# cuts them).
screen() { tm capture-pane -t "$tmux_target" -p; }
row() { screen | sed -n "${1}p"; }
cursor() { tm display -t "$tmux_target" -p '#{cursor_x},#{cursor_y}'; }

# Runs COMMAND... until it succeeds, every 50 ms, for at most tmux_deadline
# seconds; fails when the deadline passes first.
poll() {
  local deadline=$((${EPOCHREALTIME/./} + tmux_deadline * 1000000))
  until "$@"; do
    ((${EPOCHREALTIME/./} < deadline)) || return 1
    sleep 0.05
  done
}

row_reads() { [[ "$(row "$1")" == "$2" ]]; }
file_written() { [[ -s "$1" ]]; }
# The screen is the lines of a file, the rows it lacks blank; a screen of
# ROWS rows (default 25).
screen_is() { diff <(screen) <(padded_to "${2:-25}" "$1") >/dev/null; }
padded_to() {
  local missing=$(($1 - $(wc -l <"$2")))
  cat "$2"
  ((missing > 0)) && yes '' | head -n "$missing"
  return 0
}

# Waits until row N reads TEXT exactly. When it does not come, shows the
# screen and ends the case: what follows would only wait for it again.
wait_row() {
  poll row_reads "$1" "$2" && return 0
  fail "row $1: expected [$2], got [$(row "$1")]"
  screen | sed 's/^/    | /'
  echo "stopped at the first screen that did not come"
  exit 1
}

# Waits until a file exists and is not empty.
wait_file() {
  poll file_written "$1" && return 0
  fail "no $1 after ${tmux_deadline} s"
  return 1
}

# Waits until the run has left its exit status in FILE, then checks that it
# is EXPECTED.
expect_exit_status() {
  wait_file "$1" || return
  [[ "$(cat "$1")" == "$2" ]] || fail "exit status $(cat "$1"), expected $2"
}

# Waits until the screen is the lines of EXPECTED (rows it lacks blank) on a
# screen of ROWS rows (default 25); else shows the difference.
expect_screen() {
  local expected=$1 what=$2 rows=${3:-25}
  poll screen_is "$expected" "$rows" && return 0
  fail "$what: the screen differs (< terminal, > expected)"
  diff <(screen) <(padded_to "$rows" "$expected") | sed 's/^/    | /'
}
