/*
 * Turns a finding into the sentence shown for it: its code picks the wording, and the facts it
 * carries fill that wording in. The place and the allowance are built as separate strings.
 * FindingMessage switches on the code and reads each fact it needs by key through FactText,
 * FactNumber, FactTexts and FindFact. The helpers in the unnamed namespace build the shared
 * pieces, such as sizes in bytes and binary units, the disks a file lies on, or why a library
 * cannot be used. Limits quoted to the user come from named constants in the included headers,
 * such as kReadSizeCeiling, kDestinationRules, kMostListedMembers, kLargestKeysNamed and
 * kDeflateCeilingRatio, rather than from numbers written here.
 */
#include "finding_words.h"

#include "attempt_paths.h"
#include "expansion_ratios.h"
#include "medium_report.h"
#include "profile_text.h"
#include "result_words.h"
#include "text.h"
#include "volume_space.h"

namespace {

// The cure shared by the script-encoding messages. It is appended after "; " in the middle of a
// sentence, so it starts in lower case, unlike the matching sentence in the finding table.
const char kSaveCure[] = "save the script in the target's ANSI code page, or as UTF-16 LE with its mark";
// The cure for a UTF-16 script whose key, value or name loses characters in the target's code
// page.
const char kNamesCure[] = "use in names only characters of the target's ANSI code page";
// Appended straight after the reason, so it carries its own "; " separator.
const char kNotBound[] = "; StartLocaliser answers -1 and nothing of any section is installed";

// The text is placed between double quotes as it is, with nothing escaped inside it.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Plain decimal as std::to_string writes it, with a leading '-' for a negative number.
std::string Number(long long number) { return std::to_string(number); }

// "A, B, C"
std::string Joined(const std::vector<std::string>& texts) {
  // Separators go only between items. An empty vector gives an empty string, and a single item
  // comes back alone.
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

// "5368709120 bytes (5.0 GiB)"
std::string ByteWords(long long bytes) {
  // The exact count always leads, and only a count of one is singular. Anything under 1024 bytes
  // returns this text with no unit added.
  const std::string exact = Number(bytes) + (bytes == 1 ? " byte" : " bytes");
  const char* const units[] = {"KiB", "MiB", "GiB", "TiB"};
  long long unit = 1024;
  std::size_t u = 0;
  if (bytes < unit) return exact;
  // Climbs one unit while at least 1024 of the current unit remain, and stops at TiB, the last of
  // the four, however large the number. Example: 5368709120 passes KiB (5242880 of them) and MiB
  // (5120), then stops at GiB with 5.
  while (u + 1 < sizeof units / sizeof units[0] && bytes / unit >= 1024) {
    unit *= 1024;
    ++u;
  }
  // The tenth is cut off, not rounded. Example: 1535 bytes is 1 KiB with 511 left, and 511 * 10 /
  // 1024 = 4, giving "1535 bytes (1.4 KiB)". The remainder stays below the unit, so multiplying it
  // by ten cannot overflow a long long even at TiB.
  return exact + " (" + Number(bytes / unit) + "." + Number(bytes % unit * 10 / unit) + " " + units[u] + ")";
}

std::string CodePageName(const Finding& finding) {
  // The number shown is the code page that the finding records under kCodePage, written in
  // decimal.
  return "the ANSI code page (" + Number(FactNumber(finding, FactKey::kCodePage)) + ")";
}

// "A, B, C": the keywords of the destination table in its order.
std::string KeywordList() {
  // Follows kDestinationRules index by index, so a keyword added to that table appears in the
  // unknown-keyword message without any change here.
  std::string list;
  for (std::size_t i = 0; i < kDestinationRuleCount; ++i)
    list += (i > 0 ? ", " : "") + std::string(kDestinationRules[i].keyword);
  return list;
}

// unreached counts the keys after the prompt that Cancel leaves uninstalled. It chooses among
// three wordings so that zero names no keys and one reads "1 later key".
std::string CancelEnds(long long unreached) {
  if (unreached == 0) return "Cancel ends the run";
  if (unreached == 1) return "Cancel ends the run and 1 later key is not installed";
  return "Cancel ends the run and " + Number(unreached) + " later keys are not installed";
}

// Where the folder lies, for the folders other programs share.
std::string FolderNote(const std::string& keyword) {
  // An unknown keyword and the installation folder give the empty string, so the replace message
  // adds nothing for them. A rule with a sub-folder is worded as a printer-driver folder. Of the
  // rest, systemFolder gets the System wording and any other base the Windows one.
  const DestinationRule* rule = FindDestinationRule(keyword.c_str());
  if (rule == nullptr || rule->base == &FolderSet::installationFolder) return "";
  if (rule->subFolder != nullptr) return " in a printer-driver folder of the System folder";
  return rule->base == &FolderSet::systemFolder
             ? " in the System folder, where Windows and other programs keep their own files"
             : " in the Windows folder, where Windows and other programs keep their own files";
}

// The platform's errors for a library that does not load.
std::string LoadErrorWords(long long error) {
  // Each known code is turned into a likely cause for the user. Any other code falls through to
  // the bare number after the switch, so an unforeseen error is still reported.
  switch (error) {
    case 193:  // ERROR_BAD_EXE_FORMAT
      return "it is no 32-bit Windows DLL, or a damaged one";
    case 126:  // ERROR_MOD_NOT_FOUND
      return "a DLL it needs is missing";
    case 127:  // ERROR_PROC_NOT_FOUND
      return "a function it needs from another DLL is missing";
    case 1114:  // ERROR_DLL_INIT_FAILED
      return "its start-up code refused to run";
    default:
      break;
  }
  return "the platform answers error " + Number(error);
}

std::string Utf8Reads(const Finding& finding) {
  // Adds a part only for each read-as fact the finding carries: section, key, value, in that
  // order. Each part sets the meant text against the text as read.
  std::string reads;
  // Puts "; " only between parts, the way Joined puts commas.
  const auto add = [&](const std::string& words) { reads += (reads.empty() ? "" : "; ") + words; };
  const auto text = [&](FactKey key) { return Quoted(FactText(finding, key)); };
  if (FindFact(finding, FactKey::kSectionRead) != nullptr)
    add("the section name " + text(FactKey::kSectionMeant) + " reads " + text(FactKey::kSectionRead));
  if (FindFact(finding, FactKey::kKeyRead) != nullptr)
    add("the file " + text(FactKey::kKeyMeant) + " is looked for and installed as " + text(FactKey::kKeyRead));
  if (FindFact(finding, FactKey::kValueRead) != nullptr)
    add("the value " + text(FactKey::kValueMeant) + " reads " + text(FactKey::kValueRead));
  return reads;
}

// "disk 2 (Z:\D2) and the first disk (Z:\ARC)": the disks the file lies on,
// each named as given with --disk, by its number or its label.
std::string DisksHolding(const Finding& finding) {
  // Disks and folders are paired by index and read only as far as the shorter list.
  const std::vector<std::string> disks = FactTexts(finding, FactKey::kLyingOnDisks);
  const std::vector<std::string> folders = FactTexts(finding, FactKey::kLyingInFolders);
  std::string words;
  for (std::size_t i = 0; i < disks.size() && i < folders.size(); ++i) {
    const std::string& disk = disks[i];
    // An empty label is worded as the first disk, a whole decimal number is shown bare as a disk
    // number, and any other label is quoted.
    const std::string name = disk.empty()                   ? "the first disk"
                             : IsWholeDecimal(disk.c_str()) ? "disk " + disk
                                                            : "disk " + Quoted(disk);
    // The first disk takes no separator, the one at the end of the disks list takes " and ", and
    // the others take ", ". Three disks read "A, B and C".
    words += std::string(i == 0 ? "" : i + 1 == disks.size() ? " and " : ", ") + name + " (" + folders[i] + ")";
  }
  return words;
}

// "the value (U+6587 in subFolder)", and what a character read as a comma does.
std::string ValueLacked(const Finding& finding) {
  // The character list and its field are each optional. The read-as value is always quoted. The
  // comma clause is added only when a kCount fact is present, and it then gives the count of
  // fields as written.
  std::string words = "the value";
  const std::string characters = FactText(finding, FactKey::kCharacters);
  const std::string fields = FactText(finding, FactKey::kField);
  if (!characters.empty()) words += " (" + characters + (fields.empty() ? "" : " in " + fields) + ")";
  words += ", which the localiser reads as " + Quoted(FactText(finding, FactKey::kValueRead));
  if (FindFact(finding, FactKey::kCount) != nullptr)
    words += ", with a comma that moves the fields after it (as written there are " +
             Number(FactNumber(finding, FactKey::kCount)) + ")";
  return words;
}

std::string UnboundLibrary(const Finding& finding, const std::string& why) {
  // Shared by the three findings where StartLocaliser cannot bind the library. Each gives its
  // reason, then kNotBound.
  return "the unzip library " + FactText(finding, FactKey::kPath) + " cannot be bound: " + why + kNotBound;
}

std::string OtherLibrary(const Finding& finding, const std::string& why) {
  // Shared by the version findings, where the library loads but may not be the one whose answers
  // the checker assumes.
  return "the unzip library " + FactText(finding, FactKey::kPath) + " is not ours: " + why +
         "; the findings foresee our library's answers, which this one may not give";
}

}  // namespace

std::string SkipWords(KeySkip skip) {
  // Explains why a key is skipped. kMemberPathTooLong and kNone both leave the switch and reach
  // the member-path words after it. The switch has no default, so each new KeySkip value has to be
  // placed in it by hand.
  switch (skip) {
    case KeySkip::kValueTooLong:
      // The limit is printed from kReadSizeCeiling, so a change to that constant reaches this
      // text.
      return "its value is longer than the localiser reads (" + std::to_string(kReadSizeCeiling) + " bytes)";
    case KeySkip::kNoArchiveName:
      return "it names no archive";
    case KeySkip::kDestinationTooLong:
      return "its destination folder would be longer than the localiser can build";
    case KeySkip::kArchivePathTooLong:
      return "its archive path would be longer than the localiser can build";
    case KeySkip::kMemberPathTooLong:
    case KeySkip::kNone:
      break;
  }
  return "its member path would be longer than the localiser can build";
}

std::string FindingMessage(const Finding& finding) {
  // These lambdas read one fact by key as text, as quoted text or as a decimal number.
  const auto text = [&](FactKey key) { return FactText(finding, key); };
  const auto quoted = [&](FactKey key) { return Quoted(FactText(finding, key)); };
  const auto number = [&](FactKey key) { return Number(FactNumber(finding, key)); };
  // The shared fragments below are built on every call, whichever case then uses them. markRead
  // serves the two UTF-8 mark cases.
  const std::string markRead =
      "the script begins with a UTF-8 byte-order mark, which Windows does not recognise: the first line reads " +
      quoted(FactKey::kWritten);
  const std::string lacks = CodePageName(finding) + " lacks characters of ";
  // holds and meant begin the member-name messages. replaces, with FolderNote's warning for shared
  // folders, serves both replace cases.
  const std::string holds = text(FactKey::kArchive) + " holds " + text(FactKey::kStoredName);
  const std::string meant =
      holds + ", the member the entry means, but the localiser asks for " + text(FactKey::kMember);
  const std::string replaces =
      "replaces the existing file " + text(FactKey::kPath) + FolderNote(text(FactKey::kKeyword));
  switch (finding.code) {
    case FindingCode::kSectionMissing: {
      const std::string near = text(FactKey::kNearNames);
      // The close names found in the script are appended only when the finding carries any.
      return "the section is not in the script or has no keys: nothing is installed" +
             (near.empty() ? std::string() : "; the script has " + near);
    }
    case FindingCode::kUtf16BigEndian:
      return "the script is saved as UTF-16 big-endian, whose mark Windows does not recognise: it reads the file in " +
             CodePageName(finding) + ", finds no section and nothing is installed; " + kSaveCure;
    case FindingCode::kUtf8MarkBeforeSection:
      return markRead + ", so the section " + finding.section + " is never found and nothing of it is installed; " +
             kSaveCure;
    case FindingCode::kUtf8MarkBeforeOther:
      return markRead + " (harmless while it is no section header); " + kSaveCure;
    case FindingCode::kSavedAsUtf8:
      return "the script is saved as UTF-8, but the localiser reads it in " + CodePageName(finding) + ": " +
             Utf8Reads(finding) + "; " + kSaveCure;
    case FindingCode::kSectionBeyondCodePage:
      return lacks + "the section name (" + text(FactKey::kCharacters) + "), which the localiser reads as " +
             quoted(FactKey::kSectionRead) +
             ": the installer's call names the section in that code page too, and no name in it is the section's, so "
             "no call finds the section and nothing of it is installed; rename the section to characters of the "
             "target's ANSI code page";
    case FindingCode::kKeyBeyondCodePage:
      return lacks + "the key (" + text(FactKey::kCharacters) + "), which the localiser reads as " +
             quoted(FactKey::kKeyRead) +
             ": asked for by that name, the script gives no value, so the entry is skipped and the file is not "
             "installed; " +
             kNamesCure;
    case FindingCode::kValueBeyondCodePage:
      return lacks + ValueLacked(finding) + "; " + kNamesCure;
    case FindingCode::kNameBeyondCodePage:
      return lacks + ValueLacked(finding) +
             ": the localiser looks for the archive and member and puts the file by the names as read, not as "
             "written, and what follows (a file not found, a disk prompt) is told here alone; " +
             kNamesCure;
    case FindingCode::kKeyPastReadCeiling:
      // kLimit is the number of bytes of key names that are read.
      return "the key lies past the first " + number(FactKey::kLimit) +
             " bytes of the section's key names, all the localiser reads of them: its entry is never read and its "
             "file never installed";
    case FindingCode::kTooFewFields:
      return number(FactKey::kCount) + " fields instead of nine: the missing ones read as empty";
    case FindingCode::kTooManyFields:
      return number(FactKey::kCount) + " fields instead of nine: all after the ninth are ignored";
    case FindingCode::kBlankAfterComma:
      return "blank after the comma in front of " + text(FactKey::kField) + " " + quoted(FactKey::kWritten) +
             ": it belongs to the field";
    case FindingCode::kNoArchiveName:
      return "archiveName is empty: the entry names no archive";
    case FindingCode::kNullMistyped:
      return "alternativeArchiveName " + quoted(FactKey::kWritten) +
             " is not NULL (letter case and blanks count there): after a miss the run looks for an archive of that "
             "name";
    case FindingCode::kKeywordMistyped:
      return "destination keyword " + quoted(FactKey::kWritten) + " is not " + text(FactKey::kIntended) +
             " (letter case and blanks count): the file goes where the previous entry's went";
    case FindingCode::kKeywordUnknown:
      return "destination keyword " + quoted(FactKey::kWritten) + " is none of " + KeywordList() +
             ": the file goes where the previous entry's went";
    case FindingCode::kSemicolonInValue:
      return "the ';' of " + quoted(FactKey::kWritten) +
             " is no comment: the profile functions take only a line that begins with ';' for one, so it is part "
             "of " +
             text(FactKey::kField);
    case FindingCode::kKeyNamesDevice:
      return "not installed: Windows takes " + quoted(FactKey::kWritten) +
             " for a device, whatever extension follows, and the unzip library refuses it";
    case FindingCode::kNotANumber:
      return text(FactKey::kField) + " " + quoted(FactKey::kWritten) + " is not a number: it counts as " +
             number(FactKey::kNumber);
    case FindingCode::kLabelTooLong:
      return text(FactKey::kField) + " has " + number(FactKey::kLength) +
             " characters: the disk prompt is made for at most " + number(FactKey::kLimit);
    case FindingCode::kKeyRepeated:
      return "the key appears " + number(FactKey::kCount) +
             " times: only the first value is ever read, and the file is worked on " + number(FactKey::kCount) +
             " times";
    case FindingCode::kValueTooLong:
      // The four too-long findings reuse SkipWords, so a finding and a skipped key are worded
      // alike.
      return "the entry is skipped: " + SkipWords(KeySkip::kValueTooLong);
    case FindingCode::kDestinationTooLong:
      return "the entry is skipped: " + SkipWords(KeySkip::kDestinationTooLong);
    case FindingCode::kArchivePathTooLong:
      return "the entry is skipped: " + SkipWords(KeySkip::kArchivePathTooLong);
    case FindingCode::kMemberPathTooLong:
      return "the entry is skipped: " + SkipWords(KeySkip::kMemberPathTooLong);
    case FindingCode::kWildcardInArchiveName:
      return text(FactKey::kField) + " " + quoted(FactKey::kWritten) +
             " holds a wildcard: the localiser's existence test passes on any file it matches, the unzip library "
             "then cannot open the archive, and the disk prompt comes back after every OK";
    case FindingCode::kNotFound: {
      // The disk clause is added only when DisksHolding finds the member on some disk given with
      // --disk.
      const std::string holding = DisksHolding(finding);
      return "not installed: in no language folder and not under the fall-back folder (" + number(FactKey::kCount) +
             " places tried)" +
             (holding.empty()
                  ? std::string()
                  : "; the disk in the drive (" + text(FactKey::kDiskFolder) + ") lacks it, but it lies on " + holding);
    }
    case FindingCode::kRefused:
      // kResult holds the unzip library's answer, narrowed to int for ResultInWords.
      return "not installed: " + ResultInWords(static_cast<int>(FactNumber(finding, FactKey::kResult)));
    case FindingCode::kAlternativePassesOver:
      return "the alternative archive lies in the archive folder and serves the attempt in place of " +
             text(FactKey::kArchive) + " " + text(FactKey::kMember) + ", which is never installed";
    case FindingCode::kFolderLevelTooMany:
      return holds + " where the localiser asks for " + text(FactKey::kMember) + ": a folder level too many (" +
             text(FactKey::kFolderLevel) +
             ") in front of the language folders, so no member below it is found and its first folder is taken for a "
             "language; make the archive from inside that folder";
    case FindingCode::kMemberSavedAsUtf8:
      return meant +
             ": the script is saved as UTF-8 and read in the ANSI code page; save it in the target's ANSI code page, "
             "or as UTF-16 LE with its mark";
    case FindingCode::kMemberBeyondCodePage:
      return meant + ": the name has characters " + CodePageName(finding) +
             " lacks, so no script can ask for it there; give the member and its key names in the target's ANSI "
             "code page";
    case FindingCode::kMemberDecomposed:
      return holds +
             " with its letters stored decomposed (a base letter and a combining mark, as macOS stores names), which "
             "the localiser's path " +
             text(FactKey::kMember) +
             " never matches; pack the archive where names are stored composed (on Windows or Linux), or name the "
             "member in plain ASCII";
    case FindingCode::kLanguageFallsBack: {
      const std::string near = text(FactKey::kNearNames);
      return text(FactKey::kArchive) + " has no " + text(FactKey::kMember) +
             " where other languages have their own copy: the fall-back copy is installed" +
             (near.empty() ? std::string() : "; near names in the language's folder: " + near);
    }
    case FindingCode::kMemberUnasked: {
      const long long count = FactNumber(finding, FactKey::kCount);
      // more is how many members go unlisted beyond kMostListedMembers. With 3 over the cap the
      // list ends "and 3 more". At or below the cap, more is not positive and nothing is added.
      const long long more = count - kMostListedMembers;
      const std::string members =
          Joined(FactTexts(finding, FactKey::kMembers)) + (more > 0 ? " and " + Number(more) + " more" : "");
      // With kAskedFor present, the unasked members are set beside the names this entry asks for
      // and the archive lacks, which points to a misspelling. Without it, the general wording
      // after this is used.
      if (FindFact(finding, FactKey::kAskedFor) != nullptr)
        return text(FactKey::kPath) + " holds " + members + ", which no entry asks for, near " +
               Joined(FactTexts(finding, FactKey::kAskedFor)) +
               ", which this entry asks for and the archive lacks: most likely the member or the key is misnamed";
      return text(FactKey::kPath) + " holds " + (count == 1 ? "a file" : Number(count) + " files") +
             " that no entry of the script asks for in any language folder or the fall-back folder, so nothing "
             "installs " +
             (count == 1 ? "it: " : "them: ") + members;
    }
    case FindingCode::kDiskNeeded:
      // kLaterKeys feeds CancelEnds with how many keys a Cancel at this prompt would leave
      // uninstalled.
      return "needs another disk: " + text(FactKey::kArchive) + " is not in the archive folder, so the user is asked " +
             quoted(FactKey::kPrompt) + "; " + CancelEnds(FactNumber(finding, FactKey::kLaterKeys));
    case FindingCode::kDiskWithoutArchive: {
      const std::string holding = DisksHolding(finding);
      return "the disk given for " + quoted(FactKey::kLabel) + " (" + text(FactKey::kDiskFolder) + ") does not hold " +
             text(FactKey::kArchive) + ": the prompt " + quoted(FactKey::kPrompt) +
             " comes back after OK, and only Cancel ends it; " + CancelEnds(FactNumber(finding, FactKey::kLaterKeys)) +
             (holding.empty() ? std::string() : "; the file lies on " + holding + ": name that disk in the entry");
    }
    case FindingCode::kLabelWithNumbers:
      // kEarlierSection and kEarlierKey name the other entry, written in the "[section] key" form
      // that FindingPlace also uses.
      return "disk label " + quoted(FactKey::kLabel) + " goes with disk number " + number(FactKey::kNumber) +
             " here but with " + number(FactKey::kEarlierNumber) + " in [" + text(FactKey::kEarlierSection) + "] " +
             text(FactKey::kEarlierKey) + ": one of them names the wrong disk";
    case FindingCode::kNumberWithLabels:
      return "disk number " + number(FactKey::kNumber) + " goes with the label " + quoted(FactKey::kLabel) +
             " here but with " + quoted(FactKey::kEarlierLabel) + " in [" + text(FactKey::kEarlierSection) + "] " +
             text(FactKey::kEarlierKey) + ": the user is asked for one disk by two names";
    case FindingCode::kDiskNotNamed:
      return "the disk " + quoted(FactKey::kLabel) +
             " given with --disk is named by no entry checked, by label or number: no prompt takes its folder";
    case FindingCode::kReplacesFile:
      return replaces;
    case FindingCode::kReplacesReadOnlyFile:
      return replaces +
             "; it is read-only, and Windows refuses to replace a read-only file: the file is not installed (the "
             "unzip library refuses it under Wine too)";
    case FindingCode::kFolderInTheWay:
      // The wording for a folder standing where the file should go comes from TargetRefusalWords.
      return "not installed: " + TargetRefusalWords(TargetFile::kFolder, text(FactKey::kPath));
    case FindingCode::kVolumeTooSmall: {
      const long long count = FactNumber(finding, FactKey::kCount);
      // When the count is no more than kLargestKeysNamed, every file is in the list, so it reads
      // "the largest first". Otherwise only the largest are named.
      const bool all = count <= static_cast<long long>(kLargestKeysNamed);
      return "the " + (count == 1 ? std::string("file") : number(FactKey::kCount) + " files") +
             " installed in this language on the volume " + text(FactKey::kVolume) +
             (count == 1 ? " needs " : " need ") + ByteWords(FactNumber(finding, FactKey::kNeeded)) +
             " at the most, but " + ByteWords(FactNumber(finding, FactKey::kFree)) + " are free there (asked of " +
             text(FactKey::kFolder) +
             "): the unzip library fails to write what does not fit, and those files are not installed; " +
             (count == 1 ? "the file: "
              : all      ? "the largest first: "
                         : "the largest: ") +
             Joined(FactTexts(finding, FactKey::kKeys));
    }
    case FindingCode::kMemberExpandsFar: {
      const long long compressed = FactNumber(finding, FactKey::kCompressedSize);
      const long long uncompressed = FactNumber(finding, FactKey::kUncompressedSize);
      // A compressed size of 0 drops the ratio clause, which avoids dividing by zero. The ratio is
      // integer division: 2097152 bytes from 8192 reads "256 to 1".
      return text(FactKey::kArchive) + " records its member " + text(FactKey::kMember) + " as " +
             ByteWords(uncompressed) + " from " + ByteWords(compressed) + " of data" +
             (compressed == 0 ? std::string() : ", " + Number(uncompressed / compressed) + " to 1") + ": past " +
             number(FactKey::kLimit) + " to 1, more than deflate makes of real files (" +
             Number(static_cast<long long>(kDeflateCeilingRatio)) +
             " to 1 at its very most); the unzip library and the target's disk are asked for far more than the "
             "medium holds";
    }
    case FindingCode::kLibraryMissing:
      return UnboundLibrary(finding, "it is not in the script folder");
    case FindingCode::kLibraryNotLoaded:
      return UnboundLibrary(finding,
                            "it cannot be loaded: " + LoadErrorWords(FactNumber(finding, FactKey::kLoadError)));
    case FindingCode::kLibraryWithoutEntry:
      return UnboundLibrary(finding, "it has no entry \"dunzip\"");
    case FindingCode::kLibraryWithoutVersion:
      return OtherLibrary(finding, "it has no version block, which our DUNZIP32.DLL carries");
    case FindingCode::kVersionUnreadable:
      return OtherLibrary(finding, "its version block can't be read without the system's VERSION.DLL");
    case FindingCode::kLibraryNotOurs: {
      // The maker clause appears only when the version block names one.
      const std::string maker = text(FactKey::kMaker);
      return OtherLibrary(finding, "its version block names " +
                                       (maker.empty() ? "" : "the maker " + Quoted(maker) + " and ") +
                                       quoted(FactKey::kLibraryName) + ", not ours");
    }
  }
  // Reached only for a value outside the enum's codes, since every case returns.
  return "";
}

std::string FindingPlace(const Finding& finding, const std::string& standIn) {
  // Builds "[section] key (languages)" from whichever parts are present. The languages are written
  // by LanguageList with standIn passed through.
  std::string place;
  if (!finding.section.empty()) place += "[" + finding.section + "] ";
  if (!finding.key.empty()) place += finding.key + " ";
  if (!finding.languages.empty()) place += "(" + LanguageList(finding.languages, standIn) + ") ";
  // Each part ends with a blank, so dropping the last character removes the one trailing blank. An
  // empty place stays empty: "[Files] a.dll " becomes "[Files] a.dll".
  if (!place.empty()) place.pop_back();
  return place;
}

std::string AllowanceWords(Allowance allowance) {
  // kNone gives the empty string, as does any value outside the enum, so a caller can show the
  // words only when there are some.
  switch (allowance) {
    case Allowance::kNone:
      break;
    case Allowance::kByCommandLine:
      return "allowed by --allow";
    case Allowance::kByScript:
      return "allowed by the script";
  }
  return "";
}
