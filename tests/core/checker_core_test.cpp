// The checker's pure core natively under the sanitizers: UTF-16 text, the
// script's encoding and what it shows, member names missed by a folder
// level, the command line's help, and the JSON report's texts in UTF-8.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "checker_text_stand_ins.h"
#include "command_line.h"
#include "control_characters.h"
#include "finding_words.h"
#include "member_name_misses.h"
#include "names_as_held.h"
#include "report_html.h"
#include "report_json.h"
#include "report_text.h"
#include "script_encoding.h"
#include "utf16_text.h"
#include "zip_builder.h"

namespace {

// One set of code page conversions shared by the encoding tests; the messages expected below name
// the ANSI code page 1252, so these conversions must read bytes the way that code page does.
const TextConversions kLatin1 = Latin1Conversions();

// A finding as a row of a table: the words as a part of its message.
struct ExpectedFinding {
  // Compared through DefinitionOf(...).id rather than directly, so two codes that share one
  // definition count as the same finding.
  FindingCode code;
  std::string section;
  std::string key;
  // The script's 1-based line the finding points at; 0 where it concerns the whole file, as for a
  // UTF-16 big-endian script.
  std::size_t line;
  // Only a part of the built message; it must appear somewhere in FindingMessage's text, so one
  // row can pin the words that matter and leave the rest free.
  std::string message;
};

// Whether every byte of the text is part of a well-formed UTF-8 sequence.
bool IsUtf8(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length: 0x41 gives 1, 0xC3 gives 2, 0xE6 gives 3, 0xF0 gives 4; 0x80
    // to 0xC1 and 0xF5 and above give 0, which rejects stray continuation bytes and the overlong
    // two-byte leads.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    // A sequence cut short by the end fails too: for "A\xC2", at is 1 and 1 + 2 exceeds the size
    // of 2.
    if (length == 0 || at + length > text.size()) return false;
    for (std::size_t i = 1; i < length; ++i) {
      // Each following byte must have its top two bits 10, the mark of a continuation byte.
      if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

// The same file name twice: here its first character takes two UTF-8 bytes, and the string is
// split because the hex escape would otherwise swallow the b behind it as a further hex digit.
const char kOverviewUtf8[] =
    "\xC3\x9C"
    "bersicht.txt";
// The same name with that character as the one byte code page 1252 gives it; split for the same
// reason as above.
const char kOverviewAnsi[] =
    "\xDC"
    "bersicht.txt";

}  // namespace

// Each pair of bytes is one UTF-16 unit, low byte first; rows with NUL bytes use the length-taking
// string constructor, since a plain literal would stop at the first NUL.
TEST(CheckerUtf8Test, ConvertsUtf16LittleEndianUnits) {
  const struct {
    const char* name;
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"ASCII", std::string("A\0b\0", 4), "Ab"},
      {"U+00DC", std::string("\xDC\0", 2), "\xC3\x9C"},
      {"U+6587", "\x87\x65", "\xE6\x96\x87"},
      {"a surrogate pair", std::string("\x3D\xD8\x00\xDE", 4), "\xF0\x9F\x98\x80"},
      {"an unpaired high surrogate",
       std::string("\x3D\xD8"
                   "A\0",
                   4),
       "\xEF\xBF\xBD"
       "A"},
      {"an unpaired low surrogate", std::string("\x00\xDE", 2), "\xEF\xBF\xBD"},
      {"an odd last byte", std::string("A\0B", 3), "A"},
  };
  // Each row checks one rule: surrogate pairs join into one four-byte sequence, a lone surrogate
  // becomes the replacement character, and an odd last byte is dropped.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Utf8OfUtf16LittleEndian(row.bytes), row.utf8);
  }
}

