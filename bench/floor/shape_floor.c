/* The floor of the protocol programs on the one shape that nearly every
 * judged file has: the least this machine needs to tell that an output of
 * that shape is accepted. It judges nothing else and says nothing: no
 * message, no other shape, no general path.
 *
 *   shape_floor INPUT ANSWER OUTPUT
 *
 * INPUT is "1 0 N" and its line end. ANSWER and OUTPUT must each be N lines
 * of the hour's plain text (1 to N, at most eight digits), one space, a load
 * of one digit, a point and six decimals, and the line's end, which is CR LF
 * on every line or LF on every line, as the file's first line says; OUTPUT
 * must end there. Every output load must lie at most 0.001 from the
 * answer's, which on six decimals is the protocol programs' tolerance. It
 * exits 0 when all of that holds and 1 otherwise (2 where a file cannot be
 * read).
 *
 * It reads as the protocol programs do, each file in 64 KiB read calls, so
 * that what a program spends beyond it is its work on the bytes. The files
 * are walked a batch of lines at a time: the answer's loads of a batch are
 * stored, then the output's, then both compared, with one test of the
 * bounds a batch and none a line. A line's layout is tested a word at a
 * time: the hour against the hour's text as one masked word, the load's
 * eight bytes in one word, its digits made one integer of micro-units by
 * three steps of multiplications. The words are read lowest byte first, as
 * this machine (x86-64) stores them. */

#include <fcntl.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

enum {
  BlockSize = 64 * 1024,
  Batch = 64,
  /* The longest line of the shape: eight digits, the space, eight bytes of
   * the load and CR LF. A batch needs at most Batch of them. */
  LongestLine = 8 + 1 + 8 + 2,
  BatchReach = Batch * LongestLine,
  Padding = 16,
  Tolerance = 1000
};

struct file {
  int fd;
  int ended;
  /* 1 where lines end in CR LF, 0 in LF, -1 before the first line. */
  int crlf;
  size_t position;
  size_t end;
  unsigned char bytes[BatchReach + BlockSize + Padding];
};

static struct file answer, output;

static uint64_t load_word(const unsigned char *at) {
  uint64_t word;
  memcpy(&word, at, sizeof word);
  return word;
}

/* Reads until at least `reach` bytes lie behind the position or the file
 * has ended; the bytes not yet consumed move to the front first. */
static int fill(struct file *f, size_t reach) {
  if (f->end - f->position >= reach || f->ended) return 0;
  memmove(f->bytes, f->bytes + f->position, f->end - f->position);
  f->end -= f->position;
  f->position = 0;
  while (f->end - f->position < reach && !f->ended) {
    const ssize_t got = read(f->fd, f->bytes + f->end, BlockSize);
    if (got < 0) return 2;
    if (got == 0) f->ended = 1;
    f->end += (size_t)got;
  }
  memset(f->bytes + f->end, 0, Padding);
  return 0;
}

/* The hour's text as a word and its length. */
struct hour_text {
  uint64_t word;
  uint64_t mask;
  size_t length;
};

static uint64_t mask_of(size_t length) { return length >= 8 ? ~(uint64_t)0 : ((uint64_t)1 << (8 * length)) - 1; }

/* The text of the hour after `t`'s, its last digit counted up with the
 * carry that a 9 passes on; an hour of nine digits has no text (its length
 * 9 matches no line). */
static struct hour_text next_text(struct hour_text t) {
  for (size_t place = t.length; place-- > 0;) {
    const unsigned shift = (unsigned)(8 * place);
    if (((t.word >> shift) & 0xFF) != '9') {
      t.word += (uint64_t)1 << shift;
      return t;
    }
    t.word -= (uint64_t)('9' - '0') << shift;
  }
  /* All nines: a 1 in front of as many zeros. */
  ++t.length;
  t.word = (t.word << 8 | '1') & mask_of(t.length);
  t.mask = mask_of(t.length);
  return t;
}

/* The loads of `count` lines from f's position, of the hours whose texts are
 * `texts`, into `loads`; 0 where every line has the shape. */
