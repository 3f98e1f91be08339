/*
 * Holds the one table that gives each kind of finding its written code, grade, one-line summary,
 * longer description and guide anchor, and the three lookups that read it. DefinitionOf goes from
 * the enum to a row by position, so the rows must stay in the enum's order. DefinitionById goes
 * from a written code such as "mc204" to a row by scanning the ids. GradeName turns a grade into
 * the word printed beside a finding. The table is a constant array of literals, fixed before any
 * code runs. Each lookup only reads it and hands back references or pointers into it, which stay
 * valid for the program's life.
 */
#include "finding_code.h"

// Only the guide's file name, with no folder. A finding's place in the guide is this file together
// with its row's helpAnchor.
const char kFindingGuide[] = "checker-findings.md";

// Row i must describe the code whose enum value is i, because DefinitionOf indexes by that value
// and never looks at the row's own code field. A row inserted out of order would make every later
// code show its neighbour's words. The ids rise in the same order, MC101 to MC110, MC201 to MC217
// and on through MC606, and each helpAnchor is its id in lower case. Descriptions also name one
// another by id, as MC108's names MC110, so renumbering a row means searching the texts for its
// old id.
const FindingDefinition kFindingDefinitions[kFindingCodeCount] = {
    {FindingCode::kSectionMissing, "MC101", Grade::kError, "The section is not in the script or has no keys.",
     "The installer asks for a section that the script lacks, or one without keys: the localiser installs nothing "
     "for it. Check the section's name against the installer's call.",
     "mc101"},
    {FindingCode::kUtf16BigEndian, "MC102", Grade::kError, "The script is saved as UTF-16 big-endian.",
     "Windows recognises only the UTF-16 little-endian mark: it reads the file in the ANSI code page and finds no "
     "section, so nothing is installed. Save the script in the target's ANSI code page, or as UTF-16 LE with its "
     "mark.",
     "mc102"},
    {FindingCode::kUtf8MarkBeforeSection, "MC103", Grade::kError, "A UTF-8 byte-order mark hides the first section.",
     "Windows does not recognise the UTF-8 mark and reads it as the first line's first characters: the section "
     "header on that line is never found and nothing of that section is installed. Save the script in the target's "
     "ANSI code page, or as UTF-16 LE with its mark.",
     "mc103"},
    {FindingCode::kUtf8MarkBeforeOther, "MC104", Grade::kWarning, "The script begins with a UTF-8 byte-order mark.",
     "Windows does not recognise the UTF-8 mark and reads it as the first line's first characters; harmless while "
     "that line is no section header. Save the script in the target's ANSI code page, or as UTF-16 LE with its mark.",
     "mc104"},
    {FindingCode::kSavedAsUtf8, "MC105", Grade::kWarning, "A line of the script is saved as UTF-8.",
     "The localiser reads the script in the ANSI code page, byte by byte: every character beyond ASCII becomes two "
     "to four others, in the names looked for and installed. Save the script in the target's ANSI code page, or as "
     "UTF-16 LE with its mark.",
     "mc105"},
    {FindingCode::kSectionBeyondCodePage, "MC106", Grade::kError,
     "A section name of the UTF-16 script has characters the ANSI code page lacks.",
     "The localiser asks for the section by a name in the ANSI code page, in which a character the code page lacks "
     "is another one: no call names the section, and nothing of it is installed. Rename the section to characters "
     "of the target's ANSI code page.",
     "mc106"},
    {FindingCode::kKeyBeyondCodePage, "MC107", Grade::kError,
     "A key of the UTF-16 script has characters the ANSI code page lacks.",
     "The localiser gets the key in the ANSI code page, with other characters in place of those the code page "
     "lacks, and asked for by that name the script gives no value: the entry is skipped and the file is not "
     "installed. Use in names only characters of the target's ANSI code page.",
     "mc107"},
    {FindingCode::kValueBeyondCodePage, "MC108", Grade::kWarning,
     "A value of the UTF-16 script has characters the ANSI code page lacks.",
     "The localiser gets the value in the ANSI code page, with other characters in place of those the code page "
     "lacks, in a disk label or number (names are MC110): the disk prompt shows the label so. Use only characters "
     "of the target's ANSI code page.",
     "mc108"},
    {FindingCode::kKeyPastReadCeiling, "MC109", Grade::kError,
     "The key lies past the part of the section's key names the localiser reads.",
     "The localiser reads a section's key names in one list of at most 1 MiB: the keys past it are never read and "
     "their files never installed. Split the section, or shorten its keys.",
     "mc109"},
    {FindingCode::kNameBeyondCodePage, "MC110", Grade::kError,
     "A name or keyword in a value of the UTF-16 script has characters the ANSI code page lacks.",
     "The localiser gets the value in the ANSI code page, with other characters in place of those the code page "
     "lacks, and looks for the archive and member and puts the file by the names as read, not as the entry writes "
     "them. Use in names only characters of the target's ANSI code page.",
     "mc110"},
    {FindingCode::kTooFewFields, "MC201", Grade::kWarning, "The value has fewer than nine fields.",
     "The missing fields read as empty: an empty label in the disk prompt, no keyword. Write all nine fields.",
     "mc201"},
    {FindingCode::kTooManyFields, "MC202", Grade::kWarning, "The value has more than nine fields.",
     "Every field after the ninth is ignored; no field can hold a comma. Write nine fields.", "mc202"},
    {FindingCode::kBlankAfterComma, "MC203", Grade::kWarning, "A blank after a comma belongs to the next field.",
     "There is no quoting: the blank is part of the field, so \" ENG\" names another folder than \"ENG\". Remove "
     "the blank.",
     "mc203"},
    {FindingCode::kNoArchiveName, "MC204", Grade::kError, "The entry names no archive.",
     "An empty archiveName skips the entry: the file is not installed. Name the archive in the first field.", "mc204"},
    {FindingCode::kNullMistyped, "MC205", Grade::kError, "The alternative archive is written like NULL but is not.",
     "Only NULL in capitals, without blanks, means no alternative archive: after a miss the localiser looks for an "
     "archive of the name written and asks for a disk that does not exist. Write NULL.",
     "mc205"},
    {FindingCode::kKeywordMistyped, "MC206", Grade::kError, "The destination keyword is mistyped.",
     "Letter case and blanks count in the keyword: a mistyped one is no keyword, and the file goes where the "
     "previous entry's file went. Write the keyword as the guide does.",
     "mc206"},
    {FindingCode::kKeywordUnknown, "MC207", Grade::kWarning, "The destination keyword is none of the five.",
     "An unknown keyword leaves the destination as it was: the file goes where the previous entry's file went. "
     "Write one of INSTALLDIR, SYSTEMDIR, WINDOWSDIR, NT40DRIVERSDIR and 95DRIVERSDIR.",
     "mc207"},
    {FindingCode::kNotANumber, "MC208", Grade::kWarning, "A disk number is not a number.",
     "The localiser reads the number's leading digits: a field that is no whole number counts as what they give, "
     "often 0. Write the disk's number.",
     "mc208"},
    {FindingCode::kLabelTooLong, "MC209", Grade::kWarning, "A disk label is longer than the disk prompt shows.",
     "The disk prompt is made for labels of at most 225 characters; the platform cuts a longer one. Shorten the "
     "label.",
     "mc209"},
    {FindingCode::kKeyRepeated, "MC210", Grade::kWarning, "The key is written more than once in the section.",
     "The profile functions read the first value every time: the file is worked on as often as the key appears, and "
     "the later lines are never used. Remove or rename the repeated keys.",
     "mc210"},
    {FindingCode::kValueTooLong, "MC211", Grade::kError, "The value is longer than the localiser reads.",
     "A value is read whole up to 1 MiB; a longer one skips its entry. Shorten the value.", "mc211"},
    {FindingCode::kDestinationTooLong, "MC212", Grade::kError,
     "The destination folder would be longer than the localiser builds.",
     "A path the localiser cannot build whole skips the entry, since a shorter path would name another folder. "
     "Install to a shorter folder.",
     "mc212"},
    {FindingCode::kArchivePathTooLong, "MC213", Grade::kError,
     "The archive path would be longer than the localiser builds.",
     "The archive folder, a backslash and the archive's name must fit in 259 characters; otherwise the entry is "
     "skipped. Shorten the archive's name or the archive folder.",
     "mc213"},
    {FindingCode::kMemberPathTooLong, "MC214", Grade::kError,
     "The member path would be longer than the localiser builds.",
     "The language or fall-back folder, the sub-folder and the key must fit in 1023 characters; otherwise the entry "
     "is skipped. Shorten the sub-folder or the key.",
     "mc214"},
    {FindingCode::kWildcardInArchiveName, "MC215", Grade::kError, "An archive name holds a wildcard (* or ?).",
     "The localiser tests that the archive exists with a search that takes * and ? as wildcards, so any file they "
     "match passes, and the unzip library then cannot open an archive of that name: the disk prompt comes back "
     "after every OK. Name the archive exactly.",
     "mc215"},
    {FindingCode::kSemicolonInValue, "MC216", Grade::kWarning, "A ';' in the value is no comment.",
     "The profile functions take a line as a comment only when it begins with ';': in a value, the ';' and what "
     "follows belong to the field, or make fields after the ninth. Put the comment on a line of its own.",
     "mc216"},
    {FindingCode::kKeyNamesDevice, "MC217", Grade::kError, "The key is a name Windows takes for a device.",
     "CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, and COM or LPT with a superscript one, two or three name "
     "devices whatever extension follows: the unzip library refuses such a file and it is not installed. Rename "
     "the file.",
     "mc217"},
    {FindingCode::kNotFound, "MC301", Grade::kError, "The file is in none of the places the localiser looks.",
     "Neither the language copy, nor the alternative archive, nor the fall-back folder holds the member: the file "
     "is not installed for that language. Add the member to the archive or correct the entry's folders.",
     "mc301"},
    {FindingCode::kRefused, "MC302", Grade::kError, "The unzip library refuses the member.",
     "The unzip library answers with an error (a damaged archive, a wrong checksum, a missing destination folder): "
     "the file is not installed. Repair the archive or the destination.",
     "mc302"},
    {FindingCode::kAlternativePassesOver, "MC303", Grade::kWarning,
     "The alternative archive in the archive folder serves an attempt meant for the main archive.",
     "While the alternative archive lies in the archive folder every attempt reads it, so a copy that only the main "
     "archive holds is never installed. Put the alternative archive on its own disk, or the copy into it.",
     "mc303"},
    {FindingCode::kFolderLevelTooMany, "MC304", Grade::kError,
     "An archive holds a folder level in front of the language folders.",
     "The archive was made one folder level too high: no member below that level is found, and its first folder is "
     "taken for a language. Make the archive from inside that folder.",
     "mc304"},
    {FindingCode::kMemberSavedAsUtf8, "MC305", Grade::kError,
     "The member the entry means is asked for under its UTF-8 bytes.",
     "The script is saved as UTF-8 and read in the ANSI code page, so the localiser asks for another name than the "
     "member's. Save the script in the target's ANSI code page, or as UTF-16 LE with its mark.",
     "mc305"},
    {FindingCode::kMemberBeyondCodePage, "MC306", Grade::kError,
     "The member's name has characters the ANSI code page lacks.",
     "No script read in the target's ANSI code page can ask for that name. Give the member and its key names in "
     "the target's ANSI code page.",
     "mc306"},
    {FindingCode::kMemberDecomposed, "MC307", Grade::kError, "The member's name is stored decomposed.",
     "Each accented letter is stored as a base letter and a combining mark, as macOS stores names, which no path "
     "in an ANSI code page matches. Pack the archive where names are stored composed (on Windows or Linux), or "
     "name the member in plain ASCII.",
     "mc307"},
    {FindingCode::kLanguageFallsBack, "MC308", Grade::kWarning,
     "A language gets the fall-back copy where the other languages have their own.",
     "The language's folder in the archive lacks the member, so the localiser installs the fall-back copy in "
     "silence: most often a copy forgotten or misnamed in that folder. Add the copy under the name the entry asks "
     "for, or correct its name.",
     "mc308"},
    {FindingCode::kMemberUnasked, "MC309", Grade::kWarning, "An archive holds files that no entry asks for.",
     "No entry of the script asks for the file in any language folder or the fall-back folder, so nothing installs "
     "it: most often an entry forgotten or a member or key misnamed, sometimes on purpose (a readme). Add the "
     "entry, correct the name, or leave the file out of the archive.",
     "mc309"},
    {FindingCode::kDiskNeeded, "MC401", Grade::kWarning, "The archive is not in the archive folder: a disk prompt.",
     "The user is asked to insert the disk the entry names; Cancel ends the run, and the later keys are not "
     "installed. Give the disk's folder with --disk to check the run past the prompt.",
     "mc401"},
    {FindingCode::kDiskWithoutArchive, "MC402", Grade::kError, "The disk given for a prompt lacks the archive.",
     "The disk the prompt asks for is in the drive but does not hold the archive: the prompt comes back after OK "
     "and only Cancel ends it, with the run. Put the archive on the disk its label names, or correct the label.",
     "mc402"},
    {FindingCode::kLabelWithNumbers, "MC403", Grade::kWarning, "A disk label goes with different disk numbers.",
     "Entries give the same disk label with different disk numbers: one of them names the wrong disk, and the "
     "prompt asks for a disk the archive is not on. Give each disk one number and one label.",
     "mc403"},
    {FindingCode::kNumberWithLabels, "MC404", Grade::kWarning, "A disk number goes with different disk labels.",
     "Entries give the same disk number with different labels: the user is asked for the disk by another name "
     "than the one written on it. Give each disk one number and one label.",
     "mc404"},
    {FindingCode::kDiskNotNamed, "MC405", Grade::kWarning, "A disk given with --disk is named by no entry.",
     "No entry of the sections checked gives that label or disk number, so no prompt takes the folder given for "
     "it: most often a label written otherwise than in the script. Give the disk by the label or number the "
     "entries write.",
     "mc405"},
    {FindingCode::kReplacesFile, "MC501", Grade::kWarning, "The file replaces an existing one.",
     "The destination folder given already holds a file of that name, which the installation replaces; in the "
     "System and Windows folders it may belong to Windows or another program.",
     "mc501"},
    {FindingCode::kReplacesReadOnlyFile, "MC502", Grade::kError, "The file would replace a read-only file.",
     "Windows refuses to replace a read-only file, and so does the unzip library under Wine too: the file is not "
     "installed. Install where no read-only file has the file's name, or have the installer clear the attribute "
     "first.",
     "mc502"},
    {FindingCode::kFolderInTheWay, "MC503", Grade::kError, "A folder has the file's name.",
     "The destination folder holds a folder of the file's name, which no file can replace: the file is not "
     "installed. Rename the file or install it elsewhere.",
     "mc503"},
    {FindingCode::kVolumeTooSmall, "MC504", Grade::kWarning,
     "The files installed on a volume need more space than it has free.",
     "At their height, the files one language's installation puts in the destination folders given on that volume "
     "take more than its free space: the unzip library fails to write what does not fit, and the localiser goes on "
     "without those files. Free space on the volume, install to a larger one, or ship smaller files.",
     "mc504"},
    {FindingCode::kMemberExpandsFar, "MC505", Grade::kWarning,
     "The member expands far past what deflate makes of real files.",
     "The archive's directory records a member of more than 1 MiB as over 200 times larger than its compressed "
     "data; real driver files compress at most some 30 to 1, files of one byte repeated and zip bombs near "
     "deflate's ceiling of 1032 to 1. The unzip library and the target's disk are asked for far more than the "
     "medium holds. Check that the archive holds the file meant, packed from the real file.",
     "mc505"},
    {FindingCode::kLibraryMissing, "MC601", Grade::kError, "There is no unzip library beside the script.",
     "Without DUNZIP32.DLL in the script folder StartLocaliser answers -1 and nothing of any section is installed. "
     "Put the unzip library beside the script.",
     "mc601"},
    {FindingCode::kLibraryNotLoaded, "MC602", Grade::kError, "The unzip library cannot be loaded.",
     "StartLocaliser answers -1 and nothing of any section is installed. Ship a whole 32-bit DUNZIP32.DLL with the "
     "DLLs it needs.",
     "mc602"},
    {FindingCode::kLibraryWithoutEntry, "MC603", Grade::kError, "The unzip library has no entry dunzip.",
     "StartLocaliser answers -1 and nothing of any section is installed. Ship our DUNZIP32.DLL.", "mc603"},
    {FindingCode::kLibraryWithoutVersion, "MC604", Grade::kWarning, "The unzip library has no version block.",
     "Our DUNZIP32.DLL carries a version block; this library may answer otherwise than the checker foresees.", "mc604"},
    {FindingCode::kLibraryNotOurs, "MC605", Grade::kWarning, "The unzip library is another one than ours.",
     "Its version block names another library or maker; it may answer otherwise than the checker foresees.", "mc605"},
    {FindingCode::kVersionUnreadable, "MC606", Grade::kWarning,
     "The unzip library's version block can't be read: the system has no VERSION.DLL.",
     "Without the system's VERSION.DLL the checker cannot tell whether the library is ours; it may answer "
     "otherwise than the checker foresees. The checker takes VERSION.DLL from the system folder only.",
     "mc606"},
};