// A mark at the start decides the encoding; without one, the table expects UTF-8 only when the
// whole text is well formed and holds a byte beyond ASCII, and ANSI for plain ASCII, empty text, a
// truncated, overlong or surrogate sequence, or a mix with a code page byte.
TEST(CheckerScriptEncodingTest, ReadsTheEncodingFromTheBytes) {
  const struct {
    const char* name;
    std::string bytes;
    ScriptEncoding encoding;
  } cases[] = {
      {"ASCII", "[Printer]\r\n", ScriptEncoding::kAnsi},
      {"code page 1252", std::string("[Printer]\r\n") + kOverviewAnsi + "=A.ZIP\r\n", ScriptEncoding::kAnsi},
      {"UTF-8 without a mark", std::string("[Printer]\r\n") + kOverviewUtf8 + "=A.ZIP\r\n",
       ScriptEncoding::kUtf8WithoutMark},
      {"UTF-8 mark", "\xEF\xBB\xBF[Printer]\r\n", ScriptEncoding::kUtf8Mark},
      {"UTF-16 little-endian mark", Utf16LittleEndian(u"[Printer]\r\n"), ScriptEncoding::kUtf16LittleEndian},
      {"UTF-16 big-endian mark", std::string("\xFE\xFF\0[", 4), ScriptEncoding::kUtf16BigEndian},
      {"empty", "", ScriptEncoding::kAnsi},
      {"three- and four-byte sequences", "\xE6\x96\x87 \xF0\x9F\x98\x80", ScriptEncoding::kUtf8WithoutMark},
      {"a lead byte at the end", std::string(kOverviewUtf8) + "\xC3", ScriptEncoding::kAnsi},
      {"an overlong form", "A=\xC0\x80", ScriptEncoding::kAnsi},
      {"a surrogate", "A=\xED\xA0\x80", ScriptEncoding::kAnsi},
      {"UTF-8 beside a byte of code page 1252", std::string(kOverviewUtf8) + "=\xE9", ScriptEncoding::kAnsi},
  };
  // Rows are checked in turn and each carries its name in the trace, so a failure names the input
  // that broke.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EncodingOf(row.bytes), row.encoding);
  }
}

