// The localiser's pure text helpers, natively under the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "arguments.h"
#include "text.h"

// Spaces stay. The compare covers all 8 bytes of the buffer, so the closing terminator must
// survive as well.
TEST(SplitAtCommas, TurnsEveryCommaIntoATerminator) {
  char text[] = "a,,b c,";
  SplitAtCommas(text);
  EXPECT_EQ(0, std::memcmp(text, "a\0\0b c\0", sizeof text));
}

// Only a backslash counts as the ending. A path ending in a forward slash still gets one, and an
// empty path becomes a lone backslash.
TEST(AppendBackslash, AddsOneUnlessThePathEndsInOne) {
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      /* 0 */ {"C:\\SRC", "C:\\SRC\\"},
      /* 1 */ {"C:\\SRC\\", "C:\\SRC\\"},
      /* 2 */ {"", "\\"},
      /* 3 */ {"C:/SRC/", "C:/SRC/\\"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.path);
    char buffer[16];
    // The guard fill shows a stray write. For "C:\SRC" the new text takes 7 characters and its NUL
    // sits at index 7, so index 8 must still hold 0xcc.
    std::memset(buffer, 0xcc, sizeof buffer);
    std::strcpy(buffer, row.path);
    AppendBackslash(buffer);
    EXPECT_STREQ(buffer, row.expected);
    EXPECT_EQ(static_cast<unsigned char>(buffer[std::strlen(row.expected) + 1]), 0xcc) << "wrote past the terminator";
  }
}

// The cases pin C white space before an optional sign and a stop at the first non-digit. They also
// pin wrapping modulo 2^32: 2147483648 gives INT32_MIN, and 4294967297 = 2^32 + 1 gives 1.
// IsWholeDecimal allows leading white space but not trailing, and it needs at least one digit.
TEST(ParseDecimal, ReadsSignDigitsAndWrapsAndTellsAWholeNumber) {
  const struct {
    const char* text;
    std::int32_t expected;
    bool whole;  // nothing follows the digits
  } cases[] = {
      /* 0 */ {"01", 1, true},
      /* 1 */ {" \t\n\v\f\r+12x", 12, false},
      /* 2 */ {"-7", -7, true},
      /* 3 */ {"", 0, false},
      /* 4 */ {"-", 0, false},
      /* 5 */ {"+ 5", 0, false},
      /* 6 */
      {"\xa0"
       "5",
       0, false},  // no-break space is no white space here
      /* 7 */ {"2147483648", INT32_MIN, true},
      /* 8 */ {"4294967297", 1, true},
      /* 9 */ {"-2147483648", INT32_MIN, true},
      /* 10 */ {"1 2", 1, false},
      /* 11 */ {" \t7", 7, true},
      /* 12 */ {"7 ", 7, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ParseDecimal(row.text), row.expected);
    EXPECT_EQ(IsWholeDecimal(row.text), row.whole);
  }
}

TEST(JoinPath, JoinsWithOneBackslashOrRefusesWithoutCutting) {
  char fits[12];
  // 5 + 5 characters fit in 12 bytes, and a folder already ending in a backslash gets no second
  // one.
  EXPECT_TRUE(JoinPath(fits, "C:\\A\\", "b.zip"));
  EXPECT_STREQ(fits, "C:\\A\\b.zip");
  // A backslash goes between the parts: 5 + 1 + 5 = 11 characters plus the NUL fill all 12 bytes
  // exactly.
  EXPECT_TRUE(JoinPath(fits, "C:\\AB", "c.zip"));
  EXPECT_STREQ(fits, "C:\\AB\\c.zip");

  char small[11];
  EXPECT_FALSE(JoinPath(small, "C:\\AB", "c.zip")) << "11 characters do not fit 11 bytes";
  char exact[12];
  // 14 + 1 + 1 = 16 characters are refused outright.
  EXPECT_FALSE(JoinPath(exact, "C:\\ABCDEFGHIJK", "x"));
}

