/*
 * Builds the fixed table of sample media that the checker's tests lay out and check, each medium
 * paired with the findings its check should give and a status number. Constant archives and script
 * fragments are joined into scripts by Lines and OverviewEntry, and Unasked builds the finding
 * expected for archive members that no entry asks for. SampleMedia builds the table once in a
 * function-local static and returns it by reference, so the pointers FindSampleMedium returns into
 * it stay valid for the run. A row is found by its medium's name, as the report test finds
 * kWrongLabelsSample.
 */
#include "sample_media.h"

#include "result_words.h"
#include "unzip_results.h"

namespace {

// key=archive,alternative,subFolder,fallback,destination,disk,label,alternative disk,alternative label
const MediumArchive kMain{"MAIN.ZIP",
                          {"DEU/drv/PRINTER.DLL", "ENG/drv/PRINTER.DLL", "ENG/HELP.TXT", "DEU/README.TXT",
                           "ENG/README.TXT", "ENG/NT40.INI", "ENG/W95.INI"}};
// Holds two language copies of FONTS.DAT and nothing that kMain holds. The samples pair it with
// kMain as an alternative archive, either beside MAIN.ZIP in the archive folder or alone under the
// extras disk. Where no entry asks for FONTS.DAT, its two members get an Unasked finding of their
// own, apart from the one for MAIN.ZIP.
const MediumArchive kExtras{"EXTRAS.ZIP", {"DEU/FONTS.DAT", "ENG/FONTS.DAT"}};

std::string Lines(const std::string& section) { return "[Printer]\r\n" + section; }

// The files of an archive that no entry asks for, as listed: the samples share
// archives that hold more than each script asks for.
ExpectedFinding Unasked(const std::string& members) {
  return {FindingCode::kMemberUnasked, Grade::kWarning, 0, "", "", "so nothing installs them: " + members};
}
// Made for a script whose one entry is README.TXT from MAIN.ZIP with fall-back ENG. Of kMain's
// seven members, that entry asks for DEU/README.TXT and ENG/README.TXT, so the other five remain,
// in kMain's order. Rows whose entry fails before any member is matched, such as the empty archive
// name, the damaged archive or the overlong archive path, expect no such finding at all.
const ExpectedFinding kMainBesideReadme =
    Unasked("DEU\\drv\\PRINTER.DLL, ENG\\drv\\PRINTER.DLL, ENG\\HELP.TXT, ENG\\NT40.INI, ENG\\W95.INI");

// The stand-in for every language without a folder of its own, as findings name it.
const std::string kOther = "any other language such as FRA";

// "Übersicht.txt" as UTF-8 bytes, and in code page 1252, the tests' ANSI code page.
const std::string kOverviewUtf8 =
    "\xC3\x9C"
    "bersicht.txt";
// Serves as the key of the scripts written in the ANSI code page, and as the name the findings say
// is looked for when a script saved as UTF-8 holds kOverviewUtf8. The UTF-16 sample that names
// kOverviewUtf8 in its script and stores the member as kOverviewAnsi expects no finding and status
// 0.
const std::string kOverviewAnsi =
    "\xDC"
    "bersicht.txt";
// "Entwürfe" ("drafts"), a folder, likewise.
const std::string kDraftsUtf8 =
    "Entw\xC3\xBC"
    "rfe";
// Appears only inside the expected message of the folder-level finding. The kNotFound finding of
// the same row keeps kDraftsUtf8 in its language list, so the two findings of one row show the one
// folder in two byte forms.
const std::string kDraftsAnsi =
    "Entw\xFC"
    "rfe";
// "文書.txt" ("document"), whose characters code page 1252 lacks.
const std::string kDocumentUtf8 = "\xE6\x96\x87\xE6\x9B\xB8.txt";

std::string OverviewEntry(const std::string& key, const std::string& archive) {
  return Lines(key + "=" + archive + ",NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n");
}

// Four ENG members, one for each entry of kVendorScript, so neither vendor row expects an Unasked
// finding.
const MediumArchive kVendor{"VENDOR.ZIP", {"ENG/ACME.DLL", "ENG/ACMEUI.DLL", "ENG/ACME.INI", "ENG/ACMEHLP.TXT"}};
const std::string kVendorScript = Lines(
    "ACME.DLL=VENDOR.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
    "ACMEUI.DLL=VENDOR.ZIP,NULL,NULL,ENG,SYSTEMDIR,1,Disk 1,1,Disk 1\r\n"
    "ACME.INI=VENDOR.ZIP,NULL,NULL,ENG,WINDOWSDIR,1,Disk 1,1,Disk 1\r\n"
    "ACMEHLP.TXT=VENDOR.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n");

const std::string kReadmeEntry = "README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n";

const MediumArchive kDisk1{"DISK1.ZIP", {"ENG/PRINTER.DLL", "ENG/README.TXT"}};
// The second disk's archive. The rows give it under the label Disk 2, under the number 2, and once
// also under the extra label Disk two, which no entry writes.
const MediumArchive kDisk2{"DISK2.ZIP", {"ENG/FONTS.DAT"}};
const std::string kTwoDiskScript = Lines(
    "PRINTER.DLL=DISK1.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
    "FONTS.DAT=DISK2.ZIP,NULL,NULL,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"
    "README.TXT=DISK1.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n");

// Each later section's label names the wrong disk. Called alone from the
// first disk, [Help] is lost and [Printer] and [Fonts] install without a
// prompt; called in turn after [Extras] left disk 2 in the drive, [Help]
// installs, [Printer]'s prompt for the disk already in the drive can only be
// cancelled and [Fonts] installs after asking for disk 1 back.
const std::string kWrongLabelsScript =
    "; DRIVER.ZIP holds: ENG/PRINTER.DLL ENG/FONTS.DAT\r\n"
    "; EXTRAS.ZIP on disk 2 holds: ENG/EXTRAS.DAT ENG/HELP.TXT\r\n"
    "[Extras]\r\n"
    "EXTRAS.DAT=EXTRAS.ZIP,NULL,NULL,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"
    "[Help]\r\n"
    "HELP.TXT=EXTRAS.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
    "[Printer]\r\n"
    "PRINTER.DLL=DRIVER.ZIP,NULL,NULL,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"
    "[Fonts]\r\n"
    "FONTS.DAT=DRIVER.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n";

}  // namespace