// Each row is a whole script and every finding it should raise, in the order the script's lines
// raise them: keys in front of every section raise nothing, and a mark hiding a section suppresses
// findings for the keys inside it.
TEST(CheckerScriptEncodingTest, FindsWhatWindowsMakesOfTheBytes) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<ExpectedFinding> findings;
  } cases[] = {
      /* 0 */ {"code page 1252: as meant", std::string("[Printer]\r\n") + kOverviewAnsi + "=A.ZIP,NULL\r\n", {}},
      /* 1 */
      {"UTF-8 key",
       std::string("[Printer]\r\n; ") + kOverviewUtf8 + " in a comment counts for nothing\r\n" + kOverviewUtf8 +
           " = A.ZIP,NULL\r\nREADME.TXT=A.ZIP,NULL\r\n",
       {{FindingCode::kSavedAsUtf8, "Printer", kOverviewUtf8, 3,
         std::string("the script is saved as UTF-8, but the localiser reads it in the ANSI code page (1252): the "
                     "file \"") +
             kOverviewAnsi + "\" is looked for and installed as \"" + kOverviewUtf8 +
             "\"; save the script in the target's ANSI code page, or as UTF-16 LE with its mark"}}},
      /* 2 */
      {"UTF-8 section name and value",
       "[Dr\xC3\xA9"
       "ck]\r\nA.TXT=A.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disque \xC3\xA9t\xC3\xA9\r\n",
       {{FindingCode::kSavedAsUtf8,
         "Dr\xC3\xA9"
         "ck",
         "", 1,
         "the section name \"Dr\xE9"
         "ck\" reads \"Dr\xC3\xA9"
         "ck\""},
        {FindingCode::kSavedAsUtf8,
         "Dr\xC3\xA9"
         "ck",
         "A.TXT", 2,
         "the value \"A.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disque \xE9t\xE9\" reads \"A.ZIP,NULL,NULL,ENG,INSTALLDIR,1,"
         "Disque \xC3\xA9t\xC3\xA9\""}}},
      /* 3 */
      {"UTF-8 key in front of every section, which the profile functions pass over",
       std::string(kOverviewUtf8) + "=A.ZIP\r\n[Printer]\r\nA.TXT=A.ZIP\r\n",
       {}},
      /* 4 */
      {"UTF-8 mark in front of the first section",
       "\xEF\xBB\xBF[Printer]\r\nA.TXT=A.ZIP\r\n",
       {{FindingCode::kUtf8MarkBeforeSection, "Printer", "", 1,
         "the first line reads \"\xEF\xBB\xBF[Printer]\", so the section Printer is never found and nothing of it is "
         "installed"}}},
      /* 5 */
      {"UTF-8 mark in front of blanks and the first section",
       "\xEF\xBB\xBF  [Printer]  \nA.TXT=A.ZIP\n",
       {{FindingCode::kUtf8MarkBeforeSection, "Printer", "", 1, "the first line reads \"\xEF\xBB\xBF  [Printer]  \""}}},
      /* 6 */
      {"UTF-8 mark in front of a comment",
       "\xEF\xBB\xBF; files\r\n[Printer]\r\n",
       {{FindingCode::kUtf8MarkBeforeOther, "", "", 1, "the first line reads \"\xEF\xBB\xBF; files\" (harmless"}}},
      // Windows never reads the lines of the section the mark hides, so none is
      // looked for under its UTF-8 name: the mark's finding is their only one.
      /* 7 */
      {"UTF-8 mark and a UTF-8 key of the section it hides",
       std::string("\xEF\xBB\xBF[Printer]\r\n") + kOverviewUtf8 + "=A.ZIP\r\n",
       {{FindingCode::kUtf8MarkBeforeSection, "Printer", "", 1, "the section Printer is never found"}}},
      /* 8 */
      {"UTF-8 mark before a UTF-8 section name, a UTF-8 key in the hidden and in the next section",
       std::string("\xEF\xBB\xBF[Dr\xC3\xA9"
                   "ck]\r\n") +
           kOverviewUtf8 + "=A.ZIP\r\n\r\n[Printer]\r\n" + kOverviewUtf8 + "=A.ZIP\r\n",
       {{FindingCode::kUtf8MarkBeforeSection,
         "Dr\xC3\xA9"
         "ck",
         "", 1, "is never found"},
        {FindingCode::kSavedAsUtf8, "Printer", kOverviewUtf8, 5, "is looked for and installed as"}}},
      /* 9 */
      {"UTF-16 LE within the code page", Utf16LittleEndian(u"[Printer]\r\n\u00DCbersicht.txt=A.ZIP\r\n"), {}},
      /* 10 */
      {"UTF-16 LE key beyond the code page",
       Utf16LittleEndian(u"[Printer]\r\n\u6587\u66F8.txt=A.ZIP\r\nREADME.TXT=A.ZIP\r\n"),
       {{FindingCode::kKeyBeyondCodePage, "Printer", "??.txt", 2,
         "the ANSI code page (1252) lacks characters of the key (U+6587 U+66F8), which the localiser reads as "
         "\"??.txt\": asked for by that name, the script gives no value, so the entry is skipped and the file is not "
         "installed"}}},
      /* 11 */
      {"UTF-16 LE value and section beyond the code page",
       Utf16LittleEndian(u"[\u0141\u00F3d\u017A]\r\nA.TXT=A.ZIP,NULL,NULL,ENG,INSTALLDIR,1,\u0141\u00F3d\u017A\r\n"),
       {{FindingCode::kSectionBeyondCodePage,
         "?\xF3"
         "d?",
         "", 1,
         "of the section name (U+0141 U+017A), which the localiser reads as \"?\xF3"
         "d?\""},
        {FindingCode::kValueBeyondCodePage,
         "?\xF3"
         "d?",
         "A.TXT", 2,
         "of the value (U+0141 U+017A in diskLabel), which the localiser reads as \"A.ZIP,NULL,NULL,ENG,INSTALLDIR,1,"
         "?\xF3"
         "d?\""}}},
      /* 12 */
      {"UTF-16 big-endian",
       std::string("\xFE\xFF\0[", 4),
       {{FindingCode::kUtf16BigEndian, "", "", 0,
         "the script is saved as UTF-16 big-endian, whose mark Windows does not recognise: it reads the file in the "
         "ANSI code page (1252), finds no section and nothing is installed"}}},
  };
  // Findings are collected afresh for each row, so an earlier row cannot leak into the count.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::vector<Finding> findings;
    // Appends to the vector rather than returning it; the table above assumes the vector starts
    // empty.
    FindEncodingProblems(row.bytes, kLatin1, &findings);
    // Asserted rather than expected, so the indexing below never runs past either vector when the
    // counts differ.
    ASSERT_EQ(findings.size(), row.findings.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
      // The built message is put in the trace, so a mismatch in any field shows the full text that
      // came out.
      const std::string message = FindingMessage(findings[i]);
      SCOPED_TRACE(message);
      EXPECT_EQ(DefinitionOf(findings[i].code).id, DefinitionOf(row.findings[i].code).id);
      EXPECT_EQ(findings[i].section, row.findings[i].section);
      EXPECT_EQ(findings[i].key, row.findings[i].key);
      // Encoding problems belong to the script rather than to any language's run, so they carry no
      // languages.
      EXPECT_EQ(findings[i].languages, std::vector<std::string>{});
      EXPECT_EQ(findings[i].line, row.findings[i].line);
      // A substring match, since each row holds only the part of the message it pins.
      EXPECT_NE(message.find(row.findings[i].message), std::string::npos);
    }
  }
}

