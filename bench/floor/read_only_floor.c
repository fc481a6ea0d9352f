/* The floor of bare reading: it reads the three files named by its first
 * three arguments to their end in read calls of BLOCK_SIZE bytes and does
 * nothing else: no token, no number, no result file. Built twice: with the
 * checker's 128-byte blocks (read_only_floor), what the checker spends beyond
 * it is the whole of its judging; with the protocol programs' 64 KiB blocks
 * (block_read_floor), what a protocol program spends beyond it is its whole
 * judging and its start-up beyond a bare C program's. */

#include <fcntl.h>
#include <unistd.h>

#ifndef BLOCK_SIZE
#define BLOCK_SIZE 128
#endif

enum { BlockSize = BLOCK_SIZE, FileCount = 3 };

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
