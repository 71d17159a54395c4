# 100,000 menu passes for bench/compare.sh: items 1 to 20 in turn, each with
# a sub-menu row and typical values drawn from a fixed pseudo-random sequence
# (Park-Miller, exact in any awk), then -1.
function r() { seed = seed * 16807 % 2147483647; return seed / 2147483647 }
function pick(n) { return int(r() * n) + 1 }
function real(lo, hi) { return sprintf("%.4g", lo + r() * (hi - lo)) }
function whole(lo, hi) { return int(lo + r() * (hi - lo + 1)) }
BEGIN {
  seed = 2024
  for (pass = 0; pass < 100000; pass++) {
    item = pass % 20 + 1
    if (item == 1) line = "1 " pick(20)
    else if (item == 2) { row = pick(6)
      if (row <= 4) line = "2 " row " " real(-1000, 1000) " " real(-1000, 1000)
      else { n = whole(1, 20); line = "2 " row " " n " " whole(0, n) } }
    else if (item == 3) line = "3 " real(0.01, 1000)
    else if (item == 4) line = "4 " real(-10, 10)
    else if (item == 5) line = "5 " whole(0, 30)
    else if (item == 6) line = "6 " pick(6) " " real(-720, 720)
    else if (item == 7) { row = pick(6)
      if (row <= 2) line = "7 " row " " real(-1, 1)
      else if (row <= 4) line = "7 " row " " real(-10, 10)
      else line = "7 " row " " (r() < 0.5 ? "-" : "") real(1, 10) }
    else if (item == 8) line = "8 " pick(6) " " real(-360, 360)
    else if (item == 9) line = "9 " pick(6) " " real(-360, 360)
    else if (item == 10) line = "10 " whole(-20, 20) " " whole(-20, 20) " " whole(-20, 20)
    else if (item == 11) line = "11 " real(0.5, 2) " " whole(0, 60)
    else if (item == 12) { row = pick(5)
      if (row <= 2) { len = whole(1, 16); line = "12 " row " " len; for (k = 0; k < len; k++) line = line " " int(r() * 2) }
      else line = "12 " row " " whole(-100000, 100000) }
    else if (item == 13) line = "13 " pick(20) " " real(0, 1000)
    else if (item == 14) line = "14 " pick(21)
    else if (item == 15) { row = pick(4)
      if (row <= 2) { line = "15 " row " 2 2 2 2"; for (k = 0; k < 8; k++) line = line " " real(-100, 100) }
      else if (row == 3) { line = "15 3 2 3 3 2"; for (k = 0; k < 12; k++) line = line " " real(-100, 100) }
      else { t = pick(2); line = "15 4 " t; for (k = 0; k < (t == 1 ? 4 : 9); k++) line = line " " real(-100, 100) } }
    else if (item == 16) line = "16 " pick(2) " " real(-100, 100) " " real(-100, 100)
    else if (item == 17) { line = "17 " pick(2); for (k = 0; k < 6; k++) line = line " " real(-100, 100) }
    else if (item == 18) line = "18 " real(-100, 100) " " real(-100, 100) " " pick(3)
    else if (item == 19) line = "19 " real(0, 1e6)
    else { row = pick(2); line = "20 " row; for (k = 0; k < (row == 1 ? 6 : 9); k++) line = line " " real(-100, 100) }
    print line
  }
  print "-1"
}
