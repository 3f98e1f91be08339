// The shipped MERAVINT.DLL run many times over generated scripts: random field
// counts and lengths beyond every capacity, keywords and "NULL" in every
// spelling, up to thousands of keys, empty and over-long values, keys with
// blanks and dots. The unzip double answers random results, long runs of 9 and
// 11 among them, and the disk prompt answers OK a bounded number of times.
// Every run must end; every call must carry whole, terminated texts built from
// one key and its value, the keys in their order and within the attempt
// ladder; the process must give back its handles and heap run after run.
// LOCALISER_SOAK_RUNS (default 300) and LOCALISER_SOAK_SEED (default 1) choose
// the runs; scripts/soak runs as many as it is told.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "disk_prompt_double.h"
#include "handle_count.h"
#include "heap_usage.h"
#include "ladder_expectations.h"
#include "localiser_fixture.h"
#include "scoped_language.h"
#include "system_folders.h"

namespace {

// The ladder of one key: the main archive, the alternative archive, the fall-back folder.
constexpr int kCallsPerKey = 3;
constexpr DWORD kRunTimeLimitMs = 10 * 60 * 1000;
constexpr int kMaxReportedFailures = 20;
// What a warmed-up process may still take from one checkpoint to the last.
constexpr std::size_t kHeapSlackBytes = 16 * 1024;
constexpr const char* kLanguage = "DEU";
constexpr int kEveryPromptAnswered = 1 << 30;

unsigned EnvironmentNumber(const char* name, unsigned fallback) {
  char text[32];
  const DWORD length = GetEnvironmentVariableA(name, text, sizeof text);
  return length > 0 && length < sizeof text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

// The text at a pointer of the record, read no further than the memory it lies in.
bool ReadTerminated(const char* text, std::string* out) {
  MEMORY_BASIC_INFORMATION region;
  if (VirtualQuery(text, &region, sizeof region) == 0 || region.State != MEM_COMMIT) return false;
  const char* end = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
  const char* terminator = static_cast<const char*>(std::memchr(text, '\0', static_cast<std::size_t>(end - text)));
  if (terminator == nullptr) return false;
  out->assign(text, terminator);
  return true;
}

std::int32_t Int32At(const std::uint8_t* record, int offset) {
  std::int32_t value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

const char* PointerAt(const std::uint8_t* record, int offset) {
  const char* pointer;
  std::memcpy(&pointer, record + offset, sizeof pointer);
  return pointer;
}

// One key as the script holds it, with every text a call for it may carry.
struct KeyExpectation {
  std::string key;
  std::string archivePaths[2];
  std::string memberPaths[2];
};

struct GeneratedRun {
  std::string section;
  std::string archiveFolder;
  std::string installationFolder;
  std::string scriptText;
  std::vector<std::string> keys;
  std::vector<std::string> values;
  int okAnswers = 0;
};

class ScriptGenerator {
 public:
  explicit ScriptGenerator(unsigned seed) : random_(seed) {}

  GeneratedRun Generate(const std::string& archiveFolder, const std::string& installationFolder) {
    GeneratedRun run;
    run.section = Chance(85) ? "S" + std::to_string(Below(1000)) : Text(Between(52, 300), kSectionCharacters);
    run.archiveFolder = Chance(85)   ? archiveFolder
                        : Chance(50) ? archiveFolder + "\\"
                                     : "C:\\" + Text(Between(200, 300), kNameCharacters);
    run.installationFolder = Chance(70)   ? installationFolder
                             : Chance(50) ? installationFolder + "\\"
                                          : "C:\\" + Text(Between(40, 300), kNameCharacters);
    // Now and then the user answers OK to every prompt, so that long scripts are worked through.
    run.okAnswers = Chance(20) ? 0 : Chance(60) ? Between(1, 30) : kEveryPromptAnswered;

    const int keyCount = Chance(70)   ? Between(0, 8)
                         : Chance(85) ? Between(9, 60)
                         : Chance(90) ? Between(61, 400)
                                      : Between(401, 3000);
    run.scriptText = "[" + run.section + "]\r\n";
    for (int i = 0; i < keyCount; ++i) {
      // The index and '_' keep keys apart in any letter case; no suffix holds '_'.
      std::string key = "K" + std::to_string(i) + "_";
      if (Chance(70)) key += Text(Chance(90) ? Between(1, 20) : Between(100, 700), kKeyCharacters);
      key = Trimmed(key);
      // Now and then a line of the key alone, which reads as an empty value.
      const bool keyAlone = Chance(2);
      const std::string value = keyAlone ? "" : Trimmed(Value());
      run.scriptText += key + (keyAlone ? "" : "=" + value) + "\r\n";
      run.keys.push_back(key);
      run.values.push_back(value);
    }
    if (Chance(10)) run.scriptText += "[Other]\r\nK0_=MAIN.ZIP,NULL,NULL,FB,INSTALLDIR,1,D,1,D\r\n";
    return run;
  }

  bool Chance(int percent) { return Below(100) < percent; }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  int Below(int bound) { return Between(0, bound - 1); }

 private:
  static constexpr const char* kSectionCharacters = "abcdefXYZ0123456789 .-";
  static constexpr const char* kNameCharacters = "abcdefghijXYZ0123456789-";
  static constexpr const char* kKeyCharacters = "abcXYZ019 .-~";
  static constexpr const char* kTextCharacters = "abcdefXYZ0129 .-%$!&()";

  std::string Text(int length, const char* alphabet) {
    const int size = static_cast<int>(std::strlen(alphabet));
    std::string text;
    for (int i = 0; i < length; ++i) text.push_back(alphabet[Below(size)]);
    return text;
  }

  // What the profile gives back: no blanks around keys and values.
  static std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
  }

  std::string Pick(std::initializer_list<const char*> choices) {
    return *(choices.begin() + Below(static_cast<int>(choices.size())));
  }

  // Mostly short, now and then beyond every capacity of the run.
  std::string Name() {
    if (Chance(5)) return "";
    return Text(Chance(90) ? Between(1, 12) : Between(50, 600), kNameCharacters);
  }

  std::string Value() {
    if (Chance(5)) return "";
    const std::string fields[] = {
        Chance(5) ? "" : Name() + ".ZIP",
        Chance(50) ? Pick({"NULL", "null", "Null", "nULL", "NUL", "NULLL", ""}) : Name() + ".ZIP",
        Chance(40) ? Pick({"NULL", "null", "NuLl", ""}) : Name(),
        Name(),
        Pick({"INSTALLDIR", "SYSTEMDIR", "WINDOWSDIR", "NT40DRIVERSDIR", "95DRIVERSDIR", "installdir", " INSTALLDIR",
              "SYSTEMDIR ", "OTHERDIR", ""}),
        Pick({"1", "01", "2", " 2", "+3", "-1", "99999999999", "x", ""}),
        Text(Chance(90) ? Between(0, 20) : Between(226, 700), kTextCharacters),
        Pick({"1", "01", "2", "002", "-0", "4294967297", ""}),
        Text(Chance(90) ? Between(0, 20) : Between(226, 700), kTextCharacters),
    };
    // Fewer fields than nine, or more.
    const int count = Chance(80) ? kEntryFieldCount : Between(0, 12);
    std::string value;
    for (int i = 0; i < count; ++i) {
      if (i > 0) value += ",";
      value += i < kEntryFieldCount ? fields[i] : Text(Between(0, 30), kTextCharacters);
    }
    return value;
  }

  std::mt19937 random_;
};

// Random results, with long runs of 9 and 11 among them.
class ResultGenerator {
 public:
  explicit ResultGenerator(unsigned seed) : random_(seed) {}

  int Next() {
    if (streak_ > 0) {
      --streak_;
      return streakResult_;
    }
    const int roll = Below(100);
    if (roll < 15) {
      streakResult_ = roll < 8 ? 9 : 11;
      streak_ = Below(60);
      return streakResult_;
    }
    static const int kResults[] = {0, 0, 0, 0, 0, 0, 9, 11, 11, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, -1, INT_MIN, INT_MAX};
    return kResults[Below(static_cast<int>(sizeof kResults / sizeof kResults[0]))];
  }

 private:
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  std::mt19937 random_;
  int streak_ = 0;
  int streakResult_ = 0;
};

struct SoakFigures {
  unsigned long long calls = 0;
  unsigned long long prompts = 0;
  unsigned long long okAnswers = 0;
  unsigned long long keys = 0;
  int largestKeyCount = 0;
};

class LocaliserSoak : public LocaliserTest {
 protected:
  void SetUp() override {
    LocaliserTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(InstallDouble());
    g_soak = this;
    AnswerWith(&LocaliserSoak::AnswerCall);
  }

  void TearDown() override {
    if (g_soak != nullptr) AnswerWith(nullptr);
    g_soak = nullptr;
    LocaliserTest::TearDown();
  }

  // One run of StartLocaliser over a generated script.
  void SoakRun(unsigned seed, unsigned run);
  void CheckpointResources(const char* when);

  std::size_t baselineHeap_ = 0;
  ULONG baselineHandles_ = 0;
  std::size_t largestHeap_ = 0;
  ULONG largestHandles_ = 0;
  SoakFigures figures_;

 private:
  static int __cdecl AnswerCall(const std::uint8_t* record);
  int Answer(const std::uint8_t* record);
  int AnswerPrompt(const ShownPrompt& prompt);
  void Fail(const std::string& what);
  void Expect(const GeneratedRun& run);

  static LocaliserSoak* g_soak;

  std::string runName_;
  std::vector<KeyExpectation> expected_;
  std::vector<std::string> destinations_;
  std::size_t currentKey_ = 0;
  int callsOnKey_ = 0;
  int oksOnKey_ = 0;
  int oksLeft_ = 0;
  int failures_ = 0;
  ResultGenerator results_{0};
};

LocaliserSoak* LocaliserSoak::g_soak;

int __cdecl LocaliserSoak::AnswerCall(const std::uint8_t* record) { return g_soak->Answer(record); }

void LocaliserSoak::Fail(const std::string& what) {
  if (++failures_ <= kMaxReportedFailures) ADD_FAILURE() << runName_ << ": " << what;
}

void LocaliserSoak::Expect(const GeneratedRun& run) {
  expected_.clear();
  for (std::size_t i = 0; i < run.keys.size(); ++i) {
    const std::vector<std::string> fields = SplitFields(run.values[i]);
    KeyExpectation key;
    key.key = run.keys[i];
    key.archivePaths[0] = Join(run.archiveFolder, fields[0]);
    key.archivePaths[1] = Join(run.archiveFolder, fields[1]);
    key.memberPaths[0] = MemberPath(kLanguage, fields[2], run.keys[i]);
    key.memberPaths[1] = MemberPath(fields[3], fields[2], run.keys[i]);
    expected_.push_back(key);
  }
  const std::string system = SystemFolder();
  destinations_ = {run.installationFolder, system, WindowsFolder(), Join(system, "spool\\drivers\\w32x86"),
                   Join(system, "spool\\drivers\\win40")};
}

int LocaliserSoak::Answer(const std::uint8_t* record) {
  ++figures_.calls;
  if (Int32At(record, 0) != kRecordLength) Fail("record length " + std::to_string(Int32At(record, 0)));
  std::string texts[kTextFieldCount];
  for (int i = 0; i < kTextFieldCount; ++i) {
    const char* pointer = PointerAt(record, kTextFieldOffsets[i]);
    if (pointer == nullptr || !ReadTerminated(pointer, &texts[i])) {
      Fail("the text at offset " + std::to_string(kTextFieldOffsets[i]) + " is null or not terminated");
      return 0;
    }
  }
  const std::string& archivePath = texts[0];
  const std::string& memberPath = texts[2];
  if (!texts[1].empty()) Fail("the text at offset 12 is not empty");
  if (std::find(destinations_.begin(), destinations_.end(), texts[3]) == destinations_.end()) {
    Fail("destination folder not one of the run's: " + texts[3]);
  }

  // The call belongs to the current key or to a later one: keys are worked
  // through in their order, and one whose paths can't be built is skipped.
  std::size_t key = currentKey_;
  const auto matches = [&](const KeyExpectation& expected) {
    return (memberPath == expected.memberPaths[0] || memberPath == expected.memberPaths[1]) &&
           (archivePath == expected.archivePaths[0] || archivePath == expected.archivePaths[1]);
  };
  while (key < expected_.size() && !matches(expected_[key])) ++key;
  if (key == expected_.size()) {
    Fail("a call not built from one whole key and its value: " + archivePath + " : " + memberPath);
    return 0;
  }
  if (key != currentKey_ || callsOnKey_ == 0) {
    currentKey_ = key;
    callsOnKey_ = 0;
    oksOnKey_ = 0;
  }
  if (++callsOnKey_ > kCallsPerKey + oksOnKey_) {
    Fail("call " + std::to_string(callsOnKey_) + " for key " + std::to_string(key) + " after " +
         std::to_string(oksOnKey_) + " OK answers");
    return 0;
  }
  return results_.Next();
}

int LocaliserSoak::AnswerPrompt(const ShownPrompt& prompt) {
  ++figures_.prompts;
  if (prompt.text.rfind("Please insert ", 0) != 0) Fail("disk prompt " + prompt.text);
  if (oksLeft_ == 0) return IDCANCEL;
  --oksLeft_;
  ++oksOnKey_;
  ++figures_.okAnswers;
  return IDOK;
}

void LocaliserSoak::SoakRun(unsigned seed, unsigned run) {
  runName_ = "seed " + std::to_string(seed) + " run " + std::to_string(run);
  ScriptGenerator generator(seed * 1000003u + run);
  const GeneratedRun generated = generator.Generate(archiveFolder_, installationFolder_);
  const std::string scriptPath = scriptFolder_ + "\\MERAVINT.INI";
  WriteScript(generated.scriptText);
  // Wine keeps a profile it read in memory; this drops it, so the new file is read.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, scriptPath.c_str());

  Expect(generated);
  currentKey_ = 0;
  callsOnKey_ = 0;
  oksOnKey_ = 0;
  oksLeft_ = generated.okAnswers;
  results_ = ResultGenerator(seed * 7919u + run);
  figures_.keys += generated.keys.size();
  figures_.largestKeyCount = std::max(figures_.largestKeyCount, static_cast<int>(generated.keys.size()));
  ResetDouble();
  {
    DiskPromptDouble prompt(meravint_, [this](const ShownPrompt& shown) { return AnswerPrompt(shown); });
    const std::string arguments =
        generated.section + "," + scriptFolder_ + "," + generated.archiveFolder + "," + generated.installationFolder;
    const int result = Run(arguments);
    if (result != 0 && result != -1) Fail("StartLocaliser answered " + std::to_string(result));
  }
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, scriptPath.c_str());
  // Nothing of this run may stay in the heap that the next checkpoint measures.
  std::vector<KeyExpectation>().swap(expected_);
}

void LocaliserSoak::CheckpointResources(const char* when) {
  const std::size_t heap = BusyHeapBytes();
  const ULONG handles = HandlesOfThisProcess();
  largestHeap_ = std::max(largestHeap_, heap);
  largestHandles_ = std::max(largestHandles_, handles);
  std::printf("%s: %llu heap bytes in use, %lu handles\n", when, static_cast<unsigned long long>(heap), handles);
}

// The run's end is watched from a thread of its own: a run that does not end
// would otherwise hold the suite until its time-out, without saying which.
struct Watchdog {
  HANDLE stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  volatile LONG runStarted = 0;
  volatile LONG currentRun = 0;
  HANDLE thread = nullptr;

