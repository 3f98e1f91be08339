// The checker's rules natively, on small models of media: the table of finding
// codes, the script's lines, the findings of sections, runs, member names,
// replaced files, the space installed files need, members' expansion and the
// unzip library, the merging of languages, and a finding's line in the text and
// JSON reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "checker_text_stand_ins.h"
#include "disk_findings.h"
#include "entry_findings.h"
#include "expansion_ratios.h"
#include "finding_words.h"
#include "library_findings.h"
#include "medium_findings.h"
#include "member_name_misses.h"
#include "near_names.h"
#include "replaced_files.h"
#include "report_json.h"
#include "report_text.h"
#include "report_words.h"
#include "result_words.h"
#include "script_lines.h"
#include "section_findings.h"
#include "unasked_members.h"
#include "unzip_results.h"
#include "volume_space.h"

namespace {

// Built once and handed to every rule that reads or compares names; the member-name messages below
// give code page 1252 for it.
const TextConversions kLatin1 = Latin1Conversions();

// A finding's code as its id string, such as "MC301", looked up in the definitions table.
std::string IdOf(const Finding& finding) { return DefinitionOf(finding.code).id; }

std::vector<std::string> IdsOf(const std::vector<Finding>& findings) {
  std::vector<std::string> ids;
  for (const Finding& finding : findings) ids.push_back(IdOf(finding));
  return ids;
}

// One "id: message" line per finding. It is streamed after failed list checks so that a mismatch
// shows what the rule said.
std::string Described(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& finding : findings) text += IdOf(finding) + ": " + FindingMessage(finding) + "\n";
  return text;
}

KeyReport Key(const std::string& name, KeyFate fate) {
  KeyReport key;
  key.key = name;
  key.fate = fate;
  key.archivePath = "Z:\\ARC\\MAIN.ZIP";
  key.memberPath = "ENG\\" + name;
  key.keyword = "INSTALLDIR";
  return key;
}

// A model with our unzip library bound and the script of those bytes.
MediumReport BoundModel(const std::string& scriptBytes = "") {
  // The library must be bound and ours before FindMediumProblems goes on to the script and the
  // sections, as the MC601 check at the end of MakesEveryFindingOfTheModelAndPlacesItOnItsLine
  // shows.
  MediumReport report;
  report.unzipLibrary.binding = LibraryBinding::kBound;
  report.unzipLibrary.ours = true;
  report.scriptBytes = scriptBytes;
  return report;
}

// An attempt on member in archive, extracting to C:\DEST with the library's result; the archive
// appears first and last. Despite the name, it also stands for successful attempts when given
// kExtracted.
AttemptRecord Missed(const std::string& member, int result, const std::string& archive = "Z:\\ARC\\MAIN.ZIP") {
  return {archive, member, "C:\\DEST", result, archive};
}

// The anchors of the guide's headings, as Markdown renderers make them.
std::set<std::string> GuideAnchors() {
  // Read against SOURCE_DIR. If the guide can't be opened, no line is read and the set stays
  // empty, which the codes test asserts against.
  std::ifstream guide(SOURCE_DIR "/docs/checker-findings.md");
  std::set<std::string> anchors;
  std::string line;
  while (std::getline(guide, line)) {
    if (line.empty() || line[0] != '#') continue;
    std::string anchor;
    // Drops the leading '#'s, then keeps letters (folded to small), digits and '-', turns blanks
    // into '-' and drops every other character. For example, "### MC301" gives "-mc301" and "##
    // Not found (2)" gives "-not-found-2".
    for (const char c : line.substr(line.find_first_not_of('#'))) {
      if (c >= 'A' && c <= 'Z')
        anchor += static_cast<char>(c - 'A' + 'a');
      else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')
        anchor += c;
      else if (c == ' ')
        anchor += '-';
    }
    // The blank after the '#'s became leading '-'s; stripping them turns "-mc301" into "mc301".
    anchors.insert(anchor.substr(anchor.find_first_not_of('-')));
  }
  return anchors;
}

}  // namespace

TEST(CheckerFindingCodesTest, ListsEveryCodeOnceInItsGroupWithItsWordsAndGuideSection) {
  const std::set<std::string> anchors = GuideAnchors();
  ASSERT_FALSE(anchors.empty());
  std::set<std::string> ids;
  int group = 0;
  int number = 0;
  // Walks the table by index, where i is the code each row must hold.
  for (std::size_t i = 0; i < kFindingCodeCount; ++i) {
    const FindingDefinition& definition = kFindingDefinitions[i];
    SCOPED_TRACE(i);
    // The table is indexed by the code; a row left out is a row of zeros.
    ASSERT_NE(definition.id, nullptr);
    EXPECT_EQ(static_cast<std::size_t>(definition.code), i);
    // Address equality: DefinitionOf hands back the table's own row for the code.
    EXPECT_EQ(&DefinitionOf(definition.code), &definition);
    const std::string id = definition.id;
    ASSERT_EQ(id.size(), 5u);
    EXPECT_EQ(id.compare(0, 2, "MC"), 0);
    EXPECT_TRUE(ids.insert(id).second);
    // The first digit is the group and the last two are the number: "MC305" is group 3, number 5.
    const int idGroup = id[2] - '0';
    const int idNumber = std::stoi(id.substr(3));
    // Groups in order, numbers in each from 01 without a gap.
    EXPECT_TRUE(idGroup == group || idGroup == group + 1) << "after group " << group;
    // A new group starts counting again, so its first code must end in 01; after MC110, the next
    // code in group 2 must be MC201.
    if (idGroup != group) number = 0;
    EXPECT_EQ(idNumber, number + 1);
    group = idGroup;
    number = idNumber;
    // The summary must exceed ten characters, and the description must be longer than the summary.
    EXPECT_GT(std::string(definition.summary).size(), 10u);
    EXPECT_GT(std::string(definition.description).size(), std::string(definition.summary).size());
    // count on a set is 0 or 1, so the code's anchor must be one of the guide's headings.
    EXPECT_EQ(anchors.count(definition.helpAnchor), 1u) << definition.helpAnchor;
  }
  // After the loop, group holds the last code's group, so the table must reach group 6.
  EXPECT_EQ(group, 6);
}

