/* The second floor of the checker: it reads the checker's three files (the
 * first three arguments) to their end in 128-byte read calls and does
 * nothing else: no token, no number, no result file. What the checker spends
 * beyond it is the whole of its judging. */

#include <fcntl.h>
#include <unistd.h>

enum { BlockSize = 128, FileCount = 3 };

int main(int argc, char **argv) {
  if (argc < 1 + FileCount) return 2;
  unsigned char block[BlockSize];
  for (int i = 1; i <= FileCount; ++i) {
    const int fd = open(argv[i], O_RDONLY);
    if (fd < 0) return 2;
    ssize_t got;
    while ((got = read(fd, block, BlockSize)) > 0) {
    }
    if (got < 0 || close(fd) != 0) return 100;
  }
  return 0;
}