// The enum value is used directly as the index. kFindingCodeCount sizes the array from the last
// enumerator, so each declared code lands inside it. Example: kNoArchiveName comes after the ten
// MC1xx codes and kTooFewFields, kTooManyFields and kBlankAfterComma, so it is index 13, the row
// holding MC204.
const FindingDefinition& DefinitionOf(FindingCode code) { return kFindingDefinitions[static_cast<int>(code)]; }

// Scans the rows in table order and returns the first whose id equals the input after the input's
// lower-case ASCII letters are raised to capitals. The table's ids are compared as stored, so a
// match depends on them being written in capitals, as every row's is. Example: "mc204" is compared
// as "MC204" and finds the kNoArchiveName row, while "MC2040" or " MC204" fail on length and give
// nullptr.
const FindingDefinition* DefinitionById(const std::string& id) {
  for (const FindingDefinition& definition : kFindingDefinitions) {
    // Copying the id into a std::string gives its size for the length test and safe indexing
    // below.
    const std::string known = definition.id;
    // A length mismatch settles the row at once, and it keeps the loop below from indexing known
    // past its end.
    bool same = known.size() == id.size();
    // The loop stops at the first byte that differs, because same then turns false.
    for (std::size_t i = 0; same && i < id.size(); ++i) {
      // Only 'a' to 'z' are raised, by their distance from 'a'. Digits and every other byte pass
      // unchanged, so a code must match its digits exactly.
      const char c = id[i] >= 'a' && id[i] <= 'z' ? static_cast<char>(id[i] - 'a' + 'A') : id[i];
      same = c == known[i];
    }
    // The pointer is to the static row itself, not to a copy, so callers may keep it.
    if (same) return &definition;
  }
  // An empty id also ends here, since each row's id has five characters and the length test fails
  // for all of them.
  return nullptr;
}

// Only kError is named "error". Every other value of Grade, today just kWarning, is named
// "warning", so a grade added to the enum would print as a warning until this line learns it.
const char* GradeName(Grade grade) { return grade == Grade::kError ? "error" : "warning"; }
