# bench/sql-table.awk: the tables of bench/sql from its timings, in Markdown.
#
# Input files, in this order: measurements (one a line: table, a tab, expression; in the
# order of run.sql's rounds), run.out (isql's output, one "Elapsed time" per query), then
# the row lists functions, blobs, whole_blobs and width_rows of bench/sql (fields split
# at '|'). Variables: version, rows, runs, blob_calls (calls per blob row), whole_calls
# (the calls of each whole-blob table: "table=calls ..."), blob_rows, widths, segments (the big blob's segments, as
# text), no_shipped (why the shipped UDF column is empty; empty when it is filled).
#
# A figure is µs per call: the median of its runs minus the median of the bare scan of
# its table, divided by its calls.

function median(key,   n, i, j, v, t) {
  n = 0
  for (i = 1; i <= runs; i++) v[++n] = time[key, i]
  for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
  return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
# µs per call of expression e over table tb, the bare scan subtracted; "" when there is
# no such measurement.
function us(tb, e,   bare, calls) {
  if (e == "-" || e == "" || !((tb "\t" e, 1) in time)) return ""
  bare = tb == "t" ? "s" : "b"
  calls = tb == "t" ? rows : tb in calls_of ? calls_of[tb] : blob_calls
  return (median(tb "\t" e) - median(tb "\t" bare)) / calls * 1e6
}
function cell(v) { return v == "" ? "—" : sprintf("%.3f", v) }
function ratio(a, b) { return a == "" || b == "" || b <= 0 ? "" : sprintf("%.2f", a / b) }
function floor_of(e, kind,   k) {
  k = kind == "segment" ? "S" : kind == "whole" ? "W" : "F"
  sub(/^U_/, "U" k "_", e); sub(/^N_/, "N" k "_", e)
  return e
}
function prefixed(e, p) { sub(/^F_/, p, e); return e }

BEGIN {
  n = split(whole_calls, pairs, " ")
  for (i = 1; i <= n; i++) { split(pairs[i], p, "="); calls_of[p[1]] = p[2] }
}
FILENAME ~ /measurements$/ { key[++count] = $0; next }
FILENAME ~ /run.out$/ {
  if (match($0, /Elapsed time *= *[0-9.]+/)) {
    t = substr($0, RSTART, RLENGTH); sub(/.*= */, "", t)
    time[key[(seen % count) + 1], int(seen / count) + 1] = t; seen++
  }
  next
}
FILENAME ~ /functions$/ { fn[++nf] = $0; next }
FILENAME ~ /whole_blobs$/ { wb[++nwb] = $0; next }
FILENAME ~ /blobs$/ { bl[++nb] = $0; next }
FILENAME ~ /width_rows$/ { wr[++nw] = $0; next }

END {
  if (seen != count * runs) { print "bench/sql: expected " count * runs " timings, read " seen > "/dev/stderr"; exit 1 }
  printf "Firebird %s embedded, µs per call, median of %d interleaved runs with the bare scan subtracted: ", version, runs
  printf "%d rows of short texts; %d small (100-byte) and %d big (64 KB, %s) text blobs, each read %d times.\n\n", rows, blob_rows, blob_rows, segments, blob_calls / blob_rows
  print "Functions. The floor of each UDR figure is the same declaration with no work behind it; the floor of a text function answers a text as long as the function's answer on most rows."
  if (no_shipped != "") print "The shipped UDF column is empty: " no_shipped "."
  print ""
  print "| Function | UDR ÷ floor | UDR ÷ UDF | UDR(255) ÷ floor(255) | UDR(255) ÷ UDF | built-in | shipped UDF | talvo UDF | talvo UDR | floor | talvo UDR(255) | floor(255) |"
  print "|---|---|---|---|---|---|---|---|---|---|---|---|"
  for (i = 1; i <= nf; i++) {
    split(fn[i], f, "|")
    udf = us("t", f[4]); udr = us("t", f[5]); fl = us("t", floor_of(f[5]))
    nr = us("t", f[6]); nfl = us("t", floor_of(f[6]))
    printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", f[1], ratio(udr, fl), ratio(udr, udf),
      ratio(nr, nfl), ratio(nr, udf), cell(us("t", f[2])), cell(us("t", f[3])), cell(udf), cell(udr), cell(fl), cell(nr), cell(nfl)
  }
  print ""
  print "Blob functions. Their floors open every blob argument and read its info (segments, longest segment, total length), as talvo's UDR face does, and create the output blob; those of the functions that read the text also read its first segment, and those with a text result answer one as long as the function's. What Firebird's blob calls cost alone:"
  print ""
  print "| Blob floor | small | big |"
  print "|---|---|---|"
  printf "| open and close the blob | %s | %s |\n", cell(us("bs", "UO_BLOBSIZE(b)")), cell(us("bb", "UO_BLOBSIZE(b)"))
  printf "| open, read its info, close | %s | %s |\n", cell(us("bs", "UF_BLOBSIZE(b)")), cell(us("bb", "UF_BLOBSIZE(b)"))
  printf "| create an output blob (from a VARCHAR(255)) | %s | %s |\n", cell(us("bs", "NF_STRBLOB('x')")), cell(us("bb", "NF_STRBLOB('x')"))
  printf "| open, read its info and its first segment, close | %s | %s |\n", cell(us("bs", "US_BLOBLEFT(b, 10)")), cell(us("bb", "US_BLOBLEFT(b, 10)"))
  printf "| open and read the info of two, create one | %s | %s |\n", cell(us("bs", "UF_BLOBCAT(b, b)")), cell(us("bb", "UF_BLOBCAT(b, b)"))
  print ""
  print "| Function | blob | UDR ÷ floor | UDR ÷ UDF | UDR(255) ÷ floor(255) | built-in | talvo UDF | talvo UDR | floor | talvo UDR(255) | floor(255) |"
  print "|---|---|---|---|---|---|---|---|---|---|---|"
  for (i = 1; i <= nb; i++) {
    split(bl[i], f, "|")
    for (k = 1; k <= 2; k++) {
      tb = k == 1 ? "bs" : "bb"
      udf = us(tb, f[4]); udr = us(tb, f[5]); fl = us(tb, floor_of(f[5], f[2]))
      nr = us(tb, f[6]); nfl = us(tb, floor_of(f[6], f[2]))
      printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", f[1], k == 1 ? "small" : "big",
        ratio(udr, fl), ratio(udr, udf), ratio(nr, nfl), cell(us(tb, f[3])), cell(udf), cell(udr), cell(fl), cell(nr), cell(nfl)
    }
  }
  print ""
  printf "Whole-blob reads: text blobs of lines of 64 bytes, as many bytes in all for each size (%d calls on 1 MB, %d on 256 KB, %d on 32 KB); the floor opens the blob, reads its info and then every segment (into one buffer of 65,535 bytes), and does nothing else.\n", calls_of["bw1m"], calls_of["bw256k"], calls_of["bw32k"]
  print ""
  print "| Function | blob | UDR ÷ floor | UDR ÷ UDF | talvo UDF | talvo UDR | floor |"
  print "|---|---|---|---|---|---|---|"
  for (i = 1; i <= nwb; i++) {
    split(wb[i], f, "|")
    udf = us(f[2], f[3]); udr = us(f[2], f[4]); fl = us(f[2], floor_of(f[4], "whole"))
    printf "| %s | %s | %s | %s | %s | %s | %s |\n", f[1], f[5], ratio(udr, fl), ratio(udr, udf), cell(udf), cell(udr), cell(fl)
  }
  print ""
  print "Text width (`declare --width N`): the same call declared N wide, through each face, against the no-work UDR of that declaration."
  print ""
  print "| Function | width | UDR ÷ floor | UDR ÷ UDF | talvo UDF | talvo UDR | floor |"
  print "|---|---|---|---|---|---|---|"
  n = split(widths, ws, " ")
  for (i = 1; i <= nw; i++) {
    split(wr[i], f, "|")
    for (k = 1; k <= n; k++) {
      w = ws[k]
      udf = us("t", prefixed(f[2], "D" w "_")); udr = us("t", prefixed(f[2], "R" w "_")); fl = us("t", prefixed(f[2], "Z" w "_"))
      printf "| %s | %s | %s | %s | %s | %s | %s |\n", f[1], w, ratio(udr, fl), ratio(udr, udf), cell(udf), cell(udr), cell(fl)
    }
  }
}
