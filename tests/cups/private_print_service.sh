# A private print service for the tests: its own folder, configuration,
# socket and test printer, so that nothing of the machine's own printing is
# touched. Source this file, then call print_service_start.
#
# The test printer's backend writes each job it gets to printed.JOBID in the
# folder. A job whose title is one of these acts out a printer failure:
#   act:out-of-paper  the printer reports it has no paper, and stays busy
#   act:offline       the printer reports it is off line, and stays busy
#   act:fault         the printer reports an error and the queue stops

# Exit status that the tests' runner counts as skipped.
readonly SKIPPED=77

print_service_usable() {
  local tool
  for tool in cupsd lpadmin lpstat lpoptions lp cupsdisable cupsreject; do
    command -v "$tool" >/dev/null || return 1
  done
  [[ $(id -u) == 0 ]]  # the service runs its backends as root and its helpers as lp
}

print_service_write_config() {
  cat >"$PRINT_DIR/cups-files.conf" <<EOF
ServerRoot $PRINT_DIR
ServerBin $PRINT_DIR/bin
RequestRoot $PRINT_DIR/spool
TempDir $PRINT_DIR/tmp
CacheDir $PRINT_DIR/cache
StateDir $PRINT_DIR/state
AccessLog $PRINT_DIR/log/access_log
ErrorLog $PRINT_DIR/log/error_log
PageLog $PRINT_DIR/log/page_log
Printcap $PRINT_DIR/printcap
FileDevice Yes
SystemGroup root
FatalErrors config listen log
EOF
  cat >"$PRINT_DIR/cupsd.conf" <<EOF
Listen $PRINT_SOCKET
Browsing No
WebInterface No
DefaultAuthType None
MaxLogSize 0
AccessLogLevel all
<Location />
  Allow all
</Location>
<Policy default>
  <Limit All>
    Allow all
  </Limit>
</Policy>
EOF
}

print_service_write_backend() {
  mkdir -p "$PRINT_DIR/bin/backend"
  local part
  for part in daemon filter notifier; do
    [[ -e /usr/lib/cups/$part ]] && ln -s "/usr/lib/cups/$part" "$PRINT_DIR/bin/$part"
  done
  cat >"$PRINT_DIR/bin/backend/rrtest" <<'EOF'
#!/bin/sh
# Arguments: job id, user, title, copies, options and maybe a file.
if [ $# -eq 0 ]; then echo 'direct rrtest "Unknown" "Test printer"'; exit 0; fi
out=${DEVICE_URI#rrtest:}
case "$3" in
  act:out-of-paper) echo "STATE: +media-empty-error" >&2; exec sleep 60 ;;
  act:offline) echo "STATE: +offline-report" >&2; exec sleep 60 ;;
  act:fault) echo "STATE: +other-error" >&2; exit 4 ;;
esac
if [ $# -ge 6 ]; then cat "$6" >"$out.part"; else cat >"$out.part"; fi
mv "$out.part" "$out.$1"
EOF
  chmod 0700 "$PRINT_DIR/bin/backend/rrtest"  # mode 0700: the service runs it as root
}

# Starts the service and points every client of this shell at it.
print_service_start() {
  # In /tmp: the socket path must stay short, and user lp must reach the folder.
  PRINT_DIR=$(mktemp -d /tmp/roster-print.XXXXXX)
  chmod 755 "$PRINT_DIR"  # the service's helpers run as user lp
  PRINT_SOCKET=$PRINT_DIR/cups.sock
  mkdir -p "$PRINT_DIR"/{spool,tmp,cache,state,log,home}
  chmod 1777 "$PRINT_DIR/tmp"  # the filters of a queue with a driver run as lp and write there
  print_service_write_config
  print_service_write_backend
  export CUPS_SERVER=$PRINT_SOCKET HOME=$PRINT_DIR/home CUPS_SERVERROOT=$PRINT_DIR
  unset PRINTER LPDEST
  cupsd -f -c "$PRINT_DIR/cupsd.conf" -s "$PRINT_DIR/cups-files.conf" >"$PRINT_DIR/log/cupsd.out" 2>&1 &
  PRINT_PID=$!
  trap print_service_end EXIT
  local i
  for ((i = 0; i < 100; i++)); do
    # lpstat exits 0 even when nothing answers: read what it says.
    [[ $(lpstat -h "$PRINT_SOCKET" -r 2>/dev/null) == "scheduler is running" ]] && return 0
    kill -0 "$PRINT_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "the private print service did not start:" >&2
  cat "$PRINT_DIR/log/cupsd.out" "$PRINT_DIR/log/error_log" >&2 2>/dev/null
  return 1
}

print_service_stop() {
  [[ -n ${PRINT_PID:-} ]] || return 0
  kill -TERM "$PRINT_PID" 2>/dev/null
  kill -CONT "$PRINT_PID" 2>/dev/null  # a service that a test froze must see its end
  wait "$PRINT_PID" 2>/dev/null
  PRINT_PID=
}

print_service_end() {
  print_service_stop
  [[ -n ${PRINT_DIR:-} ]] && rm -rf "$PRINT_DIR"
}

# A raw queue on the test printer; its jobs arrive as printed-NAME.JOBID.
print_service_add_queue() {
  lpadmin -p "$1" -E -v "rrtest:$PRINT_DIR/printed-$1"
}

# The PDF driver of cups-filters: its queue's text filter reads a text job
# as UTF-8 and draws it on PDF pages.
readonly PDF_DRIVER=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd

print_service_pdf_usable() {
  [[ -r $PDF_DRIVER && -x /usr/lib/cups/filter/texttopdf ]] && command -v pdfinfo >/dev/null &&
    command -v pdftotext >/dev/null
}

# A queue with the PDF driver on the test printer; its jobs arrive as PDF
# files printed-NAME.JOBID. lpadmin's warning that drivers are deprecated
# is not shown.
print_service_add_pdf_queue() {
  lpadmin -p "$1" -E -v "rrtest:$PRINT_DIR/printed-$1" -P "$PDF_DRIVER" 2>/dev/null
}

# Waits until the job is done with and the printer has written it; at most
# the given seconds (10 when not given).
print_service_wait_printed() {
  local file=$1 i
  for ((i = 0; i < ${2:-10} * 10; i++)); do
    [[ -e $file ]] && return 0
    sleep 0.1
  done
  echo "nothing arrived as $file; jobs:" >&2
  lpstat -W all -o >&2
  return 1
}

# Waits until the service lists JOB (rrtest-1) first among the completed
# jobs: it moves a job there a moment after its backend ends, later on a
# busy machine than the printed file appears.
print_service_wait_completed() {
  local job=$1 i
  for ((i = 0; i < 100; i++)); do
    [[ $(lpstat -W completed -o) == "$job "* ]] && return 0
    sleep 0.1
  done
  return 1
}

# Waits until the queue's state reasons include the given one.
print_service_wait_reason() {
  local queue=$1 reason=$2 i
  for ((i = 0; i < 100; i++)); do
    lpstat -l -p "$queue" | grep -q "Alerts:.*$reason" && return 0
    sleep 0.1
  done
  echo "queue $queue never showed $reason" >&2
  return 1
}
