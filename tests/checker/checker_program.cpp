#include "checker_program.h"

#include <gtest/gtest.h>

#include "built_files.h"
#include "files.h"
#include "host_command.h"

CheckerOutput RunChecker(const TempFolder& root, const std::string& arguments) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const std::string outPath = root.Join("out.txt");
  const std::string errPath = root.Join("err.txt");
  HANDLE out = CreateFileA(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
  HANDLE err = CreateFileA(errPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  std::string commandLine = "\"" + WinePathOf(CHECKER_EXE) + "\" " + arguments;
  CheckerOutput result{99, "", ""};
  if (CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &result.exitStatus);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  } else {
    ADD_FAILURE() << "cannot start " << commandLine;
  }
  CloseHandle(out);
  CloseHandle(err);
  result.out = ReadTextFile(outPath);
  result.err = ReadTextFile(errPath);
  return result;
}

CheckerOutput RunCheckerInLocale(const std::string& locale, const std::vector<std::string>& arguments) {
  CreateFolders(WinePathOf(CHECKER_OUTPUT_FOLDER));
  const std::string base = std::string(CHECKER_OUTPUT_FOLDER) + "/" + std::to_string(GetCurrentProcessId());
  // The arguments reach the shell as its own, never as script text.
  std::vector<std::string> command = {"/bin/sh",
                                      "-c",
                                      "out=$1 err=$2; shift 2; exec \"$@\" >\"$out\" 2>\"$err\"",
                                      "sh",
                                      base + ".out",
                                      base + ".err",
                                      "/usr/bin/env",
                                      "LC_ALL=" + locale,
                                      "WINEDEBUG=-all",
                                      "WINEDLLOVERRIDES=mscoree,mshtml=",
                                      "wine",
                                      CHECKER_EXE};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const HostCommandResult run = RunHostCommand(command, 120);
  CheckerOutput result{99, "", ""};
  if (run.finished) {
    result.exitStatus = static_cast<DWORD>(run.status);
  } else {
    ADD_FAILURE() << run.output;
  }
  for (const auto& output : {std::make_pair(".out", &result.out), std::make_pair(".err", &result.err)}) {
    const std::string path = WinePathOf((base + output.first).c_str());
    *output.second = ReadTextFile(path);
    DeleteFileA(path.c_str());
  }
  return result;
}
