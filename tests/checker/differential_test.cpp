// The checker's prediction against the localiser itself: for the sample media,
// the guide's examples and a few hundred generated media, every call of dunzip,
// every disk prompt and every installed file of StartLocaliser with our
// DUNZIP32.DLL under Wine (each prompt answered OK with the disk given for it
// in the drive, else Cancel) is what the checker said, for scripts saved in the
// ANSI code page, as UTF-8 and as UTF-16, each section called alone from the
// first disk or all in turn.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "built_files.h"
#include "files.h"
#include "localiser_run.h"
#include "medium_builder.h"
#include "medium_check.h"
#include "sample_media.h"
#include "scoped_language.h"
#include "temp_folder.h"
#include "unzip_results.h"

namespace {

constexpr int kGeneratedMedia = 200;

std::string Normalised(std::string text) {
  for (char& c : text) {
    if (c == '/') c = '\\';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The ANSI path in UTF-8, as an archiver on Linux stores the name.
std::string Utf8FormOf(const std::string& ansi) {
  wchar_t wide[4096];
  char utf8[4096 * 3];
  const int length = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, wide, 4096);
  return length > 0 && WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr) > 0 ? utf8 : "";
}

std::string LastComponent(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

std::vector<std::string> CallLines(const std::vector<LoggedCall>& calls) {
  std::vector<std::string> lines;
  for (const LoggedCall& call : calls) {
    lines.push_back(call.archivePath + " | " + call.memberPath + " | " + call.destinationFolder + " -> " +
                    std::to_string(call.result));
  }
  return lines;
}

std::vector<std::string> PredictedCallLines(const LanguageRun& run) {
  std::vector<std::string> lines;
  for (const KeyReport& key : run.keys) {
    for (const AttemptRecord& attempt : key.attempts) {
      lines.push_back(attempt.archivePath + " | " + attempt.memberPath + " | " + attempt.destinationFolder + " -> " +
                      std::to_string(attempt.result));
    }
  }
  return lines;
}

// The disk's archives in the archive folder, in place of what it held.
void InsertDisk(const std::string& diskFolder, const std::string& archiveFolder) {
  for (const std::string& name : NamesIn(archiveFolder)) DeleteFileA((archiveFolder + "\\" + name).c_str());
  for (const std::string& name : NamesIn(diskFolder)) {
    ASSERT_TRUE(CopyFileA((diskFolder + "\\" + name).c_str(), (archiveFolder + "\\" + name).c_str(), FALSE));
  }
}

// Every file the run may place, by folder.
std::vector<std::string> DestinationFolders(const RunFolderSet& folders) {
  return {folders.installation, folders.system, folders.windows, folders.system + "\\spool\\drivers\\w32x86",
          folders.system + "\\spool\\drivers\\win40"};
}

class DifferentialTest : public ::testing::Test {
 protected:
  // Checks the medium for every language the checker picks (or the ones given)
  // and compares each section's run with the localiser's. With calls, the
  // sections so named are called in that order, the disk one leaves in the
  // drive still there for the next; without, each alone from the first disk.
  MediumReport Compare(const Medium& medium, const std::vector<std::string>& languages = {},
                       const std::vector<std::string>& calls = {}) {
    ++media_;
    SCOPED_TRACE("medium " + medium.name + ":\n" + medium.script);
    TempFolder root;
    const MediumFolders mediumFolders{root.Join("SRC"), root.Join("ARC")};
    LayMedium(medium, mediumFolders);

    CheckRequest request = RequestFor(medium, mediumFolders);
    request.languages = languages;
    request.sections = calls;
    request.sectionsInCallOrder = !calls.empty();
    const RunFolderSet folders{root.Join("DEST"), root.Join("SYS"), root.Join("WIN")};
    request.installationFolder = folders.installation;
    request.systemFolder = folders.system;
    request.windowsFolder = folders.windows;
    request.installationFolderGiven = request.systemFolderGiven = request.windowsFolderGiven = true;
    // Only the drivers folder of the NT family exists: the other one shows a
    // refused write in both.
    for (const std::string& folder : {folders.installation, folders.windows}) CreateFolders(folder);
    CreateFolders(folders.system + "\\spool\\drivers\\w32x86");
    MediumReport report;
    std::string problem;
    EXPECT_TRUE(CheckMedium(request, &report, &problem)) << problem;
    if (!problem.empty()) return report;
    // Without its unzip library the localiser refuses the run; with another
    // maker's the checker foretells only what ours would answer.
    if (!IsBound(report.unzipLibrary)) {
      EXPECT_EQ(localiser_.Run("Printer", mediumFolders.script, mediumFolders.archives, folders), -1);
      EXPECT_TRUE(localiser_.calls().empty());
      return report;
    }
    if (!report.unzipLibrary.ours) return report;

    // The user inserts the disk a prompt asks for by its label; a prompt that
    // comes back with that disk in the drive is cancelled.
    const std::string firstDiskCopy = root.Join("FIRST");
    LayArchives(medium.archives, firstDiskCopy);
    // A disk given by its number is the one the script labels so.
    const std::map<std::string, std::string> labels = DiskLabelsOf(medium.script);
    const auto labelOf = [&](const std::string& disk) {
      const auto numbered = labels.find(disk);
      return numbered != labels.end() && disk.find_first_not_of("0123456789") == std::string::npos ? numbered->second
                                                                                                   : disk;
    };
    std::vector<std::pair<std::string, std::string>> disks;
    if (!medium.firstDisk.empty()) disks.emplace_back(labelOf(medium.firstDisk), firstDiskCopy);
    for (std::size_t i = 0; i < medium.otherDisks.size(); ++i)
      disks.emplace_back(labelOf(medium.otherDisks[i].disk), OtherDiskFolder(mediumFolders, i));
    std::string inDrive;
    localiser_.AnswerPrompts([&](const ShownPrompt& prompt) {
      for (const auto& [label, folder] : disks) {
        if (prompt.text != "Please insert " + label + " in source drive") continue;
        if (label == inDrive) return IDCANCEL;
        InsertDisk(folder, mediumFolders.archives);
        inDrive = label;
        return IDOK;
      }
      return IDCANCEL;
    });

    // Wine's profile functions find a section that Windows never finds (its
    // header behind a UTF-8 mark): the checker says what Windows does, which no
    // run under Wine can show, and on Windows the call installs nothing. A
    // section of a UTF-16 script whose name the code page can't hold is found
    // by no call under Wine either: its run is compared.
    const auto unread = [&](const SectionReport& section) {
      return medium.saving != ScriptSaving::kUtf16LittleEndian &&
             std::any_of(section.runs.begin(), section.runs.end(), [](const LanguageRun& run) {
               return std::any_of(run.keys.begin(), run.keys.end(),
                                  [](const KeyReport& key) { return key.fate == KeyFate::kSectionNotFound; });
             });
    };
    // One installation a language: its sections in turn.
    const std::size_t languageCount = report.sections.empty() ? 0 : report.sections.front().runs.size();
    for (std::size_t l = 0; l < languageCount; ++l) {
      for (std::size_t s = 0; s < report.sections.size(); ++s) {
        const SectionReport& section = report.sections[s];
        if (unread(section)) continue;
        const LanguageRun& run = section.runs[l];
        SCOPED_TRACE("section " + section.name + ", language " + LanguageName(run));
        ScopedLanguage language(run.language.c_str());
        if (s == 0 || !request.sectionsInCallOrder) {
          InsertDisk(firstDiskCopy, mediumFolders.archives);
          inDrive = labelOf(medium.firstDisk);
        }
        EXPECT_EQ(localiser_.Run(section.name, mediumFolders.script, mediumFolders.archives, folders), 0);
        ExpectSameRun(run, folders);
        for (const KeyReport& key : run.keys) {
          ++fates_[static_cast<int>(key.fate)];
          for (const PromptRecord& prompt : key.prompts) promptsAnsweredOk_ += !prompt.diskFolder.empty();
          if (key.fate == KeyFate::kRefused) ++refusals_[key.result];
          if (key.fate == KeyFate::kInstalled) ++sources_[static_cast<int>(key.source)];
        }
        for (const std::string& folder : DestinationFolders(folders)) {
          for (const std::string& name : NamesIn(folder)) DeleteFileA((folder + "\\" + name).c_str());
        }
      }
    }
    return report;
  }

  void ExpectSameRun(const LanguageRun& run, const RunFolderSet& folders) {
    EXPECT_EQ(CallLines(localiser_.calls()), PredictedCallLines(run));

    std::vector<std::string> predictedPrompts;
    for (const KeyReport& key : run.keys) {
      for (const PromptRecord& prompt : key.prompts) predictedPrompts.push_back(prompt.text + " | " + prompt.caption);
    }
    std::vector<std::string> shownPrompts;
    for (const ShownPrompt& prompt : localiser_.prompts()) shownPrompts.push_back(prompt.text + " | " + prompt.caption);
    EXPECT_EQ(shownPrompts, predictedPrompts);

    // Each installed file holds the member the checker named as its source.
    for (const std::string& folder : DestinationFolders(folders)) {
      std::vector<std::string> predicted;
      for (const KeyReport& key : run.keys) {
        if (key.fate != KeyFate::kInstalled || Normalised(key.destinationFolder) != Normalised(folder)) continue;
        const std::string name = Normalised(LastComponent(key.memberPath));
        if (std::find(predicted.begin(), predicted.end(), name) == predicted.end()) predicted.push_back(name);
        const std::string content = Normalised(ReadTextFile(folder + "\\" + LastComponent(key.memberPath)));
        const std::string archive = LastComponent(key.archivePath) + ":";
        // A member's name may be stored as the path's UTF-8 form.
        const std::string asked = Normalised(archive + key.memberPath + "\r\n");
        EXPECT_TRUE(content == asked || content == Normalised(archive + Utf8FormOf(key.memberPath) + "\r\n"))
            << key.key << " in " << folder << " holds " << content << ", not " << asked;
      }
      std::vector<std::string> arrived;
      for (const std::string& name : NamesIn(folder)) {
        if (name != "spool") arrived.push_back(Normalised(name));
      }
      std::sort(predicted.begin(), predicted.end());
      EXPECT_EQ(arrived, predicted) << "files in " << folder;
    }
  }

  // The generated media must reach every outcome, or the comparison proves little.
  void ExpectEveryOutcomeSeen() const {
    const char* const fates[] = {"installed", "not found", "refused", "skipped", "disk prompt", "not reached"};
    for (int i = 0; i < 6; ++i) EXPECT_GT(fates_[i], 0) << "no key " << fates[i] << " in " << media_ << " media";
    const char* const sources[] = {"language copy", "alternative archive", "fall-back folder"};
    for (int i = 0; i < 3; ++i) EXPECT_GT(sources_[i], 0) << "no file from the " << sources[i];
    EXPECT_GT(promptsAnsweredOk_, 0) << "no disk inserted";
    EXPECT_GT(refusals_.count(kCorruptArchive), 0u) << "no damaged archive or deflate stream";
    EXPECT_GT(refusals_.count(kChecksumMismatch), 0u) << "no member with a wrong checksum";
  }

  LocaliserRun localiser_;
  int media_ = 0;
  int fates_[static_cast<int>(KeyFate::kSectionNotFound) + 1] = {};
  int sources_[3] = {};
  int promptsAnsweredOk_ = 0;
  std::map<int, int> refusals_;
};

// A random medium: sections, languages, alternatives, fall-backs, keywords,
// missing members and archives, damaged archives, odd fields.
Medium GenerateMedium(std::mt19937& random, int index) {
  const auto pick = [&](const std::vector<std::string>& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
  };
  const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };

  const std::vector<std::string> languages = {"DEU", "fra", "ENU"};
  const std::vector<std::string> fallbacks = {"ENG", "FALL"};
  Medium medium{"generated " + std::to_string(index), "", {}};
  MediumArchive mainArchive{"MAIN.ZIP", {}, false};
  MediumArchive alternative{"ALT.ZIP", {}, false};
  const bool mainPresent = chance(85);
  const bool alternativePresent = chance(30);
  const bool damagedPresent = chance(15);

  const int sections = chance(30) ? 2 : 1;
  for (int s = 0; s < sections; ++s) {
    medium.script += "[S" + std::to_string(s) + "]\r\n";
    const int keys = std::uniform_int_distribution<int>(1, 5)(random);
    for (int k = 0; k < keys; ++k) {
      const std::string key = chance(5) && k > 0 ? "K0.TXT" : "K" + std::to_string(k) + ".TXT";
      const std::string subFolder = pick({"NULL", "null", "", "drv"});
      const std::string fallback = pick(fallbacks);
      std::vector<std::string> fields = {
          pick({"MAIN.ZIP", "MAIN.ZIP", "MAIN.ZIP", "main.zip", "DISK2.ZIP", "BAD.ZIP", "", std::string(240, 'A')}),
          pick({"NULL", "NULL", "ALT.ZIP", "ALT.ZIP", "null", "", "DISK2.ZIP"}),
          subFolder,
          fallback,
          pick({"INSTALLDIR", "SYSTEMDIR", "WINDOWSDIR", "NT40DRIVERSDIR", "95DRIVERSDIR", "installdir", " SYSTEMDIR",
                "SAME"}),
          pick({"1", "2", "01", " 2", "x"}),
          pick({"Disk 1", "Disk 2", ""}),
          pick({"1", "2", "01", "x"}),
          pick({"Disk 1", "Disk 2", "Extras"})};
      if (chance(10)) fields.resize(7);
      if (chance(5)) fields.push_back("extra");
      std::string value;
      for (std::size_t f = 0; f < fields.size(); ++f) value += (f == 0 ? "" : ",") + fields[f];
      medium.script += key + "=" + value + "\r\n";

      const std::string inside = subFolder == "drv" ? "drv/" : "";
      for (MediumArchive* archive : {&mainArchive, &alternative}) {
        for (const std::string& folder : {languages[0], languages[1], languages[2], fallback, std::string("eng")}) {
          if (!chance(30)) continue;
          const std::string written = chance(20) ? Normalised(folder) : folder;
          archive->members.push_back(written + "/" + inside + key);
        }
      }
    }
  }
  // Members whose data are damaged; their fellows stay whole.
  for (MediumArchive* archive : {&mainArchive, &alternative}) {
    if (archive->members.empty()) continue;
    const auto member = [&] {
      return archive->members[std::uniform_int_distribution<std::size_t>(0, archive->members.size() - 1)(random)];
    };
    if (chance(15)) archive->wrongChecksum.push_back(member());
    if (chance(10)) archive->brokenDeflate.push_back(member());
  }
  if (mainPresent) medium.archives.push_back(mainArchive);
  if (damagedPresent) medium.archives.push_back({"BAD.ZIP", mainArchive.members, true});
  // Over two disks: the alternative archive and DISK2.ZIP on "Disk 2", both
  // disks given, so that prompts for it are answered OK.
  if (chance(30)) {
    medium.firstDisk = "Disk 1";
    medium.otherDisks.push_back({"Disk 2", {alternative, {"DISK2.ZIP", mainArchive.members}}});
  } else if (alternativePresent) {
    medium.archives.push_back(alternative);
  }
  return medium;
}

}  // namespace

