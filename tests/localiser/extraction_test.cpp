// The extraction run through StartLocaliser: real scripts on Wine's profile
// functions, the unzip double's log and the disk prompt replaced.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "disk_prompt_double.h"
#include "localiser_fixture.h"

namespace {

struct ExpectedCall {
  const char* archivePath;  // $A: archive folder, $I: installation, $S: System, $W: Windows folder
  const char* memberPath;
  const char* destinationFolder;
};

struct ExpectedPrompt {
  const char* label;
  const char* caption;
  int answer;
};

struct RunCase {
  const char* name;
  const char* section;  // the lines of section [S]
  std::vector<const char*> archivesPresent;
  std::vector<int> results;
  std::vector<ExpectedCall> calls;
  std::vector<ExpectedPrompt> prompts;
};

// key=archive,alternative,subFolder,fallback,destination,disk,label,alternative disk,alternative label
const RunCase kRunCases[] = {
    {"0: two keys answered 0",
     "a.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n"
     "b.txt=main.zip,NULL,drv,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {},
     {0, 0},
     {{"$A\\main.zip", "deu\\a.txt", "$I"}, {"$A\\main.zip", "deu\\drv\\b.txt", "$I"}},
     {}},
    {"1: 11 without alternative falls back in the same archive",
     "a.txt=main.zip,NULL,sub,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {},
     {11, 0},
     {{"$A\\main.zip", "deu\\sub\\a.txt", "$I"}, {"$A\\main.zip", "FALL\\sub\\a.txt", "$I"}},
     {}},
    {"2: 11 with an absent alternative: alternative, then fall-back",
     "a.txt=main.zip,alt.zip,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {},
     {11, 11, 0},
     {{"$A\\main.zip", "deu\\a.txt", "$I"}, {"$A\\alt.zip", "deu\\a.txt", "$I"}, {"$A\\alt.zip", "FALL\\a.txt", "$I"}},
     {}},
    {"3: lower-case null names an alternative archive",
     "a.txt=main.zip,null,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {},
     {11, 11, 0},
     {{"$A\\main.zip", "deu\\a.txt", "$I"}, {"$A\\null", "deu\\a.txt", "$I"}, {"$A\\null", "FALL\\a.txt", "$I"}},
     {}},
    {"4: an alternative present in the archive folder serves every attempt",
     "a.txt=main.zip,alt.zip,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n"
     "b.txt=main.zip,alt.zip,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {"alt.zip"},
     {11, 11, 0, 0},
     {{"$A\\alt.zip", "deu\\a.txt", "$I"},
      {"$A\\alt.zip", "deu\\a.txt", "$I"},
      {"$A\\alt.zip", "FALL\\a.txt", "$I"},
      {"$A\\alt.zip", "deu\\b.txt", "$I"}},
     {}},
    {"5: 9, OK, then success",
     "a.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {},
     {9, 0},
     {{"$A\\main.zip", "deu\\a.txt", "$I"}, {"$A\\main.zip", "deu\\a.txt", "$I"}},
     {{"Disk 1", "$A\\main.zip:deu\\a.txt", IDOK}}},
    {"6: 9 and Cancel end the run before the later keys",
     "a.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n"
     "b.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {},
     {9},
     {{"$A\\main.zip", "deu\\a.txt", "$I"}},
     {{"Disk 1", "$A\\main.zip:deu\\a.txt", IDCANCEL}}},
    {"7: 9 after 11 asks for the main disk",
     "a.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {},
     {11, 9, 0},
     {{"$A\\main.zip", "deu\\a.txt", "$I"},
      {"$A\\main.zip", "FALL\\a.txt", "$I"},
      {"$A\\main.zip", "FALL\\a.txt", "$I"}},
     {{"Disk 1", "$A\\main.zip:FALL\\a.txt", IDOK}}},
    {"8: 9 on the alternative on another disk asks for that disk",
     "a.txt=main.zip,alt.zip,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {},
     {11, 9, 0},
     {{"$A\\main.zip", "deu\\a.txt", "$I"}, {"$A\\alt.zip", "deu\\a.txt", "$I"}, {"$A\\alt.zip", "deu\\a.txt", "$I"}},
     {{"Disk 2", "$A\\alt.zip:deu\\a.txt", IDOK}}},
    {"9: 9 on the alternative on the same disk (01 against 1) still asks",
     "a.txt=main.zip,alt.zip,NULL,FALL,INSTALLDIR,1,Disk 1,01,Disk B\n",
     {},
     {11, 9, 0},
     {{"$A\\main.zip", "deu\\a.txt", "$I"}, {"$A\\alt.zip", "deu\\a.txt", "$I"}, {"$A\\alt.zip", "deu\\a.txt", "$I"}},
     {{"Disk B", "$A\\alt.zip:deu\\a.txt", IDOK}}},
    {"10: same disk, Cancel ends the run",
     "a.txt=main.zip,alt.zip,NULL,FALL,INSTALLDIR,1,Disk 1,1,Disk B\n"
     "b.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {},
     {11, 9},
     {{"$A\\main.zip", "deu\\a.txt", "$I"}, {"$A\\alt.zip", "deu\\a.txt", "$I"}},
     {{"Disk B", "$A\\alt.zip:deu\\a.txt", IDCANCEL}}},
    {"11: 11 under the fall-back folder moves on (no alternative)",
     "a.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n"
     "b.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {},
     {11, 11, 0},
     {{"$A\\main.zip", "deu\\a.txt", "$I"},
      {"$A\\main.zip", "FALL\\a.txt", "$I"},
      {"$A\\main.zip", "deu\\b.txt", "$I"}},
     {}},
    {"12: 11 under the fall-back folder moves on (alternative in use)",
     "a.txt=main.zip,alt.zip,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n"
     "b.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {},
     {11, 11, 11, 0},
     {{"$A\\main.zip", "deu\\a.txt", "$I"},
      {"$A\\alt.zip", "deu\\a.txt", "$I"},
      {"$A\\alt.zip", "FALL\\a.txt", "$I"},
      {"$A\\main.zip", "deu\\b.txt", "$I"}},
     {}},
    {"13: sub-folder NULL in any letter case, or empty, is none",
     "a.txt=main.zip,NULL,Null,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n"
     "b.txt=main.zip,NULL,,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n",
     {},
     {11, 0, 11, 0},
     {{"$A\\main.zip", "deu\\a.txt", "$I"},
      {"$A\\main.zip", "FALL\\a.txt", "$I"},
      {"$A\\main.zip", "deu\\b.txt", "$I"},
      {"$A\\main.zip", "FALL\\b.txt", "$I"}},
     {}},
    {"14: a value of one field reads the others as empty",
     "a.txt=main.zip\n",
     {},
     {0},
     {{"$A\\main.zip", "deu\\a.txt", "$I"}},
     {}},
    {"15: a tenth field is ignored",
     "a.txt=main.zip,NULL,NULL,FALL,SYSTEMDIR,1,Disk 1,2,Disk 2,WINDOWSDIR\n",
     {},
     {9, 0},
     {{"$A\\main.zip", "deu\\a.txt", "$S"}, {"$A\\main.zip", "deu\\a.txt", "$S"}},
     {{"Disk 1", "$A\\main.zip:deu\\a.txt", IDOK}}},
    {"16: destination keywords, compared exactly, carried over when unknown",
     "k1=m.zip,NULL,NULL,F,SYSTEMDIR,1,D,1,D\n"
     "k2=m.zip,NULL,NULL,F,installdir,1,D,1,D\n"
     "k3=m.zip,NULL,NULL,F, INSTALLDIR,1,D,1,D\n"
     "k4=m.zip,NULL,NULL,F,WINDOWSDIR,1,D,1,D\n"
     "k5=m.zip,NULL,NULL,F,NT40DRIVERSDIR,1,D,1,D\n"
     "k6=m.zip,NULL,NULL,F,95DRIVERSDIR,1,D,1,D\n"
     "k7=m.zip,NULL,NULL,F,INSTALLDIR,1,D,1,D\n",
     {},
     {0, 0, 0, 0, 0, 0, 0},
     {{"$A\\m.zip", "deu\\k1", "$S"},
      {"$A\\m.zip", "deu\\k2", "$S"},
      {"$A\\m.zip", "deu\\k3", "$S"},
      {"$A\\m.zip", "deu\\k4", "$W"},
      {"$A\\m.zip", "deu\\k5", "$S\\spool\\drivers\\w32x86"},
      {"$A\\m.zip", "deu\\k6", "$S\\spool\\drivers\\win40"},
      {"$A\\m.zip", "deu\\k7", "$I"}},
     {}},
    {"17: an unknown keyword on the first entry goes to the installation folder",
     "a.txt=main.zip,NULL,NULL,FALL,Windowsdir,1,Disk 1,2,Disk 2\n",
     {},
     {0},
     {{"$A\\main.zip", "deu\\a.txt", "$I"}},
     {}},
};

class ExtractionRunTest : public LocaliserTest {
 protected:
  ScopedLanguage language_{"deu"};
};

}  // namespace