// Counts the characters of folder levels that stand in front of the wanted path in a stored member
// name: "src/" gives 4 and "cd/src/" gives 7. Either slash matches a backslash, case is ignored,
// and the path must start behind a whole folder and end the name; otherwise the result is 0.
TEST(CheckerMemberNameTest, MeasuresTheFolderLevelsInFrontOfTheWantedPath) {
  // The extra field that carries the UTF-8 form of the name beside an ASCII stored name, for the
  // row that finds the name only there.
  const std::string unicodePath = UnicodePathExtra("src/ENG/Uebersicht.txt", std::string("src/ENG/") + kOverviewUtf8);
  const std::string utf8Wanted = std::string("ENG\\") + kOverviewUtf8;
  const std::string ansiWanted = std::string("ENG\\") + kOverviewAnsi;
  const struct {
    const char* name;
    std::string stored;
    std::uint16_t flags;
    std::string extra;
    std::string wantedAnsi;
    std::size_t inFront;
  } cases[] = {
      /* 0 */ {"one level", "src/ENG/HELP.TXT", 0, "", "ENG\\HELP.TXT", 4},
      /* 1 */ {"two levels", "cd/src/ENG/HELP.TXT", 0, "", "eng\\help.txt", 7},
      /* 2 */ {"backslashes", "src\\ENG\\HELP.TXT", 0, "", "ENG\\HELP.TXT", 4},
      /* 3 */ {"the path itself", "ENG/HELP.TXT", 0, "", "ENG\\HELP.TXT", 0},
      /* 4 */ {"not behind a whole folder", "xENG/HELP.TXT", 0, "", "ENG\\HELP.TXT", 0},
      /* 5 */ {"another file", "src/ENG/README.TXT", 0, "", "ENG\\HELP.TXT", 0},
      /* 6 */ {"the path with more behind it", "src/ENG/HELP.TXT/x", 0, "", "ENG\\HELP.TXT", 0},
      /* 7 */ {"a name flagged as UTF-8", std::string("src/ENG/") + kOverviewUtf8, 0x0800, "", ansiWanted, 4},
      /* 8 */ {"a Unicode path field", "src/ENG/Uebersicht.txt", 0, unicodePath, ansiWanted, 4},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // Views into the row's strings, not copies; the row outlives each pass of the loop, so the
    // pointers stay valid.
    const StoredName stored{row.flags, reinterpret_cast<const std::uint8_t*>(row.stored.data()), row.stored.size(),
                            reinterpret_cast<const std::uint8_t*>(row.extra.data()), row.extra.size()};
    // Only the two rows that want the non-ASCII name need a UTF-8 form that differs from the ANSI
    // one.
    const bool nonAscii = row.wantedAnsi == ansiWanted;
    // The first and third fields always take the ANSI text; the second takes the UTF-8 text in the
    // non-ASCII rows and the ANSI text in all others.
    const WantedName wanted{row.wantedAnsi.c_str(), nonAscii ? utf8Wanted.c_str() : row.wantedAnsi.c_str(),
                            row.wantedAnsi.c_str()};
    // Rows 7 and 8 find the name only through bit 11 of the flags or through the extra field, both
    // of which the row names call UTF-8, so they still count 4 in front.
    EXPECT_EQ(FoldersInFront(stored, wanted), row.inFront);
  }
}

