// The benchmark: every comparison measured side by side in this one process,
// alternating rounds, medians of processor time (this thread and the Wine
// server), printed as a table with the goals.
//   driver_bench.exe MEDIA_FOLDER SERVER_PID ROUNDS MARKER [COMPARISONS]
// COMPARISONS: some of fixed,localiser,plain,growth,destination,checker (default: all).
// MEDIA_FOLDER as scripts/bench lays it out: script\ (MERAVINT.INI, MERAVINT.DLL,
// DUNZIP32.DLL), checker\ (the checker's MERAVINT.INI and DUNZIP32.DLL),
// archives\ and out\.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cpu_clock.h"
#include "import_patch.h"
#include "localiser/meravint.h"
#include "localiser/platform/unzip_command_filling.h"
#include "medium_check.h"
#include "plain_extract.h"
#include "proc_address.h"
#include "side_by_side.h"

namespace {

struct Folders {
  std::string script, checker, archives, out;
};

std::string MemberName(int key) {
  char name[16];
  std::snprintf(name, sizeof name, "F%04d", key);
  return name;
}

void CreateFolder(const std::string& path) { CreateDirectoryA(path.c_str(), nullptr); }

int CountFiles(const std::string& folder) {
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA((folder + "\\F*").c_str(), &data);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  do ++count;
  while (FindNextFileA(search, &data));
  FindClose(search);
  return count;
}

void EmptyFolder(const std::string& folder) {
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &data);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA((folder + "\\" + data.cFileName).c_str());
  } while (FindNextFileA(search, &data));
  FindClose(search);
}

// Under Wine every name that a folder does not hold yet (the library's new file
// beside the target) is looked for letter case aside through the whole folder,
// so a call's cost grows with the files in its destination. Every section
// installs into a folder of the largest section's size: its keys' own files and
// others that it leaves alone.
constexpr int kDestinationFiles = 2000;

// Empties the folder but for that many other files ("P" names, which CountFiles
// does not count).
void EmptyFolderBut(const std::string& folder, int others) {
  EmptyFolder(folder);
  for (int other = 1; other <= others; ++other) {
    char name[16];
    std::snprintf(name, sizeof name, "\\P%04d", other);
    CloseHandle(CreateFileA((folder + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
  }
}

// One row of the closing table.
struct Verdict {
  std::string what;
  double value;
  std::string goal;
  bool met;
  std::string notMeasured;  // why, when it could not be measured
};
std::vector<Verdict> g_verdicts;

void Judge(const std::string& what, double value, double limit, const std::string& goal) {
  g_verdicts.push_back({what, value, goal, value <= limit, ""});
}

void NotMeasured(const std::string& what, const std::string& goal, const std::string& why) {
  g_verdicts.push_back({what, 0, goal, false, why});
}

std::string Figure(const Cost& cost) {
  char text[96];
  std::snprintf(text, sizeof text, "%9.1f ms (thread %7.1f, server %6.1f; wall %8.1f)", cost.cpuMs, cost.threadMs,
                cost.serverMs, cost.wallMs);
  return text;
}

// Calls of the two platform functions that the localiser makes for every
// attempt, counted through its import table in one run outside the timing.
int g_profileReads = 0;
int g_existenceTests = 0;
decltype(&GetPrivateProfileStringA) g_realProfileRead = nullptr;
decltype(&FindFirstFileA) g_realFindFirst = nullptr;

DWORD WINAPI CountedProfileRead(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR out, DWORD size, LPCSTR file) {
  ++g_profileReads;
  return g_realProfileRead(section, key, fallback, out, size, file);
}

HANDLE WINAPI CountedFindFirst(LPCSTR path, LPWIN32_FIND_DATAA data) {
  ++g_existenceTests;
  return g_realFindFirst(path, data);
}

// Instant answers for measuring the localiser's own code: the profile reads
// answered from memory as the platform answers them, no alternative archive, and
// a dunzip that extracts nothing.
struct ProfileAnswers {
  std::string keyList;  // every key with its NUL, then the closing NUL
  std::string value;
} g_answers;

DWORD WINAPI AnsweredProfileRead(LPCSTR, LPCSTR key, LPCSTR, LPSTR out, DWORD size, LPCSTR) {
  if (key != nullptr) {
    const DWORD length = static_cast<DWORD>(g_answers.value.size()) < size - 1 ? g_answers.value.size() : size - 1;
    std::memcpy(out, g_answers.value.data(), length);
    out[length] = '\0';
    return length;
  }
  if (g_answers.keyList.size() <= size) {
    std::memcpy(out, g_answers.keyList.data(), g_answers.keyList.size());
    return static_cast<DWORD>(g_answers.keyList.size()) - 1;
  }
  // A list that does not fit is cut, with two NULs at the end of the buffer.
  std::memcpy(out, g_answers.keyList.data(), size - 2);
  out[size - 2] = out[size - 1] = '\0';
  return size - 2;
}

HANDLE WINAPI NoFileFound(LPCSTR, LPWIN32_FIND_DATAA) {
  SetLastError(ERROR_FILE_NOT_FOUND);
  return INVALID_HANDLE_VALUE;
}

int WINAPI ExtractNothing(UnzipCommand*) { return 0; }

HMODULE WINAPI LoadNothing(LPCSTR) { return reinterpret_cast<HMODULE>(&g_answers); }
FARPROC WINAPI DunzipThatExtractsNothing(HMODULE, LPCSTR) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&ExtractNothing));
}
BOOL WINAPI FreeNothing(HMODULE) { return TRUE; }