TEST_F(ExtractionRunTest, WorksThroughTheLadderOfEveryCase) {
  InstallDouble();
  for (const RunCase& row : kRunCases) {
    SCOPED_TRACE(row.name);
    WriteScript(std::string("[S]\n") + row.section);
    for (const char* archive : row.archivesPresent) WriteTextFile(archiveFolder_ + "\\" + archive, "zip");
    ResetDouble();
    for (std::size_t i = 0; i < row.results.size(); ++i) Script(static_cast<int>(i), row.results[i]);
    std::vector<int> answers;
    for (const ExpectedPrompt& prompt : row.prompts) answers.push_back(prompt.answer);
    DiskPromptDouble prompts(meravint_, answers);

    EXPECT_EQ(Run(Arguments("S")), 0);

    const std::vector<Call> calls = Calls();
    EXPECT_EQ(calls.size(), row.calls.size());
    for (std::size_t i = 0; i < std::min(calls.size(), row.calls.size()); ++i) {
      SCOPED_TRACE("call " + std::to_string(i));
      EXPECT_EQ(calls[i].archivePath, Expand(row.calls[i].archivePath));
      EXPECT_EQ(calls[i].memberPath, row.calls[i].memberPath);
      EXPECT_EQ(calls[i].destinationFolder, Expand(row.calls[i].destinationFolder));
    }
    EXPECT_EQ(prompts.shown().size(), row.prompts.size());
    for (std::size_t i = 0; i < std::min(prompts.shown().size(), row.prompts.size()); ++i) {
      SCOPED_TRACE("prompt " + std::to_string(i));
      const ShownPrompt& shown = prompts.shown()[i];
      EXPECT_EQ(shown.text, std::string("Please insert ") + row.prompts[i].label + " in source drive");
      EXPECT_EQ(shown.caption, Expand(row.prompts[i].caption));
      EXPECT_EQ(shown.owner, nullptr);
      EXPECT_EQ(shown.style, static_cast<UINT>(MB_OKCANCEL | MB_ICONINFORMATION));
    }
    for (const char* archive : row.archivesPresent) DeleteFileA((archiveFolder_ + "\\" + archive).c_str());
  }
}