TEST_F(DifferentialTest, SampleMediaAreInstalledAsTheCheckerSays) {
  for (const SampleMedium& sample : SampleMedia()) Compare(sample.medium);
}

TEST_F(DifferentialTest, TheGuidesExamplesAreInstalledAsTheCheckerSays) {
  const std::vector<std::string> examples = IniBlocksOf(ReadTextFile(WinePathOf(GUIDE_FILE)));
  ASSERT_GE(examples.size(), 5u);
  for (std::size_t i = 0; i < examples.size(); ++i)
    Compare(MediumFromScript("guide example " + std::to_string(i + 1), examples[i]));
}

// The profile functions read a script saved with a mark as they read it
// without one; the checker's own reads must follow.
TEST_F(DifferentialTest, TheGuidesExamplesSavedWithAMarkAreInstalledAsTheCheckerSays) {
  const std::vector<std::string> examples = IniBlocksOf(ReadTextFile(WinePathOf(GUIDE_FILE)));
  for (const ScriptSaving saving : {ScriptSaving::kUtf16LittleEndian, ScriptSaving::kUtf8WithMark}) {
    for (std::size_t i = 0; i < examples.size(); ++i) {
      Medium medium = MediumFromScript("guide example " + std::to_string(i + 1), examples[i]);
      medium.saving = saving;
      Compare(medium);
    }
  }
}