// Each document that shows the usage shows the text --help prints, every line
// with the same indentation.
TEST(CheckerCommandLineTest, TheDocumentsShowTheUsageAsHelpPrintsIt) {
  // The usage is split into lines so each document line can be compared with one usage line.
  std::vector<std::string> usage;
  std::istringstream text(UsageText());
  for (std::string line; std::getline(text, line);) usage.push_back(line);
  // Guards against a usage text so short that finding it would prove little.
  ASSERT_GT(usage.size(), 10u);
  for (const char* document : {"README.md", "docs/script-format.md", "release/README.txt"}) {
    SCOPED_TRACE(document);
    // SOURCE_DIR is joined to the slash by literal concatenation, so the build must define it as a
    // string literal; a document that fails to open then shows as empty.
    std::ifstream file(std::string(SOURCE_DIR "/") + document);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    bool shown = false;
    // Slides a window the height of the usage down the document and stops at the first full copy.
    for (std::size_t at = 0; at + usage.size() <= lines.size() && !shown; ++at) {
      const std::size_t indent = lines[at].find(usage[0]);
      // The first usage line counts only where nothing but spaces stands in front of it; that
      // column becomes the indentation every following line must share.
      if (indent == std::string::npos || lines[at].find_first_not_of(' ') != indent) continue;
      shown = true;
      for (std::size_t i = 0; i < usage.size() && shown; ++i) {
        // Blank usage lines must be truly empty in the document, without trailing indentation.
        shown = lines[at + i] == (usage[i].empty() ? "" : std::string(indent, ' ') + usage[i]);
        // A copy that breaks part way is reported with its 1-based line, and the scan moves on, so
        // a later full copy can still satisfy the check below.
        if (!shown)
          ADD_FAILURE() << "line " << at + i + 1 << " is \"" << lines[at + i] << "\", not \"" << usage[i] << "\"";
      }
    }
    EXPECT_TRUE(shown) << "no copy of the usage's first line: " << usage[0];
  }
}

// Help is looked for across all arguments, whatever their position, before values are checked, so
// a missing value does not fail the parse; an argument taken as an option's value is not help.
TEST(CheckerCommandLineTest, AsksForTheUsageWhereverHelpStands) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    bool help;
  } cases[] = {
      {"--help", {"--help"}, true},
      {"-h", {"-h"}, true},
      {"/?", {"/?"}, true},
      {"after the folders", {"SRC", "ARC", "--help"}, true},
      {"before an option without its value", {"-h", "--lang"}, true},
      {"a folder named like it", {"SRC", "ARC", "--section", "-h"}, false},
      {"no help", {"SRC", "ARC"}, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    CheckRequest request;
    std::string problem;
    // Every row here is expected to parse; only the help flag differs between them.
    EXPECT_TRUE(ParseCommandLine(row.arguments, &request, &problem)) << problem;
    EXPECT_EQ(request.help, row.help);
  }
}

// --call names the sections in the installer's order, so the disk carries
// between them; --section checks each alone, and the two don't mix.
TEST(CheckerCommandLineTest, TakesTheSectionsInCallOrderOrEachAlone) {
  // The two folders are the positional arguments, even when options stand between them. Repeating
  // a section, compared without regard to case, is refused, and mixing the two options is refused
  // in either order.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    bool parsed;
    std::vector<std::string> sections;
    bool inCallOrder;
    const char* problem;
  } cases[] = {
      {"no section named", {"SRC", "ARC"}, true, {}, false, ""},
      {"sections alone",
       {"SRC", "ARC", "--section", "Help", "--section", "Printer"},
       true,
       {"Help", "Printer"},
       false,
       ""},
      {"calls in their order",
       {"--call", "Printer", "SRC", "--call", "Help", "ARC", "--call", "Fonts"},
       true,
       {"Printer", "Help", "Fonts"},
       true,
       ""},
      {"a call after a section",
       {"SRC", "ARC", "--section", "Help", "--call", "Printer"},
       false,
       {},
       false,
       "exclude each other"},
      {"a section after a call",
       {"SRC", "ARC", "--call", "Help", "--section", "Printer"},
       false,
       {},
       false,
       "exclude each other"},
      {"a section called twice",
       {"SRC", "ARC", "--call", "Help", "--call", "HELP"},
       false,
       {},
       false,
       "--call HELP: the section is named twice"},
      {"a section checked twice",
       {"SRC", "ARC", "--section", "Help", "--section", "help"},
       false,
       {},
       false,
       "--section help: the section is named twice"},
      {"a call without its name", {"SRC", "ARC", "--call"}, false, {}, false, "--call needs a value"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    CheckRequest request;
    std::string problem;
    EXPECT_EQ(ParseCommandLine(row.arguments, &request, &problem), row.parsed) << problem;
    // Rows that parse carry an empty problem, which find always locates at 0, so this check binds
    // only on the failing rows.
    EXPECT_NE(problem.find(row.problem), std::string::npos) << problem;
    // A failed parse leaves the request undefined for this test, so its fields are checked only
    // after success.
    if (!row.parsed) continue;
    EXPECT_EQ(request.sections, row.sections);
    EXPECT_EQ(request.sectionsInCallOrder, row.inCallOrder);
    EXPECT_EQ(request.scriptFolder, "SRC");
    EXPECT_EQ(request.archiveFolder, "ARC");
  }
}

