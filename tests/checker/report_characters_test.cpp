// The medium's characters in the reports of the shipped meravint-check.exe: the
// JSON report and the page in UTF-8, read from the ANSI code page of the run
// (1252, the tests' own, and 1251 and 932 through the locale Wine starts in);
// the text report with the code page's bytes as they are.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "checker_program.h"
#include "files.h"
#include "medium_builder.h"
#include "page_reader.h"
#include "sample_media.h"
#include "temp_folder.h"

namespace {

std::string Utf8Of(const std::u16string& text) {
  if (text.empty()) return "";
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int size = static_cast<int>(text.size());
  std::string utf8(text.size() * 3, '\0');
  utf8.resize(WideCharToMultiByte(CP_UTF8, 0, wide, size, &utf8[0], static_cast<int>(utf8.size()), nullptr, nullptr));
  return utf8;
}

bool IsC1Control(char16_t unit) { return unit >= 0x80 && unit <= 0x9F; }

// The text as a JSON string holds it between its quotes: C1 controls escaped.
std::string JsonFormOf(const std::u16string& text) {
  std::string json;
  for (const char16_t unit : text) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(unit));
    json += IsC1Control(unit) ? escaped : unit == u'\\' ? "\\\\" : Utf8Of(std::u16string(1, unit));
  }
  return json;
}

// The text as the page shows it: C1 controls, which have no picture, as U+FFFD.
std::string PageFormOf(std::u16string text) {
  for (char16_t& unit : text) unit = IsC1Control(unit) ? u'\uFFFD' : unit;
  return Utf8Of(text);
}

// The text as the page writes it: its characters as UTF-8 bytes, the stand-in
// for a C1 control by its reference.
std::string PageBytesOf(const std::u16string& text) {
  std::string bytes;
  for (const char16_t unit : text) bytes += IsC1Control(unit) ? "&#xFFFD;" : Utf8Of(std::u16string(1, unit));
  return bytes;
}

bool IsUtf8(const std::string& text) {
  return text.empty() ||
         MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0) > 0;
}

// The code page's characters of 0x80 to 0x9F.
const char16_t kCp1252Upper[] =
    u"\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F"
    u"\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178";

std::string ScriptWithKey(const std::string& key) {
  return "[Printer]\r\n" + key + "=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n";
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// What the three reports show of the key, and of any language the archive's
// folders add, checked in each.
struct Expected {
  std::string keyBytes;              // in the script, and in the text report
  std::u16string key;                // the characters they stand for
  std::vector<std::u16string> more;  // languages
};

void ExpectReports(const Expected& expected, const CheckerOutput& text, const CheckerOutput& json,
                   const std::string& page) {
  EXPECT_EQ(text.err, "");
  EXPECT_NE(text.out.find("  " + expected.keyBytes + "  not installed"), std::string::npos) << text.out;

  EXPECT_EQ(json.err, "");
  EXPECT_TRUE(IsUtf8(json.out)) << json.out;
  EXPECT_NE(json.out.find("{\"key\": \"" + JsonFormOf(expected.key) + "\", "), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"member\": \"ENG\\\\" + JsonFormOf(expected.key) + "\""), std::string::npos) << json.out;
  for (const std::u16string& language : expected.more) {
    EXPECT_NE(json.out.find("{\"language\": \"" + JsonFormOf(language) + "\", "), std::string::npos) << json.out;
  }

  EXPECT_TRUE(IsUtf8(page));
  const Page read = ReadPage(page);
  ASSERT_EQ(read.problem, "");
  const PageElement* row = read.ById("s0k0");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(read.Inside(*row).at(0)->text, PageFormOf(expected.key));
  // The characters are the page's own bytes, not references.
  EXPECT_NE(page.find("<span class=\"name\">" + PageBytesOf(expected.key) + "</span>"), std::string::npos);
  std::vector<std::string> columns;
  for (const PageElement& element : read.elements) {
    if (element.tag == "th" && element.HasClass("language")) columns.push_back(element.text);
  }
  for (const std::u16string& language : expected.more) {
    EXPECT_NE(std::find(columns.begin(), columns.end(), PageFormOf(language)), columns.end()) << PageFormOf(language);
  }
}

}  // namespace