class Bench {
 public:
  Bench(const std::string& media, int serverPid, int rounds, const char* marker)
      : folders_{media + "\\script", media + "\\checker", media + "\\archives", media + "\\out"},
        clock_(serverPid, marker),
        rounds_(rounds) {}

  const CpuClock& clock() const { return clock_; }

  void FixedCost();
  void LocaliserAgainstBareExtractions();
  void LibraryAgainstPlainExtraction();
  void ArchiveGrowth();
  void DestinationGrowth();
  void CheckerGrowth();
  void CheckerLanguages();
  // From here on the bench holds DUNZIP32.DLL loaded and calls it directly.
  void HoldUnzipLibrary() {
    library_ = LoadLibraryA(ScriptFile("DUNZIP32.DLL").c_str());
    dunzip_ = ProcAddress<DunzipEntry>(library_, "dunzip");
  }

 private:
  std::string ScriptFile(const char* name) const { return folders_.script + "\\" + name; }
  std::string Archive(const char* name) const { return folders_.archives + "\\" + name; }
  std::string Arguments(const std::string& section, const std::string& destination) const {
    return section + "," + folders_.script + "," + folders_.archives + "," + destination;
  }
  // What the localiser does besides dunzip for a section of keys whose members
  // are all found on the first attempt: the set-up, the key list, and for each key
  // one value read and one existence test of the alternative archive.
  // The working environment and the language code, as the localiser sets them up.
  void SetUpCalls() const;
  void LocaliserPlatformCalls(const std::string& section, int keys) const;
  // The set-up calls for real, then the per-key calls answered instantly: what
  // the localiser calls while its own code is measured.
  void InstantPlatformCalls(const std::string& section, int keys) const;
  // The localiser with every call but the set-up answered instantly, against
  // those calls alone: its own code per run.
  double OwnCode(const std::string& section, int keys, const std::string& arguments);
  // The localiser's cost of one run; keys worked: how many it installed.
  Cost LocaliserRun(const std::string& section, int keys, int size, int* keysWorked);
  CheckRequest CheckerRequest(const char* section) const;

  Folders folders_;
  CpuClock clock_;
  int rounds_;
  HMODULE localiser_ = nullptr;
  StartLocaliserFn startLocaliser_ = nullptr;
  HMODULE library_ = nullptr;
  DunzipEntry dunzip_ = nullptr;
};

