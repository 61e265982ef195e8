#include "tools/record_pipeline.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zt::tools {
namespace {

enum class At { read, transform, write };

struct Case {
  std::string name;
  std::uint64_t records;
  std::map<std::pair<std::uint64_t, At>, std::string> failures;
  std::string expectedFailure;  // empty: none
  std::uint64_t expectedWritten;
};

// Runs the pipeline over records that carry their number in every byte; the first and the
// last byte are transformed and checked.
class FakeStages {
 public:
  explicit FakeStages(const Case& c) : case_(c) {}

  std::optional<coded_text::CodedFailure> run(std::size_t capacity) {
    capacity_ = capacity;
    return run_record_pipeline(capacity, {[this](Record& r) { return read(r); },
                                          [this](Record& r) { return transform(r); },
                                          [this](Record& r) { return write(r); }});
  }
  const std::vector<std::uint64_t>& written() const { return written_; }
  bool intact() const { return intact_; }

 private:
  std::optional<coded_text::CodedFailure> fail(const Record& r, At at) const {
    const auto found = case_.failures.find({r.number, at});
    if (found == case_.failures.end()) return std::nullopt;
    return coded_text::CodedFailure{"x", {}, found->second};
  }
  std::optional<coded_text::CodedFailure> read(Record& r) {
    if (auto failure = fail(r, At::read)) return failure;
    r.size = capacity_;
    std::memset(r.data, static_cast<unsigned char>(r.number), r.size);
    r.final = r.number + 1 == case_.records;
    return std::nullopt;
  }
  std::optional<coded_text::CodedFailure> transform(Record& r) {
    if (auto failure = fail(r, At::transform)) return failure;
    r.data[0] ^= 0x5a;
    if (r.size > 1) r.data[r.size - 1] ^= 0x5a;
    return std::nullopt;
  }
  std::optional<coded_text::CodedFailure> write(Record& r) {
    if (auto failure = fail(r, At::write)) return failure;
    const auto expected = static_cast<unsigned char>(r.number ^ 0x5a);
    intact_ = intact_ && r.data[0] == expected && r.data[r.size - 1] == expected;
    written_.push_back(r.number);
    return std::nullopt;
  }

  const Case& case_;
  std::size_t capacity_ = 0;
  std::vector<std::uint64_t> written_;
  bool intact_ = true;
};

// Whatever the stages meet, the outcome is that of one loop taking each record through
// reading, transforming and writing before the next.
TEST(RecordPipeline, AnswersWhatOneLoopWouldMeetFirst) {
  const Case cases[] = {
      {"clean run", 40, {}, "", 40},
      {"single record", 1, {}, "", 1},
      {"read fails", 40, {{{5, At::read}, "read 5"}}, "read 5", 5},
      {"transform before a later read",
       40,
       {{{3, At::transform}, "transform 3"}, {{6, At::read}, "read 6"}},
       "transform 3",
       3},
      {"write before later failures",
       40,
       {{{2, At::write}, "write 2"},
        {{3, At::transform}, "transform 3"},
        {{4, At::read}, "read 4"}},
       "write 2",
       2},
      {"the last record's write", 8, {{{7, At::write}, "write 7"}}, "write 7", 7},
      {"the first record's write", 8, {{{0, At::write}, "write 0"}}, "write 0", 0},
  };
  for (const auto& c : cases) {
    for (const std::size_t capacity : {std::size_t{1}, std::size_t{4096}, std::size_t{5} << 20}) {
      FakeStages stages(c);
      const auto failure = stages.run(capacity);
      EXPECT_EQ(failure ? failure->message : "", c.expectedFailure) << c.name;
      std::vector<std::uint64_t> expected(c.expectedWritten);
      for (std::uint64_t i = 0; i < c.expectedWritten; ++i) expected[i] = i;
      EXPECT_EQ(stages.written(), expected) << c.name << ", capacity " << capacity;
      EXPECT_TRUE(stages.intact()) << c.name << ", capacity " << capacity;
    }
  }
}

}  // namespace
}  // namespace zt::tools