// Has external linkage, unlike the constants above. The table builds this row with
// MediumFromScript from the same constant, and the report test passes it to FindSampleMedium.
// Changing the text therefore renames the row for both at once.
const char kWrongLabelsSample[] = "sections whose labels name the wrong disk once the disk changed";

const std::vector<SampleMedium>& SampleMedia() {
  // After an archive's members, the first flag is set only in "a damaged archive" and the second
  // where member names are flagged as UTF-8. Two further lists name the members of the checksum
  // row and of the deflate row. The status is 0 where no finding is expected or the only one is
  // allowed by the script, 1 where the worst is a warning, and 2 where any error is expected. The
  // report test numbers its report files in this row order.
  static const std::vector<SampleMedium> media = {
      {{"language copies, fall-backs, every keyword",
        Lines("PRINTER.DLL=MAIN.ZIP,NULL,drv,ENG,INSTALLDIR,1,Driver disk,1,Driver disk\r\n"
              "HELP.TXT=MAIN.ZIP,NULL,NULL,ENG,WINDOWSDIR,1,Driver disk,1,Driver disk\r\n"
              "README.TXT=MAIN.ZIP,NULL,Null,ENG,SYSTEMDIR,1,Driver disk,1,Driver disk\r\n"
              "NT40.INI=MAIN.ZIP,NULL,,ENG,NT40DRIVERSDIR,1,Driver disk,1,Driver disk\r\n"
              "W95.INI=MAIN.ZIP,NULL,NULL,ENG,95DRIVERSDIR,01,Driver disk,1,Driver disk\r\n"),
        {kMain}},
       {},
       0},
      {{"keyword in lower case", Lines("PRINTER.DLL=MAIN.ZIP,NULL,drv,ENG,installdir,1,Disk 1,1,Disk 1\r\n"), {kMain}},
       {{FindingCode::kKeywordMistyped, Grade::kError, 2, "PRINTER.DLL", "", "\"installdir\" is not INSTALLDIR"},
        Unasked("ENG\\HELP.TXT, DEU\\README.TXT, ENG\\README.TXT, ENG\\NT40.INI, ENG\\W95.INI")},
       2},
      {{"a finding the script allows",
        Lines("; meravint-check: allow MC206\r\n"
              "PRINTER.DLL=MAIN.ZIP,NULL,drv,ENG,installdir,1,Disk 1,1,Disk 1\r\n"),
        // Only what the entry asks for: no other finding.
        {{"MAIN.ZIP", {"DEU/drv/PRINTER.DLL", "ENG/drv/PRINTER.DLL"}}}},
       {{FindingCode::kKeywordMistyped, Grade::kError, 3, "PRINTER.DLL", "", "\"installdir\" is not INSTALLDIR",
         Allowance::kByScript}},
       0},
      {{"blank in front of the keyword",
        Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG, SYSTEMDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain}},
       {{FindingCode::kBlankAfterComma, Grade::kWarning, 2, "README.TXT", "",
         "blank after the comma in front of destinationKeyword"},
        {FindingCode::kKeywordMistyped, Grade::kError, 2, "README.TXT", "", "\" SYSTEMDIR\" is not SYSTEMDIR"},
        kMainBesideReadme},
       2},
      {{"a keyword that means nothing", Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,SAME,1,Disk 1,1,Disk 1\r\n"), {kMain}},
       {{FindingCode::kKeywordUnknown, Grade::kWarning, 2, "README.TXT", "", "\"SAME\" is none of INSTALLDIR"},
        kMainBesideReadme},
       1},
      {{"null in lower case as alternative archive",
        Lines("README.TXT=MAIN.ZIP,null,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain}},
       {{FindingCode::kNullMistyped, Grade::kError, 2, "README.TXT", "", "alternativeArchiveName \"null\" is not NULL"},
        {FindingCode::kDiskNeeded, Grade::kWarning, 2, "README.TXT", kOther,
         "needs another disk: null is not in the archive folder, so the user is asked \"Please insert Disk 1 in source "
         "drive\""},
        kMainBesideReadme},
       2},
      {{"seven fields", Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1\r\n"), {kMain}},
       {{FindingCode::kTooFewFields, Grade::kWarning, 2, "README.TXT", "", "7 fields instead of nine"},
        kMainBesideReadme},
       1},
      {{"ten fields", Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1,more\r\n"), {kMain}},
       {{FindingCode::kTooManyFields, Grade::kWarning, 2, "README.TXT", "", "10 fields instead of nine"},
        kMainBesideReadme},
       1},
      // The profile functions keep the ';' and what follows in the value.
      {{"a comment after the value",
        Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1,; new monitor 2.1\r\n"),
        {kMain}},
       {{FindingCode::kSemicolonInValue, Grade::kWarning, 2, "README.TXT", "",
         "the ';' of \"; new monitor 2.1\" is no comment"},
        kMainBesideReadme},
       1},
      {{"a comment in the last field",
        Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1 ; new monitor 2.1\r\n"),
        {kMain}},
       {{FindingCode::kSemicolonInValue, Grade::kWarning, 2, "README.TXT", "",
         "\"; new monitor 2.1\" is no comment: the profile functions take only a line that begins with ';' for one, "
         "so it is part of the field alternativeDiskLabel"},
        kMainBesideReadme},
       1},
      {{"no archive name", Lines("README.TXT=,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"), {kMain}},
       {{FindingCode::kNoArchiveName, Grade::kError, 2, "README.TXT", "", "archiveName is empty"}},
       2},
      {{"an archive on another disk",
        Lines("FONTS.DAT=DISK2.ZIP,NULL,NULL,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"
              "README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain}},
       {{FindingCode::kDiskNeeded, Grade::kWarning, 2, "FONTS.DAT", "eng, DEU, " + kOther,
         "DISK2.ZIP is not in the archive folder, so the user is asked \"Please insert Disk 2 in source drive\"; "
         "Cancel ends the run and 1 later key is not installed"},
        kMainBesideReadme},
       1},
      {{"a disk number that is no number",
        Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,one,Disk 1,1,Disk 1\r\n"),
        {kMain}},
       {{FindingCode::kNotANumber, Grade::kWarning, 2, "README.TXT", "",
         "diskNumber \"one\" is not a number: it counts as 0"},
        kMainBesideReadme},
       1},
      {{"a label too long for the prompt",
        Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1," + std::string(226, 'L') + ",1,Disk 1\r\n"),
        {kMain}},
       {{FindingCode::kLabelTooLong, Grade::kWarning, 2, "README.TXT", "", "diskLabel has 226 characters"},
        kMainBesideReadme},
       1},
      {{"an archive path longer than the localiser builds",
        Lines("README.TXT=" + std::string(240, 'A') + ".ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain}},
       {{FindingCode::kArchivePathTooLong, Grade::kError, 2, "README.TXT", "eng, " + kOther,
         "its archive path would be longer than the localiser can build"}},
       2},
      {{"a key written twice",
        Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
              "README.TXT=MAIN.ZIP,NULL,NULL,ENG,SYSTEMDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain}},
       {{FindingCode::kKeyRepeated, Grade::kWarning, 2, "README.TXT", "", "the key appears 2 times"},
        kMainBesideReadme},
       1},
      {{"a file in no folder", Lines("MISSING.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"), {kMain}},
       {{FindingCode::kNotFound, Grade::kError, 2, "MISSING.TXT", "eng, DEU, " + kOther,
         "not installed: in no language folder"},
        Unasked("DEU\\drv\\PRINTER.DLL, ENG\\drv\\PRINTER.DLL, ENG\\HELP.TXT, DEU\\README.TXT, ENG\\README.TXT, "
                "ENG\\NT40.INI, ENG\\W95.INI")},
       2},
      {{"an alternative archive in the archive folder",
        Lines("HELP.TXT=MAIN.ZIP,EXTRAS.ZIP,NULL,ENG,INSTALLDIR,1,Disk 1,2,Disk 2\r\n"),
        {kMain, kExtras}},
       {{FindingCode::kAlternativePassesOver, Grade::kWarning, 2, "HELP.TXT", "eng",
         "the alternative archive lies in the archive folder and serves the attempt in place of MAIN.ZIP "
         "eng\\HELP.TXT, which is never installed"},
        {FindingCode::kNotFound, Grade::kError, 2, "HELP.TXT", "eng, DEU, " + kOther, "not installed"},
        Unasked("DEU\\drv\\PRINTER.DLL, ENG\\drv\\PRINTER.DLL, DEU\\README.TXT, ENG\\README.TXT, ENG\\NT40.INI, "
                "ENG\\W95.INI"),
        Unasked("DEU\\FONTS.DAT, ENG\\FONTS.DAT")},
       2},
      {{"a damaged archive",
        Lines("README.TXT=BAD.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain, {"BAD.ZIP", {"DEU/README.TXT"}, true}}},
       {{FindingCode::kRefused, Grade::kError, 2, "README.TXT", "eng, " + kOther, "the archive is damaged"}},
       2},
      {{"a script saved as UTF-8, the member's name raw UTF-8 as zip on Linux stores it",
        OverviewEntry(kOverviewUtf8, "U8.ZIP"),
        {{"U8.ZIP", {"ENG/" + kOverviewUtf8}}}},
       {{FindingCode::kSavedAsUtf8, Grade::kWarning, 2, kOverviewUtf8, "",
         "the script is saved as UTF-8, but the localiser reads it in the ANSI code page (1252): the file \"" +
             kOverviewAnsi + "\" is looked for and installed as \"" + kOverviewUtf8 + "\""}},
       1},
      {{"a script saved as UTF-8, the member's name flagged as UTF-8",
        OverviewEntry(kOverviewUtf8, "U8.ZIP"),
        {{"U8.ZIP", {"ENG/" + kOverviewUtf8}, false, true}}},
       {{FindingCode::kSavedAsUtf8, Grade::kWarning, 2, kOverviewUtf8, "",
         "the file \"" + kOverviewAnsi + "\" is looked for and installed as"},
        {FindingCode::kNotFound, Grade::kError, 2, kOverviewUtf8, "eng, " + kOther,
         "not installed: in no language folder"},
        {FindingCode::kMemberSavedAsUtf8, Grade::kError, 2, kOverviewUtf8, "eng",
         "U8.ZIP holds ENG/" + kOverviewAnsi + ", the member the entry means, but the localiser asks for eng\\" +
             kOverviewUtf8 + ": the script is saved as UTF-8 and read in the ANSI code page"},
        {FindingCode::kMemberSavedAsUtf8, Grade::kError, 2, kOverviewUtf8, kOther,
         "U8.ZIP holds ENG/" + kOverviewAnsi + ", the member the entry means, but the localiser asks for ENG\\" +
             kOverviewUtf8 + ": the script is saved as UTF-8 and read in the ANSI code page"}},
       2},
      {{"a UTF-8 byte-order mark in front of the first section",
        Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain},
        ScriptSaving::kUtf8WithMark},
       {{FindingCode::kUtf8MarkBeforeSection, Grade::kError, 1, "", "",
         "the first line reads \"\xEF\xBB\xBF[Printer]\", so the section Printer is never found and nothing of it is "
         "installed"},
        kMainBesideReadme},
       2},
      {{"a UTF-8 byte-order mark in front of a comment",
        "; the driver's files\r\n" + Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain},
        ScriptSaving::kUtf8WithMark},
       {{FindingCode::kUtf8MarkBeforeOther, Grade::kWarning, 1, "", "", "(harmless while it is no section header)"},
        kMainBesideReadme},
       1},
      {{"a script saved as UTF-16 LE with its mark, the member's name in the ANSI code page",
        OverviewEntry(kOverviewUtf8, "ANSI.ZIP"),
        {{"ANSI.ZIP", {"ENG/" + kOverviewAnsi}}},
        ScriptSaving::kUtf16LittleEndian},
       {},
       0},
      {{"a script saved as UTF-16 LE, a name the ANSI code page lacks",
        OverviewEntry(kDocumentUtf8, "DOCS.ZIP"),
        {{"DOCS.ZIP", {"ENG/" + kDocumentUtf8}, false, true}},
        ScriptSaving::kUtf16LittleEndian},
       // One cause, one finding: nothing of the empty value the key gets.
       {{FindingCode::kKeyBeyondCodePage, Grade::kError, 2, "??.txt", "",
         "the ANSI code page (1252) lacks characters of the key (U+6587 U+66F8), which the localiser reads as "
         "\"??.txt\": asked for by that name, the script gives no value, so the entry is skipped and the file is not "
         "installed"}},
       2},
      // No call can name [Printer 文書]: the localiser installs nothing of it.
      {{"a script saved as UTF-16 LE, a section name the ANSI code page lacks",
        "[Printer \xE6\x96\x87\xE6\x9B\xB8]\r\n" + kReadmeEntry +
            "[Help]\r\nHELP.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n",
        {kMain},
        ScriptSaving::kUtf16LittleEndian},
       {{FindingCode::kSectionBeyondCodePage, Grade::kError, 1, "", "",
         "which the localiser reads as \"Printer ??\": the installer's call names the section in that code page too, "
         "and no name in it is the section's, so no call finds the section and nothing of it is installed"},
        // The section's entries ask for nothing: no call reads them.
        Unasked("DEU\\drv\\PRINTER.DLL, ENG\\drv\\PRINTER.DLL, DEU\\README.TXT, ENG\\README.TXT, ENG\\NT40.INI, "
                "ENG\\W95.INI")},
       2},
      {{"a script saved as UTF-16 big-endian",
        Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain},
        ScriptSaving::kUtf16BigEndian},
       {{FindingCode::kUtf16BigEndian, Grade::kError, 0, "", "",
         "the script is saved as UTF-16 big-endian, whose mark Windows does not recognise"},
        kMainBesideReadme},
       2},
      {{"a folder level too many in front of the language folders",
        Lines("HELP.TXT=SRC.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {{"SRC.ZIP", {"src/ENG/HELP.TXT", "src/DEU/HELP.TXT"}}}},
       {{FindingCode::kFolderLevelTooMany, Grade::kError, 1, "", "",
         "SRC.ZIP holds src/ENG/HELP.TXT where the localiser asks for eng\\HELP.TXT: a folder level too many (src/) in "
         "front of the language folders"},
        {FindingCode::kNotFound, Grade::kError, 2, "HELP.TXT", "eng, src, " + kOther,
         "not installed: in no language folder"}},
       2},
      {{"a folder level too many whose name is UTF-8",
        Lines("HELP.TXT=SRC.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {{"SRC.ZIP", {kDraftsUtf8 + "/ENG/HELP.TXT"}, false, true}}},
       {{FindingCode::kFolderLevelTooMany, Grade::kError, 1, "", "",
         "SRC.ZIP holds " + kDraftsAnsi +
             "/ENG/HELP.TXT where the localiser asks for eng\\HELP.TXT: a folder level "
             "too many (" +
             kDraftsAnsi + "/) in front of the language folders"},
        // The language is the folder's name as stored.
        {FindingCode::kNotFound, Grade::kError, 2, "HELP.TXT", "eng, " + kDraftsUtf8 + ", " + kOther,
         "not installed: in no language folder"}},
       2},
      {{"files that replace existing ones", kVendorScript, {kVendor}},
       {{FindingCode::kReplacesFile, Grade::kWarning, 2, "ACME.DLL", "eng, " + kOther, "replaces the existing file "},
        {FindingCode::kReplacesFile, Grade::kWarning, 3, "ACMEUI.DLL", "eng, " + kOther,
         "ACMEUI.DLL in the System folder, where Windows and other programs"},
        {FindingCode::kReplacesFile, Grade::kWarning, 4, "ACME.INI", "eng, " + kOther,
         "ACME.INI in the Windows folder, where Windows and other programs"}},
       1,
       {{"DEST", "ACME.DLL", false}, {"SYS", "ACMEUI.DLL", false}, {"WIN", "acme.ini", false}}},
      {{"a read-only file that would be replaced", kVendorScript, {kVendor}},
       {{FindingCode::kReplacesReadOnlyFile, Grade::kError, 3, "ACMEUI.DLL", "eng, " + kOther,
         "in the System folder, where Windows and other programs keep their own "
         "files; it is read-only, and Windows refuses to replace a read-only file"}},
       2,
       {{"SYS", "ACMEUI.DLL", true}}},
      {{"a script in the ANSI code page, the member's name raw UTF-8 as zip on Linux stores it",
        OverviewEntry(kOverviewAnsi, "U8.ZIP"),
        {{"U8.ZIP", {"ENG/" + kOverviewUtf8}}}},
       {},
       0},
      {{"a script saved as UTF-8, a name the ANSI code page lacks",
        OverviewEntry(kDocumentUtf8, "DOCS.ZIP"),
        {{"DOCS.ZIP", {"ENG/" + kDocumentUtf8}, false, true}}},
       {{FindingCode::kSavedAsUtf8, Grade::kWarning, 2, kDocumentUtf8, "",
         "the file \"??.txt\" is looked for and installed as"},
        {FindingCode::kNotFound, Grade::kError, 2, kDocumentUtf8, "eng, " + kOther,
         "not installed: in no language folder"},
        {FindingCode::kMemberBeyondCodePage, Grade::kError, 2, kDocumentUtf8, "eng",
         "DOCS.ZIP holds ENG/??.txt, the member the entry means, but the localiser asks for eng\\" + kDocumentUtf8 +
             ": the name has characters the ANSI code page (1252) lacks, so no script can ask for it there"},
        {FindingCode::kMemberBeyondCodePage, Grade::kError, 2, kDocumentUtf8, kOther,
         "DOCS.ZIP holds ENG/??.txt, the member the entry means, but the localiser asks for ENG\\" + kDocumentUtf8 +
             ": the name has characters the ANSI code page (1252) lacks"}},
       2},
      {{"the member's name stored decomposed, as macOS stores it",
        OverviewEntry(kOverviewAnsi, "MAC.ZIP"),
        {{"MAC.ZIP",
          {"ENG/U\xCC\x88"
           "bersicht.txt"}}}},
       {{FindingCode::kNotFound, Grade::kError, 2, kOverviewAnsi, "eng, " + kOther,
         "not installed: in no language folder"},
        {FindingCode::kMemberDecomposed, Grade::kError, 2, kOverviewAnsi, "eng",
         "MAC.ZIP holds ENG/" + kOverviewAnsi +
             " with its letters stored decomposed (a base letter and a combining mark, as macOS stores names), which "
             "the localiser's path eng\\" +
             kOverviewAnsi + " never matches"},
        {FindingCode::kMemberDecomposed, Grade::kError, 2, kOverviewAnsi, kOther,
         "MAC.ZIP holds ENG/" + kOverviewAnsi + " with its letters stored decomposed"}},
       2},
      {{"no unzip library beside the script", Lines(kReadmeEntry), {kMain}, {}, {}, {}, UnzipLibrary::kNone},
       {{FindingCode::kLibraryMissing, Grade::kError, 0, "", "",
         "\\DUNZIP32.DLL cannot be bound: it is not in the script folder; StartLocaliser answers -1 and nothing of "
         "any section is installed"}},
       2},
      {{"a truncated unzip library", Lines(kReadmeEntry), {kMain}, {}, {}, {}, UnzipLibrary::kTruncated},
       {{FindingCode::kLibraryNotLoaded, Grade::kError, 0, "", "",
         "\\DUNZIP32.DLL cannot be bound: it cannot be loaded: "}},
       2},
      {{"an unzip library without its entry", Lines(kReadmeEntry), {kMain}, {}, {}, {}, UnzipLibrary::kWithoutEntry},
       {{FindingCode::kLibraryWithoutEntry, Grade::kError, 0, "", "",
         "\\DUNZIP32.DLL cannot be bound: it has no entry \"dunzip\"; StartLocaliser answers -1"}},
       2},
      {{"an unzip library that is not ours", Lines(kReadmeEntry), {kMain}, {}, {}, {}, UnzipLibrary::kOfAnotherMaker},
       {{FindingCode::kLibraryWithoutVersion, Grade::kWarning, 0, "", "",
         "\\DUNZIP32.DLL is not ours: it has no version block, which our DUNZIP32.DLL carries; the findings foresee "
         "our library's answers"},
        kMainBesideReadme},
       1},
      {{"an unzip library of another maker, its version block in another language and code page",
        Lines(kReadmeEntry),
        {kMain},
        {},
        {},
        {},
        UnzipLibrary::kNamingAnotherMaker},
       {{FindingCode::kLibraryNotOurs, Grade::kWarning, 0, "", "",
         "\\DUNZIP32.DLL is not ours: its version block names the maker \"Example Archive Tools Ltd\" and \"Zip "
         "extraction library\", not ours; the findings foresee our library's answers"},
        kMainBesideReadme},
       1},
      {{"a member whose checksum is wrong",
        Lines(kReadmeEntry),
        {{"MAIN.ZIP", {"ENG/README.TXT"}, false, false, {"ENG/README.TXT"}}}},
       {{FindingCode::kRefused, Grade::kError, 2, "README.TXT", "eng, " + kOther,
         "not installed: " + ResultInWords(kChecksumMismatch)}},
       2},
      {{"a member whose deflate data are broken",
        Lines(kReadmeEntry),
        {{"MAIN.ZIP", {"ENG/README.TXT"}, false, false, {}, {"ENG/README.TXT"}}}},
       {{FindingCode::kRefused, Grade::kError, 2, "README.TXT", "eng, " + kOther,
         "not installed: " + ResultInWords(kCorruptArchive)}},
       2},
      {{"a prompt whose caption runs past what the platform shows",
        // A sub-folder this long makes the member path nearly the longest the
        // localiser builds, while the file's own name stays short.
        Lines("README.TXT=DISK2.ZIP,NULL," + std::string(990, 's') + ",ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"),
        {kMain}},
       {{FindingCode::kDiskNeeded, Grade::kWarning, 2, "README.TXT", "eng, " + kOther,
         "so the user is asked \"Please insert Disk 2 in source drive\"; Cancel ends the run"}},
       1},
      {{"two disks, every disk given: clean", kTwoDiskScript, {kDisk1}, {}, "Disk 1", {{"Disk 2", {kDisk2}}}}, {}, 0},
      {{"two disks, both given by their numbers", kTwoDiskScript, {kDisk1}, {}, "1", {{"2", {kDisk2}}}}, {}, 0},
      {{"two disks, the second not given", kTwoDiskScript, {kDisk1}},
       {{FindingCode::kDiskNeeded, Grade::kWarning, 3, "FONTS.DAT", "eng, " + kOther,
         "needs another disk: DISK2.ZIP is not in the archive folder, so the user is asked \"Please insert Disk 2 in "
         "source drive\"; Cancel ends the run and 1 later key is not installed"}},
       1},
      {{"two disks, the folder given for the second lacks its archive",
        kTwoDiskScript,
        {kDisk1},
        {},
        "Disk 1",
        {{"Disk 2", {{"OTHER.ZIP", {"ENG/FONTS.DAT"}}}}}},
       {{FindingCode::kDiskWithoutArchive, Grade::kError, 3, "FONTS.DAT", "eng, " + kOther,
         "does not hold DISK2.ZIP: the prompt \"Please insert Disk 2 in source drive\" comes back after OK, and only "
         "Cancel ends it; Cancel ends the run and 1 later key is not installed"}},
       2},
      {{"three disks, an entry asks for the disk in the drive while its archive lies on disk 3",
        Lines("PRINTER.DLL=DISK1.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
              "FONTS.DAT=DISK2.ZIP,NULL,NULL,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"
              "HELP.TXT=DISK3.ZIP,NULL,NULL,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"
              "README.TXT=DISK3.ZIP,NULL,NULL,ENG,INSTALLDIR,3,Disk 3,3,Disk 3\r\n"),
        {{"DISK1.ZIP", {"ENG/PRINTER.DLL"}}},
        {},
        "Disk 1",
        {{"Disk 2", {kDisk2}}, {"3", {{"DISK3.ZIP", {"ENG/HELP.TXT", "ENG/README.TXT"}}}}}},
       {{FindingCode::kDiskWithoutArchive, Grade::kError, 4, "HELP.TXT", "eng, " + kOther,
         "does not hold DISK3.ZIP: the prompt \"Please insert Disk 2 in source drive\" comes back after OK, and only "
         "Cancel ends it; Cancel ends the run and 1 later key is not installed; the file lies on disk 3 ("}},
       2},
      {{"two disks with an archive of one name, the file in the first disk's",
        Lines("PRINTER.DLL=DATA.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
              "FONTS.DAT=FONTS.ZIP,NULL,NULL,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"
              "HELP.TXT=DATA.ZIP,NULL,NULL,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"
              "README.TXT=DATA.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {{"DATA.ZIP", {"ENG/PRINTER.DLL", "ENG/README.TXT"}}},
        {},
        "",
        {{"Disk 2", {{"FONTS.ZIP", {"ENG/FONTS.DAT"}}, {"DATA.ZIP", {"ENG/HELP.TXT"}}}}}},
       // Disk 2 stays in the drive after FONTS.DAT, and its DATA.ZIP lacks README.TXT.
       {{FindingCode::kNotFound, Grade::kError, 5, "README.TXT", "eng, " + kOther,
         "not installed: in no language folder and not under the fall-back folder (2 places tried); the disk in the "
         "drive ("}},
       2},
      {{"the guide's extras disk for a language without a folder",
        Lines("README.TXT=DRIVER.ZIP,EXTRAS.ZIP,NULL,ENG,INSTALLDIR,1,Driver disk,2,Extras disk\r\n"
              "FONTS.DAT=DRIVER.ZIP,EXTRAS.ZIP,NULL,ENG,INSTALLDIR,1,Driver disk,2,Extras disk\r\n"),
        {{"DRIVER.ZIP", {"DEU/README.TXT", "ENG/README.TXT"}}},
        {},
        "Driver disk",
        {{"Extras disk", {kExtras}}}},
       // Asked for the extras disk at README.TXT, which is on disk 1; then the
       // fall-back copy is sought in the alternative archive only.
       {{FindingCode::kNotFound, Grade::kError, 2, "README.TXT", kOther, "not installed: in no language folder"}},
       2},
      {{"both archives in one folder: the alternative archive passes over a copy only where the main one has it",
        Lines("README.TXT=DRIVER.ZIP,EXTRAS.ZIP,NULL,ENG,INSTALLDIR,1,Driver disk,2,Extras disk\r\n"
              "FONTS.DAT=DRIVER.ZIP,EXTRAS.ZIP,NULL,ENG,INSTALLDIR,1,Driver disk,2,Extras disk\r\n"),
        {{"DRIVER.ZIP", {"DEU/README.TXT", "ENG/README.TXT"}}, kExtras}},
       {{FindingCode::kAlternativePassesOver, Grade::kWarning, 2, "README.TXT", "eng",
         "serves the attempt in place of DRIVER.ZIP eng\\README.TXT"},
        {FindingCode::kAlternativePassesOver, Grade::kWarning, 2, "README.TXT", "DEU",
         "serves the attempt in place of DRIVER.ZIP DEU\\README.TXT"},
        {FindingCode::kNotFound, Grade::kError, 2, "README.TXT", "eng, DEU, " + kOther,
         "not installed: in no language folder"}},
       2},
      {{"an alternative archive named with a wildcard",
        Lines("README.TXT=MAIN.ZIP,*.ZIP,NULL,ENG,INSTALLDIR,1,Disk 1,2,Disk 2\r\n"),
        {kMain}},
       {{FindingCode::kWildcardInArchiveName, Grade::kError, 2, "README.TXT", "",
         "alternativeArchiveName \"*.ZIP\" holds a wildcard: the localiser's existence test passes on any file it "
         "matches"},
        kMainBesideReadme},
       // MAIN.ZIP matches, so every attempt asks for *.ZIP and then for the
       // disk: the prompt is told by the entry's finding.
       2},
      {{"a language that falls back where the others have their own copy",
        Lines("HELP.TXT=LANG.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {{"LANG.ZIP", {"ENG/HELP.TXT", "DEU/HELP.TXT", "NLD/HLEP.TXT"}}}},
       {{FindingCode::kLanguageFallsBack, Grade::kWarning, 2, "HELP.TXT", "NLD",
         "LANG.ZIP has no NLD\\HELP.TXT where other languages have their own copy: the fall-back copy is installed; "
         "near names in the language's folder: NLD\\HLEP.TXT"}},
       1},
      {{"files no entry asks for: a key misnamed, a readme",
        "[Printer]\r\nPRNTER.DLL=DRV.ZIP,NULL,drv,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
        "[Help]\r\nHELP.TXT=DRV.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n",
        {{"DRV.ZIP", {"ENG/drv/PRINTER.DLL", "DEU/drv/PRINTER.DLL", "ENG/HELP.TXT", "README.TXT"}}}},
       {{FindingCode::kNotFound, Grade::kError, 2, "PRNTER.DLL", "eng, DEU, " + kOther, "not installed"},
        {FindingCode::kMemberUnasked, Grade::kWarning, 2, "PRNTER.DLL", "",
         "ARC\\DRV.ZIP holds ENG\\drv\\PRINTER.DLL, DEU\\drv\\PRINTER.DLL, which no entry asks for, near "
         "ENG\\drv\\PRNTER.DLL, DEU\\drv\\PRNTER.DLL, which this entry asks for and the archive lacks"},
        {FindingCode::kMemberUnasked, Grade::kWarning, 0, "", "",
         "ARC\\DRV.ZIP holds a file that no entry of the script asks for in any language folder or the fall-back "
         "folder, so nothing installs it: README.TXT"}},
       2},
      {{"a disk label with two disk numbers",
        Lines("PRINTER.DLL=MAIN.ZIP,NULL,drv,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
              "README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,2,Disk 1,2,Disk 1\r\n"),
        {kMain}},
       {{FindingCode::kLabelWithNumbers, Grade::kWarning, 3, "README.TXT", "",
         "disk label \"Disk 1\" goes with disk number 2 here but with 1 in [Printer] PRINTER.DLL"},
        Unasked("ENG\\HELP.TXT, ENG\\NT40.INI, ENG\\W95.INI")},
       1},
      {{"two disks, one given by a label no entry writes",
        kTwoDiskScript,
        {kDisk1},
        {},
        "Disk 1",
        {{"Disk 2", {kDisk2}}, {"Disk two", {kDisk2}}}},
       {{FindingCode::kDiskNotNamed, Grade::kWarning, 0, "", "",
         "the disk \"Disk two\" given with --disk is named by no entry checked"}},
       1},
      {MediumFromScript(kWrongLabelsSample, kWrongLabelsScript),
       {{FindingCode::kDiskWithoutArchive, Grade::kError, 6, "HELP.TXT", "eng, " + kOther,
         "does not hold EXTRAS.ZIP: the prompt \"Please insert Disk 1 in source drive\" comes back after OK"}},
       2},
  };
  // The report test expects SampleMedia().size() reports from this table plus its own fixed
  // counts. A row added here therefore adds one JSON report and one SARIF log there, with nothing
  // else to change.
  return media;
}

// A linear search comparing whole names with std::string equality, so case and every byte count.
// If two rows shared a name, the first would win. An unknown name gives nullptr, which the report
// test checks before laying the medium.
const SampleMedium* FindSampleMedium(const std::string& name) {
  // Iterates by reference, so the pointer returned addresses the element in the static vector
  // rather than a loop copy that would end with the iteration.
  for (const SampleMedium& sample : SampleMedia()) {
    if (sample.medium.name == name) return &sample;
  }
  return nullptr;
}
