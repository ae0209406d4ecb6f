# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the printing stage: a private CUPS scheduler (cupsd) in a folder
# of its own, with one queue, "TolvaneTestPDF", whose backend saves every job
# it is given as a PDF file. Nothing of the machine's own CUPS set-up is read
# or changed: the scheduler's configuration, spool, logs and socket all live
# in the folder, the client reaches it through CUPS_SERVER, and it is stopped
# by its own pid.
#
#   start_private_cups FOLDER    # 0 up, 2 no cupsd ($cups_failure), 1 else
#   stop_private_cups
#
# Each job leaves FOLDER/jobs/<id>.pdf (what the filters made of it) and
# FOLDER/jobs/<id>.txt (the job's title on line 1, its options on line 2).

cupsd_pid='' cups_failure=''

start_private_cups() {
  local folder=$1
  cups_failure=''
  local cupsd
  cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
  if [ ! -x "$cupsd" ] || ! command -v lpadmin >/dev/null 2>&1; then
    cups_failure='cupsd or lpadmin is not installed'
    return 2
  fi
  local ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
  if [ ! -r "$ppd" ]; then
    cups_failure="no generic PDF printer description ($ppd)"
    return 2
  fi

  mkdir -p "$folder"/{etc/ppd,bin/backend,spool/tmp,cache,state/certs,log,jobs}
  # The filters run as the scheduler's unprivileged user, which must reach
  # the spool; the saved jobs are written by the backend.
  chmod 755 "$folder" "$folder/bin" "$folder/bin/backend"
  chmod 1777 "$folder/spool" "$folder/spool/tmp" "$folder/jobs"
  # The system's filters and its own backends, the one saving backend added.
  local lib=/usr/lib/cups
  for part in filter daemon monitor notifier; do
    [ -d "$lib/$part" ] && ln -s "$lib/$part" "$folder/bin/$part"
  done
  cat >"$folder/bin/backend/savefile" <<BACKEND
#!/bin/sh
# savefile backend: with no arguments it lists its device; with a job it
# saves the job's data and its title and options.
if [ \$# -eq 0 ]; then
  echo 'file savefile "Unknown" "Saves every job as a file"'
  exit 0
fi
jobs='$folder/jobs'
printf '%s\n%s\n' "\$3" "\$5" >"\$jobs/\$1.txt.part"
if [ -n "\$6" ]; then cat "\$6"; else cat; fi >"\$jobs/\$1.pdf.part"
mv "\$jobs/\$1.pdf.part" "\$jobs/\$1.pdf"
mv "\$jobs/\$1.txt.part" "\$jobs/\$1.txt"
exit 0
BACKEND
  # Mode 0700 makes the scheduler run the backend as its own (root) user,
  # and it runs no backend that others may change.
  chmod 700 "$folder/bin/backend/savefile"

  cat >"$folder/etc/cupsd.conf" <<CONF
Listen $folder/cups.sock
LogLevel warn
PreserveJobFiles Yes
PreserveJobHistory Yes
WebInterface No
Browsing No
DefaultAuthType None
DefaultPolicy open
<Policy open>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
<Location />
  Order deny,allow
  Allow all
</Location>
CONF
  cat >"$folder/etc/cups-files.conf" <<CONF
ServerRoot $folder/etc
ServerBin $folder/bin
DataDir /usr/share/cups
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
SystemGroup root
FileDevice No
CONF

  "$cupsd" -f -c "$folder/etc/cupsd.conf" -s "$folder/etc/cups-files.conf" >"$folder/log/cupsd.out" 2>&1 &
  cupsd_pid=$!
  export CUPS_SERVER=$folder/cups.sock
  local up=0
  for _ in $(seq 100); do
    kill -0 "$cupsd_pid" 2>/dev/null || break
    # lpstat -r exits 0 either way; only its words tell.
    [ "$(lpstat -r 2>/dev/null)" = 'scheduler is running' ] && { up=1; break; }
    sleep 0.1
  done
  if [ "$up" != 1 ]; then
    cups_failure=$(tail -n 1 "$folder/log/error_log" "$folder/log/cupsd.out" 2>/dev/null | grep -v '^==' | grep . | tail -n 1)
    [ -n "$cups_failure" ] || cups_failure='it did not answer within 10 s'
    stop_private_cups
    return 2
  fi
  if ! lpadmin -p TolvaneTestPDF -E -v savefile:/ -P "$ppd" >"$folder/log/lpadmin.out" 2>&1 \
     || ! lpadmin -d TolvaneTestPDF >>"$folder/log/lpadmin.out" 2>&1; then
    echo "The private CUPS queue could not be added:" >&2
    cat "$folder/log/lpadmin.out" "$folder/log/error_log" >&2
    return 1
  fi
}

stop_private_cups() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
    cupsd_pid=''
  fi
}
