/* The least a program can do to write the generator's test: the same draws,
 * the same bytes, the same 128-byte write calls and the remainder at the end,
 * with nothing of the kit's runtime around them. The generator is measured
 * against this. */

#include <stdint.h>
#include <string.h>
#include <unistd.h>

enum { SecondsPerHour = 3600, FirstHour = 900, LastHour = 998, BlockSize = 128 };

static uint32_t seed;
static char block[BlockSize];
static size_t pending;

static uint16_t random_below(uint16_t n) {
  seed = seed * 134775813u + 1u;
  return (uint16_t)(((uint64_t)seed * n) >> 32);
}

static void write_out(void) {
  if (pending > 0 && write(1, block, pending) != (ssize_t)pending) _exit(101);
  pending = 0;
}

static void add(const char *bytes, size_t count) {
  while (count > 0) {
    size_t chunk = BlockSize - pending;
    if (chunk > count) chunk = count;
    memcpy(block + pending, bytes, chunk);
    pending += chunk;
    bytes += chunk;
    count -= chunk;
    if (pending == BlockSize) write_out();
  }
}

/* The line of one second: its decimal digits, then " 1 1" CR LF. */
static void add_event_line(int32_t second) {
  char line[24];
  char *end = line + sizeof line;
  char *digits = end - 6;
  memcpy(digits, " 1 1\r\n", 6);
  uint32_t value = (uint32_t)second;
  do {
    *--digits = (char)('0' + value % 10u);
    value /= 10u;
  } while (value != 0);
  add(digits, (size_t)(end - digits));
}

static void generate_hour(int32_t base_second, int32_t removal_per_mille) {
  int16_t seconds[SecondsPerHour];
  for (int16_t i = 0; i < SecondsPerHour; ++i) seconds[i] = i;
  int16_t count = SecondsPerHour;
  const int32_t removals = removal_per_mille * SecondsPerHour / 1000;
  for (int32_t k = 0; k < removals; ++k) {
    const uint16_t drawn = random_below((uint16_t)count);
    --count;
    memmove(seconds + drawn, seconds + drawn + 1, (size_t)(count - drawn) * sizeof seconds[0]);
  }
  for (int16_t i = 0; i < count; ++i) add_event_line(base_second + seconds[i]);
}

int main(void) {
  add("1 0 999\r\n", 9);
  for (int32_t hour = FirstHour; hour <= LastHour; ++hour) {
    generate_hour(hour * SecondsPerHour, 1000 - hour);
  }
  write_out();
  return 0;
}
