/* The floor of the protocol programs' tokens: the reads of
 * block_read_floor (the three files named by the first three arguments,
 * in 64 KiB read calls) and a plain loop over their bytes that finds where
 * each token starts and ends and counts the tokens, the CRs and the LFs. A
 * token byte is 21h to FFh, a blank 00h to 20h, and 1Ah ends a file's input
 * (nothing is read behind it). A token that runs across the end of a block
 * is counted once: the loop carries whether it stands inside a token from
 * one block into the next. No token is converted to a number; what a
 * protocol program spends beyond this floor is its numbers, its judgement
 * and its start-up.
 *
 * It prints nothing. Given a fourth argument, it writes its counts to that
 * file as "tokens CRs LFs" and a LF, so that a caller can check that the
 * loop did its work; since the counts may be written, the compiler keeps the
 * loop whether they are or not. */

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

enum { BlockSize = 64 * 1024, FileCount = 3, EndOfFileMark = 0x1A, CarriageReturn = 0x0D, LineFeed = 0x0A };

struct counts {
  unsigned long long tokens;
  unsigned long long carriage_returns;
  unsigned long long line_feeds;
};

static unsigned char block[BlockSize];

/* Counts one file's tokens and line-end bytes into `c`; 0 when the file was
 * read, the status to end with otherwise. */
static int count_file(const char *name, struct counts *c) {
  const int fd = open(name, O_RDONLY);
  if (fd < 0) return 2;
  int in_token = 0;
  int ended = 0;
  ssize_t got = 0;
  while (!ended && (got = read(fd, block, BlockSize)) > 0) {
    for (size_t i = 0; i < (size_t)got; ++i) {
      const unsigned char byte = block[i];
      if (byte > 0x20) {
        if (!in_token) ++c->tokens;
        in_token = 1;
        continue;
      }
      in_token = 0;
      if (byte == CarriageReturn) {
        ++c->carriage_returns;
      } else if (byte == LineFeed) {
        ++c->line_feeds;
      } else if (byte == EndOfFileMark) {
        ended = 1;
        break;
      }
    }
  }
  if (got < 0 || close(fd) != 0) return 100;
  return 0;
}

static int write_counts(const char *name, const struct counts *c) {
  char text[80];
  const int length = snprintf(text, sizeof text, "%llu %llu %llu\n", c->tokens, c->carriage_returns, c->line_feeds);
  if (length < 0 || (size_t)length >= sizeof text) return 101;
  const int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return 5;
  if (write(fd, text, (size_t)length) != (ssize_t)length) return 101;
  return close(fd) == 0 ? 0 : 101;
}

int main(int argc, char **argv) {
  if (argc < 1 + FileCount) return 2;
  struct counts c = {0, 0, 0};
  for (int i = 1; i <= FileCount; ++i) {
    const int status = count_file(argv[i], &c);
    if (status != 0) return status;
  }
  return argc > 1 + FileCount ? write_counts(argv[1 + FileCount], &c) : 0;
}
