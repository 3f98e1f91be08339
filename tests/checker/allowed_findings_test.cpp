// Findings the author accepts, through the shipped meravint-check.exe: by code
// with --allow and by a directive in the script, each shown as a note and
// leaving the exit status alone.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "checker_program.h"
#include "medium_builder.h"
#include "sample_media.h"
#include "temp_folder.h"

// Each row lays its own medium, with one archive holding ENG/drv/PRINTER.DLL, in a fresh temporary
// folder, runs the checker with the row's arguments, and compares the exit status and one part of
// the standard output.
TEST(CheckerAllowedFindingsTest, AllowedFindingsLeaveTheExitStatusAlone) {
  const MediumArchive main{"MAIN.ZIP", {"ENG/drv/PRINTER.DLL"}};
  // The rows treat the error this entry draws as code MC206: allowing MC206 alone takes the exit
  // status from 2 to 0, and allowing other codes leaves it at 2.
  const std::string entry = "PRINTER.DLL=MAIN.ZIP,NULL,drv,ENG,installdir,1,Disk 1,1,Disk 1\r\n";
  struct Row {
    const char* name;
    std::string script;
    const char* arguments;
    DWORD exitStatus;
    // An empty part is found at position 0 of any output, so the check on it always passes.
    const char* shown;  // a part of the output; "" for none
  };
  // The number in each expected part is the entry's script line: 2 with nothing above it in the
  // section, 3 below a directive, and 4 when a blank line also comes between.
  const Row rows[] = {
      {"not allowed", "[Printer]\r\n" + entry, "", 2, ":2: error: [Printer] PRINTER.DLL: "},
      {"allowed by --allow", "[Printer]\r\n" + entry, "--allow MC206", 0,
       ":2: note: error allowed by --allow: [Printer] PRINTER.DLL: "},
      {"--allow written in small letters", "[Printer]\r\n" + entry, "--allow mc206", 0, ": note: error allowed"},
      {"--allow of another code", "[Printer]\r\n" + entry, "--allow MC301 --allow MC210", 2, ":2: error: "},
      {"allowed by the entry's directive", "[Printer]\r\n; meravint-check: allow MC206\r\n" + entry, "", 0,
       ":3: note: error allowed by the script: [Printer] PRINTER.DLL: "},
      {"allowed by the section's directive", "; meravint-check: allow MC206\r\n[Printer]\r\n" + entry, "", 0,
       ":3: note: error allowed by the script: "},
      {"a directive of another code", "[Printer]\r\n; meravint-check: allow MC301\r\n" + entry, "", 2, ":3: error: "},
      {"a directive a blank line away", "[Printer]\r\n; meravint-check: allow MC206\r\n\r\n" + entry, "", 2,
       ":4: error: "},
      {"an unknown code", "[Printer]\r\n" + entry, "--allow MC999", 3, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder root;
    const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
    LayMedium({row.name, row.script, {main}}, folders);
    const CheckerOutput output =
        RunChecker(root, "\"" + folders.script + "\" \"" + folders.archives + "\" " + row.arguments);
    EXPECT_EQ(output.exitStatus, row.exitStatus) << output.out << output.err;
    EXPECT_NE(output.out.find(row.shown), std::string::npos) << output.out;
    // An unknown code gives status 3, and its reason goes to standard error, not into the report.
    if (row.exitStatus == 3) {
      EXPECT_NE(output.err.find("--allow MC999: no finding has that code"), std::string::npos) << output.err;
    }
  }
}