void Bench::FixedCost() {
  const std::string path = ScriptFile("MERAVINT.DLL");
  const std::string arguments = Arguments("Empty", folders_.out + "\\fixed");
  const Side withEmptySection{[&] {
    HMODULE module = LoadLibraryA(path.c_str());
    ProcAddress<StartLocaliserFn>(module, "StartLocaliser")(arguments.c_str());
    FreeLibrary(module);
  }};
  const Side loadAlone{[&] { FreeLibrary(LoadLibraryA(path.c_str())); }};
  const std::vector<Cost> costs = SideBySide(clock_, rounds_, {withEmptySection, loadAlone});
  std::printf("\n== Fixed cost of a call (MERAVINT.DLL loaded, an empty section, freed)\n");
  std::printf("   load + empty section + free %s\n", Figure(costs[0]).c_str());
  std::printf("   load + free                 %s\n", Figure(costs[1]).c_str());
  std::printf("   the empty section's own cost %.1f ms (x%.2f the load alone)\n", costs[0].cpuMs - costs[1].cpuMs,
              costs[0].cpuMs / costs[1].cpuMs);
}

void Bench::SetUpCalls() const {
  SetCurrentDirectoryA(folders_.script.c_str());
  char current[MAX_PATH];
  GetCurrentDirectoryA(sizeof current, current);
  const char variable[] = {'=', current[0], ':', '\0'};
  SetEnvironmentVariableA(variable, current);
  const char drive[] = {folders_.script[0], ':', '\0'};
  SetCurrentDirectoryA(drive);
  char windowsFolder[256];
  char systemFolder[256];
  GetWindowsDirectoryA(windowsFolder, 255);
  GetSystemDirectoryA(systemFolder, 255);
  char language[8];
  GetProfileStringA("intl", "sLanguage", "eng", language, sizeof language);
}

void Bench::InstantPlatformCalls(const std::string& section, int keys) const {
  SetUpCalls();
  const auto dunzip = reinterpret_cast<DunzipEntry>(
      reinterpret_cast<void*>(DunzipThatExtractsNothing(LoadNothing("DUNZIP32.DLL"), "dunzip")));
  char keyList[500];
  AnsweredProfileRead(section.c_str(), nullptr, "", keyList, sizeof keyList, "");
  UnzipCommand command;
  for (int i = 0; i < keys; ++i) {
    char value[500];
    AnsweredProfileRead(section.c_str(), "F0001", "", value, sizeof value, "");
    WIN32_FIND_DATAA data;
    NoFileFound("", &data);
    dunzip(&command);
  }
  FreeNothing(nullptr);
}

double Bench::OwnCode(const std::string& section, int keys, const std::string& arguments) {
  const std::string script = ScriptFile("MERAVINT.INI");
  std::string keyList(64 * 1024, '\0');
  const DWORD length =
      GetPrivateProfileStringA(section.c_str(), nullptr, "", keyList.data(), keyList.size(), script.c_str());
  g_answers.keyList = keyList.substr(0, length + 1);
  char value[500];
  GetPrivateProfileStringA(section.c_str(), "F0001", "", value, sizeof value, script.c_str());
  g_answers.value = value;

  constexpr int kRuns = 10;
  ImportPatch profile(localiser_, "KERNEL32.dll", "GetPrivateProfileStringA", AsReplacement(&AnsweredProfileRead));
  ImportPatch find(localiser_, "KERNEL32.dll", "FindFirstFileA", AsReplacement(&NoFileFound));
  ImportPatch load(localiser_, "KERNEL32.dll", "LoadLibraryA", AsReplacement(&LoadNothing));
  ImportPatch entry(localiser_, "KERNEL32.dll", "GetProcAddress", AsReplacement(&DunzipThatExtractsNothing));
  ImportPatch unload(localiser_, "KERNEL32.dll", "FreeLibrary", AsReplacement(&FreeNothing));
  const Side localiser{[&] {
    for (int run = 0; run < kRuns; ++run) startLocaliser_(arguments.c_str());
  }};
  const Side callsAlone{[&] {
    for (int run = 0; run < kRuns; ++run) InstantPlatformCalls(section, keys);
  }};
  const std::vector<Cost> costs = SideBySide(clock_, rounds_, {localiser, callsAlone});
  return (costs[0].cpuMs - costs[1].cpuMs) / kRuns;
}

