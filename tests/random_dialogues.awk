# Writes random whole dialogues of every menu item, one dialogue a line, each
# holding exactly the answers its item reads (the numbers vary in size, sign,
# form and precision; now and then the last one is not a number, which ends
# the dialogue with the rest of its line). The input ends with -1.
#
# Usage: awk -v seed=S -v count=N [-v hard=FILE] -f random_dialogues.awk
# With a file of hard tokens (tests/hard_tokens.sh), half the reals (and
# half the inverse functions' numbers) are drawn from it.
function pick(n) { return int(rand() * n) }
function chance(p) { return rand() < p }

function digits(n,   s, i) {
  s = ""
  for (i = 0; i < n; i++) s = s pick(10)
  return s
}

# A whole number, mostly small; now and then beyond the 32-bit range.
function whole(   r) {
  r = rand()
  if (r < 0.6) return pick(30) - 5
  if (r < 0.9) return (chance(0.5) ? "-" : "") digits(1 + pick(9))
  if (r < 0.97) return (chance(0.5) ? "-" : "") "2147483" digits(3)
  return (chance(0.5) ? "-" : "") digits(11 + pick(10))
}

# A real number in decimal, fixed or with an exponent, of every size the
# formats hold and a few beyond.
function real(   r, s, e) {
  if (nhard > 0 && chance(0.5)) return (chance(0.3) ? "-" : "") hard_token[1 + pick(nhard)]
  r = rand()
  if (r < 0.15) return special[1 + pick(nspecial)]
  s = chance(0.3) ? "-" : (chance(0.05) ? "+" : "")
  if (r < 0.45) return s pick(1000)
  if (r < 0.75) s = s digits(1 + pick(8)) "." digits(pick(10))
  else if (r < 0.85) s = s "." digits(1 + pick(12))
  else s = s digits(1 + pick(20))
  if (chance(0.35)) {
    e = rand()
    e = e < 0.6 ? pick(25) : e < 0.85 ? 290 + pick(30) : 4920 + pick(40)
    s = s (chance(0.5) ? "e" : "E") (chance(0.5) ? "-" : (chance(0.3) ? "+" : "")) e
  }
  return s
}

# An angle in degrees: whole, fractional, or huge.
function angle(   r) {
  r = rand()
  if (r < 0.4) return pick(1441) - 720
  if (r < 0.7) return (chance(0.3) ? "-" : "") pick(400) "." digits(1 + pick(5))
  return real()
}

# A number for the inverse trigonometric item: mostly within [-1, 1].
function ratio(   r) {
  if (nhard > 0 && chance(0.5)) return (chance(0.3) ? "-" : "") hard_token[1 + pick(nhard)]
  r = rand()
  if (r < 0.5) return (chance(0.5) ? "-" : "") "0." digits(1 + pick(20))
  if (r < 0.6) return (chance(0.5) ? "-" : "") "1"
  return real()
}

# A row of a sub-menu: usually one of its n rows, sometimes none of them.
function row(n) { return chance(0.92) ? 1 + pick(n) : (chance(0.5) ? 0 : n + 1 + pick(3)) }

# An order of a matrix: mostly 1 to 4.
function order() { return chance(0.93) ? 1 + pick(4) : (chance(0.5) ? 0 : -pick(3)) }

function reals(n,   s, i) {
  s = ""
  for (i = 0; i < n; i++) s = s " " real()
  return s
}

function elements(r, c) { return r <= 0 || c <= 0 ? 0 : r * c }

function dialogue(item,   s, k, r1, c1, r2, c2, n, i) {
  s = item
  if (item == 1) return s " " (chance(0.9) ? pick(22) : whole())
  if (item == 2) {
    k = row(6)
    s = s " " k
    if (k >= 1 && k <= 4) return s reals(2)
    if (k == 5 || k == 6) return s " " whole() " " whole()
    return s
  }
  if (item == 3 || item == 4 || item == 5 || item == 19) return s " " real()
  if (item == 6 || item == 8) {
    k = row(6)
    s = s " " k
    return k >= 1 && k <= 6 ? s " " angle() : s
  }
  if (item == 7) return s " " row(6) " " ratio()
  if (item == 9) return s " " row(6) " " angle()
  if (item == 10) return s " " whole() " " whole() " " whole()
  if (item == 11) return s reals(2)
  if (item == 12) {
    k = row(5)
    s = s " " k
    if (k == 1 || k == 2) {
      n = 1 + pick(70)
      s = s " " n
      for (i = 0; i < n; i++) s = s " " (chance(0.97) ? pick(2) : pick(4) - 1)
      return s
    }
    if (k == 3) return s " " whole()
    if (k == 4 || k == 5) return s " " (chance(0.5) ? digits(1 + pick(9)) : whole())
    return s
  }
  if (item == 13) return s " " row(20) " " real()
  if (item == 14) return s " " pick(14)
  if (item == 15) {
    k = row(4)
    s = s " " k
    if (k == 1 || k == 2 || k == 3) {
      r1 = order(); c1 = order()
      r2 = chance(0.7) ? (k == 3 ? c1 : r1) : order()
      c2 = chance(0.7) && k != 3 ? c1 : order()
      s = s " " r1 " " c1 " " r2 " " c2
      if (k != 3 && (r1 != r2 || c1 != c2)) return s
      if (k == 3 && c1 != r2) return s
      return s reals(elements(r1, c1)) reals(elements(r2, c2))
    }
    if (k == 4) {
      n = row(2)
      return s " " n (n == 1 ? reals(4) : n == 2 ? reals(9) : "")
    }
    return s
  }
  if (item == 16) {
    k = row(2)
    return s " " k (k == 1 || k == 2 ? " " angle() " " angle() : "")
  }
  if (item == 17) {
    k = row(2)
    return s " " k (k == 1 || k == 2 ? reals(6) : "")
  }
  if (item == 18) return s reals(2) " " row(3)
  if (item == 20) {
    k = row(2)
    return s " " k (k == 1 ? reals(6) : k == 2 ? reals(9) : "")
  }
  return s
}

BEGIN {
  srand(seed)
  nspecial = split("0 -0 0.5 -0.5 1 -1 2 90 180 270 360 -360 0.1 0.01 1e-5 1e9 -1e9 123456789 2147483647 " \
                   "1e-300 4.9e-324 2.2250738585072014e-308 1.7976931348623157e308 3.4e38 1.4e-45 " \
                   "1e19 9.2233720368547758e18 1e38 8589934592 134217728 3.141592653589793", special, " ")
  nhard = 0
  if (hard != "") while ((getline token < hard) > 0) hard_token[++nhard] = token
  junk[1] = "x"; junk[2] = "1e"; junk[3] = "-"; junk[4] = "."; junk[5] = "1e99999"; junk[6] = "0x1f"
  for (d = 0; d < count; d++) {
    line = dialogue(1 + pick(20))
    if (chance(0.02)) line = line " " junk[1 + pick(6)]
    print line
  }
  print "-1"
}