// The JSON report takes its texts in UTF-8 and writes them so: only what JSON
// needs escaped and the control characters are escaped.
TEST(CheckerJsonTest, WritesUtf8TextsAsTheyAreEscapingQuotesBackslashesAndControls) {
  const struct {
    const char* name;
    std::string key;
    std::string written;  // between the quotes
  } cases[] = {
      /* 0 */ {"two bytes", kOverviewUtf8, kOverviewUtf8},
      /* 1 */
      {"three and four bytes", "\xE3\x82\xBD\xE8\xA1\xA8\xF0\x9F\x98\x80", "\xE3\x82\xBD\xE8\xA1\xA8\xF0\x9F\x98\x80"},
      /* 2 */ {"quote and backslash", "a\"b\\c", "a\\\"b\\\\c"},
      /* 3 */ {"C0 controls", "\x01\x1F", "\\u0001\\u001f"},
      /* 4 */ {"C1 controls", "\xC2\x80\xC2\x9F", "\\u0080\\u009f"},
      /* 5 */ {"beside C1: NBSP, U+00A9, DEL", "\xC2\xA0\xC2\xA9\x7F", "\xC2\xA0\xC2\xA9\x7F"},
      /* 6 */ {"a C2 lead byte at the end", "A\xC2", "A\xC2"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MediumReport report;
    KeyReport key;
    key.key = row.key;
    // The smallest report that writes a key: one section, one run, one key.
    report.sections.push_back({"Printer", {{"eng", {key}}}});
    const std::string json = FormatReportJson(report);
    // Finds the key's object by its opening, so the expected text must be exactly what stands
    // between the quotes.
    EXPECT_NE(json.find("{\"key\": \"" + row.written + "\", "), std::string::npos) << json;
  }
}

// Every text the JSON report and the page show passes through RewriteTexts: a
// byte no UTF-8 text holds alone, in each of them, is rewritten everywhere.
TEST(CheckerReportTextsTest, RewritesEveryTextTheJsonReportAndThePageShow) {
  // A byte no UTF-8 text holds on its own, so any place left unconverted keeps the output from
  // being UTF-8.
  const std::string u = "\xFC";
  MediumReport report;
  report.scriptPath = "Z:\\" + u + "\\MERAVINT.INI";
  report.archiveFolder = "Z:\\" + u + "\\ARC";
  // Every text field of the library entry gets the byte, so each must be rewritten for the check
  // below to pass.
  report.unzipLibrary = {"Z:\\" + u + "\\DUNZIP32.DLL",
                         LibraryBinding::kBound,
                         "1.0" + u,
                         false,
                         0,
                         VersionBlock::kRead,
                         "maker" + u,
                         "name" + u};
  KeyReport key;
  key.key = "KEY" + u;
  key.fate = KeyFate::kInstalled;
  key.archivePath = "Z:\\" + u + "\\ARC\\MAIN" + u + ".ZIP";
  key.memberPath = "ENG\\MEMBER" + u;
  key.keyword = "INSTALLDIR" + u;
  key.destinationFolder = "C:\\DEST" + u;
  key.diskWithoutArchive = "Z:\\DISK" + u;
  key.passedOver = {"COPY" + u + ".ZIP", "ENG\\COPY" + u};
  key.prompts.push_back({"Disk " + u, "Please insert " + u, "caption" + u, "Z:\\DISK" + u});
  key.attempts.push_back({key.archivePath, key.memberPath, key.destinationFolder, 0, "Z:\\READ" + u});
  // Copies with other fates, so the text of every fate's branch in both formats is exercised.
  KeyReport refused = key;
  refused.fate = KeyFate::kRefused;
  KeyReport skipped = key;
  skipped.fate = KeyFate::kSkipped;
  // The second run carries the third member set, so both kinds of run reach the output.
  report.sections.push_back({"Section" + u, {{"LANG" + u, {key, refused, skipped}}, {"OTHER" + u, {key}, true}}});
  report.callOrder = {"Section" + u};
  report.sections[0].runs[0].startDisk = "Disk " + u;
  report.sections[0].runs[0].startDiskFolder = "Z:\\DISK" + u;
  // Findings with text facts, list facts and languages, so the texts inside facts must be
  // rewritten too.
  report.findings.push_back(MakeFinding(FindingCode::kBlankAfterComma, "Section" + u, "KEY" + u,
                                        {TextFact(FactKey::kField, "subFolder"), TextFact(FactKey::kWritten, " " + u)},
                                        {"LANG" + u}));
  report.findings.push_back(MakeFinding(FindingCode::kKeywordUnknown, "Missing" + u, "NONE" + u,
                                        {TextFact(FactKey::kWritten, "SAME" + u)}, {"X" + u}));
  report.findings.push_back(
      MakeFinding(FindingCode::kNotFound, "Section" + u, "KEY" + u,
                  {ListFact(FactKey::kLyingOnDisks, {"Disk " + u}), ListFact(FactKey::kLyingInFolders, {"Z:\\D3" + u})},
                  {"LANG" + u}));
  // The fixture's texts do reach both documents unconverted.
  ASSERT_FALSE(IsUtf8(FormatReportJson(report)));
  // Proves that the byte reaches both documents before the rewrite, so passing afterwards is due
  // to RewriteTexts alone.
  ASSERT_FALSE(IsUtf8(FormatReportHtml(report)));

  // Converts each text in place: "KEY\xFC" becomes "KEY\xC3\xBC", the byte turning into its
  // two-byte UTF-8 form.
  RewriteTexts(&report, Utf8OfLatin1);
  const std::string json = FormatReportJson(report);
  const std::string html = FormatReportHtml(report);
  EXPECT_TRUE(IsUtf8(json)) << json;
  EXPECT_TRUE(IsUtf8(html)) << html;
  // Spot checks that the converted byte lands in a key, a fact, the languages, the call order, the
  // start disk and the list facts.
  EXPECT_NE(json.find("\"key\": \"KEY\xC3\xBC\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"written\": \"SAME\xC3\xBC\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"languages\": [\"LANG\xC3\xBC\"]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"callOrder\": [\"Section\xC3\xBC\"]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"startDisk\": {\"disk\": \"Disk \xC3\xBC\", \"folder\": \"Z:\\\\DISK\xC3\xBC\"}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"lyingOnDisks\": [\"Disk \xC3\xBC\"], \"lyingInFolders\": [\"Z:\\\\D3\xC3\xBC\"]"),
            std::string::npos)
      << json;
  EXPECT_NE(html.find("KEY\xC3\xBC"), std::string::npos);
}

// The text report goes to a terminal: a control character of the medium's
// texts is shown as \xHH, and every other byte, those of the ANSI code pages'
// double-byte characters too, as it is.
TEST(CheckerTextReportTest, ShowsTheMediumsControlCharactersEscaped) {
  // Each control byte becomes a backslash, x and two lowercase hex digits, tab and NUL included;
  // bytes of 0x80 and above, and a 0x5C following a lead byte, pass untouched.
  const struct {
    const char* name;
    std::string text;
    std::string shown;
  } cases[] = {
      /* 0 */ {"an escape sequence that clears the screen", "Disk\x1b[2J 1", "Disk\\x1b[2J 1"},
      /* 1 */ {"bell, tab and backspace", "a\x07\tb\x08", "a\\x07\\x09b\\x08"},
      /* 2 */ {"DEL", "x\x7Fy", "x\\x7fy"},
      /* 3 */
      {"code page 1252 beyond ASCII",
       "\xDC"
       "bersicht \x80",
       "\xDC"
       "bersicht \x80"},
      /* 4 */ {"code page 932: lead and trail bytes", "\x83\x5C\x95\x5C", "\x83\x5C\x95\x5C"},
      /* 5 */ {"a NUL", std::string("a\0b", 3), "a\\x00b"},
  };
  // Checks the escaping function alone before following it through the whole text report.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ControlCharactersEscaped(row.text), row.shown);
  }

  // Through the text report: a label in a prompt and a finding, a key.
  MediumReport report;
  KeyReport key;
  // A key carrying terminal control sequences, followed through the report's key lines.
  key.key = "A\x1b]0;owned\x07.TXT";
  key.fate = KeyFate::kDiskPrompt;
  key.archivePath = "C:\\ARC\\DISK2.ZIP";
  key.prompts.push_back({"Disk\x1b[2J", "Please insert Disk\x1b[2J in source drive", "caption", ""});
  report.sections.push_back({"Printer", {{"eng", {key}}}});
  // The prompt text also reaches the report through a finding's fact, a second path that must be
  // escaped too.
  report.findings.push_back(MakeFinding(
      FindingCode::kDiskNeeded, "Printer", key.key,
      {TextFact(FactKey::kArchive, "DISK2.ZIP"),
       TextFact(FactKey::kPrompt, "Please insert Disk\x1b[2J in source drive"), NumberFact(FactKey::kLaterKeys, 0)},
      {"eng"}));
  const std::string text = FormatReportText(report);
  // Only newline may appear raw below 0x20, and DEL never, wherever the text comes from.
  for (const char c : text) {
    EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F)
        << "a raw control character " << static_cast<int>(c) << " in\n"
        << text;
  }
  EXPECT_NE(text.find("A\\x1b]0;owned\\x07.TXT"), std::string::npos) << text;
  EXPECT_NE(text.find("the user is asked \"Please insert Disk\\x1b[2J in source drive\""), std::string::npos) << text;
  EXPECT_NE(text.find("prompt \"Please insert Disk\\x1b[2J in source drive\"; Cancel ends the run here"),
            std::string::npos)
      << text;
}

