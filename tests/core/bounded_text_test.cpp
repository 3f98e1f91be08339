// The bounded copy helpers every library builds its texts with, natively under
// the sanitizers.
#include "bounded_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr unsigned char kGuard = 0xcc;
constexpr std::size_t kCapacity = 8;

// A buffer of kCapacity characters with guard bytes behind it; compared whole,
// so that a write past the terminator or the buffer shows.
struct Guarded {
  char text[kCapacity];
  unsigned char guard[8];

  // previous is written with its terminator over the guard filling; an
  // unterminated one fills the whole buffer.
  explicit Guarded(const std::string& previous) {
    std::memset(this, kGuard, sizeof *this);
    std::memcpy(text, previous.c_str(), previous.size() < kCapacity ? previous.size() + 1 : kCapacity);
  }
  // This buffer as it must look once text (and its terminator) was written at the start.
  Guarded With(const std::string& written) const {
    Guarded expected = *this;
    std::memcpy(expected.text, written.c_str(), written.size() + 1);
    return expected;
  }
  bool operator==(const Guarded& other) const { return std::memcmp(this, &other, sizeof *this) == 0; }
};

enum class Operation { kCopy, kAppend };

}  // namespace

TEST(BoundedCopy, WritesTheWholeTextOrLeavesTheBufferAlone) {
  const std::string seven(7, 'p');
  const std::string eight(8, 'p');
  const struct {
    const char* name;
    Operation operation;
    std::string previous;
    std::string source;
    bool fits;
    std::string expected;  // the text afterwards when it fits
  } cases[] = {
      /* 0 */ {"copy empty", Operation::kCopy, "before", "", true, ""},
      /* 1 */ {"copy short", Operation::kCopy, "before", "\\\\SRV", true, "\\\\SRV"},
      /* 2 */ {"copy one short of the capacity", Operation::kCopy, "before", seven, true, seven},
      /* 3 */ {"copy exactly the capacity", Operation::kCopy, "before", eight, false, ""},
      /* 4 */ {"copy far longer", Operation::kCopy, "before", std::string(300, 'p'), false, ""},
      /* 5 */ {"copy over an unterminated buffer", Operation::kCopy, eight, "ab", true, "ab"},
      /* 6 */ {"append empty", Operation::kAppend, "ab", "", true, "ab"},
      /* 7 */ {"append to empty", Operation::kAppend, "", "cd", true, "cd"},
      /* 8 */ {"append short", Operation::kAppend, "ab", "cde", true, "abcde"},
      /* 9 */ {"append up to one short of the capacity", Operation::kAppend, "ab", "cdefg", true, "abcdefg"},
      /* 10 */ {"append up to exactly the capacity", Operation::kAppend, "ab", "cdefgh", false, ""},
      /* 11 */ {"append far longer", Operation::kAppend, "ab", std::string(300, 'q'), false, ""},
      /* 12 */ {"append empty to a full buffer", Operation::kAppend, seven, "", true, seven},
      /* 13 */ {"append to a full buffer", Operation::kAppend, seven, "x", false, ""},
      /* 14 */ {"append to an unterminated buffer", Operation::kAppend, eight, "", false, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Guarded buffer(row.previous);
    const Guarded before = buffer;
    const bool fitted = row.operation == Operation::kCopy ? CopyText(buffer.text, row.source.c_str())
                                                          : AppendText(buffer.text, row.source.c_str());
    EXPECT_EQ(fitted, row.fits);
    EXPECT_TRUE(buffer == (row.fits ? before.With(row.expected) : before))
        << "buffer: \"" << std::string(buffer.text, strnlen(buffer.text, kCapacity)) << "\"";
  }
}

TEST(BoundedLength, StopsAtTheTerminatorOrTheLimitAndFitsCountsTheTerminator) {
  const struct {
    const char* name;
    const char* text;
    std::size_t length;  // read with the limit 4
  } cases[] = {
      /* 0 */ {"empty", "", 0},
      /* 1 */ {"one short of the limit", "abc", 3},
      /* 2 */ {"exactly the limit", "abcd", 4},
      /* 3 */ {"beyond the limit", "abcdefgh", 4},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(BoundedLength(row.text, 4), row.length);
    EXPECT_EQ(Fits<4>(row.text), row.length < 4);
  }

  // No terminator at all: the limit keeps the read inside the array.
  const char noTerminator[3] = {'a', 'b', 'c'};
  EXPECT_EQ(BoundedLength(noTerminator, sizeof noTerminator), 3u);
  EXPECT_EQ(BoundedLength(noTerminator, 0), 0u);
}
