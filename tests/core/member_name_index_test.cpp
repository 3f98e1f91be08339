// The index of an archive's names that the checker's rules ask: among its
// candidates for a path is every name a walk through all the names would find,
// so the first that fits is the walk's first, letter case, separators,
// encodings, folder levels, decomposed names and duplicates included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker_text_stand_ins.h"
#include "member_name_misses.h"
#include "zip_builder.h"

namespace {

// The place of the first name that fits, among the candidates or all names.
template <typename Fits>
std::size_t First(const std::vector<std::uint32_t>& candidates, Fits fits) {
  // Returns the first id in candidate order that fits. The index passes only if no fitting id
  // comes before the walk's first in that order.
  for (const std::uint32_t id : candidates) {
    if (fits(id)) return id;
  }
  // All ones stands for no fit, so an index and a walk that both find nothing compare equal.
  return ~std::size_t{0};
}

template <typename Fits>
std::size_t FirstOfAll(std::size_t count, Fits fits) {
  // Tries every id from 0 upward; this is the walk through all names that each index is measured
  // against.
  for (std::size_t id = 0; id < count; ++id) {
    if (fits(id)) return id;
  }
  return ~std::size_t{0};
}

}  // namespace

TEST(CheckerMemberNameIndexTest, HoldsEveryNameAWalkWouldFind) {
  const std::string cafeUtf8 = "caf\xC3\xA9.txt";
  const std::string overviewDecomposed =
      "U\xCC\x88"
      "bersicht.txt";
  // Several names answer one path in other spellings or at other folder depths: 1 and 2, 3 and 4,
  // 5 to 7, 11 and 12. So each index must give the lowest id first. Entry 8 ends in the wanted
  // text without a whole folder before it, and entry 9 is a folder's own entry.
  ArchiveListing listing{"Z:\\ARC\\MAIN.ZIP",
                         {
                             /* 0 */ {0, "ENG/README.TXT", ""},
                             /* 1 */ {0, "src/ENG/HELP.TXT", ""},
                             /* 2 */ {0, "cd/src/ENG/help.txt", ""},
                             /* 3 */ {0, "ENG\\drv\\PRINTER.DLL", ""},
                             /* 4 */ {0, "eng/drv/printer.dll", ""},
                             /* 5 */ {kFlagUtf8Name, "src/DEU/" + cafeUtf8, ""},
                             /* 6 */ {0, "DEU/caf\xE9.txt", ""},
                             /* 7 */
                             {0, "x/DEU/Uebersicht.txt", UnicodePathExtra("x/DEU/Uebersicht.txt", "x/DEU/" + cafeUtf8)},
                             /* 8 */ {0, "xENG/FONTS.DAT", ""},
                             /* 9 */ {0, "ENG/", ""},
                             /* 10 */ {0, "/ENG/LEADING.TXT", ""},
                             /* 11 */ {kFlagUtf8Name, "DEU/" + overviewDecomposed, ""},
                             /* 12 */ {kFlagUtf8Name, "src/DEU/" + overviewDecomposed, ""},
                         }};
  const TextConversions conversions = Latin1Conversions();
  // Builds the whole-name, tail and composed indexes and the composed forms in the listing. Every
  // lookup below relies on this having run.
  IndexListing(&listing, conversions);
  const struct {
    const char* name;
    std::string ansi;
  } cases[] = {
      {"a name as stored", "ENG\\README.TXT"},
      {"letter case and separators", "eng\\Drv\\Printer.dll"},
      {"behind one and two folder levels", "ENG\\HELP.TXT"},
      {"a name beyond ASCII, in UTF-8 and in the code page", "DEU\\caf\xE9.txt"},
      {"not behind a whole folder", "ENG\\FONTS.DAT"},
      {"a folder's own entry", "ENG\\"},
      {"behind a leading separator", "ENG\\LEADING.TXT"},
      {"a name stored decomposed",
       "DEU\\\xDC"
       "bersicht.txt"},
      {"a file no name ends in", "FRA\\README.TXT"},
      {"the last part alone", "HELP.TXT"},
      {"an empty path", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    PathForms forms;
    // pathForms fills the forms that Wanted hands on; the row stops at once if the path cannot be
    // converted.
    ASSERT_TRUE(conversions.pathForms(row.ansi, &forms));
    const WantedName wanted = forms.Wanted();
    const auto matches = [&](std::size_t id) { return StoredNameMatches(StoredOf(listing.names[id]), wanted); };
    // FoldersInFront is nonzero when the stored name ends in the wanted path behind at least one
    // whole folder, as entry 1 does for ENG\HELP.TXT.
    const auto behindFolders = [&](std::size_t id) { return FoldersInFront(StoredOf(listing.names[id]), wanted) != 0; };
    // Only ids with a composed form can fit, and that form is judged as a UTF-8 flagged name with
    // no extra field.
    const auto composedMatches = [&](std::size_t id) {
      const auto composed = listing.composedNames.find(static_cast<std::uint32_t>(id));
      if (composed == listing.composedNames.end()) return false;
      const StoredName name{kFlagUtf8Name, reinterpret_cast<const std::uint8_t*>(composed->second.data()),
                            composed->second.size(), nullptr, 0};
      return StoredNameMatches(name, wanted);
    };
    const std::size_t count = listing.names.size();
    // Each index is filtered with the same predicate the walk uses, so extra candidates do no
    // harm; only a missing or misordered fit changes the answer.
    EXPECT_EQ(First(listing.whole.Candidates(wanted), matches), FirstOfAll(count, matches));
    EXPECT_EQ(First(listing.tails.Candidates(wanted), behindFolders), FirstOfAll(count, behindFolders));
    EXPECT_EQ(First(listing.composed.Candidates(wanted), composedMatches), FirstOfAll(count, composedMatches));
  }
  // The rows ask what these answers say.
  PathForms help;
  conversions.pathForms("ENG\\HELP.TXT", &help);
  // Entries 1 and 2 both hold this path behind folders, and the tail index must list id 1 first.
  EXPECT_EQ(listing.tails.Candidates(help.Wanted()).front(), 1u);
  // Only 11 and 12, the names stored decomposed, get a composed form. Entry 5 is flagged UTF-8 as
  // well but gets none.
  EXPECT_EQ(listing.composedNames.size(), 2u);
  // The composed form keeps the stored forward slash and changes only the decomposed letter.
  EXPECT_EQ(listing.composedNames.at(11),
            "DEU/\xC3\x9C"
            "bersicht.txt");
}
