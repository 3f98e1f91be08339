// The network printer library's pure helpers, natively under the sanitizers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "information_block_size.h"
#include "printer_text.h"

namespace {

// Both the text and the guard bytes are filled with this; any byte found changed from it was
// written.
constexpr unsigned char kGuard = 0xcc;

// A buffer of N characters followed by guard bytes, all filled with the guard.
template <std::size_t N>
struct Guarded {
  char text[N];
  unsigned char guard[8];
  // The text is filled too, so it starts unterminated and only what the function writes can end
  // it.
  Guarded() { std::memset(this, kGuard, sizeof *this); }
  bool GuardIntact() const {
    for (unsigned char c : guard) {
      if (c != kGuard) return false;
    }
    return true;
  }
};

}  // namespace

// In 16 bytes at most 15 characters are kept, and the next byte receives the NUL, whatever the
// source length.
TEST(CopyTextForDisplay, CutsToTheCapacityAndTerminates) {
  const struct {
    const char* name;
    std::string text;
    std::string expected;
  } cases[] = {
      /* 0 */ {"empty", "", ""},
      /* 1 */ {"fits", "HP LaserJet", "HP LaserJet"},
      /* 2 */ {"one short of the capacity", std::string(15, 'd'), std::string(15, 'd')},
      /* 3 */ {"exactly the capacity", std::string(16, 'd'), std::string(15, 'd')},
      /* 4 */ {"far longer", std::string(300, 'd'), std::string(15, 'd')},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Guarded<16> buffer;
    CopyTextForDisplay(buffer.text, row.text.c_str());
    EXPECT_EQ(std::string(buffer.text), row.expected);
    EXPECT_TRUE(buffer.GuardIntact()) << "wrote past the buffer";
  }
}

TEST(CopyWholeText, CopiesATextOfABufferOfTheSameCapacity) {
  // Six characters and their NUL sit in an 8-byte source. Byte 7 of the copy must keep the guard,
  // so the copy stops at the terminator rather than taking all 8 bytes.
  char source[8] = "\\\\S\\P1";
  Guarded<8> buffer;
  CopyWholeText(buffer.text, source);
  EXPECT_STREQ(buffer.text, "\\\\S\\P1");
  EXPECT_EQ(static_cast<unsigned char>(buffer.text[7]), kGuard) << "wrote past the terminator";
  EXPECT_TRUE(buffer.GuardIntact());

  char unterminated[8];
  std::memset(unterminated, 'x', sizeof unterminated);
  Guarded<8> refused;
  // With no NUL in the 8 source bytes the result is an empty string, and only its first byte is
  // written.
  CopyWholeText(refused.text, unterminated);
  EXPECT_STREQ(refused.text, "") << "an unterminated text was cut into another";
  EXPECT_EQ(static_cast<unsigned char>(refused.text[1]), kGuard);
  EXPECT_TRUE(refused.GuardIntact()) << "wrote past the buffer";
}

// 0x55555555 times 3 is 0xFFFFFFFF, the largest fit, and one more overflows 32 bits. A misfit must
// leave the out value at the sentinel set below.
TEST(InformationBlockSize, IsThreeTimesTheNeededSizeWhileThatFits32Bits) {
  const struct {
    std::uint32_t needed;
    bool fits;
    std::uint32_t expected;
  } cases[] = {
      /* 0 */ {0, true, 0},
      /* 1 */ {1, true, 3},
      /* 2 */ {400, true, 1200},
      /* 3 */ {0x55555555u, true, 0xFFFFFFFFu},
      /* 4 */ {0x55555556u, false, 0},
      /* 5 */ {0xFFFFFFFFu, false, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.needed);
    std::uint32_t blockSize = 0xdeadbeef;
    EXPECT_EQ(InformationBlockSize(row.needed, blockSize), row.fits);
    EXPECT_EQ(blockSize, row.fits ? row.expected : 0xdeadbeefu) << "changed on a misfit";
  }
}
