// The checker's HTML page, natively under the sanitizers: the outcome of every
// cell, the medium's texts shown as written and never as markup, the findings
// linked both ways to their cells, and nothing that reaches outside the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "page_reader.h"
#include "report_html.h"
#include "report_words.h"

namespace {

// Builds a cell's key with the keyword INSTALLDIR and the given source, which matters only to
// installed keys. Fates other than not reached and skipped also get the archive MAIN.ZIP, a member
// in the DEU folder and one attempt, so the cell's title has a place to name.
KeyReport Key(const std::string& name, KeyFate fate, FileSource source = FileSource::kLanguageCopy) {
  KeyReport key;
  key.key = name;
  key.fate = fate;
  key.source = source;
  key.keyword = "INSTALLDIR";
  // Not-reached and skipped keys were never tried, so they keep no archive, member or attempt.
  // ShowsEveryCellWithItsOutcomeAndPlaces looks for "MAIN.ZIP member" only in the titles of
  // installed keys.
  if (fate != KeyFate::kNotReached && fate != KeyFate::kSkipped) {
    key.archivePath = "Z:\\M\\ARC\\MAIN.ZIP";
    key.memberPath = "DEU\\" + name;
    // The attempt's result is 0 for an installed key and 11 for every other tried fate; both
    // extract into C:\INSTALLDIR.
    key.attempts.push_back({key.archivePath, key.memberPath, "C:\\INSTALLDIR", fate == KeyFate::kInstalled ? 0 : 11});
  }
  return key;
}

// Apply this only to a key built by Key: the prompt's third text joins archivePath and memberPath
// with ':', and on a skipped or not-reached key it would be just ":".
KeyReport WithPrompt(KeyReport key) {
  // Answered OK where the file then installs, else Cancel.
  key.prompts.push_back({"Disk 2", "Please insert Disk 2 in source drive", key.archivePath + ":" + key.memberPath,
                         key.fate == KeyFate::kInstalled ? "Z:\\M\\DISK2" : ""});
  return key;
}

// A key, a language and a reason that try to break out of the page's markup.
const char kHostileKey[] = "<script>alert(1)</script>&amp;.TXT";
// Quotes of both kinds and '<' test how a language name is escaped both inside attribute values
// and in header text.
const char kHostileLanguage[] = "F\"'<";
// The '"' before onmouseover tries to close an attribute the reason might be written into.
// ShowsTheMediumsTextsAsWrittenNeverAsMarkup checks that no attribute beginning with "on" appears.
const char kHostileReason[] = "the member is <img src=x onerror=alert(1)> \" onmouseover=\"alert(2)";

// Rows 0-5, languages eng, DEU and the hostile one, which stands in for all
// others; every outcome at least once.
MediumReport SampleReport() {
  MediumReport report;
  report.scriptPath = "Z:\\M\\SRC\\MERAVINT.INI";
  report.archiveFolder = "Z:\\M\\ARC";
  report.unzipLibrary.path = "Z:\\M\\SRC\\DUNZIP32.DLL";
  report.unzipLibrary.binding = LibraryBinding::kBound;
  report.unzipLibrary.version = "1.0.0.0";
  report.unzipLibrary.ours = true;
  // Printer holds every cell the page tests look at. Its runs list the same six keys in the same
  // order, so row k is the same key in every language.
  SectionReport printer{"Printer", {}};
  // In eng, FONTS.DAT's prompt is answered with Cancel, so README.TXT after it is not reached;
  // that cell's title must name the prompt.
  printer.runs.push_back(
      {"eng",
       {Key("PRINTER.DLL", KeyFate::kInstalled), Key("HELP.TXT", KeyFate::kInstalled, FileSource::kFallbackFolder),
        Key(kHostileKey, KeyFate::kNotFound), Key("LONG.TXT", KeyFate::kSkipped),
        WithPrompt(Key("FONTS.DAT", KeyFate::kDiskPrompt)), Key("README.TXT", KeyFate::kNotReached)}});
  // In DEU the same prompt is answered OK and FONTS.DAT installs, which gives the
  // after-a-disk-prompt outcome; the hostile key is refused here.
  printer.runs.push_back(
      {"DEU",
       {Key("PRINTER.DLL", KeyFate::kInstalled), Key("HELP.TXT", KeyFate::kInstalled, FileSource::kAlternativeArchive),
        Key(kHostileKey, KeyFate::kRefused), Key("LONG.TXT", KeyFate::kSkipped),
        WithPrompt(Key("FONTS.DAT", KeyFate::kInstalled)), Key("README.TXT", KeyFate::kInstalled)}});
  // The trailing true marks this run as the column that stands for every other language; the page
  // heads that column "other " followed by the name.
  printer.runs.push_back({kHostileLanguage,
                          {Key("PRINTER.DLL", KeyFate::kInstalled), Key("HELP.TXT", KeyFate::kInstalled),
                           Key(kHostileKey, KeyFate::kInstalled), Key("LONG.TXT", KeyFate::kSkipped),
                           Key("FONTS.DAT", KeyFate::kInstalled), Key("README.TXT", KeyFate::kInstalled)},
                          true});
  report.sections.push_back(printer);
  // A section with runs but no keys gets the MC101 finding f2 and the section element s1, and adds
  // nothing to the outcome counts.
  report.sections.push_back({"Empty", {{"eng", {}}, {"DEU", {}}}});
  // The findings are listed out of page order. The page numbers errors first, so kNullMistyped
  // becomes f1 and kSectionMissing f2. The warnings follow in list order, from kKeyRepeated as f3
  // to kReplacesFile as f6.
  report.findings = {
      MakeFinding(FindingCode::kKeyRepeated, "Printer", "PRINTER.DLL", {NumberFact(FactKey::kCount, 2)}),
      MakeFinding(FindingCode::kNullMistyped, "Printer", kHostileKey, {TextFact(FactKey::kWritten, kHostileReason)},
                  {"eng", "DEU"}),
      MakeFinding(
          FindingCode::kDiskNeeded, "Printer", "FONTS.DAT",
          {TextFact(FactKey::kArchive, "DISK2.ZIP"), TextFact(FactKey::kPrompt, "Please insert Disk 2 in source drive"),
           NumberFact(FactKey::kLaterKeys, 1)},
          {"eng", kHostileLanguage}),
      MakeFinding(FindingCode::kSectionMissing, "Empty", ""),
      // A language the page has no column for.
      MakeFinding(FindingCode::kAlternativePassesOver, "Printer", "HELP.TXT",
                  {TextFact(FactKey::kArchive, "MAIN.ZIP"), TextFact(FactKey::kMember, "FRA\\HELP.TXT")}, {"FRA"}),
      MakeFinding(FindingCode::kReplacesFile, "Printer", "README.TXT",
                  {TextFact(FactKey::kPath, "C:\\DEST\\README.TXT"), TextFact(FactKey::kKeyword, "INSTALLDIR")},
                  {"eng", "DEU", kHostileLanguage}),
  };
  report.findings[0].line = 2;
  return report;
}

// Cell ids as the page writes them: CellId(0, 2, 1) is "s0k2l1", the hostile key in DEU. A key's
// row id drops the language part ("s0k2"), and a section's id is just "s0".
std::string CellId(std::size_t s, std::size_t k, std::size_t l) {
  return "s" + std::to_string(s) + "k" + std::to_string(k) + "l" + std::to_string(l);
}

// The symbol as the browser shows it.
std::string ShownSymbol(CellOutcome outcome) {
  // The symbol is parsed through ReadPage like the cells themselves, so it is compared as read
  // from markup rather than as the string written.
  return ReadPage(std::string("<p>") + LookOf(outcome).symbol + "</p>").elements.at(0).text;
}

// Keeps the href of each a element, in the order Page::Inside yields them. The link test compares
// these lists whole, so order and repeats both count.
std::vector<std::string> LinksInside(const Page& page, const PageElement& outer) {
  std::vector<std::string> links;
  for (const PageElement* element : page.Inside(outer)) {
    if (element->tag == "a") links.push_back(element->Attribute("href"));
  }
  return links;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  for (const std::string& listed : list) {
    if (listed == item) return true;
  }
  return false;
}

// Relative luminance of a 0xRRGGBB colour. Each channel is scaled to 0..1 and linearised with the
// sRGB curve: divided by 12.92 up to 0.04045, else raised to the 2.4 power. The channels are then
// weighted and summed, so white gives 1.0 and black 0.
double Luminance(unsigned rgb) {
  double sum = 0;
  const double weights[3] = {0.2126, 0.7152, 0.0722};
  for (int channel = 0; channel < 3; ++channel) {
    // Channel 0 is shifted by 16 bits (red), channel 1 by 8 (green) and channel 2 by none (blue).
    const double value = ((rgb >> (16 - 8 * channel)) & 0xFF) / 255.0;
    sum += weights[channel] * (value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
  }
  return sum;
}

}  // namespace

// Case 3 shows that a prompt answered OK outranks the file's source: a file installed from the
// fall-back folder after a prompt still has the after-a-disk-prompt outcome. Cases 4 and 5 show
// that not found and refused share one outcome.
TEST(CheckerPageOutcome, EachFateAndSourceMapsToItsCellOutcome) {
  const struct {
    const char* name;
    KeyReport key;
    CellOutcome expected;
  } cases[] = {
      /* 0 */ {"language copy", Key("A", KeyFate::kInstalled), CellOutcome::kLanguageCopy},
      /* 1 */
      {"fall-back folder", Key("A", KeyFate::kInstalled, FileSource::kFallbackFolder), CellOutcome::kFallbackFolder},
      /* 2 */
      {"alternative archive", Key("A", KeyFate::kInstalled, FileSource::kAlternativeArchive),
       CellOutcome::kAlternativeArchive},
      /* 3 */
      {"installed after a prompt", WithPrompt(Key("A", KeyFate::kInstalled, FileSource::kFallbackFolder)),
       CellOutcome::kAfterDiskPrompt},
      /* 4 */ {"in no place", Key("A", KeyFate::kNotFound), CellOutcome::kNotInstalled},
      /* 5 */ {"refused", Key("A", KeyFate::kRefused), CellOutcome::kNotInstalled},
      /* 6 */ {"skipped", Key("A", KeyFate::kSkipped), CellOutcome::kSkipped},
      /* 7 */ {"prompt, Cancel", WithPrompt(Key("A", KeyFate::kDiskPrompt)), CellOutcome::kStoppedAtDiskPrompt},
      /* 8 */ {"not reached", Key("A", KeyFate::kNotReached), CellOutcome::kNotReached},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(static_cast<int>(CellOutcomeOf(row.key)), static_cast<int>(row.expected));
  }
}

TEST(CheckerPageOutcome, EveryOutcomeHasItsOwnSymbolClassAndColourWithReadableText) {
  std::set<std::string> symbols, names;
  std::set<unsigned> backgrounds;
  // Walks the outcomes by number, so it covers them all only while CellOutcome counts up from 0 to
  // kCellOutcomeCount without gaps.
  for (int o = 0; o < kCellOutcomeCount; ++o) {
    const OutcomeLook& look = LookOf(static_cast<CellOutcome>(o));
    SCOPED_TRACE(look.words);
    // insert().second is false for a value already seen, so two outcomes sharing a symbol, class
    // name or background fail here.
    EXPECT_TRUE(symbols.insert(look.symbol).second) << look.symbol;
    EXPECT_TRUE(names.insert(look.name).second) << look.name;
    EXPECT_TRUE(backgrounds.insert(look.background).second);
    // WCAG's contrast ratio for small text.
    const double lighter = std::max(Luminance(look.background), Luminance(look.foreground));
    const double darker = std::min(Luminance(look.background), Luminance(look.foreground));
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21, the largest ratio possible; 4.5 is the
    // least allowed for small text.
    EXPECT_GE((lighter + 0.05) / (darker + 0.05), 4.5);
  }
}

TEST(CheckerPage, ReadsWholeAndReachesNothingOutsideItself) {
  // The page is formatted without a guide folder, so finding codes are plain spans and no link
  // should lead off the page.
  const Page page = ReadPage(FormatReportHtml(SampleReport()));
  EXPECT_EQ(page.problem, "");
  // One ADD_FAILURE per entry, rather than a single assertion on the whole list, names every
  // outside reference and broken link at once.
  for (const std::string& reference : OutsideReferences(page)) ADD_FAILURE() << "reaches outside: " << reference;
  for (const std::string& link : BrokenLinks(page)) ADD_FAILURE() << "leads nowhere: " << link;
}

// Only section 0 is walked, because the Empty section has no keys and so no cells.
TEST(CheckerPage, ShowsEveryCellWithItsOutcomeAndPlaces) {
  const MediumReport report = SampleReport();
  const Page page = ReadPage(FormatReportHtml(report));
  const SectionReport& section = report.sections[0];
  for (std::size_t l = 0; l < section.runs.size(); ++l) {
    for (std::size_t k = 0; k < section.runs[l].keys.size(); ++k) {
      const KeyReport& key = section.runs[l].keys[k];
      SCOPED_TRACE(CellId(0, k, l));
      const PageElement* cell = page.ById(CellId(0, k, l));
      ASSERT_NE(cell, nullptr);
      const CellOutcome outcome = CellOutcomeOf(key);
      EXPECT_EQ(cell->tag, "td");
      EXPECT_TRUE(cell->HasClass(LookOf(outcome).name)) << cell->Attribute("class");
      EXPECT_EQ(cell->text, ShownSymbol(outcome));
      const std::string title = cell->Attribute("title");
      // Each title opens with the key, " in ", the language's name and ": ", followed by the same
      // outcome text the text report gives.
      EXPECT_NE(title.find(key.key + " in " + LanguageName(section.runs[l]) + ": "), std::string::npos) << title;
      EXPECT_NE(title.find(OutcomeText(report, key, "")), std::string::npos) << title;
      if (key.fate == KeyFate::kInstalled) {
        EXPECT_NE(title.find("MAIN.ZIP " + key.memberPath), std::string::npos) << title;
      }
    }
  }
  // README.TXT in eng is not reached because FONTS.DAT's prompt in the row above ended the run
  // with Cancel.
  const PageElement* unreached = page.ById(CellId(0, 5, 0));
  ASSERT_NE(unreached, nullptr);
  EXPECT_NE(unreached->Attribute("title").find("the run ends at the disk prompt for FONTS.DAT"), std::string::npos)
      << unreached->Attribute("title");
}

TEST(CheckerPage, ShowsTheMediumsTextsAsWrittenNeverAsMarkup) {
  const MediumReport report = SampleReport();
  const Page page = ReadPage(FormatReportHtml(report));
  const PageElement* row = page.ById("s0k2");
  ASSERT_NE(row, nullptr);
  std::vector<std::string> keyHeaders, languageHeaders;
  for (const PageElement& element : page.elements) {
    // A key's header shows its name in a child with class "name", under the element with class
    // "key".
    if (element.HasClass("name") && page.elements[element.parent].HasClass("key")) keyHeaders.push_back(element.text);
    if (element.tag == "th" && element.HasClass("language")) languageHeaders.push_back(element.text);
  }
  EXPECT_TRUE(Contains(keyHeaders, kHostileKey));
  EXPECT_TRUE(Contains(languageHeaders, std::string("other ") + kHostileLanguage));
  bool reasonShown = false;
  for (const PageElement& element : page.elements)
    reasonShown |= element.tag == "li" && element.text.find(kHostileReason) != std::string::npos;
  EXPECT_TRUE(reasonShown);
  // The markup tried in the texts made no element or attribute of its own.
  for (const PageElement& element : page.elements) {
    EXPECT_NE(element.tag, "img");
    // compare(0, 2, "on") is 0 only for attribute names beginning with "on", such as the onerror
    // or onmouseover the hostile texts try to slip in.
    for (const auto& attribute : element.attributes) EXPECT_NE(attribute.first.compare(0, 2, "on"), 0);
  }
}

// The page is UTF-8, as are the texts it is given: characters beyond ASCII
// appear as they are, control characters as their pictures, C1 ones (no
// picture) as U+FFFD.
TEST(CheckerPage, ShowsUtf8TextsAsTheyAreAndControlCharactersVisibly) {
  const struct {
    const char* name;
    std::string key;
    std::string shown;
  } cases[] = {
      /* 0 */ {"two-byte characters",
               "\xC3\x9C"
               "BERSICHT.TXT",
               "\xC3\x9C"
               "BERSICHT.TXT"},
      /* 1 */
      {"three and four bytes", "\xE3\x82\xBD\xE8\xA1\xA8\xF0\x9F\x98\x80", "\xE3\x82\xBD\xE8\xA1\xA8\xF0\x9F\x98\x80"},
      /* 2 */ {"C0 and DEL", "A\x01\x1F\x7F", "A\xE2\x90\x81\xE2\x90\x9F\xE2\x90\xA1"},
      /* 3 */
      {"C1 controls",
       "A\xC2\x80\xC2\x9F"
       "B",
       "A\xEF\xBF\xBD\xEF\xBF\xBD"
       "B"},
      /* 4 */ {"beside C1: NBSP and U+00A9", "\xC2\xA0\xC2\xA9", "\xC2\xA0\xC2\xA9"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MediumReport report;
    // The script path also holds non-ASCII bytes; the page's title is checked for them after each
    // case.
    report.scriptPath = "Z:\\M\\\xC3\x89T\xC3\x89\\MERAVINT.INI";
    report.sections.push_back({"Printer", {{"eng", {Key(row.key, KeyFate::kInstalled)}}}});
    const std::string html = FormatReportHtml(report);
    const Page page = ReadPage(html);
    ASSERT_EQ(page.problem, "");
    // s0k0 is the row header of the only key, and its first inner element carries the name as
    // shown.
    const PageElement* header = page.ById("s0k0");
    ASSERT_NE(header, nullptr);
    // at(0) throws if the header holds no element, which gtest reports as a failure of this case.
    EXPECT_EQ(page.Inside(*header).at(0)->text, row.shown);
    // Written as UTF-8 bytes, not as references the browser would read otherwise.
    EXPECT_NE(html.find("<title>meravint-check: Z:\\M\\\xC3\x89T\xC3\x89\\MERAVINT.INI</title>"), std::string::npos);
  }
}

TEST(CheckerPage, LinksEveryFindingToItsCellsAndBack) {
  const Page page = ReadPage(FormatReportHtml(SampleReport()));
  // Errors first, numbered on through the warnings.
  const struct {
    const char* id;
    const char* reason;
    std::vector<std::string> links;   // from the finding
    std::vector<std::string> marked;  // elements that lead back to it
  } cases[] = {
      /* 0 */ {"f1",
               "alert(2)",
               {"#s0", "#s0k2", "#" + CellId(0, 2, 0), "#" + CellId(0, 2, 1)},
               {CellId(0, 2, 0), CellId(0, 2, 1)}},
      /* 1 */ {"f2", "error MC101 [Empty]: the section is not in the script or has no keys", {"#s1"}, {"s1"}},
      /* 2 */ {"f3", "warning MC210 line 2 [Printer] PRINTER.DLL: the key appears 2 times", {"#s0", "#s0k0"}, {"s0k0"}},
      /* 3 */
      {"f4",
       "needs another disk",
       {"#s0", "#s0k4", "#" + CellId(0, 4, 0), "#" + CellId(0, 4, 2)},
       {CellId(0, 4, 0), CellId(0, 4, 2)}},
      /* 4 */
      {"f5",
       "(FRA): the alternative archive lies in the archive folder and serves the attempt in place of "
       "MAIN.ZIP FRA\\HELP.TXT",
       {"#s0", "#s0k1"},
       {}},
      /* 5 */
      {"f6",
       "(every language): replaces the existing file C:\\DEST\\README.TXT",
       {"#s0", "#s0k5", "#s0k5"},
       {CellId(0, 5, 0), CellId(0, 5, 1), CellId(0, 5, 2)}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.id);
    const PageElement* finding = page.ById(row.id);
    ASSERT_NE(finding, nullptr);
    EXPECT_EQ(finding->tag, "li");
    EXPECT_NE(finding->text.find(row.reason), std::string::npos) << finding->text;
    // Compared whole: the finding's links go to its section, then the key's row, then the cells,
    // in that order and with repeats.
    EXPECT_EQ(LinksInside(page, *finding), row.links);
    for (const std::string& id : row.marked) {
      SCOPED_TRACE(id);
      const PageElement* marked = page.ById(id);
      ASSERT_NE(marked, nullptr);
      std::vector<std::string> back = LinksInside(page, *marked);
      // A section element also holds its rows and cells, whose links may lead to other findings.
      // Only the first link, its heading's, is compared.
      if (marked->tag == "section") back.resize(1);  // its heading's link
      EXPECT_EQ(back, std::vector<std::string>{std::string("#") + row.id});
    }
  }
  // A cell no finding concerns leads nowhere and carries no mark.
  const PageElement* plain = page.ById(CellId(0, 1, 0));
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(LinksInside(page, *plain).empty());
  EXPECT_FALSE(plain->HasClass("marked"));
  // FRA has no column: its name stays plain text in the finding.
  EXPECT_NE(page.ById("f5")->text.find("(FRA)"), std::string::npos) << page.ById("f5")->text;
}

TEST(CheckerPage, SumsUpAboveTheTables) {
  const MediumReport report = SampleReport();
  const Page page = ReadPage(FormatReportHtml(report));
  std::string header;
  std::vector<std::string> legend;
  for (const PageElement& element : page.elements) {
    if (element.tag == "header") header = element.text;
    // parent is checked for a negative value before indexing, for elements at the page's top
    // level.
    if (element.tag == "li" && element.parent >= 0 && page.elements[element.parent].HasClass("legend")) {
      legend.push_back(element.text);
    }
  }
  EXPECT_NE(header.find(SummaryLine(report)), std::string::npos) << header;
  // The sample has two errors, f1 and f2, so the header gives the exit status for errors.
  EXPECT_NE(header.find("errors: exit status 2"), std::string::npos) << header;
  EXPECT_NE(header.find(UnzipLibraryLine(report.unzipLibrary)), std::string::npos) << header;
  EXPECT_NE(header.find(std::string("The column other ") + kHostileLanguage + " stands for every language"),
            std::string::npos)
      << header;
  // Outcome counts over both sections (the second has no keys).
  const std::vector<std::string> expected = {"Lfrom the language copy 8",
                                             "Ffrom the fall-back folder 1",
                                             "Afrom the alternative archive 1",
                                             "Dafter a disk prompt 1",
                                             "Xnot installed 2",
                                             "Sskipped by the localiser 3",
                                             "Pasks for a disk, Cancel ends the run 1",
                                             "\xE2\x80\x93not reached, the run has ended 1"};
  EXPECT_EQ(legend, expected);
}
