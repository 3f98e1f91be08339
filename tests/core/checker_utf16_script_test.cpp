// A UTF-16 script as Windows reads it: the profile functions parse the text as
// the script holds it and convert each name and value into the code page on
// its way out, where best fit turns a full-width '=', '[', ']' or ';' into the
// ASCII one. Found by checker_script_fuzzer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker_text_stand_ins.h"
#include "finding_code.h"
#include "script_encoding.h"
#include "script_lines.h"

namespace {

struct ExpectedLine {
  std::size_t number;
  bool header;
  std::string section;
  std::string key;
  std::string value;
};

struct ExpectedFinding {
  std::string id;
  std::string section;
  std::string key;
  std::size_t line;
};

std::string Shown(const ExpectedLine& line) {
  return std::to_string(line.number) + (line.header ? " [" + line.section + "]" : " " + line.key + "=" + line.value) +
         " in [" + line.section + "]";
}

}  // namespace

TEST(CheckerUtf16ScriptTest, ParsesTheTextAsItIsHeldBeforeConvertingItsNames) {
  const TextConversions bestFit = BestFitLatin1Conversions();
  const struct {
    const char* name;
    std::u16string text;
    std::vector<ExpectedLine> lines;
    std::vector<ExpectedFinding> findings;
  } cases[] = {
      /* 0 */
      {"a full-width ']' inside a header's name",
       u"[A\uFF3DB]\r\nK.TXT=V\r\n",
       {{1, true, "A]B", "", ""}, {2, false, "A]B", "K.TXT", "V"}},
       {{"MC106", "A]B", "", 1}}},
      /* 1 */
      {"a full-width '=' inside a key",
       u"[P]\r\nA\uFF1DB=V\r\n",
       {{1, true, "P", "", ""}, {2, false, "P", "A=B", "V"}},
       {{"MC107", "P", "A=B", 2}}},
      /* 2 */
      {"a key in full-width brackets is no header",
       u"[P]\r\n\uFF3BH\uFF3D=V\r\nB.TXT=W\r\n",
       {{1, true, "P", "", ""}, {2, false, "P", "[H]", "V"}, {3, false, "P", "B.TXT", "W"}},
       {{"MC107", "P", "[H]", 2}}},
      /* 3 */
      {"a key after a full-width ';' is no comment",
       u"[P]\r\n\uFF1BK=V\r\n",
       {{1, true, "P", "", ""}, {2, false, "P", ";K", "V"}},
       {{"MC107", "P", ";K", 2}}},
      /* 4 */
      {"a full-width '=' inside a value's disk label",
       u"[P]\r\nK=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D\uFF1D1,1,D\r\n",
       {{1, true, "P", "", ""}, {2, false, "P", "K", "MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D=1,1,D"}},
       {{"MC108", "P", "K", 2}}},
      /* 5 */
      {"text beyond the code page after a header, not in its name",
       u"[P] ; \u6587\r\nK=V\r\n",
       {{1, true, "P", "", ""}, {2, false, "P", "K", "V"}},
       {}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string bytes = Utf16LittleEndian(row.text);
    const std::vector<ScriptLine> lines = LinesAsRead(bytes, bestFit);
    ASSERT_EQ(lines.size(), row.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const ScriptLine& line = lines[i];
      const ExpectedLine got{line.number, line.header, line.section, line.key, line.value};
      EXPECT_EQ(Shown(got), Shown(row.lines[i]));
    }
    const ScriptPlaces places(lines);
    for (const ExpectedLine& line : row.lines) {
      EXPECT_EQ(line.header ? places.HeaderLine(line.section) : places.KeyLine(line.section, line.key), line.number)
          << Shown(line);
    }
    std::vector<Finding> findings;
    FindEncodingProblems(bytes, bestFit, &findings);
    ASSERT_EQ(findings.size(), row.findings.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
      const Finding& finding = findings[i];
      const ExpectedFinding& expected = row.findings[i];
      EXPECT_EQ(DefinitionOf(finding.code).id, expected.id);
      EXPECT_EQ(finding.section, expected.section);
      EXPECT_EQ(finding.key, expected.key);
      EXPECT_EQ(finding.line, expected.line);
    }
  }
}