// A fifth field is ignored and empty fields come through empty. A string of 252 characters plus
// three commas, 255 in all, is still taken.
TEST(SplitArguments, FillsFourFields) {
  const struct {
    const char* name;
    std::string argumentString;
    const char* fields[4];
  } cases[] = {
      /* 0 */ {"four", "S,C:\\SRC,A:\\,C:\\DEST", {"S", "C:\\SRC", "A:\\", "C:\\DEST"}},
      /* 1 */ {"fifth ignored", "S,C:\\SRC,A:\\,C:\\DEST,more", {"S", "C:\\SRC", "A:\\", "C:\\DEST"}},
      /* 2 */ {"empty field", "S,,A:\\,C:\\DEST", {"S", "", "A:\\", "C:\\DEST"}},
      /* 3 */ {"every field empty", ",,,", {"", "", "", ""}},
      /* 4 */ {"255 characters", std::string(252, 'x') + ",,,", {"", "", "", ""}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Arguments arguments;
    // The record is prefilled with 0xcc, so a field the split left unterminated would fail its
    // comparison.
    std::memset(&arguments, 0xcc, sizeof arguments);
    const bool split = SplitArguments(row.argumentString.c_str(), arguments);
    EXPECT_TRUE(split);
    if (!split) continue;
    // The 255-character row has an empty first entry in its table, so its expected section name,
    // 252 'x' characters, is built here.
    const std::string expectedSection = row.argumentString.size() == 255 ? std::string(252, 'x') : row.fields[0];
    EXPECT_EQ(arguments.sectionName, expectedSection);
    EXPECT_STREQ(arguments.scriptFolder, row.fields[1]);
    EXPECT_STREQ(arguments.archiveFolder, row.fields[2]);
    EXPECT_STREQ(arguments.installationFolder, row.fields[3]);
  }
}

// These must be refused before any byte of the record is touched: a null pointer, fewer than four
// fields, or 256 characters. Two commas make only three fields, even when the last is empty.
TEST(SplitArguments, RefusesWhatIsNotFourFieldsThatFitWithoutWriting) {
  const std::string overLong = std::string(253, 'x') + ",,,";
  const struct {
    const char* name;
    const char* argumentString;
  } cases[] = {
      /* 0 */ {"null pointer", nullptr},
      /* 1 */ {"empty string", ""},
      /* 2 */ {"one field", "S"},
      /* 3 */ {"two fields", "S,C:\\SRC"},
      /* 4 */ {"three fields", "S,C:\\SRC,A:\\"},
      /* 5 */ {"three fields, the last empty", "S,C:\\SRC,"},
      /* 6 */ {"256 characters", overLong.c_str()},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Arguments untouched;
    std::memset(&untouched, 0xcc, sizeof untouched);
    EXPECT_FALSE(SplitArguments(row.argumentString, untouched));
    const auto* bytes = reinterpret_cast<const unsigned char*>(&untouched);
    // Finds the first byte that no longer holds the guard; reaching the end means nothing was
    // written.
    const auto* written = std::find_if(bytes, bytes + sizeof untouched, [](unsigned char c) { return c != 0xcc; });
    EXPECT_EQ(written, bytes + sizeof untouched) << "byte " << (written - bytes) << " written";
  }
}

// The value is the first character as a signed char, less 64. 'A' (65) gives 1, 'c' (99) gives 35
// and a backslash (92) gives 28. The NUL of an empty string gives -64, and byte 0xC3 read as -61
// gives -125.
TEST(GetDriveNumber, IsTheFirstCharacterAsSignedCodeMinus64) {
  EXPECT_EQ(GetDriveNumber("A:\\"), 1);
  EXPECT_EQ(GetDriveNumber("C:\\SRC"), 3);
  EXPECT_EQ(GetDriveNumber("c:\\src"), 35);
  EXPECT_EQ(GetDriveNumber("\\\\server\\share"), 28);
  EXPECT_EQ(GetDriveNumber(""), -64);
  EXPECT_EQ(GetDriveNumber("\xc3"), -61 - 64);
}