TEST_F(ExtractionRunTest, FillsTheRecordWithItsDefaultsAtTheStartOfEveryRun) {
  InstallDouble();
  WriteScript(
      "[S]\n"
      "a.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n"
      "b.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n"
      "c.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n");
  Script(0, 0, 44, 0x1234);  // a field the run never writes: it must survive
  Script(1, 0, 36, 77);      // a field the run writes before every call
  ASSERT_EQ(Run(Arguments("S")), 0);
  const std::vector<Call> calls = Calls();
  ASSERT_EQ(calls.size(), 3u);

  const struct {
    int offset;
    std::int32_t value;
  } firstCall[] = {
      {0, 142}, {4, 8},   {20, -1}, {28, 0},  {32, 0},  {36, 1},  {40, 1},  {44, 0},  {48, 1},  {52, 1}, {56, 1},
      {60, 0},  {64, 0},  {68, 0},  {72, 0},  {76, 0},  {80, 0},  {84, 0},  {88, 0},  {92, 0},  {96, 0}, {100, 0},
      {104, 0}, {110, 0}, {114, 0}, {118, 0}, {122, 0}, {126, 0}, {130, 0}, {134, 0}, {138, 0},
  };
  for (const auto& field : firstCall) {
    EXPECT_EQ(calls[0].Int32At(field.offset), field.value) << "offset " << field.offset;
  }
  EXPECT_EQ(calls[0].Int16At(108), 0);
  EXPECT_EQ(calls[0].emptyText, "") << "offset 12 points at an empty text";
  EXPECT_EQ(calls[1].Int32At(12), calls[0].Int32At(12)) << "always the same static text";

  EXPECT_EQ(calls[1].Int32At(44), 0x1234) << "kept from the call before";
  EXPECT_EQ(calls[2].Int32At(44), 0x1234) << "kept across keys";
  EXPECT_EQ(calls[2].Int32At(36), 1) << "written again before every call";

  ResetDouble();
  ASSERT_EQ(Run(Arguments("S")), 0);
  const std::vector<Call> again = Calls();
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[0].Int32At(44), 0) << "the next run starts from the defaults";
}