// A UTF-16 script's names that code page 1252 lacks show in the reports in
// Unicode as the script holds them; names the code page holds, texts other
// than names, and a name read alike from two the script holds stay as read.
TEST(CheckerNamesAsHeldTest, ShowsTheNamesOfAUtf16ScriptAsItHoldsThem) {
  // Two keys the code page lacks entirely, one it holds, and two Greek keys the code page reads
  // alike as "?.txt".
  const std::u16string script =
      u"[\u6587\u66F8]\r\n"
      u"\u6587\u66F8.txt=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
      u"caf\u00E9.txt=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
      u"\u0391.txt=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
      u"\u0392.txt=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n";
  // The UTF-8 form of the section name's two characters, the same two as in the encoding test's
  // U+6587 row.
  const std::string documentUtf8 = "\xE6\x96\x87\xE6\x9B\xB8";
  const struct {
    const char* name;
    std::string read;  // as the localiser reads it, in UTF-8
    std::string shown;
  } cases[] = {
      /* 0 */ {"a key the code page lacks", "??.txt", documentUtf8 + ".txt"},
      /* 1 */ {"a key the code page holds", "caf\xC3\xA9.txt", "caf\xC3\xA9.txt"},
      /* 2 */ {"two keys read alike", "?.txt", "?.txt"},
      /* 3 */ {"a name the script lacks", "README.TXT", "README.TXT"},
  };
  // Built from the UTF-16 bytes with the same conversions the reading used, so it can match each
  // read name to the one the script holds.
  const NamesAsHeld held(Utf16LittleEndian(script), Latin1Conversions(), Utf8OfLatin1);
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MediumReport report;
    KeyReport key;
    key.key = row.read;
    key.memberPath = "ENG\\" + row.read;
    // The read name appears in the section's key list, in a run's keys and in a finding; each of
    // these must be shown as held.
    report.sections.push_back({"??", {{"eng", {key}}}, {row.read}});
    report.findings.push_back(
        MakeFinding(FindingCode::kKeyBeyondCodePage, "??", row.read, {TextFact(FactKey::kKeyRead, row.read)}));
    // Rewrites the report's names in place; a read name with no single match in the script stays
    // as it was read.
    held.Show(&report);
    EXPECT_EQ(report.sections[0].name, documentUtf8);
    EXPECT_EQ(report.sections[0].keys[0], row.shown);
    EXPECT_EQ(report.sections[0].runs[0].keys[0].key, row.shown);
    EXPECT_EQ(report.findings[0].section, documentUtf8);
    EXPECT_EQ(report.findings[0].key, row.shown);
    // What the localiser builds and reads stays as it does.
    EXPECT_EQ(report.sections[0].runs[0].keys[0].memberPath, "ENG\\" + row.read);
    EXPECT_EQ(FactText(report.findings[0], FactKey::kKeyRead), row.read);
  }
  // A script in the ANSI code page holds its names as read.
  MediumReport report;
  report.sections.push_back({"??", {}});
  // An ANSI script holds no names beyond what is read, so its bytes do not turn the shown section
  // name into anything else.
  NamesAsHeld("[\xE6\x96\x87]\r\n", Latin1Conversions(), Utf8OfLatin1).Show(&report);
  EXPECT_EQ(report.sections[0].name, "??");
}