void Bench::LocaliserPlatformCalls(const std::string& section, int keys) const {
  SetUpCalls();

  const std::string script = ScriptFile("MERAVINT.INI");
  static char keyList[64 * 1024];
  GetPrivateProfileStringA(section.c_str(), nullptr, "", keyList, sizeof keyList, script.c_str());
  const std::string alternative = folders_.archives + "\\NULL";
  const char* key = keyList;
  for (int i = 0; i < keys && *key != '\0'; ++i) {
    char value[500];
    GetPrivateProfileStringA(section.c_str(), key, "", value, sizeof value, script.c_str());
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(alternative.c_str(), &data);
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
    key += std::strlen(key) + 1;
  }
}

// The localiser over one section against the same records handed to dunzip
// directly and against its platform calls alone; the localiser's CPU time.
Cost Bench::LocaliserRun(const std::string& section, int keys, int size, int* keysWorked) {
  const std::string localiserOut = folders_.out + "\\localiser";
  const std::string directOut = folders_.out + "\\direct";
  const std::string arguments = Arguments(section, localiserOut);
  char archiveName[16];
  std::snprintf(archiveName, sizeof archiveName, "M%d.ZIP", size);
  const std::string archivePath = Archive(archiveName);
  const std::string libraryPath = ScriptFile("DUNZIP32.DLL");

  // Outside the timing: the localiser works on every key, and its calls of
  // the platform per attempt are the ones the replica makes.
  EmptyFolderBut(localiserOut, kDestinationFiles - keys);
  g_profileReads = g_existenceTests = 0;
  {
    ImportPatch profile(localiser_, "KERNEL32.dll", "GetPrivateProfileStringA", AsReplacement(&CountedProfileRead));
    ImportPatch find(localiser_, "KERNEL32.dll", "FindFirstFileA", AsReplacement(&CountedFindFirst));
    g_realProfileRead = profile.original<decltype(&GetPrivateProfileStringA)>();
    g_realFindFirst = find.original<decltype(&FindFirstFileA)>();
    startLocaliser_(arguments.c_str());
  }
  // A localiser that stops early is compared with the extractions it made.
  const int installed = CountFiles(localiserOut);
  std::vector<std::string> memberPaths;
  for (int key = 1; key <= installed; ++key) memberPaths.push_back("ENU\\" + MemberName(key));

  static char emptyText[256];
  const Side localiser{[&] { startLocaliser_(arguments.c_str()); }};
  const Side direct{[&] {
    HMODULE module = LoadLibraryA(libraryPath.c_str());
    const auto dunzip = ProcAddress<DunzipEntry>(module, "dunzip");
    UnzipCommand command;
    InitUnzipCommand(command);
    for (const std::string& memberPath : memberPaths) {
      PrepareUnzipCall(command, archivePath.c_str(), emptyText, memberPath.c_str(), directOut.c_str());
      dunzip(&command);
    }
    FreeLibrary(module);
  }};
  const Side platform{[&] { LocaliserPlatformCalls(section, installed); }};
  EmptyFolderBut(directOut, kDestinationFiles - keys);
  direct.run();
  const int extracted = CountFiles(directOut);
  const std::vector<Cost> costs = SideBySide(clock_, rounds_, {localiser, direct, platform});

  // What is left when the extractions and the platform calls are taken off, and
  // the own code measured with every call answered instantly.
  const double rest = costs[0].cpuMs - costs[1].cpuMs - costs[2].cpuMs;
  const double own = OwnCode(section, installed, arguments);
  std::printf("\n-- %d keys, %d KiB deflated members (section %s)\n", keys, size, section.c_str());
  if (installed != keys || extracted != keys) {
    std::printf(
        "   NOTE: of the %d keys the localiser worked on %d; dunzip alone extracted %d; both sides compared "
        "over those\n",
        keys, installed, extracted);
  }
  std::printf("   platform calls of one run: %d profile reads, %d existence tests (required: %d and %d)\n",
              g_profileReads, g_existenceTests, installed + 1, installed);
  std::printf("   StartLocaliser            %s\n", Figure(costs[0]).c_str());
  std::printf("   dunzip alone, same records%s   x%.3f\n", Figure(costs[1]).c_str(), costs[0].cpuMs / costs[1].cpuMs);
  std::printf("   its platform calls        %s   %4.1f%% of the run\n", Figure(costs[2]).c_str(),
              100 * costs[2].cpuMs / costs[0].cpuMs);
  std::printf("   the rest                  %9.1f ms              %4.1f%% of the run\n", rest,
              100 * rest / costs[0].cpuMs);
  std::printf("   its own code (calls answered instantly) %6.2f ms  %4.2f%% of the run, %.1f us per key\n", own,
              100 * own / costs[0].cpuMs, 1000 * own / installed);
  std::printf("   per key                   %9.2f ms\n", costs[0].cpuMs / installed);
  if (size == 64 && (keys == 50 || keys == 2000)) {
    const std::string what = "localiser's own code, " + std::to_string(keys) + " keys of 64 KiB (% of its run)";
    if (installed == keys) {
      Judge(what, 100 * own / costs[0].cpuMs, 3.0, "<= 3");
    } else {
      NotMeasured(what, "<= 3", "the localiser stopped early");
    }
  }
  *keysWorked = installed;
  return costs[0];
}

