/* The least a piped run can do: parse every number of its input with strtod
 * and write the given output bytes in 64 KiB blocks, computing and formatting
 * nothing. Usage: floor OUTPUT_FILE <input >output */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char block[1 << 16];

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  size_t size = 0, room = 1 << 16;
  char* text = malloc(room + 1);
  for (;;) {
    if (size == room) text = realloc(text, (room *= 2) + 1);
    ssize_t got = read(0, text + size, room - size);
    if (got <= 0) break;
    size += (size_t)got;
  }
  text[size] = '\0';
  volatile double sink = 0;
  for (char* at = text; *at != '\0';) {
    char* end;
    double value = strtod(at, &end);
    if (end == at) {
      ++at;
    } else {
      sink += value;
      at = end;
    }
  }
  int out = open(argv[1], O_RDONLY);
  if (out < 0) return 1;
  ssize_t got;
  while ((got = read(out, block, sizeof block)) > 0) {
    if (write(1, block, (size_t)got) != got) return 1;
  }
  return 0;
}