TEST_F(ExtractionRunTest, NothingToWorkOnMeansNoCall) {
  InstallDouble();
  const struct {
    const char* name;
    const char* script;  // nullptr: no script at all
  } cases[] = {
      /* 0 */ {"missing script", nullptr},
      /* 1 */ {"missing section", "[T]\na.txt=main.zip,NULL,NULL,F,INSTALLDIR,1,D,1,D\n"},
      /* 2 */ {"empty section", "[S]\n[T]\na.txt=main.zip,NULL,NULL,F,INSTALLDIR,1,D,1,D\n"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    DeleteFileA((scriptFolder_ + "\\MERAVINT.INI").c_str());
    if (row.script != nullptr) WriteScript(row.script);
    ResetDouble();
    EXPECT_EQ(Run(Arguments("S")), 0);
    EXPECT_EQ(Calls().size(), 0u);
  }
}

TEST_F(ExtractionRunTest, SkipsAnEntryWhoseArchivePathDoesNotFitAndPassesLongMemberPathsWhole) {
  InstallDouble();
  // The archive folder is some 40 characters long: a 240-character archive name
  // takes its path past what the ANSI interface can open.
  const std::string longName(240, 'n');
  const std::string longFolder(250, 'f');
  const std::string next = "z.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n";
  const struct {
    const char* name;
    std::string entry;
    std::vector<int> results;
    std::vector<std::string> members;  // of the calls made, the last one for z.txt
  } cases[] = {
      /* 0 */ {"archive path", "a.txt=" + longName + ".zip,NULL,NULL,FALL,INSTALLDIR,1,D,1,D\n", {0}, {"deu\\z.txt"}},
      /* 1 */
      {"alternative archive path after 11",
       "a.txt=main.zip," + longName + ",NULL,F,INSTALLDIR,1,D,1,D\n",
       {11, 0},
       {"deu\\a.txt", "deu\\z.txt"}},
      /* 2 */
      {"long language member path",
       "a.txt=main.zip,NULL," + longFolder + ",FALL,INSTALLDIR,1,D,1,D\n",
       {0, 0},
       {"deu\\" + longFolder + "\\a.txt", "deu\\z.txt"}},
      /* 3 */
      {"long fall-back member path",
       "a.txt=main.zip,NULL,sub," + longFolder + ",INSTALLDIR,1,D,1,D\n",
       {11, 0, 0},
       {"deu\\sub\\a.txt", longFolder + "\\sub\\a.txt", "deu\\z.txt"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    WriteScript("[S]\n" + row.entry + next);
    ResetDouble();
    for (std::size_t i = 0; i < row.results.size(); ++i) Script(static_cast<int>(i), row.results[i]);
    EXPECT_EQ(Run(Arguments("S")), 0);
    const std::vector<Call> calls = Calls();
    EXPECT_EQ(calls.size(), row.members.size());
    for (std::size_t i = 0; i < std::min(calls.size(), row.members.size()); ++i) {
      EXPECT_EQ(calls[i].memberPath, row.members[i]);
      EXPECT_EQ(calls[i].archivePath, archiveFolder_ + "\\main.zip");
      EXPECT_EQ(calls[i].destinationFolder, installationFolder_);
    }
  }
}