void Bench::LocaliserAgainstBareExtractions() {
  std::printf(
      "\n== The localiser against the bare extractions (MERAVINT.DLL stays loaded; each run loads DUNZIP32.DLL)\n");
  localiser_ = LoadLibraryA(ScriptFile("MERAVINT.DLL").c_str());
  startLocaliser_ = ProcAddress<StartLocaliserFn>(localiser_, "StartLocaliser");
  CreateFolder(folders_.out + "\\localiser");
  CreateFolder(folders_.out + "\\direct");
  for (const int size : {64, 4}) {
    double perKey50 = 0;
    for (const int keys : {50, 200, 2000}) {
      const std::string section = "K" + std::to_string(keys) + "_" + std::to_string(size);
      int worked = 0;
      const Cost cost = LocaliserRun(section, keys, size, &worked);
      if (keys == 50) perKey50 = cost.cpuMs / worked;
      if (keys == 2000) {
        const std::string what = "cost per key, 2,000 against 50 keys of " + std::to_string(size) + " KiB (ratio)";
        if (worked == keys) {
          Judge(what, cost.cpuMs / worked / perKey50, 1.2, "<= 1.20");
        } else {
          NotMeasured(what, "<= 1.20", "the localiser stopped early");
        }
      }
    }
  }
  FreeLibrary(localiser_);
  localiser_ = nullptr;
}

void Bench::LibraryAgainstPlainExtraction() {
  std::printf(
      "\n== Our DUNZIP32.DLL against the same work done plainly (find, inflate or copy, CRC-32, a new\n"
      "   file moved into place)\n");
  const std::string archive = Archive("BIG.ZIP");
  const std::string ours = folders_.out + "\\ours";
  const std::string plain = folders_.out + "\\plain";
  CreateFolder(ours);
  CreateFolder(plain);
  for (const char* member : {"BIG.DAT", "STORED.DAT"}) {
    UnzipCommand command;
    InitUnzipCommand(command);
    static char emptyText[256];
    PrepareUnzipCall(command, archive.c_str(), emptyText, member, ours.c_str());
    const std::string plainOutput = plain + "\\" + member;
    const int result = dunzip_(&command);
    const bool plainOk = ExtractPlainly(archive.c_str(), member, plainOutput.c_str());
    if (result != 0 || !plainOk) {
      std::printf("   %s: dunzip %d, plain %s: not compared\n", member, result, plainOk ? "ok" : "failed");
      continue;
    }
    const Side library{[&] { dunzip_(&command); }};
    const Side plainly{[&] { ExtractPlainly(archive.c_str(), member, plainOutput.c_str()); }};
    const std::vector<Cost> costs = SideBySide(clock_, rounds_, {library, plainly});
    const bool deflated = std::string(member) == "BIG.DAT";
    std::printf("-- %s\n", deflated ? "32 MiB deflated" : "8 MiB stored");
    std::printf("   DUNZIP32.DLL  %s   x%.3f\n", Figure(costs[0]).c_str(), costs[0].cpuMs / costs[1].cpuMs);
    std::printf("   plainly       %s\n", Figure(costs[1]).c_str());
    Judge(std::string("DUNZIP32.DLL against the same work done plainly, ") +
              (deflated ? "32 MiB deflated" : "8 MiB stored") + " (ratio)",
          costs[0].cpuMs / costs[1].cpuMs, 1.1, "<= 1.10");
  }
}

