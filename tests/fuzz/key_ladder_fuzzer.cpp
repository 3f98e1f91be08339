// The attempt ladder over any key list and any values, with any answers from
// the unzip library, the archive folder and the user. Every walk must end, and
// every call must stay within the ladder: at most three calls a key plus one per
// OK at the prompt, whole paths built from the current key and its value, and a
// destination from the five keywords or the one before. Any breach aborts.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "key_ladder.h"
#include "ladder_expectations.h"

namespace {

constexpr int kCallsPerKey = 3;
constexpr int kMostOkAnswers = 40;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "ladder invariant broken: %s\n", what);
  std::abort();
}

std::string WithoutNul(std::string text) {
  std::string kept;
  for (const char c : text) {
    if (c != '\0') kept.push_back(c);
  }
  return kept;
}

// The names of the list as the profile read wrote them: each ended by a NUL
// within length, up to the first empty one.
std::vector<std::string> NamesOf(const std::string& list, std::size_t length) {
  std::vector<std::string> names;
  for (std::size_t at = 0; at < length;) {
    const std::size_t end = list.find('\0', at);
    if (end == std::string::npos || end >= length || end == at) break;
    names.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return names;
}

struct Folders {
  std::string archive;
  std::string language;
  std::string installation;
  std::string system;
  std::string windows;
};

// The folder a destination keyword gives, compared exactly; none for another word.
std::optional<std::string> KeywordFolder(const std::string& keyword, const Folders& folders) {
  if (keyword == "INSTALLDIR") return folders.installation;
  if (keyword == "SYSTEMDIR") return folders.system;
  if (keyword == "WINDOWSDIR") return folders.windows;
  if (keyword == "NT40DRIVERSDIR") return Join(folders.system, "spool\\drivers\\w32x86");
  if (keyword == "95DRIVERSDIR") return Join(folders.system, "spool\\drivers\\win40");
  return std::nullopt;
}

struct ScriptValue {
  std::string text;
  bool whole;
};

class FuzzedAnswers final : public AttemptAnswers {
 public:
  FuzzedAnswers(FuzzedDataProvider& data, const Folders& folders, std::vector<std::string> keys,
                std::map<std::string, ScriptValue> values)
      : data_(data), folders_(folders), keys_(std::move(keys)), values_(std::move(values)) {
    previousDestination_ = folders.installation;
  }

  bool ReadValue(const char* key, char** value, std::size_t* size) override {
    Require(next_ < keys_.size() && keys_[next_] == key, "a value read for another key than the current one");
    // Once for every attempt: a walk that reads on without calling never ends.
    Require(++readsOnKey_ <= callsOnKey_ + 1, "a value read again without a call in between");
    const ScriptValue& scripted = values_.at(key);
    buffer_.assign(scripted.text.begin(), scripted.text.end());
    buffer_.push_back('\0');
    *value = buffer_.data();
    *size = buffer_.size();
    return scripted.whole;
  }

  bool ArchiveExists(const char* archivePath) override {
    // A file stays where it is for the whole run.
    const auto known = present_.find(archivePath);
    if (known != present_.end()) return known->second;
    const bool present = data_.ConsumeIntegralInRange(0, 3) == 0;
    present_[archivePath] = present;
    return present;
  }

  int Extract(const Attempt& attempt) override {
    Require(next_ < keys_.size(), "a call after the last key");
    const std::string& key = keys_[next_];
    const ScriptValue& value = values_.at(key);
    Require(value.whole, "a call for a value not read whole");
    const std::vector<std::string> fields = SplitFields(value.text);
    Require(++callsOnKey_ <= kCallsPerKey + oksOnKey_, "more than three calls a key plus one per OK");

    const std::string archivePath = attempt.archivePath;
    const std::string expectedArchive = Join(folders_.archive, fields[attempt.alternativeArchive ? 1 : 0]);
    Require(archivePath == expectedArchive, "an archive path not built whole from the folder and the value");
    const std::string memberFolder = attempt.fallbackFolder ? fields[3] : folders_.language;
    Require(attempt.memberPath == MemberPath(memberFolder, fields[2], key),
            "a member path not built whole from the key and its value");

    const bool keywordKnown = KeywordFolder(fields[4], folders_).has_value();
    const std::string expectedDestination = KeywordFolder(fields[4], folders_).value_or(previousDestination_);
    Require(attempt.destinationFolder == expectedDestination,
            "a destination neither from the keyword nor the one before");
    Require(
        attempt.destination != nullptr && attempt.destination->keyword == (keywordKnown ? fields[4] : previousKeyword_),
        "an attempt that names another rule than the one its destination came from");

    lastResult_ = PickResult();
    return lastResult_;
  }

  bool AskForDisk(const char* label, const Attempt& attempt) override {
    Require(callsOnKey_ > 0 && lastResult_ == 9, "a prompt that no result 9 asked for");
    const std::vector<std::string> fields = SplitFields(values_.at(keys_[next_]).text);
    Require(label == fields[6] || label == fields[8], "a prompt label that is neither disk label");
    Require(attempt.memberPath != nullptr && attempt.archivePath != nullptr, "a prompt without its attempt");
    if (oks_ == kMostOkAnswers || !data_.ConsumeBool()) return false;
    ++oks_;
    ++oksOnKey_;
    return true;
  }

  void KeyDone(const char* key, const KeyOutcome& outcome) override {
    Require(next_ < keys_.size() && keys_[next_] == key, "keys done out of their order");
    Require(outcome.calls == callsOnKey_, "an outcome that counts other calls than were made");
    Require(outcome.calls == 0 || outcome.lastResult == lastResult_, "an outcome with another last result");
    Require(!cancelled_, "a key worked on after Cancel");
    cancelled_ = outcome.end == KeyEnd::kCancelled;
    Require((outcome.end == KeyEnd::kSkipped) == (outcome.skip != KeySkip::kNone), "a skip without its reason");
    // The key's keyword set the destination when its value was read whole, named
    // an archive and its folder fits; the next key starts from there.
    const ScriptValue& value = values_.at(key);
    const std::vector<std::string> fields = SplitFields(value.text);
    const std::optional<std::string> keywordFolder = KeywordFolder(fields[4], folders_);
    if (value.whole && !fields[0].empty() && keywordFolder && keywordFolder->size() < kDestinationCapacity) {
      previousDestination_ = *keywordFolder;
      previousKeyword_ = fields[4];
    }
    Require(outcome.destination != nullptr && outcome.destination->keyword == previousKeyword_,
            "an outcome that names another rule than the one in effect");
    ++next_;
    callsOnKey_ = 0;
    oksOnKey_ = 0;
    readsOnKey_ = 0;
  }

  std::size_t keysDone() const { return next_; }
  bool cancelled() const { return cancelled_; }

 private:
  int PickResult() {
    static const int kResults[] = {0, 9, 11, 11, 9, 2, 1, 3, 4, 5, 6, 7, 8, 10, 12, -1, INT_MIN, INT_MAX};
    return kResults[data_.ConsumeIntegralInRange<std::size_t>(0, sizeof kResults / sizeof kResults[0] - 1)];
  }

  FuzzedDataProvider& data_;
  const Folders& folders_;
  std::vector<std::string> keys_;
  std::map<std::string, ScriptValue> values_;
  std::map<std::string, bool> present_;
  std::vector<char> buffer_;
  std::string previousDestination_;
  std::string previousKeyword_ = "INSTALLDIR";
  std::size_t next_ = 0;
  int callsOnKey_ = 0;
  int oksOnKey_ = 0;
  int readsOnKey_ = 0;
  int oks_ = 0;
  int lastResult_ = 0;
  bool cancelled_ = false;
};

// Mostly names the ladder knows, now and then any text, short or beyond every capacity.
std::string Field(FuzzedDataProvider& data) {
  static const char* const kKnown[] = {
      "NULL",           "null",         "",           "MAIN.ZIP",   "ALT.ZIP", "INSTALLDIR", "SYSTEMDIR", "WINDOWSDIR",
      "NT40DRIVERSDIR", "95DRIVERSDIR", "installdir", " SYSTEMDIR", "ENG",     "drv",        "Disk 1"};
  if (data.ConsumeBool()) {
    return kKnown[data.ConsumeIntegralInRange<std::size_t>(0, sizeof kKnown / sizeof kKnown[0] - 1)];
  }
  return WithoutNul(data.ConsumeRandomLengthString(1200));
}

std::string Folder(FuzzedDataProvider& data, const char* usual) {
  return data.ConsumeIntegralInRange(0, 7) != 0 ? usual : WithoutNul(data.ConsumeRandomLengthString(320));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const Folders folders{Folder(data, "A:\\MEDIA"), Folder(data, "DEU"), Folder(data, "C:\\INST"),
                        Folder(data, "C:\\WIN\\SYSTEM"), Folder(data, "C:\\WIN")};

  // Names with their terminators; now and then the read's length cuts the last one.
  std::string list;
  const int keyCount = data.ConsumeIntegralInRange(0, 24);
  for (int i = 0; i < keyCount; ++i) {
    list += data.ConsumeBool() ? "K" + std::to_string(i) : data.ConsumeRandomLengthString(700);
    list.push_back('\0');
  }
  list.push_back('\0');
  const std::size_t length = list.size() - data.ConsumeIntegralInRange<std::size_t>(0, list.size() > 3 ? 3 : 0);
  const std::vector<std::string> keys = NamesOf(list, length);

  std::map<std::string, ScriptValue> values;
  for (const std::string& key : keys) {
    if (values.count(key) > 0) continue;
    std::string text;
    const int fieldCount = data.ConsumeIntegralInRange(0, 11);
    for (int i = 0; i < fieldCount; ++i) text += (i > 0 ? "," : "") + Field(data);
    values[key] = {text, data.ConsumeIntegralInRange(0, 15) != 0};
  }

  FuzzedAnswers answers(data, folders, keys, values);
  const RunFolders runFolders{folders.archive.c_str(),
                              folders.language.c_str(),
                              {folders.installation.c_str(), folders.system.c_str(), folders.windows.c_str()}};
  // The list in a block of exactly the read's length.
  const std::vector<char> block(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(length));
  const RunResult result = WalkSection(block.data(), block.size(), runFolders, answers);

  Require((result == kRunCancelled) == answers.cancelled(), "a run result other than its keys say");
  const bool startsAtAll = folders.installation.size() < kDestinationCapacity;
  Require(answers.cancelled() || answers.keysDone() == (startsAtAll ? keys.size() : 0), "a key left out");
  return 0;
}