static int take_batch(struct file *f, const struct hour_text *texts, size_t count, uint32_t *loads) {
  const unsigned char *at = f->bytes + f->position;
  const unsigned char *const end = f->bytes + f->end;
  if (f->crlf < 0) {
    const unsigned char *const behind = at + texts[0].length + 9;
    if (behind >= end) return 1;
    f->crlf = behind[0] == '\r';
  }
  const uint64_t line_end = f->crlf ? 0x0A0D : 0x0A;
  const uint64_t line_end_mask = f->crlf ? 0xFFFF : 0xFF;
  const size_t line_end_length = f->crlf ? 2 : 1;
  for (size_t i = 0; i < count; ++i) {
    const struct hour_text t = texts[i];
    if ((load_word(at) & t.mask) != t.word || at[t.length] != ' ') return 1;
    const unsigned char *const load = at + t.length + 1;
    const uint64_t digits = load_word(load) ^ 0x3030303030302E30u;
    /* Every byte at most 9, and the point's byte exactly 0. */
    if ((((digits + 0x7676767676767676u) | digits) & 0x8080808080808080u) != 0 || (digits & 0xFF00) != 0) return 1;
    if ((load_word(load + 8) & line_end_mask) != line_end) return 1;
    uint64_t value = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFu;
    value = (value * 100 + (value >> 16)) & 0x0000FFFF0000FFFFu;
    value = (value * 10000 + (value >> 32)) & 0xFFFFFFFFu;
    /* The unit stood as ten million; it is a million. */
    loads[i] = (uint32_t)(value - (digits & 0xFF) * 9000000u);
    at = load + 8 + line_end_length;
  }
  if (at > end) return 1;
  f->position = (size_t)(at - f->bytes);
  return 0;
}

static int open_file(struct file *f, const char *name) {
  f->fd = open(name, O_RDONLY);
  f->crlf = -1;
  return f->fd < 0 ? 2 : 0;
}

static int hour_count(const char *name, uint32_t *count) {
  static unsigned char header[BlockSize];
  const int fd = open(name, O_RDONLY);
  if (fd < 0) return 2;
  const ssize_t got = read(fd, header, sizeof header - 1);
  close(fd);
  if (got < 0) return 2;
  const unsigned char *at = header;
  const unsigned char *const end = header + got;
  uint64_t numbers[3] = {0, 0, 0};
  for (int n = 0; n < 3; ++n) {
    while (at < end && *at == ' ') ++at;
    if (at == end || *at < '0' || *at > '9') return 1;
    while (at < end && *at >= '0' && *at <= '9') numbers[n] = numbers[n] * 10 + (uint64_t)(*at++ - '0');
  }
  if (numbers[2] > 99999999u) return 1;
  *count = (uint32_t)numbers[2];
  return 0;
}

int main(int argc, char **argv) {
  if (argc != 4) return 2;
  uint32_t hours = 0;
  int status = hour_count(argv[1], &hours);
  if (status != 0) return status;
  if (open_file(&answer, argv[2]) != 0 || open_file(&output, argv[3]) != 0) return 2;

  struct hour_text texts[Batch];
  uint32_t jury[Batch], contestant[Batch];
  struct hour_text text = {'1', 0xFF, 1};
  uint32_t hour = 1;
  while (hour <= hours) {
    const size_t count = hours - hour + 1 < Batch ? hours - hour + 1 : Batch;
    for (size_t i = 0; i < count; ++i) {
      texts[i] = text;
      text = next_text(text);
    }
    if ((status = fill(&answer, BatchReach)) != 0 || (status = fill(&output, BatchReach)) != 0) return status;
    if (take_batch(&answer, texts, count, jury) != 0 || take_batch(&output, texts, count, contestant) != 0) return 1;
    uint32_t far = 0;
    for (size_t i = 0; i < count; ++i) {
      const uint32_t difference = jury[i] > contestant[i] ? jury[i] - contestant[i] : contestant[i] - jury[i];
      far |= difference > Tolerance;
    }
    if (far) return 1;
    hour += (uint32_t)count;
  }
  /* Nothing behind the output's last line. */
  if ((status = fill(&output, 1)) != 0) return status;
  return output.position == output.end ? 0 : 1;
}
