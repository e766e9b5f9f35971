#!/usr/bin/env bash
# Starts or stops the idle Wine process that the test run keeps alive:
#   wine_keepalive.sh start|stop STATE_DIR [WINE_COMMAND... KEEPALIVE_EXE]
# start runs it detached (its own session, no pipe of ctest's held) and
# waits until it is up; stop removes its token and waits until it is gone.
set -u
action=$1 state=$2
shift 2
token="$state/keepalive.token" ready="$state/keepalive.ready" pidfile="$state/keepalive.pid"

case "$action" in
  start)
    mkdir -p "$state"
    rm -f "$ready"
    : >"$token"
    setsid "$@" "Z:$token" "Z:$ready" </dev/null >/dev/null 2>&1 &
    echo $! >"$pidfile"
    for _ in $(seq 600); do
      [[ -e "$ready" ]] && exit 0
      sleep 0.1
    done
    echo "the idle Wine process did not start within 60 s"
    exit 1
    ;;
  stop)
    rm -f "$token"
    [[ -e "$pidfile" ]] || exit 0
    pid=$(cat "$pidfile")
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || exit 0
      sleep 0.1
    done
    echo "the idle Wine process did not end"
    exit 1
    ;;
esac
