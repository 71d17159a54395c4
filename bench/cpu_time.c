/* Runs a command RUNS times one after another, standard input from INPUT and
 * standard output to /dev/null, and prints the processor time (user plus
 * system) of those runs together, in microseconds.
 * Usage: cpu_time RUNS INPUT COMMAND [ARG ...] */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: cpu_time RUNS INPUT COMMAND [ARG ...]\n");
    return 2;
  }
  int runs = atoi(argv[1]);
  long long total = 0;
  for (int i = 0; i < runs; ++i) {
    pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      int in = open(argv[2], O_RDONLY);
      int out = open("/dev/null", O_WRONLY);
      if (in < 0 || out < 0) _exit(127);
      dup2(in, 0);
      dup2(out, 1);
      execv(argv[3], argv + 3);
      _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (wait4(child, &status, 0, &usage) < 0) return 1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
      fprintf(stderr, "cpu_time: %s did not run\n", argv[3]);
      return 1;
    }
    total += (long long)usage.ru_utime.tv_sec * 1000000 + usage.ru_utime.tv_usec;
    total += (long long)usage.ru_stime.tv_sec * 1000000 + usage.ru_stime.tv_usec;
  }
  printf("%lld\n", total);
  return 0;
}