TEST(CheckerReportCharactersTest, ShowsTheKeysCharactersOfCodePage1252InTheJsonReportAndThePage) {
  ASSERT_EQ(GetACP(), 1252u) << "the tests' Wine prefix runs code page 1252";
  Expected expected;
  for (int byte = 0x80; byte <= 0x9F; ++byte) expected.keyBytes += static_cast<char>(byte);
  for (int byte = 0xC0; byte <= 0xFF; ++byte) expected.keyBytes += static_cast<char>(byte);
  expected.key = kCp1252Upper;
  for (char16_t code = 0xC0; code <= 0xFF; ++code) expected.key += code;  // as in Latin-1

  TempFolder root;
  const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
  LayMedium({"a key of every upper byte", ScriptWithKey(expected.keyBytes), {{"MAIN.ZIP", {"ENG/HELP.TXT"}}}}, folders);
  const std::string media = Quoted(folders.script) + " " + Quoted(folders.archives) + " --lang ENG";
  const CheckerOutput text = RunChecker(root, media);
  const CheckerOutput json = RunChecker(root, media + " --json");
  const CheckerOutput paged = RunChecker(root, media + " --html " + Quoted(root.Join("report.html")));
  EXPECT_EQ(paged.out, text.out);
  ExpectReports(expected, text, json, ReadTextFile(root.Join("report.html")));
}

TEST(CheckerReportCharactersTest, ReadsTheKeysCharactersInTheCodePageOfTheLocale) {
  std::u16string cyrillic;
  std::string cyrillicBytes;
  for (int byte = 0xC0; byte <= 0xFF; ++byte) {
    cyrillicBytes += static_cast<char>(byte);
    cyrillic += static_cast<char16_t>(0x0410 + byte - 0xC0);
  }
  const struct {
    const char* name;
    const char* locale;
    Expected expected;
    std::vector<std::string> members;
  } cases[] = {
      /* 0 */ {"1251", "ru_RU.UTF-8", {cyrillicBytes + "\xA8\xB8", cyrillic + u"\u0401\u0451", {}}, {"ENG/HELP.TXT"}},
      // Trail bytes that are backslashes, a one-byte katakana, and a language
      // folder whose name is a lead byte alone.
      /* 1 */
      {"932",
       "ja_JP.UTF-8",
       {"\x83\x5C\x95\x5C\xB1", u"\u30BD\u8868\uFF71", {u"\uFFFD"}},
       {"ENG/HELP.TXT", "\x83/HELP.TXT"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    TempFolder root;
    const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
    LayMedium({"a key in another code page", ScriptWithKey(row.expected.keyBytes), {{"MAIN.ZIP", row.members}}},
              folders);
    const std::vector<std::string> media = {folders.script, folders.archives};
    std::vector<std::string> json = media, paged = media;
    json.push_back("--json");
    paged.insert(paged.end(), {"--html", root.Join("report.html")});
    const CheckerOutput text = RunCheckerInLocale(row.locale, media);
    const CheckerOutput jsonOutput = RunCheckerInLocale(row.locale, json);
    EXPECT_EQ(RunCheckerInLocale(row.locale, paged).out, text.out);
    ExpectReports(row.expected, text, jsonOutput, ReadTextFile(root.Join("report.html")));
  }
}

// The names of a UTF-16 script that code page 1252 lacks: the JSON report and
// the page show them as the script holds them, and the text report as the
// localiser reads them; the member path is the one the localiser asks for.
TEST(CheckerReportCharactersTest, ShowsTheNamesOfAUtf16ScriptAsItHoldsThem) {
  ASSERT_EQ(GetACP(), 1252u) << "the tests' Wine prefix runs code page 1252";
  const SampleMedium* sample = FindSampleMedium("a script saved as UTF-16 LE, a name the ANSI code page lacks");
  ASSERT_NE(sample, nullptr);
  TempFolder root;
  const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
  LayMedium(sample->medium, folders);
  const std::string media = Quoted(folders.script) + " " + Quoted(folders.archives) + " --lang ENG";
  const std::string document = Utf8Of(u"\u6587\u66F8.txt");

  const CheckerOutput json = RunChecker(root, media + " --json");
  EXPECT_EQ(json.err, "");
  EXPECT_NE(json.out.find("{\"key\": \"" + document + "\", "), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"code\": \"MC107\", \"grade\": \"error\", \"section\": \"Printer\", \"key\": \"" +
                          document + "\""),
            std::string::npos)
      << json.out;
  EXPECT_EQ(json.out.find("\"member\": \"ENG\\\\" + document), std::string::npos) << json.out;

  const CheckerOutput paged = RunChecker(root, media + " --html " + Quoted(root.Join("report.html")));
  const std::string bytes = ReadTextFile(root.Join("report.html"));
  const Page page = ReadPage(bytes);
  ASSERT_EQ(page.problem, "");
  const PageElement* row = page.ById("s0k0");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(page.Inside(*row).at(0)->text.rfind(document, 0), 0u) << page.Inside(*row).at(0)->text;
  EXPECT_NE(bytes.find("<span class=\"name\">" + document + "</span>"), std::string::npos);

  const CheckerOutput text = RunChecker(root, media);
  EXPECT_NE(text.out.find("\n  ??.txt  "), std::string::npos) << text.out;
}