void Bench::ArchiveGrowth() {
  std::printf("\n== One dunzip call as the archive grows (the last member, 4 KiB deflated)\n");
  const std::string out = folders_.out + "\\growth";
  CreateFolder(out);
  static char emptyText[256];
  struct Target {
    std::string archive, member;
  };
  const Target small{Archive("A10.ZIP"), "ENU\\F0010"};
  const Target large{Archive("A5000.ZIP"), "ENU\\F5000"};
  const Target other{Archive("EVICT.ZIP"), "ENU\\F0001"};
  const auto call = [&](const Target& target) {
    UnzipCommand command;
    InitUnzipCommand(command);
    PrepareUnzipCall(command, target.archive.c_str(), emptyText, target.member.c_str(), out.c_str());
    return dunzip_(&command);
  };
  if (call(small) != 0 || call(large) != 0 || call(other) != 0) {
    std::printf("   the growth archives do not extract: not compared\n");
    return;
  }
  constexpr int kCalls = 20;
  const auto calls = [&](const Target& target) {
    for (int i = 0; i < kCalls; ++i) call(target);
  };
  const std::vector<Cost> steady = SideBySide(clock_, rounds_, {{[&] { calls(small); }}, {[&] { calls(large); }}});
  const std::vector<Cost> first = SideBySide(
      clock_, rounds_, {{[&] { call(small); }, [&] { call(other); }}, {[&] { call(large); }, [&] { call(other); }}});
  std::printf("-- %d calls in a row on the same archive (per call)\n", kCalls);
  std::printf("   10 members     %9.2f ms\n", steady[0].cpuMs / kCalls);
  std::printf("   5,000 members  %9.2f ms   x%.3f\n", steady[1].cpuMs / kCalls, steady[1].cpuMs / steady[0].cpuMs);
  std::printf("-- the first call after another archive\n");
  std::printf("   10 members     %s\n", Figure(first[0]).c_str());
  std::printf("   5,000 members  %s   x%.3f\n", Figure(first[1]).c_str(), first[1].cpuMs / first[0].cpuMs);
  Judge("one call, 5,000 against 10 members, calls in a row (ratio)", steady[1].cpuMs / steady[0].cpuMs, 1.2,
        "<= 1.20");
  Judge("one call, 5,000 against 10 members, first call (ratio)", first[1].cpuMs / first[0].cpuMs, 1.2, "<= 1.20");
}

// What the number of files in the destination costs one call, and Wine's
// look-up of a name that the folder does not hold alone.
void Bench::DestinationGrowth() {
  std::printf("\n== One dunzip call as the destination folder fills (the last of 10 members, 4 KiB deflated)\n");
  const std::string few = folders_.out + "\\few";
  const std::string many = folders_.out + "\\many";
  CreateFolder(few);
  CreateFolder(many);
  EmptyFolderBut(few, 50);
  EmptyFolderBut(many, kDestinationFiles);
  const std::string archive = Archive("A10.ZIP");
  static char emptyText[256];
  constexpr int kCalls = 20;
  const auto extract = [&](const std::string& folder) {
    UnzipCommand command;
    InitUnzipCommand(command);
    for (int i = 0; i < kCalls; ++i) {
      PrepareUnzipCall(command, archive.c_str(), emptyText, "ENU\\F0010", folder.c_str());
      dunzip_(&command);
    }
  };
  const auto lookUpMissing = [&](const std::string& folder) {
    const std::string missing = folder + "\\MISSING";
    for (int i = 0; i < kCalls; ++i) GetFileAttributesA(missing.c_str());
  };
  const std::vector<Cost> calls = SideBySide(clock_, rounds_, {{[&] { extract(few); }}, {[&] { extract(many); }}});
  const std::vector<Cost> lookUps =
      SideBySide(clock_, rounds_, {{[&] { lookUpMissing(few); }}, {[&] { lookUpMissing(many); }}});
  std::printf("   per call                        50 files %7.2f ms, %d files %7.2f ms   x%.3f\n",
              calls[0].cpuMs / kCalls, kDestinationFiles, calls[1].cpuMs / kCalls, calls[1].cpuMs / calls[0].cpuMs);
  std::printf("   a name the folder does not hold 50 files %7.2f ms, %d files %7.2f ms   x%.3f\n",
              lookUps[0].cpuMs / kCalls, kDestinationFiles, lookUps[1].cpuMs / kCalls,
              lookUps[1].cpuMs / lookUps[0].cpuMs);
}

