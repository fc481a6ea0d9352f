/* The floor of the protocol programs' reads: it reads the three files named
 * by its first three arguments to their end in 64 KiB read calls, the blocks
 * the protocol programs read in, and does nothing else. It is the 64 KiB
 * twin of read_only_floor.c: what a protocol program spends beyond it is its
 * whole judging and its start-up beyond a bare C program's. */

#include <fcntl.h>
#include <unistd.h>

enum { BlockSize = 64 * 1024, FileCount = 3 };

static unsigned char block[BlockSize];

int main(int argc, char **argv) {
  if (argc < 1 + FileCount) return 2;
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
