// What a profile read left: the cut answers, the sizes of the reads after a cut
// and the walk over a key list, natively under the sanitizers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bounded_text.h"
#include "profile_text.h"

TEST(ReadMayBeCut, TakesTheCutAnswerOfEachReadAndAnythingAbove) {
  const struct {
    ProfileRead read;
    std::size_t returned;
    std::size_t size;
    bool cut;
  } cases[] = {
      /* 0 */ {ProfileRead::kKeyList, 498, 500, true},
      /* 1 */ {ProfileRead::kKeyList, 497, 500, false},
      /* 2 */ {ProfileRead::kKeyList, 499, 500, true},
      /* 3 */ {ProfileRead::kKeyList, 0, 500, false},
      /* 4 */ {ProfileRead::kKeyList, 0, 2, true},
      /* 5 */ {ProfileRead::kValue, 499, 500, true},
      /* 6 */ {ProfileRead::kValue, 498, 500, false},
      /* 7 */ {ProfileRead::kValue, 600, 500, true},
      /* 8 */ {ProfileRead::kValue, 0, 500, false},
  };
  for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    EXPECT_EQ(ReadMayBeCut(cases[i].read, cases[i].returned, cases[i].size), cases[i].cut);
  }
}

TEST(NextReadSize, DoublesFromTheFirstReadAndStopsAtTheCeiling) {
  std::vector<std::size_t> sizes;
  for (std::size_t size = kFirstReadSize; size != 0; size = NextReadSize(size)) {
    sizes.push_back(size);
    ASSERT_LE(sizes.size(), 20u) << "no end in sight";
  }
  ASSERT_EQ(sizes.size(), 13u);
  EXPECT_EQ(sizes[1], 1000u);
  EXPECT_EQ(sizes[11], 1024000u);
  EXPECT_EQ(sizes.back(), std::size_t{1048576}) << "the ceiling itself is read once";
}

namespace {

// The names a walk over the read finds. The read's block is exactly as large as
// the buffer, so a walk past it shows under the sanitizers; the bytes past what
// the read wrote are letters, so a walk into them shows as a name.
std::vector<std::string> Walk(const std::string& buffer, std::size_t returned) {
  const std::vector<char> block(buffer.begin(), buffer.end());
  const std::size_t length = KeyListLength(block.size(), returned);
  std::vector<std::string> names;
  std::size_t position = 0;
  while (const char* key = KeyAt(block.data(), length, position)) {
    names.emplace_back(key);
    position += BoundedLength(key, length - position) + 1;
  }
  return names;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(KeyListWalk, EndsAtTheClosingNulOrWhereTheReadStoppedWriting) {
  using namespace std::string_literals;
  // The buffers as the platform leaves them: names, each with its NUL, up to the
  // length it answers, and a cut name followed by its NUL at that length.
  const struct {
    const char* name;
    std::string buffer;
    std::size_t returned;
    Names names;
  } cases[] = {
      /* 0 */ {"whole list", "a\0bb\0\0xx"s, 5, {"a", "bb"}},
      /* 1 */ {"empty list", "\0xxxx"s, 0, {}},
      /* 2 */ {"cut: the last name, whole or not, ends at the answer", "ab\0c\0\0"s, 4, {"ab"}},
      /* 3 */ {"cut inside the last name, no second NUL", "ab\0cd\0x"s, 5, {"ab"}},
      /* 4 */ {"cut inside the only name", "ab\0\0"s, 2, {}},
      /* 5 */ {"stopped with no room for a further name", "ab\0cd\0\0x"s, 6, {"ab", "cd"}},
      /* 6 */ {"a name without its NUL where the read stopped", "ab\0cdxx"s, 4, {"ab"}},
      /* 7 */ {"an answer past the buffer", "ab\0cdef"s, 900, {"ab"}},
      /* 8 */ {"an answer past the buffer, NULs in it", "ab\0cd\0ef"s, 900, {"ab", "cd"}},
      /* 9 */ {"an empty block", ""s, 0, {}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Walk(row.buffer, row.returned), row.names);
  }
}
