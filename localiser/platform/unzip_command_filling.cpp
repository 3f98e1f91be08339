#include "unzip_command_filling.h"

void InitUnzipCommand(UnzipCommand& command) {
  command = UnzipCommand{};
  command.recordLength = sizeof(UnzipCommand);
  command.field20 = -1;
  command.field40 = 1;
  command.field48 = 1;
  command.field52 = 1;
  command.field56 = 1;
}

void PrepareUnzipCall(UnzipCommand& command, const char* archivePath, const char* emptyText, const char* memberPath,
                      const char* destinationFolder) {
  command.field4 = 8;
  command.archivePath = archivePath;
  command.emptyText = emptyText;
  command.memberPath = memberPath;
  command.destinationFolder = destinationFolder;
  command.field36 = 1;
  command.field40 = 1;
  command.field60 = 0;
  command.field64 = 0;
  command.field118 = 0;
  command.field122 = 0;
}
