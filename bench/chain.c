/* A bare chain of dependent extended-precision multiplications: x = x * BASE,
 * COUNT times. Usage: chain BASE COUNT */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  long double base = strtod(argv[1], 0);
  long long count = (long long)strtod(argv[2], 0);
  long double x = 1;
  for (long long i = 0; i < count; ++i) x = x * base;
  printf("%Lg\n", x);
  return 0;
}