  Watchdog() { thread = CreateThread(nullptr, 0, &Watchdog::Watch, this, 0, nullptr); }
  ~Watchdog() {
    SetEvent(stop);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    CloseHandle(stop);
  }

  static DWORD WINAPI Watch(void* context) {
    auto* self = static_cast<Watchdog*>(context);
    while (WaitForSingleObject(self->stop, 1000) == WAIT_TIMEOUT) {
      const DWORD started = static_cast<DWORD>(self->runStarted);
      // Signed: the mark may lie a tick ahead of this thread's clock.
      const LONG elapsed = static_cast<LONG>(GetTickCount() - started);
      if (started != 0 && elapsed > static_cast<LONG>(kRunTimeLimitMs)) {
        std::fprintf(stderr, "run %ld did not end within %lu ms\n", self->currentRun, kRunTimeLimitMs);
        std::fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 3);
      }
    }
    return 0;
  }
};

}  // namespace

TEST_F(LocaliserSoak, EveryRunEndsWithWholeTextsWithinTheLadderAndGivesBackItsResources) {
  const unsigned runs = EnvironmentNumber("LOCALISER_SOAK_RUNS", 300);
  const unsigned seed = EnvironmentNumber("LOCALISER_SOAK_SEED", 1);
  const unsigned warmUp = std::min(20u, runs / 10);
  ScopedLanguage language(kLanguage);
  Watchdog watchdog;
  const DWORD start = GetTickCount();

  for (unsigned run = 0; run < runs; ++run) {
    if (run == warmUp) {
      baselineHeap_ = BusyHeapBytes();
      baselineHandles_ = HandlesOfThisProcess();
      std::printf("after %u runs: %llu heap bytes in use, %lu handles\n", run,
                  static_cast<unsigned long long>(baselineHeap_), baselineHandles_);
    } else if (run > warmUp && run % 100 == 0) {
      CheckpointResources(("after " + std::to_string(run) + " runs").c_str());
    }
    watchdog.currentRun = static_cast<LONG>(run);
    watchdog.runStarted = static_cast<LONG>(GetTickCount() | 1);
    SoakRun(seed, run);
    watchdog.runStarted = 0;
  }
  CheckpointResources("at the end");
  std::printf(
      "%u runs of seed %u in %lu s: %llu keys (at most %d in one script), %llu dunzip calls, %llu prompts, "
      "%llu answered OK\n",
      runs, seed, (GetTickCount() - start) / 1000, figures_.keys, figures_.largestKeyCount, figures_.calls,
      figures_.prompts, figures_.okAnswers);
  if (runs > warmUp) {
    EXPECT_LE(largestHeap_, baselineHeap_ + kHeapSlackBytes) << "the heap grew from run to run";
    EXPECT_LE(largestHandles_, baselineHandles_) << "handles were left open";
  }
}