TEST(CheckerScriptLinesTest, PlacesSectionsAndKeysOnTheLinesAnEditorNumbers) {
  const std::string ansi =
      "; a comment on line 1\r\n"
      "KEY=before every section, passed over\r\n"
      "[Printer]\r\n"
      "\r\n"
      "  README.TXT = MAIN.ZIP\r\n"
      "readme.txt=MAIN.ZIP\n"
      "[printer]\n"
      "HELP.TXT=MAIN.ZIP\n"
      "[Other]\r\n"
      "no equals sign\r\n"
      "FONTS.DAT=X\r\n";
  const struct {
    const char* name;
    std::string bytes;
    std::string section;
    std::string key;
    std::size_t line;
  } cases[] = {
      /* 0 */ {"a header", ansi, "Printer", "", 3},
      /* 1 */ {"a header in other letter case", ansi, "PRINTER", "", 3},
      /* 2 */ {"a key with blanks around it, its first line", ansi, "Printer", "README.TXT", 5},
      /* 3 */ {"a key in a repeated section", ansi, "Printer", "HELP.TXT", 8},
      /* 4 */ {"after a line of other text", ansi, "other", "fonts.dat", 11},
      /* 5 */ {"a key before every section", ansi, "", "KEY", 0},
      /* 6 */ {"a section the script lacks", ansi, "Missing", "", 0},
      /* 7 */ {"a key the section lacks", ansi, "Other", "README.TXT", 0},
      /* 8 */
      {"UTF-16 LE, as read in the code page", Utf16LittleEndian(u"[Printer]\r\n\u6587.txt=A\r\nB.TXT=A\r\n"), "Printer",
       "?.txt", 2},
      /* 9 */
      {"UTF-16 LE, a later key", Utf16LittleEndian(u"[Printer]\r\n\u6587.txt=A\r\nB.TXT=A\r\n"), "Printer", "B.TXT", 3},
      /* 10 */ {"a UTF-8 mark hides the first header", "\xEF\xBB\xBF[Printer]\r\nA=B\r\n", "Printer", "", 0},
      /* 11 */ {"UTF-16 big-endian: no section", std::string("\xFE\xFF\0[", 4), "[", "", 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The bytes are first read into lines through the conversions. In the UTF-16 cases a character
    // the code page lacks comes through as '?', so the key is looked up as "?.txt". In case 11 the
    // string's length of 4 keeps the embedded NUL.
    const ScriptPlaces places(LinesAsRead(row.bytes, kLatin1));
    // Lines count from 1, and 0 means not found. Headers and keys are found in any letter case,
    // and the first place wins: [Printer] on 3, and README.TXT on 5 rather than 6. A repeated
    // section's keys count as the first's, so HELP.TXT is on 8. A line without '=' is passed over,
    // and a key before every section, under section "", is not placed.
    EXPECT_EQ(row.key.empty() ? places.HeaderLine(row.section) : places.KeyLine(row.section, row.key), row.line);
  }
}

TEST(CheckerSectionFindingsTest, FindsWhatTheKeysAndValuesShow) {
  // Nine comma-separated fields with upper-case INSTALLDIR: a value that makes no finding.
  const std::string good = "MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1";
  const struct {
    const char* name;
    std::vector<std::string> keys;
    std::vector<ScriptValue> values;
    std::vector<std::string> ids;
    std::string message;  // a part of the last finding's
  } cases[] = {
      /* 0 */ {"clean", {"A.TXT"}, {{"A.TXT", good, true}}, {}, ""},
      /* 1 */ {"no keys", {}, {}, {"MC101"}, "the section is not in the script or has no keys"},
      /* 2 */
      {"a key three times in any letter case",
       {"A.TXT", "B.TXT", "a.txt", "A.TXT"},
       {{"A.TXT", good, true}, {"B.TXT", good, true}},
       {"MC210"},
       "the key appears 3 times: only the first value is ever read, and the file is worked on 3 times"},
      /* 3 */
      {"each distinct key's value once",
       {"A.TXT", "A.TXT", "B.TXT"},
       {{"A.TXT", "MAIN.ZIP,NULL,NULL,ENG,installdir,1,D,1,D", true}, {"B.TXT", ",NULL,NULL,ENG,SAME,x,D", true}},
       {"MC210", "MC206", "MC201", "MC204", "MC207", "MC208"},
       "diskNumber \"x\" is not a number: it counts as 0"},
      /* 4 */
      {"a value not read whole is told by its run", {"A.TXT"}, {{"A.TXT", std::string(100, ','), false}}, {}, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The section's name, no runs, the keys as written in the script, and one value for each
    // distinct key.
    SectionReport section{"Printer", {}, row.keys, row.values};
    std::vector<Finding> findings;
    FindSectionProblems(section, &findings);
    // Case 2: A.TXT, a.txt and A.TXT count as one key three times, so a single MC210 says 3. Case
    // 3: the repeated A.TXT still gets one MC210, and the last finding is B.TXT's about diskNumber
    // "x". Case 4: a value flagged as not read whole makes nothing here.
    EXPECT_EQ(IdsOf(findings), row.ids) << Described(findings);
    if (!findings.empty()) {
      EXPECT_NE(FindingMessage(findings.back()).find(row.message), std::string::npos) << Described(findings);
      EXPECT_EQ(findings.back().section, "Printer");
    }
  }
}

TEST(CheckerRunFindingsTest, TellsEachFateThatLosesAFile) {
  KeyReport notFound = Key("A.TXT", KeyFate::kNotFound);
  // Two attempts that missed the member, which the message counts as "2 places tried".
  notFound.attempts = {Missed("eng\\A.TXT", kMemberNotInArchive), Missed("ENG\\A.TXT", kMemberNotInArchive)};
  KeyReport refused = Key("A.TXT", KeyFate::kRefused);
  // A refused key's message gives the library's result in words.
  refused.result = kChecksumMismatch;
  KeyReport skipped = Key("A.TXT", KeyFate::kSkipped);
  skipped.skip = KeySkip::kMemberPathTooLong;
  KeyReport noArchive = Key("A.TXT", KeyFate::kSkipped);
  // Skipped for having no archive name: the run stays silent, because the entry's own check tells
  // it.
  noArchive.skip = KeySkip::kNoArchiveName;
  KeyReport prompt = Key("A.TXT", KeyFate::kDiskPrompt);
  prompt.archivePath = "Z:\\ARC\\DISK2.ZIP";
  prompt.prompts.push_back({"Disk 2", "Please insert Disk 2 in source drive", "caption", ""});
  KeyReport wrongDisk = prompt;
  // Giving a disk that lacks the archive turns MC401 into MC402.
  wrongDisk.diskWithoutArchive = "Z:\\D2";
  KeyReport wildcard = prompt;
  // An archive named with a wildcard: its prompt is left to the entry's MC215.
  wildcard.archivePath = "Z:\\ARC\\*.ZIP";
  KeyReport passedOver = Key("A.TXT", KeyFate::kInstalled);
  // passedOver holds the archive and member that the alternative archive was used in place of.
  passedOver.passedOver = {"MAIN.ZIP", "eng\\A.TXT"};
  // Keys after the prompt that the run never reaches. Their number goes into the prompt's message:
  // "2 later keys" in case 5, "1 later key" in case 6.
  const KeyReport unreached = Key("B.TXT", KeyFate::kNotReached);
  const struct {
    const char* name;
    std::vector<KeyReport> keys;
    std::vector<std::string> ids;
    std::string message;
  } cases[] = {
      /* 0 */ {"installed", {Key("A.TXT", KeyFate::kInstalled)}, {}, ""},
      /* 1 */
      {"in no place",
       {notFound},
       {"MC301"},
       "not installed: in no language folder and not under the fall-back folder (2 places tried)"},
      /* 2 */ {"refused", {refused}, {"MC302"}, "not installed: " + ResultInWords(kChecksumMismatch)},
      /* 3 */
      {"skipped", {skipped}, {"MC214"}, "the entry is skipped: its member path would be longer than the localiser"},
      /* 4 */ {"no archive name: told by the entry", {noArchive}, {}, ""},
      /* 5 */
      {"a disk prompt, two keys unreached",
       {prompt, unreached, unreached},
       {"MC401"},
       "needs another disk: DISK2.ZIP is not in the archive folder, so the user is asked \"Please insert Disk 2 in "
       "source drive\"; Cancel ends the run and 2 later keys are not installed"},
      /* 6 */
      {"the disk given lacks the archive",
       {wrongDisk, unreached},
       {"MC402"},
       "the disk given for \"Disk 2\" (Z:\\D2) does not hold DISK2.ZIP: the prompt \"Please insert Disk 2 in source "
       "drive\" comes back after OK, and only Cancel ends it; Cancel ends the run and 1 later key is not installed"},
      /* 7 */
      {"a copy passed over",
       {passedOver},
       {"MC303"},
       "serves the attempt in place of MAIN.ZIP eng\\A.TXT, which is never installed"},
      /* 8 */ {"the prompt of an archive named with a wildcard: told by the entry", {wildcard, unreached}, {}, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The section has a single run, in DEU, so each finding must carry just that language.
    SectionReport section{"Printer", {{"DEU", row.keys}}};
    std::vector<Finding> findings;
    FindRunProblems(section, &findings);
    EXPECT_EQ(IdsOf(findings), row.ids) << Described(findings);
    if (findings.empty()) continue;
    EXPECT_NE(FindingMessage(findings.back()).find(row.message), std::string::npos) << Described(findings);
    // Only A.TXT's fate loses a file; the unreached B.TXT keys make no finding of their own.
    EXPECT_EQ(findings.back().key, "A.TXT");
    EXPECT_EQ(findings.back().languages, std::vector<std::string>{"DEU"});
  }
}

// Where the disk in the drive lacks the file, the disks that hold it: the
// facts and words that tell the author which disk the entry should name.
TEST(CheckerRunFindingsTest, SaysOnWhichOtherDiskTheFileLies) {
  KeyReport wrongDisk = Key("A.TXT", KeyFate::kDiskPrompt);
  wrongDisk.archivePath = "Z:\\ARC\\DISK3.ZIP";
  wrongDisk.prompts.push_back({"Disk 2", "Please insert Disk 2 in source drive", "caption", ""});
  // Chained assignment: the disk given, which lacks DISK3.ZIP, is also the disk in the drive.
  wrongDisk.diskWithoutArchive = wrongDisk.driveFolder = "Z:\\D2";
  KeyReport notFound = Key("A.TXT", KeyFate::kNotFound);
  notFound.attempts = {Missed("eng\\A.TXT", kMemberNotInArchive), Missed("ENG\\A.TXT", kMemberNotInArchive)};
  notFound.driveFolder = "Z:\\D2";
  // With no disk given for the prompt, the finding is MC401, which says nothing of where the file
  // lies.
  KeyReport needed = wrongDisk;  // no disk given for the prompt
  needed.diskWithoutArchive.clear();
  const std::string promptBack =
      "the disk given for \"Disk 2\" (Z:\\D2) does not hold DISK3.ZIP: the prompt \"Please insert Disk 2 in source "
      "drive\" comes back after OK, and only Cancel ends it; Cancel ends the run";
  const std::string inNoPlace =
      "not installed: in no language folder and not under the fall-back folder (2 places tried)";
  const struct {
    const char* name;
    KeyReport key;
    std::vector<DiskFolder> lyingOn;
    const char* id;
    std::string message;  // the whole message
    std::string driveFact;
    bool told = true;  // the finding carries the disks of lyingOn
  } cases[] = {
      /* 0 */
      {"a prompt for the disk in the drive, the file on a disk given by number",
       wrongDisk,
       {{"3", "Z:\\D3"}},
       "MC402",
       promptBack + "; the file lies on disk 3 (Z:\\D3): name that disk in the entry",
       "Z:\\D2"},
      /* 1 */
      {"on the first disk, which no --disk names",
       wrongDisk,
       {{"", "Z:\\ARC"}},
       "MC402",
       promptBack + "; the file lies on the first disk (Z:\\ARC): name that disk in the entry",
       "Z:\\D2"},
      /* 2 */
      {"on three disks, one given by its label",
       wrongDisk,
       {{"1", "Z:\\ARC"}, {"Extras disk", "Z:\\D3"}, {"4", "Z:\\D4"}},
       "MC402",
       promptBack +
           "; the file lies on disk 1 (Z:\\ARC), disk \"Extras disk\" (Z:\\D3) and disk 4 (Z:\\D4): name that disk "
           "in the entry",
       "Z:\\D2"},
      /* 3 */
      {"a prompt for the disk in the drive, the file on no other disk", wrongDisk, {}, "MC402", promptBack, "Z:\\D2"},
      /* 4 */
      {"in no place of the disk in the drive, on the first disk",
       notFound,
       {{"", "Z:\\ARC"}},
       "MC301",
       inNoPlace + "; the disk in the drive (Z:\\D2) lacks it, but it lies on the first disk (Z:\\ARC)",
       "Z:\\D2"},
      /* 5 */ {"in no place of any disk: the drive is not told", notFound, {}, "MC301", inNoPlace, ""},
      /* 6 */
      {"a prompt for a disk not given says nothing of other disks",
       needed,
       {{"3", "Z:\\D3"}},
       "MC401",
       "needs another disk: DISK3.ZIP is not in the archive folder, so the user is asked \"Please insert Disk 2 in "
       "source drive\"; Cancel ends the run",
       "",
       false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    KeyReport key = row.key;
    // lyingOn lists the disks that hold the file, each as a label or number with its folder; an
    // empty label stands for the first disk.
    key.lyingOn = row.lyingOn;
    std::vector<Finding> findings;
    FindRunProblems({"Printer", {{"DEU", {key}}}}, &findings);
    ASSERT_EQ(IdsOf(findings), std::vector<std::string>{row.id}) << Described(findings);
    const Finding& finding = findings[0];
    // A disk is written "disk 3" for a number, "the first disk" for an empty label, and disk
    // "Extras disk" (quoted) for any other label; several are joined with ", " and " and ".
    EXPECT_EQ(FindingMessage(finding), row.message);
    std::vector<std::string> disks;
    std::vector<std::string> folders;
    for (const DiskFolder& disk : row.lyingOn) {
      // In the MC401 case the expected lists stay empty, because that finding carries none of the
      // disks of lyingOn.
      if (!row.told) break;
      disks.push_back(disk.disk);
      folders.push_back(disk.folder);
    }
    EXPECT_EQ(FactTexts(finding, FactKey::kLyingOnDisks), disks);
    EXPECT_EQ(FactTexts(finding, FactKey::kLyingInFolders), folders);
    // The disks fact exists only when there are disks to name; it is never present as an empty
    // list.
    EXPECT_EQ(FindFact(finding, FactKey::kLyingOnDisks) != nullptr, !disks.empty());
    // The drive's folder is a fact for MC402, and for MC301 only when the file lies on another
    // disk. Case 5 and the MC401 case leave it empty.
    EXPECT_EQ(FactText(finding, FactKey::kDiskFolder), row.driveFact);
  }

  // The languages whose file lies on the same disks say the same: one finding.
  KeyReport onFirst = notFound;
  onFirst.lyingOn = {{"", "Z:\\ARC"}};
  KeyReport onThird = notFound;
  onThird.lyingOn = {{"3", "Z:\\D3"}};
  std::vector<Finding> findings;
  // eng and DEU find the file on the first disk, and FRA on disk 3.
  FindRunProblems({"Printer", {{"eng", {onFirst}}, {"DEU", {onFirst}}, {"FRA", {onThird}}}}, &findings);
  MergeLanguages(&findings);
  // Findings with the same facts merge, so eng and DEU make one finding in run order and FRA's
  // stays apart.
  ASSERT_EQ(findings.size(), 2u) << Described(findings);
  EXPECT_EQ(findings[0].languages, (std::vector<std::string>{"eng", "DEU"}));
  EXPECT_EQ(findings[1].languages, std::vector<std::string>{"FRA"});

  MediumReport report;
  report.findings = {findings[0]};
  const std::string json = FormatReportJson(report);
  // The facts in JSON for the merged finding: 2 places tried, the drive's folder, and the first
  // disk's empty label with its folder. Backslashes are doubled by JSON escaping.
  EXPECT_NE(json.find("\"facts\": {\"count\": 2, \"diskFolder\": \"Z:\\\\D2\", \"lyingOnDisks\": [\"\"], "
                      "\"lyingInFolders\": [\"Z:\\\\ARC\"]}"),
            std::string::npos)
      << json;
}

TEST(CheckerMergeLanguagesTest, JoinsTheLanguagesOfFindingsThatSayTheSame) {
  // An MC301 whose count fact is the number of places tried.
  const auto notFound = [](const std::string& key, long long places, std::vector<std::string> languages) {
    return MakeFinding(FindingCode::kNotFound, "Printer", key, {NumberFact(FactKey::kCount, places)},
                       std::move(languages));
  };
  std::vector<Finding> findings = {
      notFound("A.TXT", 3, {"eng"}),
      notFound("A.TXT", 3, {"DEU"}),
      notFound("A.TXT", 2, {"FRA"}),  // other facts
      notFound("B.TXT", 3, {"DEU"}),  // another key
      notFound("A.TXT", 3, {"eng"}),  // a key written twice: its language once
      MakeFinding(FindingCode::kKeyRepeated, "Printer", "A.TXT", {NumberFact(FactKey::kCount, 2)}),
      MakeFinding(FindingCode::kKeyRepeated, "Printer", "A.TXT", {NumberFact(FactKey::kCount, 2)}),  // no languages
      notFound("A.TXT", 3, {"ITA"}),
  };
  // Merging joins the languages of findings that are alike in code, section, key and facts, even
  // when they lie far apart. ITA, listed last, joins the first finding, and eng, written twice,
  // counts once.
  MergeLanguages(&findings);
  // Five findings remain: A.TXT with 3 places (eng, DEU, ITA), A.TXT with 2 (FRA), B.TXT, and both
  // MC210s. The MC210s have no languages and stay apart although they are alike.
  ASSERT_EQ(findings.size(), 5u) << Described(findings);
  EXPECT_EQ(findings[0].languages, (std::vector<std::string>{"eng", "DEU", "ITA"}));
  EXPECT_EQ(findings[1].languages, std::vector<std::string>{"FRA"});
  EXPECT_EQ(findings[2].key, "B.TXT");
  EXPECT_EQ(IdOf(findings[3]), "MC210");
  EXPECT_EQ(IdOf(findings[4]), "MC210");
}

TEST(CheckerMemberNameMissesTest, NamesTheMemberTheEntryMeant) {
  const std::string overviewUtf8 =
      "\xC3\x9C"
      "bersicht.txt";
  const std::string overviewAnsi =
      "\xDC"
      "bersicht.txt";
  const std::string documentUtf8 = "\xE6\x96\x87.txt";
  const struct {
    const char* name;
    ListedName stored;
    std::string memberPath;  // the miss, in eng and in the stand-in
    std::vector<std::string> ids;
    std::string message;
  } cases[] = {
      /* 0 */
      {"a folder level too many, told once an archive and level",
       {0, "src/ENG/HELP.TXT", ""},
       "ENG\\HELP.TXT",
       {"MC304"},
       "MAIN.ZIP holds src/ENG/HELP.TXT where the localiser asks for ENG\\HELP.TXT: a folder level too many (src/)"},
      /* 1 */
      {"the script saved as UTF-8",
       {kFlagUtf8Name, "ENG/" + overviewUtf8, ""},
       "ENG\\" + overviewUtf8,
       {"MC305", "MC305"},
       "MAIN.ZIP holds ENG/" + overviewAnsi + ", the member the entry means, but the localiser asks for ENG\\" +
           overviewUtf8 + ": the script is saved as UTF-8"},
      /* 2 */
      {"a name beyond the code page",
       {kFlagUtf8Name, "ENG/" + documentUtf8, ""},
       "ENG\\" + documentUtf8,
       {"MC306", "MC306"},
       "MAIN.ZIP holds ENG/?.txt, the member the entry means, but the localiser asks for ENG\\" + documentUtf8 +
           ": the name has characters the ANSI code page (1252) lacks"},
      /* 3 */
      {"a name stored decomposed",
       {kFlagUtf8Name,
        "ENG/U\xCC\x88"
        "bersicht.txt",
        ""},
       "ENG\\" + overviewAnsi,
       {"MC307", "MC307"},
       "MAIN.ZIP holds ENG/" + overviewAnsi + " with its letters stored decomposed"},
      /* 4 */ {"another member", {0, "ENG/README.TXT", ""}, "ENG\\HELP.TXT", {}, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    KeyReport key = Key("HELP.TXT", KeyFate::kNotFound);
    // The miss under test, plus a successful attempt on another member that must not be taken for
    // one.
    key.attempts = {Missed(row.memberPath, kMemberNotInArchive), Missed("X\\HELP.TXT", kExtracted)};
    const SectionReport section{"Printer", {{"eng", {key}}, {"FRA", {key}, true}}};
    // OTHER.ZIP is listed but holds nothing.
    std::vector<ArchiveListing> archives{{"Z:\\ARC\\MAIN.ZIP", {row.stored}}, {"Z:\\ARC\\OTHER.ZIP", {}}};
    // The rules look names up in the index, so each listing is indexed with the same conversions
    // before use.
    for (ArchiveListing& listing : archives) IndexListing(&listing, kLatin1);
    std::vector<Finding> findings;
    // Case 0's extra "src/" is told once for the archive and level, although both runs miss. Case
    // 4's README.TXT is not the member the entry meant, so it makes nothing.
    FindMemberNameMisses(section, archives, kLatin1, &findings);
    EXPECT_EQ(IdsOf(findings), row.ids) << Described(findings);
    if (findings.empty()) continue;
    EXPECT_NE(FindingMessage(findings.front()).find(row.message), std::string::npos) << Described(findings);
    // An archive not listed, one that could not be read, tells nothing.
    std::vector<Finding> unlisted;
    // Given only OTHER.ZIP's listing, the miss in MAIN.ZIP finds no listing and makes no finding.
    FindMemberNameMisses(section, {archives.back()}, kLatin1, &unlisted);
    EXPECT_TRUE(unlisted.empty()) << Described(unlisted);
  }
}

TEST(CheckerReplacedFilesTest, TellsTheFilesAnInstallationReplacesAndTheTargetsThatRefuseOnce) {
  const struct {
    const char* name;
    std::string keyword;
    std::string folder;
    KeyFate fate;
    TargetFile target;
    std::vector<std::string> ids;
    std::string message;
    std::string outcome;  // the key's line in the report
  } cases[] = {
      /* 0 */
      {"nothing there", "INSTALLDIR", "C:\\DEST", KeyFate::kInstalled, TargetFile::kAbsent, {}, "", "installed from "},
      /* 1 */
      {"a file",
       "INSTALLDIR",
       "C:\\DEST",
       KeyFate::kInstalled,
       TargetFile::kFile,
       {"MC501"},
       "replaces the existing file C:\\DEST\\A.TXT",
       "installed from "},
      /* 2 */
      {"in the System folder",
       "SYSTEMDIR",
       "C:\\WINDOWS\\SYSTEM\\",
       KeyFate::kInstalled,
       TargetFile::kFile,
       {"MC501"},
       "replaces the existing file C:\\WINDOWS\\SYSTEM\\A.TXT in the System folder, where Windows",
       "installed from "},
      /* 3 */
      {"a read-only file in a driver folder",
       "NT40DRIVERSDIR",
       "C:\\S\\spool\\drivers\\w32x86",
       KeyFate::kRefused,
       TargetFile::kReadOnlyFile,
       {"MC502"},
       "A.TXT in a printer-driver folder of the System folder; it is read-only, and Windows refuses",
       "not installed: Windows refuses to replace the read-only file C:\\S\\spool\\drivers\\w32x86\\A.TXT "
       "(result 5)"},
      /* 4 */
      {"a folder in the way",
       "INSTALLDIR",
       "C:\\DEST",
       KeyFate::kRefused,
       TargetFile::kFolder,
       {"MC503"},
       "not installed: a folder C:\\DEST\\A.TXT has the file's name, and no file can replace it",
       "not installed: a folder C:\\DEST\\A.TXT has the file's name"},
      /* 5 */
      {"a folder left open", "INSTALLDIR", "", KeyFate::kInstalled, TargetFile::kFile, {}, "", "installed from "},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    KeyReport key = Key("A.TXT", row.fate);
    key.keyword = row.keyword;
    // Case 5 leaves the folder empty, and then even an existing file makes no finding.
    key.destinationFolder = row.folder;
    key.target = row.target;
    key.memberPath = "ENG\\A.TXT";
    // A refused key fails with kWriteFailed; an installed one extracts.
    key.result = row.fate == KeyFate::kRefused ? kWriteFailed : kExtracted;
    // B.TXT, never found, gives the run one MC301 of its own, so the run check below always finds
    // exactly that.
    const SectionReport section{"Printer", {{"eng", {key, Key("B.TXT", KeyFate::kNotFound)}}}};
    std::vector<Finding> findings;
    FindReplacedFiles(section, &findings);
    EXPECT_EQ(IdsOf(findings), row.ids) << Described(findings);
    if (!findings.empty()) {
      EXPECT_NE(FindingMessage(findings[0]).find(row.message), std::string::npos) << Described(findings);
    }
    // One cause, one finding: the refusal is not told again as the library's answer.
    std::vector<Finding> runFindings;
    FindRunProblems(section, &runFindings);
    // A.TXT's refusal, told here by MC502 or MC503, must not come back as the library's MC302.
    EXPECT_EQ(IdsOf(runFindings), std::vector<std::string>{"MC301"}) << Described(runFindings);
    // The table says what the finding says.
    MediumReport report;
    // The outcome text opens with the same cause: "installed from " for installed keys, and for
    // refused keys the read-only file or the folder in the way.
    const std::string outcome = OutcomeText(report, key, "");
    // find(...) == 0 tests that the text begins with the expected words.
    EXPECT_EQ(outcome.find(row.outcome), 0u) << outcome;
  }
}

TEST(CheckerLibraryFindingsTest, TellsWhyTheLibraryIsNotBoundOrNotOurs) {
  const struct {
    const char* name;
    LibraryBinding binding;
    unsigned loadError;
    bool ours;
    VersionBlock versionBlock;
    std::string maker;
    std::vector<std::string> ids;
    std::string message;
  } cases[] = {
      /* 0 */ {"ours", LibraryBinding::kBound, 0, true, VersionBlock::kRead, "", {}, ""},
      /* 1 */
      {"missing",
       LibraryBinding::kMissing,
       2,
       false,
       VersionBlock::kNone,
       "",
       {"MC601"},
       "the unzip library Z:\\S\\DUNZIP32.DLL cannot be bound: it is not in the script folder; StartLocaliser "
       "answers -1 and nothing of any section is installed"},
      /* 2 */
      {"not a DLL",
       LibraryBinding::kNotLoaded,
       193,
       false,
       VersionBlock::kNone,
       "",
       {"MC602"},
       "it cannot be loaded: it is no 32-bit Windows DLL, or a damaged one"},
      /* 3 */
      {"another error",
       LibraryBinding::kNotLoaded,
       5,
       false,
       VersionBlock::kNone,
       "",
       {"MC602"},
       "it cannot be loaded: the platform answers error 5"},
      /* 4 */
      {"no entry",
       LibraryBinding::kWithoutEntry,
       0,
       false,
       VersionBlock::kNone,
       "",
       {"MC603"},
       "it has no entry \"dunzip\""},
      /* 5 */
      {"no version block",
       LibraryBinding::kBound,
       0,
       false,
       VersionBlock::kNone,
       "",
       {"MC604"},
       "is not ours: it has no version block, which our DUNZIP32.DLL carries"},
      /* 6 */
      {"another maker's",
       LibraryBinding::kBound,
       0,
       false,
       VersionBlock::kRead,
       "Other Soft",
       {"MC605"},
       "is not ours: its version block names the maker \"Other Soft\" and \"Unzipper\", not ours"},
      /* 7 */
      {"no maker named",
       LibraryBinding::kBound,
       0,
       false,
       VersionBlock::kRead,
       "",
       {"MC605"},
       "is not ours: its version block names \"Unzipper\", not ours; the findings foresee"},
      /* 8 */
      {"no VERSION.DLL to read it",
       LibraryBinding::kBound,
       0,
       false,
       VersionBlock::kUnreadable,
       "",
       {"MC606"},
       "is not ours: its version block can't be read without the system's VERSION.DLL"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    UnzipLibraryReport library;
    library.path = "Z:\\S\\DUNZIP32.DLL";
    library.binding = row.binding;
    library.loadError = row.loadError;
    library.ours = row.ours;
    library.versionBlock = row.versionBlock;
    library.maker = row.maker;
    // The name the version block gives, quoted in the MC605 messages.
    library.name = "Unzipper";
    std::vector<Finding> findings;
    // A missing library gives MC601. One that won't load gives MC602, worded by the load error:
    // 193 as no 32-bit Windows DLL, any other number as the platform's error. A library without
    // the entry gives MC603. A bound library that is not ours gives MC604 with no version block,
    // MC605 for a block with or without a maker, and MC606 for a block that can't be read.
    FindLibraryProblems(library, &findings);
    EXPECT_EQ(IdsOf(findings), row.ids);
    if (findings.empty()) continue;
    EXPECT_NE(FindingMessage(findings[0]).find(row.message), std::string::npos) << FindingMessage(findings[0]);
    EXPECT_EQ(findings[0].section, "");
    EXPECT_EQ(findings[0].line, 0u);
  }
}

// The rules over a whole model: the unzip library first, the script's bytes,
// then the sections, each finding on its line.
TEST(CheckerMediumFindingsTest, MakesEveryFindingOfTheModelAndPlacesItOnItsLine) {
  MediumReport report = BoundModel(
      "[Printer]\r\n"
      "A.TXT=MAIN.ZIP,NULL,NULL,ENG,installdir,1,D,1,D\r\n"
      "B.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D\r\n"
      "\xC3\x9C"
      ".TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D\r\n"
      "[Empty]\r\n");
  KeyReport b = Key("B.TXT", KeyFate::kNotFound);
  b.attempts = {Missed("eng\\B.TXT", kMemberNotInArchive)};
  SectionReport printer{
      "Printer",
      {{"eng", {Key("A.TXT", KeyFate::kInstalled), b}}, {"FRA", {Key("A.TXT", KeyFate::kInstalled), b}, true}},
      {"A.TXT", "B.TXT"},
      {{"A.TXT", "MAIN.ZIP,NULL,NULL,ENG,installdir,1,D,1,D", true},
       {"B.TXT", "MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D", true}}};
  report.sections = {printer, {"Empty", {{"eng", {}}}}, {"Missing", {{"eng", {}}}}};
  FindMediumProblems(&report, kLatin1);
  const struct {
    const char* id;
    std::string section;
    std::string key;
    std::vector<std::string> languages;
    std::size_t line;
  } expected[] = {
      {"MC105", "Printer", "\xC3\x9C.TXT", {}, 4},
      {"MC206", "Printer", "A.TXT", {}, 2},
      {"MC301", "Printer", "B.TXT", {"eng", "FRA"}, 3},
      {"MC101", "Empty", "", {}, 5},
      {"MC101", "Missing", "", {}, 0},
  };
  // The script's MC105 comes first, then each section's findings in section order, with B.TXT's
  // MC301 merged over eng and FRA.
  ASSERT_EQ(report.findings.size(), std::size(expected)) << Described(report.findings);
  for (std::size_t i = 0; i < report.findings.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(IdOf(report.findings[i]), expected[i].id);
    EXPECT_EQ(report.findings[i].section, expected[i].section);
    EXPECT_EQ(report.findings[i].key, expected[i].key);
    EXPECT_EQ(report.findings[i].languages, expected[i].languages);
    EXPECT_EQ(report.findings[i].line, expected[i].line);
  }

  // Without its unzip library no section is looked at.
  report.unzipLibrary.binding = LibraryBinding::kMissing;
  FindMediumProblems(&report, kLatin1);
  // The earlier five findings are gone: a new pass replaces the report's findings, and with the
  // library missing only MC601 is made.
  EXPECT_EQ(IdsOf(report.findings), std::vector<std::string>{"MC601"});
}

// A section Windows never finds, which Wine's profile functions read all the
// same: every key of it not installed in the table, the encoding's finding the
// one finding of that cause.
TEST(CheckerMediumFindingsTest, TellsTheKeysOfASectionWindowsNeverFindsAsNotInstalled) {
  // [Printer]'s A.TXT names disk 2 "D2", and [Help]'s B.TXT names disk 1.
  const std::string lines =
      "[Printer]\r\nA.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,2,D2,1,D\r\n[Help]\r\nB.TXT=MAIN.ZIP,NULL,NULL,ENG,"
      "INSTALLDIR,1,D,1,D\r\n";
  std::string bigEndian = "\xFE\xFF";
  // A NUL before each byte, after the FE FF mark, turns the ASCII lines into UTF-16 big-endian.
  for (const char c : lines) bigEndian += std::string(1, '\0') + c;
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> ids;
    std::vector<KeyFate> fates;  // of A.TXT in [Printer], B.TXT in [Help]
    std::string outcome;         // of A.TXT
  } cases[] = {
      {"a UTF-8 mark before the first header",
       "\xEF\xBB\xBF" + lines,
       {"MC103"},
       {KeyFate::kSectionNotFound, KeyFate::kInstalled},
       "not installed: Windows never finds the section, whose header on line 1 follows a UTF-8 byte-order mark"},
      {"UTF-16 big-endian",
       bigEndian,
       {"MC102"},
       {KeyFate::kSectionNotFound, KeyFate::kSectionNotFound},
       "not installed: Windows finds no section in a script saved as UTF-16 big-endian"},
      {"no mark", lines, {"MC401"}, {KeyFate::kDiskPrompt, KeyFate::kInstalled}, "not installed: MAIN.ZIP"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MediumReport report = BoundModel(row.bytes);
    report.archiveFolder = "Z:\\ARC";
    // As Wine reads the script: [Printer]'s key asks for a disk not given.
    KeyReport a = Key("A.TXT", KeyFate::kDiskPrompt);
    a.archivePath = "Z:\\ARC\\MAIN.ZIP";
    a.prompts = {{"D2", "Please insert D2", "", ""}};
    a.attempts = {Missed("eng\\A.TXT", kMemberNotInArchive)};
    report.sections = {
        {"Printer", {{"eng", {a}}}, {"A.TXT"}, {{"A.TXT", "MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,2,D2,1,D", true}}},
        {"Help",
         {{"eng", {Key("B.TXT", KeyFate::kInstalled)}}},
         {"B.TXT"},
         {{"B.TXT", "MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D", true}}}};
    FindMediumProblems(&report, kLatin1);
    // With the UTF-8 mark, only [Printer] is lost (MC103), since the mark sticks to its header;
    // big-endian loses both sections (MC102). Either finding stands alone, so A.TXT's disk prompt,
    // which gives MC401 when there is no mark, is not told again.
    EXPECT_EQ(IdsOf(report.findings), row.ids) << Described(report.findings);
    // The pass rewrites the fate of every key in a lost section to kSectionNotFound, in place of
    // the fate Wine's reading gave.
    EXPECT_EQ(report.sections[0].runs[0].keys[0].fate, row.fates[0]);
    EXPECT_EQ(report.sections[1].runs[0].keys[0].fate, row.fates[1]);
    const std::string outcome = OutcomeText(report, report.sections[0].runs[0].keys[0], "");
    EXPECT_EQ(outcome.find(row.outcome), 0u) << outcome;
    // The summary counts the rewritten fates: with the mark, one of two keys is installed; with
    // big-endian, none of two.
    EXPECT_NE(
        SummaryLine(report).find(row.fates[1] == KeyFate::kInstalled ? "1 installed, 1 not" : "0 installed, 2 not"),
        std::string::npos)
        << SummaryLine(report);
  }
}

// A section whose name the code page can't hold: the checker, like the
// localiser, asks for it by the name as read and gets no keys. Its keys, as the
// script holds them, are not installed in every run, and its name's finding is
// the one error of that cause. A section that has no keys, or whose runs have
// their own, keeps them.
TEST(CheckerMediumFindingsTest, TellsTheKeysOfASectionNoCallNamesAsNotInstalled) {
  const struct {
    const char* name;
    std::u16string script;
    std::vector<std::string> ids;
    std::vector<std::string> keys;  // of the first section, in each run
    std::vector<KeyFate> fates;
  } cases[] = {
      /* 0 */ {"a name beyond the code page",
               u"[Printer \u6587\u66F8]\r\nA.TXT=MAIN.ZIP\r\n; a comment\r\n\u6587.TXT=MAIN.ZIP\r\n[Help]\r\n"
               u"B.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D\r\n",
               {"MC106", "MC107"},
               {"A.TXT", "?.TXT"},
               {KeyFate::kSectionNotFound, KeyFate::kSectionNotFound}},
      /* 1 */
      {"a name beyond the code page, no keys",
       u"[Printer \u6587\u66F8]\r\n[Help]\r\nB.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D\r\n",
       {"MC106"},
       {},
       {}},
      /* 2 */
      {"a name the code page holds, no keys",
       u"[Printer ??]\r\n[Help]\r\nB.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D\r\n",
       {"MC101"},
       {},
       {}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MediumReport report;
    report.unzipLibrary.binding = LibraryBinding::kBound;
    report.unzipLibrary.ours = true;
    // The script is UTF-16 LE, and in case 0 the section's name holds two characters the code page
    // lacks.
    report.scriptBytes = Utf16LittleEndian(row.script);
    report.archiveFolder = "Z:\\ARC";
    report.sections = {{"Printer ??", {{"eng", {}}, {"DEU", {}}}},
                       {"Help",
                        {{"eng", {Key("B.TXT", KeyFate::kInstalled)}}, {"DEU", {Key("B.TXT", KeyFate::kInstalled)}}},
                        {"B.TXT"},
                        {{"B.TXT", "MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D", true}}}};
    FindMediumProblems(&report, kLatin1);
    EXPECT_EQ(IdsOf(report.findings), row.ids) << Described(report.findings);
    ASSERT_FALSE(report.findings.empty());
    EXPECT_EQ(report.findings[0].line, 1u);
    // Case 0's runs are filled from the script: A.TXT and "?.TXT" as read, with the comment line
    // skipped, and each key is not installed, without any attempt.
    for (const LanguageRun& run : report.sections[0].runs) {
      SCOPED_TRACE(run.language);
      std::vector<std::string> keys;
      std::vector<KeyFate> fates;
      for (const KeyReport& key : run.keys) {
        keys.push_back(key.key);
        fates.push_back(key.fate);
        EXPECT_TRUE(key.attempts.empty());
        EXPECT_EQ(OutcomeText(report, key, ""),
                  "not installed: no call finds the section, whose name the ANSI code page can't hold");
      }
      EXPECT_EQ(keys, row.keys);
      EXPECT_EQ(fates, row.fates);
    }
    EXPECT_EQ(report.sections[1].runs[0].keys[0].fate, KeyFate::kInstalled);
    // Help's B.TXT in eng and DEU makes 2 installed. Case 0 adds 2 keys in 2 runs, so 4 not
    // installed; the other cases add none.
    const std::string installed = "2 installed, " + std::to_string(2 * row.keys.size()) + " not";
    EXPECT_NE(SummaryLine(report).find(installed), std::string::npos) << SummaryLine(report);
    EXPECT_EQ(ExitStatusOf(report), kExitErrors);
  }
}

// One cause, one finding: what follows from a name the code page changes goes
// into that name's finding.
TEST(CheckerMediumFindingsTest, FoldsTheConsequencesOfANameTheCodePageChanges) {
  std::vector<Finding> findings{
      MakeFinding(FindingCode::kTooFewFields, "Printer", "??.txt", {NumberFact(FactKey::kCount, 1)}),
      MakeFinding(FindingCode::kKeyBeyondCodePage, "Printer", "??.TXT", {TextFact(FactKey::kKeyRead, "??.TXT")}),
      MakeFinding(FindingCode::kNoArchiveName, "printer", "??.txt"),
      MakeFinding(FindingCode::kValueBeyondCodePage, "Printer", "??.txt"),
      MakeFinding(FindingCode::kTooFewFields, "Printer", "A.TXT", {NumberFact(FactKey::kCount, 1)}),
      MakeFinding(FindingCode::kSectionMissing,
                  "?\xF3"
                  "d?",
                  ""),
      MakeFinding(FindingCode::kSectionBeyondCodePage,
                  "?\xF3"
                  "d?",
                  ""),
      MakeFinding(FindingCode::kSavedAsUtf8,
                  "?\xF3"
                  "d?",
                  ""),
      MakeFinding(FindingCode::kSectionMissing, "Help", ""),
  };
  FoldConsequences(&findings);
  // The key's four findings fold into MC107, and the section's missing finding folds into MC106.
  // A.TXT's MC201, the section's MC105 and Help's MC101 stand. The cause that survives takes the
  // place of its group's first finding.
  EXPECT_EQ(IdsOf(findings), (std::vector<std::string>{"MC107", "MC201", "MC106", "MC105", "MC101"}))
      << Described(findings);
  EXPECT_EQ(findings[1].key, "A.TXT");
  EXPECT_EQ(findings[4].section, "Help");
}

// One cause, one finding: a value the code page changes is the cause of what
// its fields make as read; a name in it, of what the archives hold under the
// name read and of the prompt for an archive read so. Mistakes of the value as
// written, and misses that no changed name explains, stay.
TEST(CheckerMediumFindingsTest, FoldsWhatFollowsFromAValueTheCodePageChanges) {
  KeyReport installed = Key("A.TXT", KeyFate::kInstalled);
  KeyReport notFound = Key("A.TXT", KeyFate::kNotFound);
  notFound.attempts = {Missed("ENG\\??\\A.TXT", kMemberNotInArchive), Missed("ENG\\??\\A.TXT", kMemberNotInArchive)};
  KeyReport wildcardPrompt = Key("A.TXT", KeyFate::kDiskPrompt);
  // The archive name as read, with the changed characters turned into '?'.
  wildcardPrompt.archivePath = "Z:\\ARC\\??.ZIP";
  wildcardPrompt.prompts = {{"D", "Please insert D", "", ""}};
  KeyReport diskPrompt = wildcardPrompt;
  // The same prompt for the plain archive MAIN.ZIP, which no changed name explains.
  diskPrompt.archivePath = "Z:\\ARC\\MAIN.ZIP";
  TextConversions bestFit = kLatin1;
  // Only the full-width comma case uses this conversion, which reads that comma as ','; the other
  // cases keep kLatin1.
  bestFit.fromUtf8 = BestFitLatin1OfUtf8;
  const struct {
    const char* name;
    std::u16string value;
    KeyReport key;
    std::vector<std::string> ids;
    std::string message;  // of the first finding
    TextConversions conversions;
  } cases[] = {
      {"an archive name: the wildcard read and its prompt",
       u"\u6587\u66F8.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D",
       wildcardPrompt,
       {"MC110"},
       "lacks characters of the value (U+6587 U+66F8 in archiveName), which the localiser reads as \"??.ZIP,NULL,"
       "NULL,ENG,INSTALLDIR,1,D,1,D\": the localiser looks for the archive",
       kLatin1},
      {"an alternative archive name",
       u"MAIN.ZIP,\u6587.ZIP,NULL,ENG,INSTALLDIR,1,D,2,E",
       installed,
       {"MC110"},
       "(U+6587 in alternativeArchiveName)",
       kLatin1},
      {"a sub-folder: the member not found",
       u"MAIN.ZIP,NULL,\u6587\u66F8,ENG,INSTALLDIR,1,D,1,D",
       notFound,
       {"MC110"},
       "(U+6587 U+66F8 in subFolder)",
       kLatin1},
      {"a sub-folder, the archive on another disk",
       u"MAIN.ZIP,NULL,\u6587,ENG,INSTALLDIR,2,D,2,D",
       diskPrompt,
       {"MC110", "MC401"},
       "(U+6587 in subFolder)",
       kLatin1},
      {"a keyword",
       u"MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR\u6587,1,D,1,D",
       installed,
       {"MC110"},
       "(U+6587 in destinationKeyword)",
       kLatin1},
      {"a disk label",
       u"MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk \u6587,1,Disk \u6587",
       installed,
       {"MC108"},
       "(U+6587 in diskLabel, alternativeDiskLabel), which the localiser reads as \"MAIN.ZIP,NULL,NULL,ENG,"
       "INSTALLDIR,1,Disk ?,1,Disk ?\"; use",
       kLatin1},
      {"a disk label, a keyword mistyped as written",
       u"MAIN.ZIP,NULL,NULL,ENG,installdir,1,Disk \u6587,1,D",
       installed,
       {"MC108", "MC206"},
       "(U+6587 in diskLabel)",
       kLatin1},
      {"a disk label, a member missing as written",
       u"MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk \u6587,1,D",
       notFound,
       {"MC108", "MC301"},
       "(U+6587 in diskLabel)",
       kLatin1},
      {"a full-width comma read as a comma",
       u"MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,Disk\uFF0C2",
       installed,
       {"MC108"},
       "with a comma that moves the fields after it (as written there are 9)",
       bestFit},
      {"a label the code page holds",
       u"MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disque \u00E9t\u00E9,1,D",
       installed,
       {},
       "",
       kLatin1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MediumReport report;
    report.unzipLibrary.binding = LibraryBinding::kBound;
    report.unzipLibrary.ours = true;
    // Written as UTF-16 LE so the script holds every character of the value.
    report.scriptBytes = Utf16LittleEndian(u"[Printer]\r\nA.TXT=" + row.value + u"\r\n");
    report.archiveFolder = "Z:\\ARC";
    // The value as the profile functions hand it to the localiser.
    std::string utf8;
    // Encodes each UTF-16 unit as UTF-8 in one to three bytes; surrogate pairs are not handled,
    // and none occur here. For example, U+00E9 is below 0x800 and gives 0xC0 | 0x03 = 0xC3, then
    // 0x80 | 0x29 = 0xA9.
    for (const char16_t unit : row.value) {
      if (unit < 0x80) {
        utf8.push_back(static_cast<char>(unit));
      } else if (unit < 0x800) {
        utf8.push_back(static_cast<char>(0xC0 | (unit >> 6)));
        utf8.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
      } else {
        utf8.push_back(static_cast<char>(0xE0 | (unit >> 12)));
        utf8.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
      }
    }
    std::string read;
    // The conversions turn the UTF-8 value into the bytes the localiser reads, and that is the
    // value the section reports.
    row.conversions.fromUtf8(utf8, &read);
    report.sections = {{"Printer", {{"eng", {row.key}}}, {"A.TXT"}, {{"A.TXT", read, true}}}};
    FindMediumProblems(&report, row.conversions);
    // An archive, alternative archive, sub-folder or keyword the code page changes gives MC110 and
    // folds what it causes: the wildcard archive's prompt and the member not found. A changed disk
    // label gives MC108. Mistakes of the value as written stay beside these: MC206, MC301 for a
    // member no changed name explains, and MC401 for MAIN.ZIP's prompt. A label the code page
    // holds gives nothing.
    EXPECT_EQ(IdsOf(report.findings), row.ids) << Described(report.findings);
    if (!report.findings.empty()) {
      EXPECT_EQ(report.findings[0].line, 2u);
      EXPECT_NE(FindingMessage(report.findings[0]).find(row.message), std::string::npos)
          << FindingMessage(report.findings[0]);
    }
  }
}

// A ';' in a value is no comment: one finding names it as the cause, and the
// fields it runs into are not told again by their symptoms.
TEST(CheckerEntryFindingsTest, TellsASemicolonInAValueAsTheCause) {
  const struct {
    const char* name;
    std::string value;
    std::vector<std::string> ids;
    std::string message;
  } cases[] = {
      {"none", "A.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1", {}, ""},
      {"after a last comma",
       "A.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1,; new monitor 2.1",
       {"MC216"},
       "the ';' of \"; new monitor 2.1\" is no comment: the profile functions take only a line that begins with ';' "
       "for one, so it is part of a field after the ninth, which is ignored"},
      {"in the last field",
       "A.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1 ; new monitor 2.1",
       {"MC216"},
       "so it is part of the field alternativeDiskLabel"},
      {"after a comma and a blank, in a number",
       "A.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1, ; 1,Disk 1",
       {"MC216"},
       "so it is part of the field alternativeDiskNumber"},
      {"with commas after it", "A.ZIP,NULL,NULL,ENG ; a, b, c,INSTALLDIR,1,Disk 1,1,Disk 1", {"MC216", "MC207"}, ""},
      {"more fields before it",
       "A.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1,X,; note",
       {"MC216", "MC202"},
       "part of a field after the ninth"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::vector<Finding> findings;
    // The entry rules need only section, key and value, not a report.
    FindEntryProblems("Printer", "A.TXT", row.value, &findings);
    // The ';' is told once, naming where it lands: past the ninth field, in alternativeDiskLabel,
    // or after a blank in alternativeDiskNumber. In the last two cases a second finding stands
    // beside it.
    EXPECT_EQ(IdsOf(findings), row.ids) << Described(findings);
    if (!findings.empty()) {
      EXPECT_NE(FindingMessage(findings[0]).find(row.message), std::string::npos) << Described(findings);
    }
  }
}

// A key Windows takes for a device, in code page 1252 (the superscripts are
// one byte each there), is told as the cause of the library's refusal.
TEST(CheckerDeviceNamesTest, TellsEveryDeviceNameTheLibraryRefusesAsNotInstalled) {
  const struct {
    const char* name;
    std::string key;
    bool device;
  } cases[] = {
      {"COM1", "COM1", true},
      {"COM superscript one", "COM\xB9", true},
      {"COM superscript two", "COM\xB2", true},
      {"COM superscript three", "COM\xB3", true},
      {"LPT superscript one", "LPT\xB9", true},
      {"LPT superscript two", "LPT\xB2", true},
      {"LPT superscript three", "lpt\xB3", true},
      {"COM superscript one with an extension", "COM\xB9.TXT", true},
      {"CON with an extension", "con.txt", true},
      {"COM0", "COM0.TXT", false},
      {"COM10", "COM10", false},
      {"LPT with a superscript after a letter", "LPTX\xB9", false},
      {"a plain name", "README.TXT", false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MediumReport report = BoundModel();
    // Refused with kInvalidCommand in every case, so only the key's name decides between the two
    // codes.
    KeyReport key = Key(row.key, KeyFate::kRefused);
    key.result = kInvalidCommand;
    report.scriptBytes = "[Printer]\r\n" + row.key + "=MAIN.ZIP\r\n";
    report.sections = {{"Printer", {{"eng", {key}}, {"FRA", {key}, true}}, {row.key}}};
    FindMediumProblems(&report, kLatin1);
    // One finding for both languages: the device, or else the library's answer.
    ASSERT_EQ(report.findings.size(), 1u) << Described(report.findings);
    // COM1, COM or LPT followed by a superscript (in any letter case, with or without an
    // extension), and CON with an extension all count. COM0, COM10 and a letter between LPT and
    // the superscript do not.
    EXPECT_EQ(IdOf(report.findings[0]), row.device ? "MC217" : "MC302") << Described(report.findings);
    EXPECT_EQ(report.findings[0].languages, (std::vector<std::string>{"eng", "FRA"}));
    if (row.device) {
      EXPECT_EQ(FindingMessage(report.findings[0]),
                "not installed: Windows takes \"" + row.key +
                    "\" for a device, whatever extension follows, and the unzip library refuses it");
    }
  }
}

TEST(CheckerFindingLineTest, BeginsWithTheScriptAndLineAsCompilersWrite) {
  Finding inKey =
      MakeFinding(FindingCode::kNotFound, "Printer", "B.TXT", {NumberFact(FactKey::kCount, 3)}, {"eng", "FRA"});
  inKey.line = 12;
  Finding inSection = MakeFinding(FindingCode::kSectionMissing, "Empty", "");
  inSection.line = 7;
  const Finding whole =
      MakeFinding(FindingCode::kLibraryMissing, "", "", {TextFact(FactKey::kPath, "S\\DUNZIP32.DLL")});
  const struct {
    const char* name;
    Finding finding;
    std::string line;
  } cases[] = {
      {"a key in languages", inKey,
       "S\\MERAVINT.INI:12: error: [Printer] B.TXT (eng, any other language such as FRA): not installed: in no "
       "language folder and not under the fall-back folder (3 places tried) [MC301]"},
      {"a section", inSection,
       "S\\MERAVINT.INI:7: error: [Empty]: the section is not in the script or has no keys: nothing is installed "
       "[MC101]"},
      {"the medium as a whole", whole,
       "S\\MERAVINT.INI: error: the unzip library S\\DUNZIP32.DLL cannot be bound: it is not in the script folder; "
       "StartLocaliser answers -1 and nothing of any section is installed [MC601]"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // Format: the script, ':' and the line, then the grade, "[section] key (languages)", the
    // message and the code in brackets. With no line or section, the script stands alone before ":
    // error".
    EXPECT_EQ(FindingLine("S\\MERAVINT.INI", "FRA", row.finding), row.line);
  }

  MediumReport report;
  report.scriptPath = "S\\MERAVINT.INI";
  report.findings = {inKey, whole};
  const std::string json = FormatReportJson(report);
  // rfind with position 0 is a prefix test: the JSON must start with schema version 2.1.
  EXPECT_EQ(json.rfind("{\n  \"schemaVersion\": \"2.1\",\n", 0), 0u) << json;
  EXPECT_NE(json.find("{\"code\": \"MC301\", \"grade\": \"error\", \"section\": \"Printer\", \"key\": \"B.TXT\", "
                      "\"languages\": [\"eng\", \"FRA\"], \"line\": 12, \"facts\": {\"count\": 3}, \"message\": \"not "
                      "installed: in no language folder and not under the fall-back folder (3 places tried)\", "
                      "\"allowed\": null}"),
            std::string::npos)
      << json;
  // A whole-medium finding writes null for section, key and line, and an empty languages array.
  EXPECT_NE(
      json.find("{\"code\": \"MC601\", \"grade\": \"error\", \"section\": null, \"key\": null, \"languages\": [], "
                "\"line\": null, \"facts\": {\"path\": \"S\\\\DUNZIP32.DLL\"}"),
      std::string::npos)
      << json;
}

TEST(CheckerNearNamesTest, ChoosesTheNamesATypoMakes) {
  const struct {
    const char* name;
    std::string wanted;
    std::vector<std::string> candidates;
    std::vector<std::string> near;
  } cases[] = {
      /* 0 */ {"two letters swapped count as one", "Hlep", {"Help", "Printer", "Fonts"}, {"Help"}},
      /* 1 */ {"letter case is no difference", "HELP", {"help", "Halp"}, {"Halp"}},
      /* 2 */
      {"two letters away, nearest first", "README.TXT", {"READ.TXT", "READMEE.TXT"}, {"READMEE.TXT", "READ.TXT"}},
      /* 3 */ {"a short name allows one letter", "ABC", {"AXC", "XYC"}, {"AXC"}},
      /* 4 */
      {"the same file in another folder",
       "DEU\\SUB\\HELP.TXT",
       {"DEU/HELP.TXT", "DEU\\OTHER\\X.TXT"},
       {"DEU/HELP.TXT"}},
      /* 5 */ {"nothing near", "Printer", {"Fonts", "Help"}, {}},
      /* 6 */ {"at most the bound", "AAAA", {"AAAB", "AABA", "ABAA", "BAAA"}, {"AAAB", "AABA", "ABAA"}},
      /* 7 */ {"a name written twice, once", "Hlep", {"Help", "Help"}, {"Help"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // At most 3 names are returned. Case 6 has four names each one letter away and keeps three, in
    // candidate order. Case 2 gives READMEE.TXT (1 away) before READ.TXT (2). A three-letter name
    // allows one letter, so XYC is out. A name equal but for letter case is no near name, and a
    // name listed twice appears once.
    EXPECT_EQ(NearNames(row.wanted, row.candidates, 3), row.near);
  }
  // Insertion, deletion and change each count one edit: kitten to sitting is 3.
  EXPECT_EQ(EditDistance("kitten", "sitting"), 3u);
  EXPECT_EQ(EditDistance("", "abc"), 3u);
  // A swap of neighbouring letters counts as one edit, which "Hlep" needs to be near "Help".
  EXPECT_EQ(EditDistance("ab", "ba"), 1u);
  EXPECT_EQ(NameList({"A", "B"}), "A, B");
}

TEST(CheckerEntryFindingsTest, TellsWildcardsInTheArchiveNames) {
  const struct {
    const char* name;
    std::string value;
    std::vector<std::string> ids;
    std::string message;
  } cases[] = {
      /* 0 */ {"plain names", "MAIN.ZIP,ALT.ZIP,NULL,ENG,INSTALLDIR,1,D,2,E", {}, ""},
      /* 1 */
      {"a star in the alternative archive",
       "MAIN.ZIP,*.ZIP,NULL,ENG,INSTALLDIR,1,D,2,E",
       {"MC215"},
       "alternativeArchiveName \"*.ZIP\" holds a wildcard: the localiser's existence test passes on any file it "
       "matches"},
      /* 2 */
      {"a question mark in the main archive",
       "MAIN?.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D",
       {"MC215"},
       "archiveName \"MAIN?.ZIP\" holds a wildcard"},
      /* 3 */
      {"both", "M*.ZIP,A?.ZIP,NULL,ENG,INSTALLDIR,1,D,2,E", {"MC215", "MC215"}, "alternativeArchiveName \"A?.ZIP\""},
      /* 4 */ {"a wildcard in another field is no archive name", "MAIN.ZIP,NULL,S*B,ENG,INSTALLDIR,1,D*,1,D*", {}, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::vector<Finding> findings;
    // Only archiveName and alternativeArchiveName are checked for '*' or '?'; the same marks in
    // the sub-folder and disk labels pass. With wildcards in both names there are two MC215s, the
    // last one about the alternative archive.
    FindEntryProblems("Printer", "A.TXT", row.value, &findings);
    EXPECT_EQ(IdsOf(findings), row.ids) << Described(findings);
    if (findings.empty()) continue;
    // The finding is an error, not a warning.
    EXPECT_EQ(findings.back().grade, Grade::kError);
    EXPECT_NE(FindingMessage(findings.back()).find(row.message), std::string::npos) << Described(findings);
  }
}

TEST(CheckerLanguageFallbacksTest, TellsALanguageThatFallsBackWhereOthersHaveTheirOwnCopy) {
  KeyReport own = Key("HELP.TXT", KeyFate::kInstalled);
  // Installed from ENG's own copy.
  own.attempts = {Missed("ENG\\HELP.TXT", kExtracted)};
  // A key installed from ANY\HELP.TXT after its language's folder missed.
  const auto fallback = [](const std::string& language) {
    KeyReport key = Key("HELP.TXT", KeyFate::kInstalled);
    key.source = FileSource::kFallbackFolder;
    key.memberPath = "ANY\\HELP.TXT";
    key.attempts = {Missed(language + "\\HELP.TXT", kMemberNotInArchive), Missed("ANY\\HELP.TXT", kExtracted)};
    return key;
  };
  KeyReport everyFallback = fallback("ENG");
  // The language whose folder is the fall-back folder: its copy is the fall-back copy.
  KeyReport fallbackLanguage = Key("HELP.TXT", KeyFate::kInstalled);
  // Its own member is in "any", the fall-back folder written in lower case.
  fallbackLanguage.memberPath = "any\\HELP.TXT";
  fallbackLanguage.attempts = {Missed("any\\HELP.TXT", kExtracted)};
  // MAIN.ZIP has ENG's copy, a DEU folder with HLEP.TXT and README.TXT, an NLD folder, and the
  // fall-back copy; it has no FRA or ITA folder.
  std::vector<ArchiveListing> archives{{"Z:\\ARC\\MAIN.ZIP",
                                        {{0, "ENG/HELP.TXT", ""},
                                         {0, "DEU/", ""},
                                         {0, "DEU/HLEP.TXT", ""},
                                         {0, "DEU/README.TXT", ""},
                                         {0, "NLD/README.TXT", ""},
                                         {0, "ANY/HELP.TXT", ""}}}};
  // The rules ask the listing's files by folder, as a check indexes them.
  IndexListing(&archives.front(), kLatin1);
  const struct {
    const char* name;
    std::vector<LanguageRun> runs;
    std::vector<std::string> languages;  // of the findings, in order
    std::string message;                 // a part of the first finding's
  } cases[] = {
      /* 0 */
      {"a misnamed copy, its near name told",
       {{"ENG", {own}}, {"DEU", {fallback("DEU")}}},
       {"DEU"},
       "MAIN.ZIP has no DEU\\HELP.TXT where other languages have their own copy: the fall-back copy is installed; "
       "near names in the language's folder: DEU\\HLEP.TXT"},
      /* 1 */
      {"a forgotten copy, nothing near",
       {{"ENG", {own}}, {"NLD", {fallback("NLD")}}},
       {"NLD"},
       "MAIN.ZIP has no NLD\\HELP.TXT where other languages have their own copy: the fall-back copy is installed"},
      /* 2 */
      {"the stand-in and a language without a folder always fall back",
       {{"ENG", {own}}, {"FRA", {fallback("FRA")}, true}, {"ITA", {fallback("ITA")}}},
       {},
       ""},
      /* 3 */
      {"no language has its own copy", {{"ENG", {everyFallback}}, {"DEU", {fallback("DEU")}}}, {}, ""},
      /* 4 */
      {"only the fall-back folder's own language has the file",
       {{"any", {fallbackLanguage}}, {"DEU", {fallback("DEU")}}},
       {},
       ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const SectionReport section{"Printer", row.runs};
    std::vector<Finding> findings;
    FindLanguageFallbacks(section, archives, &findings);
    std::vector<std::string> languages;
    for (const Finding& finding : findings) {
      EXPECT_EQ(IdOf(finding), "MC308");
      EXPECT_EQ(finding.key, "HELP.TXT");
      for (const std::string& language : finding.languages) languages.push_back(language);
    }
    EXPECT_EQ(languages, row.languages) << Described(findings);
    if (findings.empty()) continue;
    EXPECT_NE(FindingMessage(findings.front()).find(row.message), std::string::npos) << Described(findings);
  }
}

TEST(CheckerDiskDisagreementsTest, TellsALabelWithTwoNumbersAndANumberWithTwoLabels) {
  // A value for MAIN.ZIP with no alternative archive and the last four fields given.
  const auto value = [](const std::string& key, const std::string& disks) {
    return ScriptValue{key, "MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR," + disks, true};
  };
  const struct {
    const char* name;
    std::vector<SectionReport> sections;
    std::vector<std::string> ids;
    std::string key;      // of the first finding
    std::string message;  // a part of the first finding's
  } cases[] = {
      /* 0 */
      {"one number and one label a disk",
       {{"A", {}, {}, {value("X.TXT", "1,Disk 1,1,Disk 1"), value("Y.TXT", "2,Disk 2,2,Disk 2")}}},
       {},
       "",
       ""},
      /* 1 */
      {"a label with another number in a later section",
       {{"A", {}, {}, {value("X.TXT", "1,Disk 1,1,Disk 1")}}, {"B", {}, {}, {value("Y.TXT", "2,Disk 1,2,Disk 1")}}},
       {"MC403"},
       "Y.TXT",
       "disk label \"Disk 1\" goes with disk number 2 here but with 1 in [A] X.TXT: one of them names the wrong "
       "disk"},
      /* 2 */
      {"a number with another label, told once",
       {{"A",
         {},
         {},
         {value("X.TXT", "1,Disk 1,1,Disk 1"), value("Y.TXT", "1,Driver disk,1,Driver disk"),
          value("Z.TXT", "1,Driver disk,1,Driver disk")}}},
       {"MC404"},
       "Y.TXT",
       "disk number 1 goes with the label \"Driver disk\" here but with \"Disk 1\" in [A] X.TXT"},
      /* 3 */
      {"the alternative disk counts only with an alternative archive",
       {{"A", {}, {}, {value("X.TXT", "1,Disk 1,2,Disk 1")}}},
       {},
       "",
       ""},
      /* 4 */
      {"the alternative disk of an alternative archive",
       {{"A", {}, {}, {{"X.TXT", "MAIN.ZIP,ALT.ZIP,NULL,ENG,INSTALLDIR,1,Disk 1,2,Disk 1", true}}}},
       {"MC403"},
       "X.TXT",
       "disk label \"Disk 1\" goes with disk number 2 here but with 1 in [A] X.TXT"},
      /* 5 */
      {"at odds on both sides: one finding, by the label",
       {{"A",
         {},
         {},
         {value("X.TXT", "1,Disk 1,1,Disk 1"), value("Y.TXT", "2,Disk 2,2,Disk 2"),
          value("Z.TXT", "2,Disk 1,2,Disk 1")}}},
       {"MC403"},
       "Z.TXT",
       "disk label \"Disk 1\" goes with disk number 2"},
      /* 6 */
      {"numbers compared as the localiser reads them; no label, no finding",
       {{"A",
         {},
         {},
         {value("X.TXT", "1,Disk 1,1,Disk 1"), value("Y.TXT", "01,Disk 1,01,Disk 1"), value("Z.TXT", "1,,1,")}}},
       {},
       "",
       ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::vector<Finding> findings;
    // A label with two numbers gives MC403 and a number with two labels gives MC404, on the later
    // entry. Alternative disk fields count only with an alternative archive, and then even within
    // one entry (case 4). In case 5, Z.TXT disagrees both ways yet makes one MC403. In case 2,
    // Z.TXT repeats Y.TXT's pairing and is not told again. "01" reads as 1, and an empty label
    // makes no pair.
    FindDiskDisagreements(row.sections, &findings);
    EXPECT_EQ(IdsOf(findings), row.ids) << Described(findings);
    if (findings.empty()) continue;
    // The first finding is on the entry that disagrees with an earlier one.
    EXPECT_EQ(findings.front().key, row.key);
    EXPECT_NE(FindingMessage(findings.front()).find(row.message), std::string::npos) << Described(findings);
  }
}

TEST(CheckerNearSectionsTest, NamesTheSectionsNearOneTheScriptLacks) {
  // The script has Help with a key, and Empty and Fonts without keys.
  MediumReport report =
      BoundModel("[Help]\r\nA.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D\r\n[Empty]\r\n[Fonts]\r\n");
  report.sections = {
      {"Hlep", {{"eng", {}}}}, {"Empyt", {{"eng", {}}}}, {"Empty", {{"eng", {}}}}, {"Printer", {{"eng", {}}}}};
  FindMediumProblems(&report, kLatin1);
  const struct {
    std::string section;
    std::string nearNames;
    std::string message;
  } expected[] = {
      {"Hlep", "Help", "the section is not in the script or has no keys: nothing is installed; the script has Help"},
      {"Empyt", "Empty", "; the script has Empty"},
      // A section without keys is in the script under its name.
      {"Empty", "", "nothing is installed"},
      {"Printer", "", "nothing is installed"},
  };
  // Every section asked for gets MC101: Hlep and Empyt are not in the script, and Empty and
  // Printer have no keys there.
  ASSERT_EQ(IdsOf(report.findings), (std::vector<std::string>{"MC101", "MC101", "MC101", "MC101"}))
      << Described(report.findings);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].section);
    const Finding& finding = report.findings[i];
    EXPECT_EQ(finding.section, expected[i].section);
    // Near names come from the script's sections. Empty is itself in the script, so it names none,
    // and Printer is near none.
    EXPECT_EQ(FactText(finding, FactKey::kNearNames), expected[i].nearNames);
    const std::string message = FindingMessage(finding);
    EXPECT_NE(message.find(expected[i].message), std::string::npos) << message;
    if (expected[i].nearNames.empty()) {
      EXPECT_EQ(message.find("the script has"), std::string::npos) << message;
    }
  }
}

TEST(CheckerDisksNotNamedTest, TellsADiskGivenThatNoEntryNames) {
  // X.TXT has no alternative archive. Y.TXT has EXTRAS.ZIP on disk 02, "Extras disk". Z.TXT names
  // disk 7, "Unused disk", without an alternative archive.
  const std::vector<SectionReport> sections{
      {"A",
       {},
       {},
       {{"X.TXT", "MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Driver disk,1,Driver disk", true},
        {"Y.TXT", "MAIN.ZIP,EXTRAS.ZIP,NULL,ENG,INSTALLDIR,1,Driver disk,02,Extras disk", true},
        {"Z.TXT", "MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Driver disk,7,Unused disk", true}}}};
  const struct {
    const char* name;
    std::string disk;
    bool named;
  } cases[] = {
      /* 0 */ {"a label", "Driver disk", true},
      /* 1 */ {"an alternative archive's label", "Extras disk", true},
      /* 2 */ {"a number, read as the localiser reads it", "2", true},
      /* 3 */ {"a label in other letter case is another", "driver disk", false},
      /* 4 */ {"a label written nowhere", "Disk 2", false},
      /* 5 */ {"a number no entry gives", "3", false},
      /* 6 */ {"the disk of no alternative archive", "Unused disk", false},
      /* 7 */ {"its number", "7", false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::vector<Finding> findings;
    FindDisksNotNamed(sections, {row.disk}, &findings);
    // "2" matches Y's "02" read as a number, labels compare in exact letter case, and Z's
    // alternative disk counts for nothing.
    EXPECT_EQ(IdsOf(findings), row.named ? std::vector<std::string>{} : std::vector<std::string>{"MC405"});
    if (findings.empty()) continue;
    // MC405 is about the --disk option, not about any section.
    EXPECT_TRUE(findings.front().section.empty());
    EXPECT_NE(
        FindingMessage(findings.front()).find("the disk \"" + row.disk + "\" given with --disk is named by no entry"),
        std::string::npos)
        << Described(findings);
  }
}

TEST(CheckerUnaskedMembersTest, TellsTheFilesNoEntryAsksForOnTheEntryTheirNameIsNear) {
  const std::string printer = "PRINTER.DLL=DRIVER.ZIP,NULL,drv,ENG,INSTALLDIR,1,D,1,D";
  // ENG/ and ENG/drv/ are folder entries, not files; the two copies are the members the entry asks
  // for.
  const std::vector<ListedName> driver{
      {0, "ENG/", ""}, {0, "ENG/drv/", ""}, {0, "ENG/drv/PRINTER.DLL", ""}, {0, "DEU/drv/PRINTER.DLL", ""}};
  const auto with = [&](std::vector<ListedName> more) {
    std::vector<ListedName> names = driver;
    names.insert(names.end(), more.begin(), more.end());
    return names;
  };
  const auto entry = [](const std::string& line) {
    const std::size_t equals = line.find('=');
    // Splits at the first '=' into key and value.
    return ScriptEntry{"Printer", line.substr(0, equals), line.substr(equals + 1)};
  };
  std::vector<ListedName> many = driver;
  // Twelve unasked files, OLD10 to OLD21.
  for (int i = 10; i < 22; ++i) many.push_back({0, "ENG/OLD" + std::to_string(i) + ".TXT", ""});
  // Told earlier in other letter case; section, key and archive must still match the entry's, as
  // case 3 needs.
  const Finding toldAsFallback = MakeFinding(
      FindingCode::kLanguageFallsBack, "printer", "printer.dll",
      {TextFact(FactKey::kArchive, "driver.zip"), TextFact(FactKey::kMember, "DEU\\drv\\PRINTER.DLL")}, {"deu"});
  // A finding on the section only, naming the src/ level.
  const Finding folderLevel =
      MakeFinding(FindingCode::kFolderLevelTooMany, "Printer", "",
                  {TextFact(FactKey::kArchive, "DRIVER.ZIP"), TextFact(FactKey::kStoredName, "src/ENG/drv/PRINTER.DLL"),
                   TextFact(FactKey::kMember, "ENG\\drv\\PRINTER.DLL"), TextFact(FactKey::kFolderLevel, "src/")});
  const Finding decomposed = MakeFinding(FindingCode::kMemberDecomposed, "Printer",
                                         "\xDC"
                                         "BER.TXT",
                                         {TextFact(FactKey::kArchive, "DRIVER.ZIP"),
                                          TextFact(FactKey::kStoredName,
                                                   "ENG/\xDC"
                                                   "BER.TXT"),
                                          TextFact(FactKey::kMember,
                                                   "ENG\\\xDC"
                                                   "BER.TXT")},
                                         {"eng"});
  struct Expected {
    std::string key;       // empty: the medium as a whole
    std::string members;   // the list, ", " between its names
    std::string askedFor;  // likewise; empty: no near name
    long long count;
  };
  const struct {
    const char* name;
    std::vector<std::string> entries;  // of [Printer]
    std::vector<ListedName> driver;    // DRIVER.ZIP's names
    std::vector<Finding> earlier;      // the findings made before
    std::vector<Expected> expected;
    std::string message;  // a part of the first finding's
  } cases[] = {
      /* 0 */
      {"every file asked for, folders no files", {printer}, driver, {}, {}, ""},
      /* 1 */
      {"a readme and a forgotten file, near no missing member",
       {printer},
       with({{0, "README.TXT", ""}, {0, "ENG/drv/PORT.DLL", ""}}),
       {},
       {{"", "README.TXT, ENG\\drv\\PORT.DLL", "", 2}},
       "Z:\\DISK1\\DRIVER.ZIP holds 2 files that no entry of the script asks for in any language folder or the "
       "fall-back folder, so nothing installs them: README.TXT, ENG\\drv\\PORT.DLL"},
      /* 2 */
      {"a member misnamed in one language's folder",
       {printer},
       {{0, "ENG/drv/PRINTER.DLL", ""}, {0, "DEU/drv/PRINTR.DLL", ""}},
       {},
       {{"PRINTER.DLL", "DEU\\drv\\PRINTR.DLL", "DEU\\drv\\PRINTER.DLL", 1}},
       "Z:\\DISK1\\DRIVER.ZIP holds DEU\\drv\\PRINTR.DLL, which no entry asks for, near DEU\\drv\\PRINTER.DLL, which "
       "this entry asks for and the archive lacks: most likely the member or the key is misnamed"},
      /* 3 */
      {"the same, told already by the language's fallback",
       {printer},
       {{0, "ENG/drv/PRINTER.DLL", ""}, {0, "DEU/drv/PRINTR.DLL", ""}},
       {toldAsFallback},
       {},
       ""},
      /* 4 */
      {"a key misnamed: every language's copy near it",
       {"PRNTER.DLL=DRIVER.ZIP,NULL,drv,ENG,INSTALLDIR,1,D,1,D"},
       driver,
       {},
       {{"PRNTER.DLL", "ENG\\drv\\PRINTER.DLL, DEU\\drv\\PRINTER.DLL", "ENG\\drv\\PRNTER.DLL, DEU\\drv\\PRNTER.DLL",
         2}},
       ""},
      /* 5 */
      {"letter case and either separator, as the unzip library compares",
       {printer},
       {{0, "eng\\drv\\printer.dll", ""}, {0, "Deu/DRV/Printer.Dll", ""}},
       {},
       {},
       ""},
      /* 6 */
      {"a name stored as UTF-8, asked for in the ANSI code page",
       {printer,
        "\xDC"
        "BER.TXT=DRIVER.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D"},
       with({{kFlagUtf8Name,
              "ENG/\xC3\x9C"
              "BER.TXT",
              ""}}),
       {},
       {},
       ""},
      /* 7 */
      {"a fall-back folder below a first-level folder",
       {printer, "README.TXT=DRIVER.ZIP,NULL,NULL,base\\eng,INSTALLDIR,1,D,1,D"},
       with({{0, "base/eng/README.TXT", ""}}),
       {},
       {},
       ""},
      /* 8 */
      {"the alternative archive's member asked for only by an entry that names it",
       {printer, "FONTS.DAT=DRIVER.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D",
        "HELP.TXT=EXTRAS.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D"},
       driver,
       {},
       {{"", "ENG\\FONTS.DAT", "", 1}},
       "Z:\\DISK2\\EXTRAS.ZIP holds a file that no entry of the script asks for in any language folder or the "
       "fall-back folder, so nothing installs it: ENG\\FONTS.DAT"},
      /* 9 */
      {"an entry naming the alternative archive asks in it",
       {printer, "FONTS.DAT=DRIVER.ZIP,extras.zip,NULL,ENG,INSTALLDIR,1,D,2,E"},
       driver,
       {},
       {},
       ""},
      /* 10 */
      {"a folder longer than a language code is none",
       {printer, "README.TXT=DRIVER.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D"},
       with({{0, "ENG/README.TXT", ""}, {0, "ALONGFOLDERNAMEOF20C/README.TXT", ""}}),
       {},
       {{"", "ALONGFOLDERNAMEOF20C\\README.TXT", "", 1}},
       ""},
      /* 11 */
      {"many files: the first ten named, the count tells them all",
       {printer},
       many,
       {},
       {{"",
         "ENG\\OLD10.TXT, ENG\\OLD11.TXT, ENG\\OLD12.TXT, ENG\\OLD13.TXT, ENG\\OLD14.TXT, ENG\\OLD15.TXT, "
         "ENG\\OLD16.TXT, ENG\\OLD17.TXT, ENG\\OLD18.TXT, ENG\\OLD19.TXT",
         "", 12}},
       "so nothing installs them: ENG\\OLD10.TXT, ENG\\OLD11.TXT, ENG\\OLD12.TXT, ENG\\OLD13.TXT, ENG\\OLD14.TXT, "
       "ENG\\OLD15.TXT, ENG\\OLD16.TXT, ENG\\OLD17.TXT, ENG\\OLD18.TXT, ENG\\OLD19.TXT and 2 more"},
      /* 12 */
      {"behind a folder level too many, told already",
       {printer},
       {{0, "src/ENG/drv/PRINTER.DLL", ""}, {0, "src/DEU/drv/PRINTER.DLL", ""}},
       {folderLevel},
       {},
       ""},
      /* 13 */
      {"the same without the folder level's finding",
       {printer},
       {{0, "src/ENG/drv/PRINTER.DLL", ""}, {0, "src/DEU/drv/PRINTER.DLL", ""}},
       {},
       {{"PRINTER.DLL", "src\\ENG\\drv\\PRINTER.DLL, src\\DEU\\drv\\PRINTER.DLL", "src\\drv\\PRINTER.DLL", 2}},
       ""},
      /* 14 */
      {"a name stored decomposed, told already",
       {printer,
        "\xDC"
        "BER.TXT=DRIVER.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D"},
       with({{kFlagUtf8Name,
              "ENG/U\xCC\x88"
              "BER.TXT",
              ""}}),
       {decomposed},
       {},
       ""},
      /* 15 */
      {"the same without the decomposed name's finding",
       {printer,
        "\xDC"
        "BER.TXT=DRIVER.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D"},
       with({{kFlagUtf8Name,
              "ENG/U\xCC\x88"
              "BER.TXT",
              ""}}),
       {},
       {{"\xDC"
         "BER.TXT",
         "ENG\\U?BER.TXT",
         "ENG\\\xDC"
         "BER.TXT",
         1}},
       ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::vector<ScriptEntry> entries;
    for (const std::string& line : row.entries) entries.push_back(entry(line));
    // As a check lists them: the archives an entry names.
    std::vector<ArchiveListing> archives{{"Z:\\DISK1\\DRIVER.ZIP", row.driver, "DRIVER.ZIP"}};
    // EXTRAS.ZIP is listed only when some entry's text names it, as a check lists only the
    // archives entries name.
    const bool extrasNamed = std::any_of(row.entries.begin(), row.entries.end(), [](const std::string& line) {
      return FolderKey(line).find("EXTRAS.ZIP") != std::string::npos;
    });
    if (extrasNamed) archives.push_back({"Z:\\DISK2\\EXTRAS.ZIP", {{0, "ENG/FONTS.DAT", ""}}, "EXTRAS.ZIP"});
    for (ArchiveListing& listing : archives) IndexListing(&listing, kLatin1);
    std::vector<Finding> findings = row.earlier;
    // Case 1: unasked files near no missing member make one finding for the archive. Case 2:
    // PRINTR.DLL lies near a member the entry asks for and lacks, so it is told on that key,
    // unless a fall-back finding told it already (case 3). Cases 5 to 7 still match despite letter
    // case, separators, UTF-8 names and deeper fall-back folders. Case 10: a 20-character folder
    // is no language folder. Cases 12 and 14: an earlier finding on the same cause silences this
    // one.
    FindUnaskedMembers(entries, archives, kLatin1, &findings);
    // The earlier findings go in first so the rule can see what was already told; they are then
    // cut off, leaving only what this rule added.
    findings.erase(findings.begin(), findings.begin() + static_cast<std::ptrdiff_t>(row.earlier.size()));
    ASSERT_EQ(findings.size(), row.expected.size()) << Described(findings);
    for (std::size_t i = 0; i < findings.size(); ++i) {
      const Finding& finding = findings[i];
      const Expected& expected = row.expected[i];
      EXPECT_EQ(IdOf(finding), "MC309");
      EXPECT_EQ(finding.grade, Grade::kWarning);
      // A finding with a key belongs to Printer; one about the archive as a whole has neither
      // section nor key.
      EXPECT_EQ(finding.section, expected.key.empty() ? "" : "Printer");
      EXPECT_EQ(finding.key, expected.key);
      EXPECT_TRUE(finding.languages.empty());
      EXPECT_EQ(NameList(FactTexts(finding, FactKey::kMembers)), expected.members);
      EXPECT_EQ(NameList(FactTexts(finding, FactKey::kAskedFor)), expected.askedFor);
      EXPECT_EQ(FindFact(finding, FactKey::kAskedFor) != nullptr, !expected.askedFor.empty());
      // The count covers every unasked file, even past the ten the list names (12 in case 11).
      EXPECT_EQ(FactNumber(finding, FactKey::kCount), expected.count);
    }
    if (findings.empty()) continue;
    EXPECT_NE(FindingMessage(findings.front()).find(row.message), std::string::npos) << Described(findings);
  }
}

namespace {

// A key installed into the folder from a member of that many bytes, over a
// file of oldSize bytes (none when negative).
KeyReport InstalledFile(const std::string& name, const std::string& folder, std::uint64_t size,
                        long long oldSize = -1) {
  KeyReport key = Key(name, KeyFate::kInstalled);
  key.destinationFolder = folder;
  // The compressed size is a third of the size plus one, so 100 bytes come from 34, far under the
  // expansion bounds.
  key.member = {true, size / 3 + 1, size};
  // A negative oldSize leaves the target absent; otherwise the key replaces an existing file of
  // that size.
  if (oldSize >= 0) {
    key.target = TargetFile::kFile;
    key.targetSize = static_cast<std::uint64_t>(oldSize);
  }
  return key;
}

}  // namespace

TEST(CheckerExpansionRatiosTest, TellsMembersThatExpandPastWhatDeflateMakesOfRealFiles) {
  constexpr std::uint64_t kMiB = 1024 * 1024;
  const struct {
    const char* name;
    MemberSizes sizes;
    std::string message;  // empty: no finding
  } cases[] = {
      /* 0 */ {"stored", {true, 2 * kMiB, 2 * kMiB}, ""},
      /* 1 */ {"a driver's DLL at 28 to 1", {true, 2 * kMiB / 28, 2 * kMiB}, ""},
      /* 2 */
      {"16 MiB of zeros as zip packs them",
       {true, 16316, 16 * kMiB},
       "MAIN.ZIP records its member ENG\\A.DAT as 16777216 bytes (16.0 MiB) from 16316 bytes (15.9 KiB) of data, "
       "1028 to 1: past 200 to 1, more than deflate makes of real files (1032 to 1 at its very most); the unzip "
       "library and the target's disk are asked for far more than the medium holds"},
      /* 3 */ {"200 to 1 exactly", {true, 10 * kMiB, 2000 * kMiB}, ""},
      /* 4 */ {"a byte past 200 to 1", {true, 10 * kMiB, 2000 * kMiB + 1}, "past 200 to 1"},
      /* 5 */ {"at the floor, whatever the ratio", {true, 1000, kMiB}, ""},
      /* 6 */ {"a byte past the floor", {true, 1000, kMiB + 1}, "1048577 bytes (1.0 MiB) from 1000 bytes"},
      /* 7 */
      {"no data at all", {true, 0, 2 * kMiB}, "as 2097152 bytes (2.0 MiB) from 0 bytes of data: past 200 to 1"},
      /* 8 */
      {"5 GiB from zip64's fields",
       {true, 5 * kMiB, 5120 * kMiB},
       "as 5368709120 bytes (5.0 GiB) from 5242880 bytes (5.0 MiB) of data, 1024 to 1"},
      /* 9 */
      {"the largest size a directory records",
       {true, 1, ~std::uint64_t{0}},
       "as 9223372036854775807 bytes (8388607.9 TiB) from 1 byte of data"},
      /* 10 */ {"not found: no sizes", {false, 0, 16 * kMiB}, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    KeyReport key = Key("A.DAT", KeyFate::kInstalled);
    key.memberPath = "ENG\\A.DAT";
    key.member = row.sizes;
    KeyReport other = Key("B.DAT", KeyFate::kInstalled);
    other.member = {true, 100, 200};
    // The same member in three languages, asked for in another letter case
    // by one, and a key written twice: one finding that lists the languages.
    KeyReport asEng = key;
    asEng.memberPath = "eng\\A.DAT";
    const SectionReport section{"Printer",
                                {{"ENG", {key, other, key}}, {"eng", {asEng, other}}, {"FRA", {key, other}, true}}};
    std::vector<Finding> findings;
    // A member must pass both bounds: a ratio above 200 to 1 (case 3, at exactly 200, makes none;
    // case 4, a byte more, does) and a size above the floor (case 5 at 1 MiB makes none; case 6
    // does). Case 2: 16777216 / 16316 is about 1028.3, written "1028 to 1". Zero bytes of data
    // count as past the ratio, and a member not found has no sizes to judge.
    FindFarExpansions(section, &findings);
    if (row.message.empty()) {
      EXPECT_TRUE(findings.empty()) << Described(findings);
      continue;
    }
    ASSERT_EQ(IdsOf(findings), std::vector<std::string>{"MC505"}) << Described(findings);
    EXPECT_EQ(findings[0].grade, Grade::kWarning);
    EXPECT_EQ(findings[0].key, "A.DAT");
    EXPECT_EQ(findings[0].languages, (std::vector<std::string>{"ENG", "eng", "FRA"}));
    EXPECT_NE(FindingMessage(findings[0]).find(row.message), std::string::npos) << Described(findings);
    // The limit fact carries the ratio bound that the message names.
    EXPECT_EQ(FactNumber(findings[0], FactKey::kLimit), static_cast<long long>(kSaneExpansionRatio));
  }
  // The code's words in the guide, the page and SARIF say the rule's bounds.
  const std::string description = DefinitionOf(FindingCode::kMemberExpandsFar).description;
  // The description must write each bound as the constants make it, so changing a constant without
  // changing its words fails here.
  for (const std::string& bound :
       {std::to_string(kSaneExpansionRatio) + " times", std::to_string(kExpansionFloor / kMiB) + " MiB",
        std::to_string(kDeflateCeilingRatio) + " to 1"})
    EXPECT_NE(description.find(bound), std::string::npos) << bound;
}

TEST(CheckerVolumeSpaceTest, TellsAnInstallationThatOutgrowsTheFreeSpaceOfAVolume) {
  const std::string dest = "C:\\DEST";
  const std::string win = "C:\\WIN";
  const std::string other = "D:\\OTHER";
  const struct {
    const char* name;
    std::vector<std::vector<KeyReport>> sections;  // one run each, in language eng
    std::vector<DestinationSpace> destinations;
    bool inCallOrder;
    // The finding: its key, needed, free, files, keys named, folder asked; no key: none.
    std::string key = "";
    long long needed = 0;
    long long free = 0;
    long long count = 0;
    std::vector<std::string> keys = {};
    std::string message = "";
  } cases[] = {
      /* 0 */
      {"fits to the byte",
       {{InstalledFile("A.DAT", dest, 100), InstalledFile("B.DAT", dest, 200)}},
       {{dest, "C:\\", dest, true, 300}},
       false},
      /* 1 */
      {"a byte short",
       {{InstalledFile("A.DAT", dest, 100), InstalledFile("B.DAT", dest, 201)}},
       {{dest, "C:\\", dest, true, 300}},
       false,
       "B.DAT",
       301,
       300,
       2,
       {"B.DAT", "A.DAT"},
       "the 2 files installed in this language on the volume C:\\ need 301 bytes at the most, but 300 bytes are "
       "free there (asked of C:\\DEST): the unzip library fails to write what does not fit, and those files are "
       "not installed; the largest first: B.DAT, A.DAT"},
      /* 2 */
      {"a file replacing a larger one frees the difference once in place",
       {{InstalledFile("OLD.DAT", dest, 500, 2000), InstalledFile("NEW.DAT", dest, 1800)}},
       {{dest, "C:\\", dest, true, 2000}},
       false},
      /* 3 */
      {"while written, a file needs its whole size beside the one it replaces",
       {{InstalledFile("A.DAT", dest, 1000, 1000)}},
       {{dest, "C:\\", dest, true, 999}},
       false,
       "A.DAT",
       1000,
       999,
       1,
       {"A.DAT"},
       "the file installed in this language on the volume C:\\ needs 1000 bytes at the most, but 999 bytes are "
       "free there"},
      /* 4 */
      {"a file installed twice replaces its first copy",
       {{InstalledFile("X.DAT", dest, 800), InstalledFile("X.DAT", dest, 800), InstalledFile("Y.DAT", dest, 850)}},
       {{dest, "C:\\", dest, true, 1650}},
       false},
      /* 5 */
      {"two folders on one volume add up",
       {{InstalledFile("A.DAT", dest, 600), InstalledFile("B.INI", win, 700)}},
       {{dest, "C:\\", dest, true, 1000}, {win, "C:\\", win, true, 1000}},
       false,
       "B.INI",
       1300,
       1000,
       2,
       {"B.INI", "A.DAT"},
       "1300 bytes (1.2 KiB) at the most, but 1000 bytes are free there (asked of C:\\DEST)"},
      /* 6 */
      {"two volumes each fit",
       {{InstalledFile("A.DAT", dest, 600), InstalledFile("B.DAT", other, 700)}},
       {{dest, "C:\\", dest, true, 1000}, {other, "D:\\", other, true, 1000}},
       false},
      /* 7 */
      {"the folder asked of its parent, its volume by the platform",
       {{InstalledFile("A.DAT", "c:\\dest", 3u << 30)}},
       {{dest, "C:\\", "C:\\", true, 300u << 20}},
       false,
       "A.DAT",
       3ll << 30,
       300ll << 20,
       1,
       {"A.DAT"},
       "needs 3221225472 bytes (3.0 GiB) at the most, but 314572800 bytes (300.0 MiB) are free there (asked of C:\\)"},
      /* 8 */
      {"no folder answered", {{InstalledFile("A.DAT", dest, 1000)}}, {{dest, dest, dest, false, 0}}, false},
      /* 9 */
      {"a folder left open", {{InstalledFile("A.DAT", "", 1000)}}, {}, false},
      /* 10 */
      {"a file not installed takes no space",
       {{[&] {
         // A key that would install 1000 bytes but is refused; with 10 bytes free it must make no
         // finding.
         KeyReport refused = InstalledFile("A.DAT", dest, 1000);
         refused.fate = KeyFate::kRefused;
         return refused;
       }()}},
       {{dest, "C:\\", dest, true, 10}},
       false},
      /* 11 */
      {"the largest named, and how many",
       {{InstalledFile("K1", dest, 1), InstalledFile("K2", dest, 7), InstalledFile("K3", dest, 3),
         InstalledFile("K4", dest, 7), InstalledFile("K5", dest, 5), InstalledFile("K6", dest, 6),
         InstalledFile("K7", dest, 2)}},
       {{dest, "C:\\", dest, true, 30}},
       false,
       "K2",
       31,
       30,
       7,
       {"K2", "K4", "K6", "K5", "K3"},
       "the 7 files installed in this language on the volume C:\\ need 31 bytes at the most, but 30 bytes are free "
       "there (asked of C:\\DEST): the unzip library fails to write what does not fit, and those files are not "
       "installed; the largest: K2, K4, K6, K5, K3"},
      /* 12 */
      {"sections checked alone each fit",
       {{InstalledFile("A.DAT", dest, 600)}, {InstalledFile("B.DAT", dest, 700)}},
       {{dest, "C:\\", dest, true, 1000}},
       false},
      /* 13 */
      {"sections called in turn install together",
       {{InstalledFile("A.DAT", dest, 600)}, {InstalledFile("B.DAT", dest, 700)}},
       {{dest, "C:\\", dest, true, 1000}},
       true,
       "B.DAT",
       1300,
       1000,
       2,
       {"B.DAT", "A.DAT"},
       "the 2 files installed in this language"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MediumReport report;
    for (std::size_t s = 0; s < row.sections.size(); ++s) {
      // Each language's run the same: one finding, both languages.
      report.sections.push_back({"S" + std::to_string(s), {{"eng", row.sections[s]}, {"FRA", row.sections[s], true}}});
    }
    report.destinations = row.destinations;
    if (row.inCallOrder) {
      // With a call order, the sections install one after another and share the volume (case 13:
      // 1300 bytes against 1000 free). Without one, each section is checked alone (case 12).
      for (const SectionReport& section : report.sections) report.callOrder.push_back(section.name);
    }
    std::vector<Finding> findings;
    // A file takes its whole size while written beside the file it replaces: in case 3, 1000 bytes
    // over 1000 with 999 free fails. The old size comes back once the new file is in place: in
    // case 2, 500 bytes over 2000, then 1800, fit in 2000. Case 4 peaks at 800 + 850 = 1650.
    // Folders on one volume add up (case 5, 1300 bytes); separate volumes don't (case 6).
    FindVolumesTooSmall(report, &findings);
    MergeLanguages(&findings);
    if (row.key.empty()) {
      EXPECT_TRUE(findings.empty()) << Described(findings);
      continue;
    }
    ASSERT_EQ(IdsOf(findings), std::vector<std::string>{"MC504"}) << Described(findings);
    const Finding& finding = findings[0];
    EXPECT_EQ(finding.grade, Grade::kWarning);
    // The finding sits on the largest file, ties kept in key order: in case 11, K2 comes before K4
    // at 7 bytes each, and the list stops at five names while the count gives all seven.
    EXPECT_EQ(finding.key, row.key);
    // The finding lands on the last section here, the one whose key is named.
    EXPECT_EQ(finding.section, "S" + std::to_string(row.sections.size() - 1));
    EXPECT_EQ(finding.languages, (std::vector<std::string>{"eng", "FRA"}));
    EXPECT_EQ(FactNumber(finding, FactKey::kNeeded), row.needed);
    EXPECT_EQ(FactNumber(finding, FactKey::kFree), row.free);
    EXPECT_EQ(FactNumber(finding, FactKey::kCount), row.count);
    EXPECT_EQ(FactTexts(finding, FactKey::kKeys), row.keys);
    EXPECT_EQ(FactText(finding, FactKey::kVolume), "C:\\");
    EXPECT_NE(FindingMessage(finding).find(row.message), std::string::npos) << Described(findings);
  }
}

// Both findings on the line of their key's entry: the largest file's for the
// volume, in the section it is installed by.
TEST(CheckerMediumFindingsTest, PlacesTheSpaceFindingsOnTheirEntries) {
  MediumReport report = BoundModel(
      "[Printer]\r\n"
      "SMALL.DAT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D\r\n"
      "[Help]\r\n"
      "ZEROS.DAT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D\r\n");
  KeyReport zeros = InstalledFile("ZEROS.DAT", "C:\\DEST", 32u << 20);
  // 33554432 bytes from 32700 is about 1026 to 1, past both the ratio bound and the floor, so
  // MC505.
  zeros.member.compressed = 32700;
  report.sections = {{"Printer", {{"eng", {InstalledFile("SMALL.DAT", "C:\\DEST", 10)}}}, {"SMALL.DAT"}},
                     {"Help", {{"eng", {zeros}}}, {"ZEROS.DAT"}}};
  report.destinations = {{"C:\\DEST", "C:\\", "C:\\DEST", true, 1u << 20}};
  // Called in turn, so SMALL.DAT's 10 bytes count toward the same need.
  report.callOrder = {"Printer", "Help"};
  FindMediumProblems(&report, kLatin1);
  ASSERT_EQ(IdsOf(report.findings), (std::vector<std::string>{"MC505", "MC504"})) << Described(report.findings);
  for (const Finding& finding : report.findings) {
    SCOPED_TRACE(IdOf(finding));
    EXPECT_EQ(finding.section, "Help");
    EXPECT_EQ(finding.key, "ZEROS.DAT");
    EXPECT_EQ(finding.line, 4u);
  }
  EXPECT_EQ(FactNumber(report.findings[1], FactKey::kNeeded), (32ll << 20) + 10);
  // Both findings are warnings, so the exit status is the one for warnings.
  EXPECT_EQ(ExitStatusOf(report), kExitWarnings);
}