// The checker's request for the bench's checker script, its archives in the
// archive folder.
CheckRequest Bench::CheckerRequest(const char* section) const {
  CheckRequest check;
  check.scriptFolder = folders_.checker;
  check.archiveFolder = folders_.archives;
  check.sections = {section};
  return check;
}

// How many predictions the check makes, and how many of them install their file.
std::size_t Predictions(const CheckRequest& check, std::size_t* installed) {
  MediumReport report;
  std::string problem;
  std::size_t made = 0;
  *installed = 0;
  if (!CheckMedium(check, &report, &problem)) return made;
  for (const SectionReport& section : report.sections) {
    for (const LanguageRun& run : section.runs) {
      for (const KeyReport& key : run.keys) {
        ++made;
        *installed += key.fate == KeyFate::kInstalled;
      }
    }
  }
  return made;
}

void CheckOnce(const CheckRequest& request) {
  MediumReport report;
  std::string problem;
  CheckMedium(request, &report, &problem);
}

// The checker's cost of a prediction (one key in one language) as the archive
// grows: the same 50 keys of 4 KiB members in an archive of 50 and of 5,000,
// each check with its fixed cost (binding the unzip library, reading the
// script) measured alone and taken off.
void Bench::CheckerGrowth() {
  std::printf("\n== The checker's predictions as the archive grows (50 keys, 4 KiB deflated)\n");
  const CheckRequest small = CheckerRequest("C50");
  const CheckRequest large = CheckerRequest("C5000");
  const CheckRequest empty = CheckerRequest("CEmpty");
  // Outside the timing: every prediction is an installed file.
  std::size_t smallInstalled = 0;
  std::size_t largeInstalled = 0;
  const std::size_t smallMade = Predictions(small, &smallInstalled);
  const std::size_t largeMade = Predictions(large, &largeInstalled);
  if (smallMade == 0 || smallMade != largeMade || smallInstalled != smallMade || largeInstalled != largeMade) {
    std::printf("   predictions %zu (%zu installed) against %zu (%zu installed): not compared\n", smallMade,
                smallInstalled, largeMade, largeInstalled);
    NotMeasured("checker's cost per prediction, 5,000 against 50 members (ratio)", "<= 1.20",
                "not every prediction installs its file");
    return;
  }
  const std::vector<Cost> costs = SideBySide(
      clock_, rounds_, {{[&] { CheckOnce(small); }}, {[&] { CheckOnce(large); }}, {[&] { CheckOnce(empty); }}});
  const double smallEach = (costs[0].cpuMs - costs[2].cpuMs) / smallMade;
  const double largeEach = (costs[1].cpuMs - costs[2].cpuMs) / largeMade;
  std::printf("   %zu predictions a check (50 keys in %zu languages)\n", smallMade, smallMade / 50);
  std::printf("   50 members     %s   %6.0f predictions/s, %5.2f ms each\n", Figure(costs[0]).c_str(),
              1000 * smallMade / costs[0].cpuMs, smallEach);
  std::printf("   5,000 members  %s   %6.0f predictions/s, %5.2f ms each   x%.3f\n", Figure(costs[1]).c_str(),
              1000 * largeMade / costs[1].cpuMs, largeEach, largeEach / smallEach);
  std::printf("   fixed cost     %s\n", Figure(costs[2]).c_str());
  Judge("checker's cost per prediction, 5,000 against 50 members (ratio)", largeEach / smallEach, 1.2, "<= 1.20");
}

