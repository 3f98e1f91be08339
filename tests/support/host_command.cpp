#include "host_command.h"

#include <windows.h>

#include "built_files.h"
#include "files.h"

namespace {

// One argument as the command-line parser reads it back: in quotes, with the
// backslashes in front of a quote (and of the closing quote) doubled.
std::string Quoted(const std::string& argument) {
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') backslashes = backslashes * 2 + 1;
    quoted.append(backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  return quoted + "\"";
}

std::string NextResultBase() {
  static unsigned counter;
  return std::string(HOST_COMMAND_FOLDER) + "/" + std::to_string(GetCurrentProcessId()) + "_" +
         std::to_string(counter++);
}

}  // namespace

HostCommandResult RunHostCommand(const std::vector<std::string>& programAndArguments, int seconds) {
  HostCommandResult result;
  CreateFolders(WinePathOf(HOST_COMMAND_FOLDER));
  const std::string base = NextResultBase();
  const std::string statusFile = WinePathOf((base + ".status").c_str());
  const std::string outputFile = WinePathOf((base + ".output").c_str());

  std::string commandLine =
      "Z:\\bin\\sh " + Quoted(HOST_COMMAND_SCRIPT) + " " + Quoted(base) + " " + std::to_string(seconds);
  for (const std::string& argument : programAndArguments) commandLine += " " + Quoted(argument);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    result.output = "cannot start " + commandLine + ": error " + std::to_string(GetLastError());
    return result;
  }
  // Wine gives no handle of a host process to wait on; its status file says it ended.
  if (process.hProcess != nullptr) CloseHandle(process.hProcess);
  if (process.hThread != nullptr) CloseHandle(process.hThread);
  const DWORD deadline = GetTickCount() + static_cast<DWORD>(seconds + 5) * 1000;
  while (!FileExists(statusFile)) {
    if (static_cast<LONG>(GetTickCount() - deadline) > 0) {
      result.output = commandLine + " did not end within " + std::to_string(seconds) + " s";
      return result;
    }
    Sleep(20);
  }
  result.finished = true;
  result.status = std::stoi(ReadTextFile(statusFile));
  result.output = ReadTextFile(outputFile);
  DeleteFileA(statusFile.c_str());
  DeleteFileA(outputFile.c_str());
  return result;
}
