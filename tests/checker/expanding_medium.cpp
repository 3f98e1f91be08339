#include "expanding_medium.h"

#include <gtest/gtest.h>

#include "built_files.h"
#include "files.h"
#include "host_command.h"

namespace {

const char kScript[] =
    "[Printer]\r\n"
    "ZEROS.DAT=DRIVER.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Driver disk,1,Driver disk\r\n"
    "LINES.TXT=DRIVER.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Driver disk,1,Driver disk\r\n"
    "SMALL.DAT=DRIVER.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Driver disk,1,Driver disk\r\n";

std::string NumberedLines(std::size_t size) {
  std::string lines;
  for (unsigned number = 1; lines.size() < size; ++number)
    lines += "line " + std::to_string(number * 7919u % 1000003u) + " of the driver's notes\r\n";
  lines.resize(size);
  return lines;
}

}  // namespace

bool LayExpandingMedium(const MediumFolders& folders, const std::string& scratch) {
  LayMedium({"a member that expands past any sane ratio", kScript, {}}, folders);
  CreateFolders(scratch + "\\ENG");
  WriteTextFile(scratch + "\\ENG\\ZEROS.DAT", std::string(kZerosSize, '\0'));
  WriteTextFile(scratch + "\\ENG\\LINES.TXT", NumberedLines(kLinesSize));
  WriteTextFile(scratch + "\\ENG\\SMALL.DAT", std::string(kSmallSize, '\0'));
  const HostCommandResult packed = RunHostCommand(
      {"/bin/sh", "-c", "cd \"$1\" && /usr/bin/zip -q -9 -fz \"$2\" ENG/ZEROS.DAT ENG/LINES.TXT ENG/SMALL.DAT", "sh",
       UnixPathOf(scratch), UnixPathOf(folders.archives + "\\DRIVER.ZIP")},
      120);
  EXPECT_TRUE(packed.finished && packed.status == 0) << packed.output;
  return packed.finished && packed.status == 0;
}

long long CompressedZerosSize(const MediumFolders& folders) {
  const HostCommandResult read =
      RunHostCommand({"/usr/bin/python3", "-c",
                      "import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).getinfo('ENG/ZEROS.DAT').compress_size)",
                      UnixPathOf(folders.archives + "\\DRIVER.ZIP")});
  if (!read.finished || read.status != 0) {
    ADD_FAILURE() << read.output;
    return -1;
  }
  return std::stoll(read.output);
}
