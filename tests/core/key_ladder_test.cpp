// The attempt ladder natively, through a scripted AttemptAnswers: each row gives
// a section, the archives present and the answers of the unzip library and the
// user, and expects every question the run asks, in order.
#include "key_ladder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* SkipName(KeySkip skip) {
  switch (skip) {
    case KeySkip::kNone:
      return "none";
    case KeySkip::kValueTooLong:
      return "value too long";
    case KeySkip::kNoArchiveName:
      return "no archive name";
    case KeySkip::kDestinationTooLong:
      return "destination too long";
    case KeySkip::kArchivePathTooLong:
      return "archive path too long";
    case KeySkip::kMemberPathTooLong:
      return "member path too long";
  }
  return "?";
}

const char* EndName(KeyEnd end) {
  switch (end) {
    case KeyEnd::kAnswered:
      return "answered";
    case KeyEnd::kSkipped:
      return "skipped";
    case KeyEnd::kCancelled:
      return "cancelled";
  }
  return "?";
}

// The keyword of the rule the run says named the destination folder.
std::string KeywordOf(const DestinationRule* rule) { return rule == nullptr ? "no rule" : rule->keyword; }

struct Script {
  std::vector<std::pair<std::string, std::string>> keys;  // names and values, in the section's order
  std::set<std::string> cutValues;                        // keys whose value can't be read whole
  std::set<std::string> presentArchives;
  std::vector<int> results;
  std::vector<bool> promptAnswers;  // true: OK
};

// Answers from the script and writes down every question as a line.
class ScriptedAnswers final : public AttemptAnswers {
 public:
  explicit ScriptedAnswers(const Script& script) : script_(script) {}

  bool ReadValue(const char* key, char** value, std::size_t* size) override {
    const std::string* text = nullptr;
    for (const auto& [name, scripted] : script_.keys) {
      if (name == key) text = &scripted;
    }
    if (text == nullptr) {
      ADD_FAILURE() << "a value asked for a key the section does not have: " << key;
      return false;
    }
    // A block of exactly the value's size: a read past it fails under the sanitizers.
    buffer_.assign(text->begin(), text->end());
    buffer_.push_back('\0');
    *value = buffer_.data();
    *size = buffer_.size();
    return script_.cutValues.count(key) == 0;
  }

  bool ArchiveExists(const char* archivePath) override { return script_.presentArchives.count(archivePath) > 0; }

  int Extract(const Attempt& attempt) override {
    std::string line = std::string("extract ") + attempt.archivePath + " " + attempt.memberPath + " to " +
                       KeywordOf(attempt.destination) + " " + attempt.destinationFolder;
    if (attempt.alternativeArchive) line += " (alternative)";
    if (attempt.alternativeInPlaceOfMain) line += " (in place of the main archive)";
    if (attempt.fallbackFolder) line += " (fall-back)";
    log.push_back(line);
    if (results_ == script_.results.size()) {
      ADD_FAILURE() << "more calls than scripted results";
      return 0;
    }
    return script_.results[results_++];
  }

  bool AskForDisk(const char* label, const Attempt& attempt) override {
    log.push_back(std::string("ask ") + label + " for " + attempt.archivePath + ":" + attempt.memberPath);
    if (prompts_ == script_.promptAnswers.size()) {
      ADD_FAILURE() << "more prompts than scripted answers";
      return false;
    }
    return script_.promptAnswers[prompts_++];
  }

  void KeyDone(const char* key, const KeyOutcome& outcome) override {
    std::string line = std::string("done ") + key + ": " + EndName(outcome.end);
    if (outcome.end == KeyEnd::kSkipped) line += std::string(" (") + SkipName(outcome.skip) + ")";
    if (outcome.calls > 0) line += ", result " + std::to_string(outcome.lastResult);
    line += ", " + std::to_string(outcome.calls) + " calls, " + KeywordOf(outcome.destination);
    log.push_back(line);
  }

  // Every scripted answer was asked for.
  bool AllAnswersTaken() const {
    return results_ == script_.results.size() && prompts_ == script_.promptAnswers.size();
  }

  std::vector<std::string> log;

 private:
  const Script& script_;
  std::vector<char> buffer_;
  std::size_t results_ = 0;
  std::size_t prompts_ = 0;
};

// The names one after the other, each with its terminator, then an empty name.
std::string KeyListOf(const Script& script) {
  std::string list;
  for (const auto& key : script.keys) list += key.first + '\0';
  return list + '\0';
}

const std::string kLongArchiveName = std::string(300, 'a') + ".ZIP";
const std::string kLongFolder = std::string(1100, 'f');
// The System folder fits, its driver sub-folders do not.
const std::string kLongSystemFolder = "C:\\" + std::string(257, 's');

}  // namespace

