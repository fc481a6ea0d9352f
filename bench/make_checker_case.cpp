// Writes one checker case for the side-by-side benchmark into a directory:
//
//   make_checker_case DIR HOURS
//
//   DIR/in.txt        "1 0 HOURS" CR LF: the header, all the checker reads
//   DIR/ans.txt       one line "hour load" CR LF per hour, loads with six
//                     decimals below 1
//   DIR/accepted.txt  the same bytes as ans.txt
//   DIR/rejected.txt  the same but for the last hour's load, 0.5 away
//
// The loads are a fixed function of the hour, so every run writes the same
// files.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::uint32_t MicroUnits = 1000000;

class LineFile {
 public:
  explicit LineFile(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "wb")) {
    if (file_ == nullptr) Fail("cannot create");
  }
  ~LineFile() {
    if (std::fclose(file_) != 0) Fail("cannot write");
  }
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // "hour 0.dddddd" CR LF, the load given in millionths.
  void WriteLoadLine(std::int64_t hour, std::uint32_t microLoad) {
    char line[48];
    char* end = std::to_chars(line, line + 24, hour).ptr;
    *end++ = ' ';
    *end++ = '0';
    *end++ = '.';
    for (int place = 5; place >= 0; --place) {
      end[place] = static_cast<char>('0' + microLoad % 10);
      microLoad /= 10;
    }
    end += 6;
    *end++ = '\r';
    *end++ = '\n';
    Put(line, end);
  }

  void Put(const char* begin, const char* end) {
    const auto count = static_cast<std::size_t>(end - begin);
    if (std::fwrite(begin, 1, count, file_) != count) Fail("cannot write");
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    std::fprintf(stderr, "make_checker_case: %s %s\n", what, path_.c_str());
    std::exit(1);
  }

  std::string path_;
  std::FILE* file_;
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

  {
    LineFile input(directory + "/in.txt");
    const std::string header = "1 0 " + std::to_string(hours) + "\r\n";
    input.Put(header.data(), header.data() + header.size());
  }
  LineFile answer(directory + "/ans.txt");
  LineFile accepted(directory + "/accepted.txt");
  LineFile rejected(directory + "/rejected.txt");
  for (std::int64_t hour = 1; hour <= hours; ++hour) {
    const auto load = static_cast<std::uint32_t>(hour * 618033 % MicroUnits);
    answer.WriteLoadLine(hour, load);
    accepted.WriteLoadLine(hour, load);
    rejected.WriteLoadLine(hour, hour == hours ? (load + MicroUnits / 2) % MicroUnits : load);
  }
  return 0;
}
