#include "sample_media.h"

namespace {

// key=archive,alternative,subFolder,fallback,destination,disk,label,alternative disk,alternative label
const MediumArchive kMain{"MAIN.ZIP",
                          {"DEU/drv/PRINTER.DLL", "ENG/drv/PRINTER.DLL", "ENG/HELP.TXT", "DEU/README.TXT",
                           "ENG/README.TXT", "ENG/NT40.INI", "ENG/W95.INI"}};
const MediumArchive kExtras{"EXTRAS.ZIP", {"DEU/FONTS.DAT", "ENG/FONTS.DAT"}};

std::string Lines(const std::string& section) { return "[Printer]\r\n" + section; }

}  // namespace

const std::vector<SampleMedium>& SampleMedia() {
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
       {{Grade::kError, "PRINTER.DLL", "", "\"installdir\" is not INSTALLDIR"}},
       2},
      {{"blank in front of the keyword",
        Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG, SYSTEMDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain}},
       {{Grade::kWarning, "README.TXT", "", "blank after the comma in front of destinationKeyword"},
        {Grade::kError, "README.TXT", "", "\" SYSTEMDIR\" is not SYSTEMDIR"}},
       2},
      {{"a keyword that means nothing", Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,SAME,1,Disk 1,1,Disk 1\r\n"), {kMain}},
       {{Grade::kWarning, "README.TXT", "", "\"SAME\" is none of INSTALLDIR"}},
       1},
      {{"null in lower case as alternative archive",
        Lines("README.TXT=MAIN.ZIP,null,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain}},
       {{Grade::kError, "README.TXT", "", "alternativeArchiveName \"null\" is not NULL"}},
       2},
      {{"seven fields", Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1\r\n"), {kMain}},
       {{Grade::kWarning, "README.TXT", "", "7 fields instead of nine"}},
       1},
      {{"ten fields", Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1,more\r\n"), {kMain}},
       {{Grade::kWarning, "README.TXT", "", "10 fields instead of nine"}},
       1},
      {{"no archive name", Lines("README.TXT=,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"), {kMain}},
       {{Grade::kError, "README.TXT", "", "archiveName is empty"}},
       2},
      {{"an archive on another disk",
        Lines("FONTS.DAT=DISK2.ZIP,NULL,NULL,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"
              "README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain}},
       {{Grade::kWarning, "FONTS.DAT", "eng, DEU",
         "DISK2.ZIP is not in the archive folder, so the user is asked \"Please insert Disk 2 in source drive\"; "
         "Cancel ends the run and 1 later key is not installed"}},
       1},
      {{"a disk number that is no number",
        Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,one,Disk 1,1,Disk 1\r\n"),
        {kMain}},
       {{Grade::kWarning, "README.TXT", "", "diskNumber \"one\" is not a number: it counts as 0"}},
       1},
      {{"a label too long for the prompt",
        Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1," + std::string(226, 'L') + ",1,Disk 1\r\n"),
        {kMain}},
       {{Grade::kWarning, "README.TXT", "", "diskLabel has 226 characters"}},
       1},
      {{"an archive path longer than the localiser builds",
        Lines("README.TXT=" + std::string(240, 'A') + ".ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain}},
       {{Grade::kError, "README.TXT", "eng", "its archive path would be longer than the localiser can build"}},
       2},
      {{"a key written twice",
        Lines("README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
              "README.TXT=MAIN.ZIP,NULL,NULL,ENG,SYSTEMDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain}},
       {{Grade::kWarning, "README.TXT", "", "the key appears 2 times"}},
       1},
      {{"a file in no folder", Lines("MISSING.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"), {kMain}},
       {{Grade::kError, "MISSING.TXT", "eng, DEU", "not installed: in no language folder"}},
       2},
      {{"an alternative archive in the archive folder",
        Lines("HELP.TXT=MAIN.ZIP,EXTRAS.ZIP,NULL,ENG,INSTALLDIR,1,Disk 1,2,Disk 2\r\n"),
        {kMain, kExtras}},
       {{Grade::kWarning, "HELP.TXT", "", "the alternative archive EXTRAS.ZIP is in the archive folder"},
        {Grade::kError, "HELP.TXT", "eng, DEU", "not installed"}},
       2},
      {{"a damaged archive",
        Lines("README.TXT=BAD.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
        {kMain, {"BAD.ZIP", {"DEU/README.TXT"}, true}}},
       {{Grade::kError, "README.TXT", "eng", "the archive is damaged"}},
       2},
  };
  return media;
}

const SampleMedium* FindSampleMedium(const std::string& name) {
  for (const SampleMedium& sample : SampleMedia()) {
    if (sample.medium.name == name) return &sample;
  }
  return nullptr;
}