TEST(WalkSection, AsksAlongTheLadderAndMovesOnAsEachAnswerSays) {
  const struct {
    const char* name;
    Script script;
    std::string systemFolder;
    RunResult result;
    std::vector<std::string> log;
  } cases[] = {
      /* 0 */ {"the language copy",
               {{{"K1", "MAIN.ZIP,NULL,drv,ENG,SYSTEMDIR,1,Disk 1,2,Disk 2"}}, {}, {}, {0}, {}},
               R"(C:\WIN\SYSTEM)",
               kSectionDone,
               {R"(extract A:\MAIN.ZIP DEU\drv\K1 to SYSTEMDIR C:\WIN\SYSTEM)",
                "done K1: answered, result 0, 1 calls, SYSTEMDIR"}},
      /* 1 */
      {"an absent alternative archive, then the fall-back folder",
       {{{"K1", "MAIN.ZIP,ALT.ZIP,NULL,ENG,INSTALLDIR,1,Disk 1,2,Disk 2"}}, {}, {}, {11, 11, 0}, {}},
       R"(C:\WIN\SYSTEM)",
       kSectionDone,
       {R"(extract A:\MAIN.ZIP DEU\K1 to INSTALLDIR C:\INST)",
        R"(extract A:\ALT.ZIP DEU\K1 to INSTALLDIR C:\INST (alternative))",
        R"(extract A:\ALT.ZIP ENG\K1 to INSTALLDIR C:\INST (alternative) (fall-back))",
        "done K1: answered, result 0, 3 calls, INSTALLDIR"}},
      /* 2 */
      {"a present alternative archive comes first",
       {{{"K1", "MAIN.ZIP,ALT.ZIP,NULL,ENG,INSTALLDIR,1,Disk 1,2,Disk 2"}}, {}, {R"(A:\ALT.ZIP)"}, {0}, {}},
       R"(C:\WIN\SYSTEM)",
       kSectionDone,
       {R"(extract A:\ALT.ZIP DEU\K1 to INSTALLDIR C:\INST (alternative) (in place of the main archive))",
        "done K1: answered, result 0, 1 calls, INSTALLDIR"}},
      /* 3 */
      {"found nowhere, then a key whose unknown keyword keeps the destination",
       {{{"K1", "MAIN.ZIP,NULL,NULL,ENG,WINDOWSDIR,1,Disk 1,2,Disk 2"}, {"K2", "MAIN.ZIP,NULL,NULL,ENG,installdir"}},
        {},
        {},
        {11, 11, 0},
        {}},
       R"(C:\WIN\SYSTEM)",
       kSectionDone,
       {R"(extract A:\MAIN.ZIP DEU\K1 to WINDOWSDIR C:\WIN)",
        R"(extract A:\MAIN.ZIP ENG\K1 to WINDOWSDIR C:\WIN (fall-back))",
        "done K1: answered, result 11, 2 calls, WINDOWSDIR", R"(extract A:\MAIN.ZIP DEU\K2 to WINDOWSDIR C:\WIN)",
        "done K2: answered, result 0, 1 calls, WINDOWSDIR"}},
      /* 4 */
      {"an alternative in lower case names an archive",
       {{{"K1", "MAIN.ZIP,null,NULL,ENG,NT40DRIVERSDIR"}}, {}, {}, {11, 0}, {}},
       R"(C:\WIN\SYSTEM)",
       kSectionDone,
       {R"(extract A:\MAIN.ZIP DEU\K1 to NT40DRIVERSDIR C:\WIN\SYSTEM\spool\drivers\w32x86)",
        R"(extract A:\null DEU\K1 to NT40DRIVERSDIR C:\WIN\SYSTEM\spool\drivers\w32x86 (alternative))",
        "done K1: answered, result 0, 2 calls, NT40DRIVERSDIR"}},
      /* 5 */
      {"any other result moves on",
       {{{"K1", "MAIN.ZIP,ALT.ZIP,NULL,ENG,95DRIVERSDIR"}, {"K2", "MAIN.ZIP"}}, {}, {}, {2, -1}, {}},
       R"(C:\WIN\SYSTEM)",
       kSectionDone,
       {R"(extract A:\MAIN.ZIP DEU\K1 to 95DRIVERSDIR C:\WIN\SYSTEM\spool\drivers\win40)",
        "done K1: answered, result 2, 1 calls, 95DRIVERSDIR",
        R"(extract A:\MAIN.ZIP DEU\K2 to 95DRIVERSDIR C:\WIN\SYSTEM\spool\drivers\win40)",
        "done K2: answered, result -1, 1 calls, 95DRIVERSDIR"}},
      /* 6 */
      {"OK at the prompt tries the same key again",
       {{{"K1", "MAIN.ZIP,NULL,drv,ENG,INSTALLDIR,1,Disk 1,2,Disk 2"}}, {}, {}, {9, 0}, {true}},
       R"(C:\WIN\SYSTEM)",
       kSectionDone,
       {R"(extract A:\MAIN.ZIP DEU\drv\K1 to INSTALLDIR C:\INST)", R"(ask Disk 1 for A:\MAIN.ZIP:DEU\drv\K1)",
        R"(extract A:\MAIN.ZIP DEU\drv\K1 to INSTALLDIR C:\INST)", "done K1: answered, result 0, 2 calls, INSTALLDIR"}},
      /* 7 */
      {"the prompt for the alternative archive names its disk",
       {{{"K1", "MAIN.ZIP,ALT.ZIP,NULL,ENG,INSTALLDIR,1,Disk 1,2,Disk 2"}}, {}, {}, {11, 9, 0}, {true}},
       R"(C:\WIN\SYSTEM)",
       kSectionDone,
       {R"(extract A:\MAIN.ZIP DEU\K1 to INSTALLDIR C:\INST)",
        R"(extract A:\ALT.ZIP DEU\K1 to INSTALLDIR C:\INST (alternative))", R"(ask Disk 2 for A:\ALT.ZIP:DEU\K1)",
        R"(extract A:\ALT.ZIP DEU\K1 to INSTALLDIR C:\INST (alternative))",
        "done K1: answered, result 0, 3 calls, INSTALLDIR"}},
      /* 8 */
      {"Cancel at the prompt ends the run before the later keys",
       {{{"K1", "MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1"}, {"K2", "MAIN.ZIP"}}, {}, {}, {9}, {false}},
       R"(C:\WIN\SYSTEM)",
       kRunCancelled,
       {R"(extract A:\MAIN.ZIP DEU\K1 to INSTALLDIR C:\INST)", R"(ask Disk 1 for A:\MAIN.ZIP:DEU\K1)",
        "done K1: cancelled, result 9, 1 calls, INSTALLDIR"}},
      /* 9 */
      {"every skip, and a key skipped for its member path has set the destination",
       {{{"K1", "MAIN.ZIP,NULL,NULL,ENG,SYSTEMDIR"},
         {"K2", ",ALT.ZIP,NULL,ENG,SYSTEMDIR"},
         {"K3", "MAIN.ZIP,NULL,NULL,ENG,NT40DRIVERSDIR"},
         {"K4", kLongArchiveName + ",NULL,NULL,ENG,SYSTEMDIR"},
         {"K5", "MAIN.ZIP,NULL," + kLongFolder + ",ENG,WINDOWSDIR"},
         {"K6", "MAIN.ZIP,NULL,NULL,ENG,OTHERDIR"}},
        {"K1"},
        {},
        {0},
        {}},
       kLongSystemFolder,
       kSectionDone,
       {"done K1: skipped (value too long), 0 calls, INSTALLDIR",
        "done K2: skipped (no archive name), 0 calls, INSTALLDIR",
        "done K3: skipped (destination too long), 0 calls, INSTALLDIR",
        "done K4: skipped (archive path too long), 0 calls, SYSTEMDIR",
        "done K5: skipped (member path too long), 0 calls, WINDOWSDIR",
        R"(extract A:\MAIN.ZIP DEU\K6 to WINDOWSDIR C:\WIN)", "done K6: answered, result 0, 1 calls, WINDOWSDIR"}},
      /* 10 */
      {"a skip on a later attempt: the fall-back member path does not fit",
       {{{"K1", "MAIN.ZIP,NULL,NULL," + kLongFolder + ",INSTALLDIR"}}, {}, {}, {11}, {}},
       R"(C:\WIN\SYSTEM)",
       kSectionDone,
       {R"(extract A:\MAIN.ZIP DEU\K1 to INSTALLDIR C:\INST)",
        "done K1: skipped (member path too long), result 11, 1 calls, INSTALLDIR"}},
      /* 11 */
      {"a present alternative archive in place of the main one, then by the switch",
       {{{"K1", "MAIN.ZIP,ALT.ZIP,NULL,ENG,INSTALLDIR,1,Disk 1,2,Disk 2"}}, {}, {R"(A:\ALT.ZIP)"}, {11, 11, 0}, {}},
       R"(C:\WIN\SYSTEM)",
       kSectionDone,
       {R"(extract A:\ALT.ZIP DEU\K1 to INSTALLDIR C:\INST (alternative) (in place of the main archive))",
        R"(extract A:\ALT.ZIP DEU\K1 to INSTALLDIR C:\INST (alternative))",
        R"(extract A:\ALT.ZIP ENG\K1 to INSTALLDIR C:\INST (alternative) (fall-back))",
        "done K1: answered, result 0, 3 calls, INSTALLDIR"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    ScriptedAnswers answers(row.script);
    const RunFolders folders{"A:", "DEU", {R"(C:\INST)", row.systemFolder.c_str(), R"(C:\WIN)"}};
    const std::string keyList = KeyListOf(row.script);
    EXPECT_EQ(WalkSection(keyList.data(), keyList.size(), folders, answers), row.result);
    EXPECT_EQ(answers.log, row.log);
    EXPECT_TRUE(answers.AllAnswersTaken());
  }
}
