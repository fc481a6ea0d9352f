/* The least a program can do to judge the benchmark's own checker cases: the
 * same three files taken in 128-byte read calls, the same tokens, the same
 * line and file tests and the same two-line result file, with nothing of the
 * kit's runtime around them. It is what the checker is measured against, not
 * a judge: its numbers come from the C library's conversion. */

#include <fcntl.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Three buffered readers supply whitespace-separated tokens: main takes the hour count from the
   input file, then walks the answer and output files in step, one line per hour. The first failed
   test ends the process through reject, and a full pass ends it through write_verdict, so exactly
   one verdict is written. Malformed numbers and failed reads exit with a status of their own and
   write no verdict. */
enum { BlockSize = 128, TokenLimit = 64, EndOfFileMark = 0x1A, CarriageReturn = 0x0D, LineFeed = 0x0A };

static const char ResultFileName[] = "$RESULT$.TXT";
/* Slightly above 0.001, so that a difference of 0.001 still passes after binary rounding: 0.501
   against 0.5 is accepted, 0.502 is not. */
static const long double LoadTolerance = 0.00100001L;

/* The messages in code page 866. */
static const char ExtraOnLine[] = "\x8b\xa8\xe8\xad\xef\xef\x20\xa8\xad\xe4\xae\xe0\xac\xa0\xe6\xa8\xef\x20\xa2\x20\xe1\xe2\xe0\xae\xaa\xa5";
static const char WrongHour[] = "\x8e\xe8\xa8\xa1\xaa\xa0\x20\xaf\xe0\xa8\x20\xad\xe3\xac\xa5\xe0\xa0\xe6\xa8\xa8\x20\xe7\xa0\xe1\xae\xa2";
static const char WrongLoad[] = "\x8d\xa5\xa2\xa5\xe0\xad\xa0\xef\x20\xad\xa0\xa3\xe0\xe3\xa7\xaa\xa0";
static const char ExtraInFile[] = "\x8b\xa8\xe8\xad\xef\xef\x20\xa8\xad\xe4\xae\xe0\xac\xa0\xe6\xa8\xef\x20\xa2\x20\xa2\xeb\xe5\xae\xa4\xad\xae\xac\x20\xe4\xa0\xa9\xab\xa5";

struct reader {
  int fd;
  unsigned char block[BlockSize];
  size_t position;
  size_t end;
};

/* The next byte, or -1 at the end of input (the mark 1Ah included). */
static int peek(struct reader *r) {
  if (r->position == r->end) {
    const ssize_t got = read(r->fd, r->block, BlockSize);
    if (got < 0) _exit(100);
    r->position = 0;
    r->end = (size_t)got;
    if (got == 0) return -1;
  }
  const int byte = r->block[r->position];
  return byte == EndOfFileMark ? -1 : byte;
}

/* Valid only after peek has returned a byte; otherwise position could pass end and the refill test
   would no longer match. */
static void consume(struct reader *r) { ++r->position; }

static int is_blank(int byte) { return byte >= 0 && byte <= 0x20; }

static void open_reader(struct reader *r, const char *name) {
  r->fd = open(name, O_RDONLY);
  if (r->fd < 0) _exit(2);
  r->position = 0;
  r->end = 0;
}

/* At the end of input there is no token and the result is 0.0, not a failure. A token stops at 64
   bytes, and what follows is left for the next call. */
static double read_number(struct reader *r) {
  int byte;
  while (is_blank(byte = peek(r))) consume(r);
  char token[TokenLimit + 1];
  size_t length = 0;
  while (length < TokenLimit && byte > 0x20) {
    token[length++] = (char)byte;
    consume(r);
    byte = peek(r);
  }
  if (length == 0) return 0.0;
  token[length] = '\0';
  char *parsed_end;
  const double value = strtod(token, &parsed_end);
  /* The whole token must convert: "1x" stops at the x and exits with 106. */
  if (parsed_end != token + length) _exit(106);
  return value;
}

/* Only CR, with an LF directly after it if present, ends a line; a lone LF is passed over like
   other bytes. */
static void end_read_line(struct reader *r) {
  int byte;
  while ((byte = peek(r)) >= 0) {
    consume(r);
    if (byte == CarriageReturn) {
      if (peek(r) == LineFeed) consume(r);
      return;
    }
  }
}

static int seek_end_of_line(struct reader *r) {
  int byte;
  while (is_blank(byte = peek(r)) && byte != CarriageReturn) consume(r);
  /* The loop stops at CR, at the end (-1) or at a byte above 20h, so this is true for the first
     two. */
  return byte <= 0x20;
}

static int seek_end_of_file(struct reader *r) {
  int byte;
  while (is_blank(byte = peek(r))) consume(r);
  return byte < 0;
}

_Noreturn static void write_verdict(const char *score, const char *message) {
  char text[BlockSize * 4];
  const size_t score_length = strlen(score);
  const size_t message_length = strlen(message);
  if (score_length + message_length + 4 > sizeof text) _exit(1);
  memcpy(text, score, score_length);
  memcpy(text + score_length, "\r\n", 2);
  memcpy(text + score_length + 2, message, message_length);
  memcpy(text + score_length + 2 + message_length, "\r\n", 2);
  const size_t total = score_length + message_length + 4;
  const int fd = open(ResultFileName, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) _exit(5);
  /* 130 bytes go out as 128 and then 2; a short write counts as a failure. */
  for (size_t from = 0; from < total; from += BlockSize) {
    const size_t count = total - from < BlockSize ? total - from : BlockSize;
    if (write(fd, text + from, count) != (ssize_t)count) _exit(101);
  }
  if (close(fd) != 0) _exit(101);
  _exit(0);
}

_Noreturn static void reject(const char *message) { write_verdict("0", message); }

int main(int argc, char **argv) {
  if (argc < 4) return 1;
  const char *score = argc > 4 ? argv[4] : "";
  /* Removed before any reading, so a run that exits early leaves no old verdict behind. */
  unlink(ResultFileName);

  static struct reader input, answer, output;
  open_reader(&input, argv[1]);
  read_number(&input);
  read_number(&input);
  const long hour_count = (long)read_number(&input);
  close(input.fd);

  open_reader(&answer, argv[2]);
  open_reader(&output, argv[3]);
  for (long hour = 1; hour <= hour_count; ++hour) {
    /* The answer's hour is read only to step over it. */
    read_number(&answer);
    const long double jury_load = read_number(&answer);
    end_read_line(&answer);
    const long double contestant_hour = read_number(&output);
    const long double contestant_load = read_number(&output);
    if (!seek_end_of_line(&output)) reject(ExtraOnLine);
    end_read_line(&output);
    /* An output file that ends early gives hour 0 here, which never equals an hour counted from 1. */
    if (contestant_hour != (long double)hour) reject(WrongHour);
    /* Written as a negated <= so that a NaN load, which compares false, is rejected too. */
    if (!(fabsl(jury_load - contestant_load) <= LoadTolerance)) reject(WrongLoad);
  }
  if (!seek_end_of_file(&output)) reject(ExtraInFile);
  close(answer.fd);
  close(output.fd);
  write_verdict(score, "");
}
