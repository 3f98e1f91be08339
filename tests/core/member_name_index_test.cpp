// The checker's index of an archive's names answers exactly as a walk through
// every name: the same first name that matches the path, and the same first
// name with folder levels in front of it, letter case, separators, encodings
// and duplicates included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "member_name_misses.h"
#include "zip_builder.h"

namespace {

struct Name {
  std::string bytes;
  std::uint16_t flags = 0;
  std::string extra = {};
};

std::size_t FirstMatchingByWalk(const std::vector<StoredName>& names, const WantedName& wanted) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (StoredNameMatches(names[i], wanted)) return i;
  }
  return names.size();
}

std::size_t FirstWithFoldersInFrontByWalk(const std::vector<StoredName>& names, const WantedName& wanted) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (FoldersInFront(names[i], wanted) != 0) return i;
  }
  return names.size();
}

}  // namespace

TEST(CheckerMemberNameIndexTest, AnswersAsAWalkThroughEveryName) {
  const std::string cafeUtf8 = "caf\xC3\xA9.txt";
  const std::vector<Name> archive = {
      /* 0 */ {"ENG/README.TXT"},
      /* 1 */ {"src/ENG/HELP.TXT"},
      /* 2 */ {"cd/src/ENG/help.txt"},
      /* 3 */ {"ENG\\drv\\PRINTER.DLL"},
      /* 4 */ {"eng/drv/printer.dll"},
      /* 5 */ {"src/DEU/" + cafeUtf8, kFlagUtf8Name},
      /* 6 */ {"DEU/caf\x82.txt"},
      /* 7 */ {"x/DEU/Uebersicht.txt", 0, UnicodePathExtra("x/DEU/Uebersicht.txt", "x/DEU/" + cafeUtf8)},
      /* 8 */ {"xENG/FONTS.DAT"},
      /* 9 */ {"ENG/"},
      /* 10 */ {"/ENG/LEADING.TXT"},
  };
  const struct {
    const char* name;
    WantedName wanted;
  } cases[] = {
      {"a name as stored", {"ENG\\README.TXT", "ENG\\README.TXT", "ENG\\README.TXT"}},
      {"letter case and separators", {"eng\\Drv\\Printer.dll", "eng\\Drv\\Printer.dll", "eng\\Drv\\Printer.dll"}},
      {"behind one and two folder levels", {"ENG\\HELP.TXT", "ENG\\HELP.TXT", "ENG\\HELP.TXT"}},
      {"the UTF-8 and OEM forms", {"DEU\\caf\xE9.txt", "DEU\\caf\xC3\xA9.txt", "DEU\\caf\x82.txt"}},
      {"a form the path lacks", {"DEU\\caf\xE9.txt", "DEU\\caf\xC3\xA9.txt", nullptr}},
      {"not behind a whole folder", {"ENG\\FONTS.DAT", "ENG\\FONTS.DAT", "ENG\\FONTS.DAT"}},
      {"a folder's own entry", {"ENG\\", "ENG\\", "ENG\\"}},
      {"behind a leading separator", {"ENG\\LEADING.TXT", "ENG\\LEADING.TXT", "ENG\\LEADING.TXT"}},
      {"a file no name ends in", {"FRA\\README.TXT", "FRA\\README.TXT", "FRA\\README.TXT"}},
      {"the last part alone", {"HELP.TXT", "HELP.TXT", "HELP.TXT"}},
      {"an empty path", {"", "", ""}},
  };
  IndexedNames indexed;
  for (const Name& name : archive) {
    indexed.names.push_back({name.flags, reinterpret_cast<const std::uint8_t*>(name.bytes.data()), name.bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(name.extra.data()), name.extra.size()});
  }
  IndexNames(&indexed);
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FirstMatching(indexed, row.wanted), FirstMatchingByWalk(indexed.names, row.wanted));
    EXPECT_EQ(FirstWithFoldersInFront(indexed, row.wanted), FirstWithFoldersInFrontByWalk(indexed.names, row.wanted));
  }
  // The answers the walk gives are the ones these rows are about.
  const WantedName help{"ENG\\HELP.TXT", "ENG\\HELP.TXT", "ENG\\HELP.TXT"};
  EXPECT_EQ(FirstWithFoldersInFront(indexed, help), 1u);
  const WantedName cafe{"DEU\\caf\xE9.txt", "DEU\\caf\xC3\xA9.txt", "DEU\\caf\x82.txt"};
  EXPECT_EQ(FirstMatching(indexed, cafe), 6u);
  EXPECT_EQ(FirstWithFoldersInFront(indexed, cafe), 5u);
  const WantedName printer{"eng\\Drv\\Printer.dll", "eng\\Drv\\Printer.dll", "eng\\Drv\\Printer.dll"};
  EXPECT_EQ(FirstMatching(indexed, printer), 3u);
  const WantedName missing{"FRA\\README.TXT", "FRA\\README.TXT", "FRA\\README.TXT"};
  EXPECT_EQ(FirstMatching(indexed, missing), archive.size());
}
