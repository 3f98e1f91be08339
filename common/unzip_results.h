// Results of the unzip library's entry "dunzip". Every library the localiser can
// bind gives 9 and 11 in this sense, and the localiser tells only those two
// apart; the others are what our DUNZIP32.DLL answers, and 8 and 10 it never
// returns.
// Pure C++: no Windows header, so that it also builds natively.
#pragma once

enum DunzipResult : int {
  kExtracted = 0,
  // No record, a record shorter than 142 bytes, a null archive path, member path
  // or destination folder, an empty destination folder, a member path whose last
  // component is no plain file name, or an output path longer than 259 characters.
  kInvalidCommand = 1,
  // No readable end record, a directory that does not fit before it, a
  // directory or local header out of place, a local header that disagrees with
  // the directory, broken deflate data, or data whose length differs from the
  // directory's.
  kCorruptArchive = 2,
  // The extracted data do not have the directory's CRC-32.
  kChecksumMismatch = 3,
  // A method other than stored (0) and deflated (8), an encrypted member, a
  // multi-disk archive, a zip64 end record out of the end's reach, or a
  // directory larger than 16 MiB.
  kUnsupportedMember = 4,
  // The destination folder is missing or the file cannot be created, written or
  // put in place.
  kWriteFailed = 5,
  // Reading the opened archive failed.
  kReadFailed = 6,
  kOutOfMemory = 7,
  // The archive cannot be opened: missing file, folder or drive.
  kArchiveOutOfReach = 9,
  kMemberNotInArchive = 11,
};