// The checker's cost of language runs that all install the same members: 50
// keys of 64 KiB deflated, checked in four languages (three without a folder,
// which fall back to ENU's) against ENU alone, each check's fixed cost taken
// off. Each member's data are verified once a check, so a run past the first
// costs its lookups only.
void Bench::CheckerLanguages() {
  std::printf("\n== The checker's language runs that install the same members (50 keys, 64 KiB deflated)\n");
  CheckRequest one = CheckerRequest("C64");
  one.languages = {"ENU"};
  CheckRequest four = one;
  four.languages = {"ENU", "DEU", "FRA", "ITA"};
  CheckRequest empty = CheckerRequest("CEmpty");
  empty.languages = one.languages;
  std::size_t oneInstalled = 0;
  std::size_t fourInstalled = 0;
  const std::size_t oneMade = Predictions(one, &oneInstalled);
  const std::size_t fourMade = Predictions(four, &fourInstalled);
  if (oneMade != 50 || fourMade != 4 * oneMade || oneInstalled != oneMade || fourInstalled != fourMade) {
    std::printf("   predictions %zu (%zu installed) against %zu (%zu installed): not compared\n", oneMade, oneInstalled,
                fourMade, fourInstalled);
    return;
  }
  const std::vector<Cost> costs =
      SideBySide(clock_, rounds_, {{[&] { CheckOnce(one); }}, {[&] { CheckOnce(four); }}, {[&] { CheckOnce(empty); }}});
  const double oneRuns = costs[0].cpuMs - costs[2].cpuMs;
  const double fourRuns = costs[1].cpuMs - costs[2].cpuMs;
  std::printf("   1 language     %s\n", Figure(costs[0]).c_str());
  std::printf("   4 languages    %s   x%.3f\n", Figure(costs[1]).c_str(), fourRuns / oneRuns);
  std::printf("   fixed cost     %s\n", Figure(costs[2]).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr, "usage: driver_bench MEDIA_FOLDER SERVER_PID ROUNDS MARKER [COMPARISONS]\n");
    return 2;
  }
  // The media's members lie in the folder of this language.
  WriteProfileStringA("intl", "sLanguage", "ENU");
  Bench bench(argv[1], std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
  if (!bench.clock().seesThread()) {
    std::fprintf(stderr, "driver_bench: no process with %s in its command line\n", argv[4]);
    return 1;
  }
  std::printf("Processor time of the main thread%s, medians of %s rounds, sides alternating.\n",
              bench.clock().seesServer() ? " and the Wine server" : " (the Wine server not found: not counted)",
              argv[3]);
  // All comparisons, or those named in the optional fifth argument.
  const std::string only = argc > 5 ? argv[5] : "fixed,localiser,plain,growth,destination,checker";
  const auto wanted = [&](const char* name) { return only.find(name) != std::string::npos; };
  if (wanted("fixed")) bench.FixedCost();
  if (wanted("localiser")) bench.LocaliserAgainstBareExtractions();
  bench.HoldUnzipLibrary();
  if (wanted("plain")) bench.LibraryAgainstPlainExtraction();
  if (wanted("growth")) bench.ArchiveGrowth();
  if (wanted("destination")) bench.DestinationGrowth();
  if (wanted("checker")) {
    bench.CheckerGrowth();
    bench.CheckerLanguages();
  }

  std::printf("\n| Goal | Measured | Limit | Met |\n| --- | ---: | ---: | --- |\n");
  for (const Verdict& verdict : g_verdicts) {
    if (verdict.notMeasured.empty()) {
      std::printf("| %s | %.3g | %s | %s |\n", verdict.what.c_str(), verdict.value, verdict.goal.c_str(),
                  verdict.met ? "yes" : "NO");
    } else {
      std::printf("| %s | not measured: %s | %s | NO |\n", verdict.what.c_str(), verdict.notMeasured.c_str(),
                  verdict.goal.c_str());
    }
  }
  return 0;
}
