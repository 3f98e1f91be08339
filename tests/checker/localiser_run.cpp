#include "localiser_run.h"

#include <gtest/gtest.h>

#include "built_files.h"
#include "proc_address.h"
#include "unzip_command.h"

namespace {

using DunzipFn = int(WINAPI*)(UnzipCommand* command);
using StartLocaliserFn = int(__cdecl*)(const char*);
using GetProcAddressFn = FARPROC(WINAPI*)(HMODULE, LPCSTR);

DunzipFn g_realDunzip;
std::vector<LoggedCall> g_calls;
std::string g_systemFolder;
std::string g_windowsFolder;

int WINAPI LoggingDunzip(UnzipCommand* command) {
  const int result = g_realDunzip(command);
  g_calls.push_back({command->archivePath, command->memberPath, command->destinationFolder, result});
  return result;
}

FARPROC WINAPI GetProcAddressPassingThroughLog(HMODULE module, LPCSTR name) {
  const FARPROC found = GetProcAddress(module, name);
  if (found == nullptr || HIWORD(name) == 0 || lstrcmpA(name, "dunzip") != 0) return found;
  g_realDunzip = reinterpret_cast<DunzipFn>(reinterpret_cast<void*>(found));
  return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&LoggingDunzip));
}

UINT CopyFolder(const std::string& folder, LPSTR buffer, UINT size) {
  if (folder.size() >= size) return static_cast<UINT>(folder.size() + 1);
  lstrcpyA(buffer, folder.c_str());
  return static_cast<UINT>(folder.size());
}

UINT WINAPI TestSystemFolder(LPSTR buffer, UINT size) { return CopyFolder(g_systemFolder, buffer, size); }
UINT WINAPI TestWindowsFolder(LPSTR buffer, UINT size) { return CopyFolder(g_windowsFolder, buffer, size); }

}  // namespace

LocaliserRun::LocaliserRun() : meravint_(LoadLibraryA(WinePathOf(MERAVINT_DLL).c_str())) {
  EXPECT_NE(meravint_, nullptr);
  if (meravint_ == nullptr) return;
  procAddress_ = std::make_unique<ImportPatch>(meravint_, "kernel32.dll", "GetProcAddress",
                                               AsReplacement(&GetProcAddressPassingThroughLog));
  systemFolder_ =
      std::make_unique<ImportPatch>(meravint_, "kernel32.dll", "GetSystemDirectoryA", AsReplacement(&TestSystemFolder));
  windowsFolder_ = std::make_unique<ImportPatch>(meravint_, "kernel32.dll", "GetWindowsDirectoryA",
                                                 AsReplacement(&TestWindowsFolder));
  prompts_ = std::make_unique<DiskPromptDouble>(
      meravint_, [this](const ShownPrompt& prompt) { return answer_ ? answer_(prompt) : IDCANCEL; });
}

LocaliserRun::~LocaliserRun() {
  prompts_.reset();
  windowsFolder_.reset();
  systemFolder_.reset();
  procAddress_.reset();
  if (meravint_ != nullptr) FreeLibrary(meravint_);
}

int LocaliserRun::Run(const std::string& section, const std::string& scriptFolder, const std::string& archiveFolder,
                      const RunFolderSet& folders) {
  g_calls.clear();
  promptsBefore_ = prompts_->shown().size();
  g_systemFolder = folders.system;
  g_windowsFolder = folders.windows;
  const auto startLocaliser = ProcAddress<StartLocaliserFn>(meravint_, "StartLocaliser");
  const std::string arguments = section + "," + scriptFolder + "," + archiveFolder + "," + folders.installation;
  return startLocaliser(arguments.c_str());
}

void LocaliserRun::AnswerPrompts(DiskPromptDouble::Answer answer) { answer_ = std::move(answer); }

const std::vector<LoggedCall>& LocaliserRun::calls() const { return g_calls; }

std::vector<ShownPrompt> LocaliserRun::prompts() const {
  const std::vector<ShownPrompt>& shown = prompts_->shown();
  return std::vector<ShownPrompt>(shown.begin() + static_cast<std::ptrdiff_t>(promptsBefore_), shown.end());
}