TEST_F(DifferentialTest, GeneratedMediaAreInstalledAsTheCheckerSays) {
  std::mt19937 random(20261216);
  for (int i = 0; i < kGeneratedMedia; ++i) {
    const Medium medium = GenerateMedium(random, i);
    // Two languages a medium: one its archives hold and one they may not.
    Compare(medium, {i % 2 == 0 ? "deu" : "FRA", i % 3 == 0 ? "eng" : "ENU"});
    // Over two disks, the second section called after the first finds its disk.
    if (!medium.otherDisks.empty() && medium.script.find("[S1]") != std::string::npos)
      Compare(medium, {i % 2 == 0 ? "deu" : "FRA"}, {"S1", "S0"});
    if (HasFailure()) break;
  }
  ExpectEveryOutcomeSeen();
}

// The sample whose labels name the wrong disk once an earlier section changed
// it: each section alone from the first disk, and in turn. Each lost file is
// said to lie on the disk its archive is on.
TEST_F(DifferentialTest, SectionsCalledInTurnFindTheDiskTheSectionBeforeLeft) {
  const SampleMedium* sample = FindSampleMedium(kWrongLabelsSample);
  ASSERT_NE(sample, nullptr);
  const Medium& medium = sample->medium;
  const std::vector<std::string> calls = {"Extras", "Help", "Printer", "Fonts"};
  const MediumReport alone = Compare(medium, {"eng", "DEU"});
  const MediumReport inTurn = Compare(medium, {"eng", "DEU"}, calls);
  ASSERT_EQ(alone.sections.size(), calls.size());
  ASSERT_EQ(inTurn.sections.size(), calls.size());
  const struct {
    KeyFate alone;
    std::size_t promptsAlone;
    KeyFate inTurn;
    std::size_t promptsInTurn;
    const char* startDiskInTurn;  // as the report names it; "" for the first disk
    std::string lyingAlone;       // the disk said to hold the file, "" for none
    std::string lyingInTurn;
  } expected[] = {
      {KeyFate::kInstalled, 1, KeyFate::kInstalled, 1, "", "", ""},
      {KeyFate::kDiskPrompt, 1, KeyFate::kInstalled, 0, "Disk 2", "Disk 2", ""},
      {KeyFate::kInstalled, 0, KeyFate::kDiskPrompt, 1, "Disk 2", "", "Disk 1"},
      {KeyFate::kInstalled, 0, KeyFate::kInstalled, 1, "Disk 2", "", ""},
  };
  // "Disk 2 FOLDER": the disks said to hold the file, with their folders.
  const auto lying = [](const KeyReport& key) {
    std::string disks;
    for (const DiskFolder& disk : key.lyingOn) disks += (disks.empty() ? "" : ", ") + disk.disk + " " + disk.folder;
    return disks;
  };
  const auto given = [](const MediumReport& report, const std::string& disk) {
    return disk.empty() ? disk : disk + " " + report.archiveFolder + (disk == "Disk 2" ? ".DISK2" : "");
  };
  for (std::size_t s = 0; s < calls.size(); ++s) {
    EXPECT_EQ(inTurn.sections[s].name, calls[s]);
    for (std::size_t l = 0; l < 2; ++l) {
      SCOPED_TRACE(calls[s] + ", " + inTurn.sections[s].runs[l].language);
      const KeyReport& keyAlone = alone.sections[s].runs[l].keys.at(0);
      const KeyReport& keyInTurn = inTurn.sections[s].runs[l].keys.at(0);
      EXPECT_EQ(keyAlone.fate, expected[s].alone);
      EXPECT_EQ(keyAlone.prompts.size(), expected[s].promptsAlone);
      EXPECT_EQ(keyInTurn.fate, expected[s].inTurn);
      EXPECT_EQ(keyInTurn.prompts.size(), expected[s].promptsInTurn);
      EXPECT_EQ(alone.sections[s].runs[l].startDisk, "");
      EXPECT_EQ(inTurn.sections[s].runs[l].startDisk, expected[s].startDiskInTurn);
      EXPECT_EQ(lying(keyAlone), given(alone, expected[s].lyingAlone));
      EXPECT_EQ(lying(keyInTurn), given(inTurn, expected[s].lyingInTurn));
    }
  }
}
