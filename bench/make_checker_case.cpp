// Writes one checker case for the side-by-side benchmark into a directory:
//
//   make_checker_case DIR HOURS
//
//   DIR/in.txt        "1 0 HOURS" CR LF: the header, all the checker reads
//   DIR/ans.txt       one line "hour load" CR LF per hour, loads with six
//                     decimals below 1
//   DIR/accepted.txt  the same bytes as ans.txt
//   DIR/rejected.txt  the same but for the last hour's load, 0.5 away
//   DIR/near.txt      accepted in other digits: each load rounded to five
//                     decimals (half up), as a contestant may print it
//   DIR/long.txt      accepted, each load with six zeros more: tokens too
//                     long for the reader's word at a time
//   DIR/in-lf.txt, ans-lf.txt, accepted-lf.txt, rejected-lf.txt
//                     the same judgement with every line ended by LF alone,
//                     as files written on systems whose lines end in LF are
//
// The loads are a fixed function of the hour, so every run writes the same
// files. Each file is written in 1 MiB write calls from a buffer of its own,
// as a judge's files are written when it copies or unpacks them: the page
// cache then holds them in large folios, where small writes (a stdio
// buffer's 4 KiB) would leave them in 4 KiB folios, which later reads pass
// two or more times as slowly.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr std::uint32_t MicroUnits = 1000000;
constexpr std::size_t WriteSize = std::size_t{1} << 20;

class LineFile {
 public:
  // Lines end in CR LF, or in LF alone where `lineFeedOnly`.
  explicit LineFile(const std::string& path, bool lineFeedOnly = false)
      : path_(path),
        handle_(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666)),
        buffer_(new char[WriteSize]),
        lineFeedOnly_(lineFeedOnly) {
    if (handle_ < 0) Fail("cannot create");
  }
  ~LineFile() {
    WriteOut();
    if (close(handle_) != 0) Fail("cannot write");
  }
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // "hour 0.ddd..." and the line end, the load below 1 given in units of its
  // last of `places` decimals (at most 12), with `zeros` more zeros behind
  // them.
  void WriteLoadLine(std::int64_t hour, std::uint64_t load, int places = 6, int zeros = 0) {
    char line[48];
    char* end = std::to_chars(line, line + 24, hour).ptr;
    *end++ = ' ';
    *end++ = '0';
    *end++ = '.';
    for (int place = places - 1; place >= 0; --place) {
      end[place] = static_cast<char>('0' + load % 10);
      load /= 10;
    }
    end += places;
    for (int zero = 0; zero < zeros; ++zero) *end++ = '0';
    if (!lineFeedOnly_) *end++ = '\r';
    *end++ = '\n';
    Put(line, end);
  }

  // Lines are shorter than the buffer: a line that does not fit behind the
  // pending bytes goes in front of an empty buffer, so every write but the
  // last is WriteSize bytes or within a line of it.
  void Put(const char* begin, const char* end) {
    const auto count = static_cast<std::size_t>(end - begin);
    if (pending_ + count > WriteSize) WriteOut();
    std::memcpy(buffer_.get() + pending_, begin, count);
    pending_ += count;
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    std::fprintf(stderr, "make_checker_case: %s %s\n", what, path_.c_str());
    std::exit(1);
  }

  void WriteOut() {
    std::size_t written = 0;
    while (written < pending_) {
      const ssize_t count = write(handle_, buffer_.get() + written, pending_ - written);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) Fail("cannot write");
      written += static_cast<std::size_t>(count);
    }
    pending_ = 0;
  }

  std::string path_;
  int handle_;
  std::unique_ptr<char[]> buffer_;
  std::size_t pending_ = 0;
  bool lineFeedOnly_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_checker_case DIR HOURS\n");
    return 2;
  }
  const std::string directory = argv[1];
  const std::int64_t hours = std::atoll(argv[2]);
  if (hours < 1) {
    std::fprintf(stderr, "make_checker_case: HOURS must be at least 1\n");
    return 2;
  }

  for (const bool lineFeedOnly : {false, true}) {
    LineFile input(directory + (lineFeedOnly ? "/in-lf.txt" : "/in.txt"));
    const std::string header = "1 0 " + std::to_string(hours) + (lineFeedOnly ? "\n" : "\r\n");
    input.Put(header.data(), header.data() + header.size());
  }
  LineFile answer(directory + "/ans.txt");
  LineFile accepted(directory + "/accepted.txt");
  LineFile rejected(directory + "/rejected.txt");
  LineFile answerLf(directory + "/ans-lf.txt", true);
  LineFile acceptedLf(directory + "/accepted-lf.txt", true);
  LineFile rejectedLf(directory + "/rejected-lf.txt", true);
  LineFile near(directory + "/near.txt");
  LineFile longer(directory + "/long.txt");
  for (std::int64_t hour = 1; hour <= hours; ++hour) {
    const auto load = static_cast<std::uint32_t>(hour * 618033 % MicroUnits);
    const std::uint32_t wrongAtTheEnd = hour == hours ? (load + MicroUnits / 2) % MicroUnits : load;
    for (LineFile* file : {&answer, &accepted, &answerLf, &acceptedLf}) file->WriteLoadLine(hour, load);
    rejected.WriteLoadLine(hour, wrongAtTheEnd);
    rejectedLf.WriteLoadLine(hour, wrongAtTheEnd);
    // 0.999995 and above round to 1.00000, which this line cannot say; they
    // keep their six decimals.
    const std::uint32_t rounded = (load + 5) / 10;
    if (rounded < MicroUnits / 10) {
      near.WriteLoadLine(hour, rounded, 5);
    } else {
      near.WriteLoadLine(hour, load);
    }
    longer.WriteLoadLine(hour, load, 6, 6);
  }
  return 0;
}
