// The checker's report as a page: for every sample medium, every key, language
// and finding is on it and nothing outside it is referenced; the shipped
// meravint-check.exe writes it with --html; and Chromium renders the page of a
// medium with forty languages as the table it describes, each cell in its
// outcome's colour.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "built_files.h"
#include "checker_paths.h"
#include "checker_program.h"
#include "files.h"
#include "finding_words.h"
#include "host_command.h"
#include "medium_check.h"
#include "page_reader.h"
#include "platform_text.h"
#include "report_html.h"
#include "sample_media.h"
#include "temp_folder.h"

namespace {

// Lays the medium's files into the two folders and then checks it in this process rather than
// through the program. A failed check is only a non-fatal expectation carrying the problem text,
// so the report, possibly empty, is still returned.
MediumReport Checked(const Medium& medium, const MediumFolders& folders) {
  LayMedium(medium, folders);
  CheckRequest request = RequestFor(medium, folders);
  MediumReport report;
  std::string problem;
  EXPECT_TRUE(CheckMedium(request, &report, &problem)) << problem;
  return report;
}

// Keeps the texts in the order page.Inside yields the elements, which is why the language headers
// can be compared with the runs one to one.
std::vector<std::string> TextsOf(const Page& page, const PageElement& outer, const char* tag, const char* className) {
  std::vector<std::string> texts;
  for (const PageElement* element : page.Inside(outer)) {
    if (element->tag == tag && element->HasClass(className)) texts.push_back(element->text);
  }
  return texts;
}

// Whether the element links to the finding, or (a cell with several) names it
// in its tooltip's last line, "finding 3" or "findings 2, 3".
bool LeadsTo(const Page& page, const PageElement& element, const std::string& findingId) {
  // The first way to lead to a finding: any element inside carries an href of "#" and the
  // finding's id.
  for (const PageElement* inside : page.Inside(element)) {
    if (inside->Attribute("href") == "#" + findingId) return true;
  }
  // Without a newline rfind gives npos, and npos + 1 wraps to 0, so a one-line title is taken
  // whole.
  const std::string title = element.Attribute("title");
  const std::string last = title.substr(title.rfind('\n') + 1);
  // Drops the first character of the id, leaving the number the tooltip lists.
  const std::string number = findingId.substr(1);
  if (last.compare(0, 8, "finding ") != 0 && last.compare(0, 9, "findings ") != 0) return false;
  // Wrapping both sides in ", " makes only whole numbers match. For the title "…\nfindings 2, 13"
  // and number 3, ", 2, 13, " does not contain ", 3, ", whereas number 13 does.
  return (", " + last.substr(last.find(' ') + 1) + ", ").find(", " + number + ", ") != std::string::npos;
}

// The checker's command line for the request: its folders and disks.
std::string ArgumentsFor(const CheckRequest& request) {
  // Quotes each path so folders with blanks stay one argument. Each disk is then added as its own
  // --disk "label=folder" pair.
  std::string arguments = "\"" + request.scriptFolder + "\" \"" + request.archiveFolder + "\"";
  for (const DiskFolder& disk : request.disks) arguments += " --disk \"" + disk.disk + "=" + disk.folder + "\"";
  return arguments;
}

// Forty languages of their own besides the fall-back folder ENG, and a row for
// each outcome: disk 3 is given, disk 2 is not.
Medium FortyLanguageMedium() {
  // Forty codes, so the loop below gives each language its own members.
  const char* const codes[] = {"ARA", "BGR", "CAT", "CHS", "CHT", "CSY", "DAN", "DEU", "ELL", "ENU",
                               "ESN", "ETI", "EUQ", "FIN", "FRA", "GLC", "HEB", "HRV", "HUN", "ISL",
                               "ITA", "JPN", "KOR", "LTH", "LVI", "NLD", "NOR", "PLK", "PTB", "PTG",
                               "ROM", "RUS", "SKY", "SLV", "SRL", "SVE", "THA", "TRK", "UKR", "VIT"};
  // The ENG members are the fall-back copies every key can resolve to. HELP.TXT exists only there,
  // so every language needs the fall-back for it.
  MediumArchive main{"MAIN.ZIP", {"ENG/drv/PRINTER.DLL", "ENG/HELP.TXT", "ENG/README.TXT"}};
  MediumArchive extras{"EXTRAS.ZIP", {"ENG/FONTS.DAT"}};
  MediumArchive third{"DISK3.ZIP", {"ENG/FONTS3.DAT"}};
  // README.TXT is left out for every language whose index is a multiple of 3: indexes 0, 3, …, 39,
  // which makes 14 of the forty. FONTS.DAT lives only in EXTRAS.ZIP, and FONTS3.DAT only in the
  // disk-3 archive.
  for (std::size_t i = 0; i < sizeof codes / sizeof codes[0]; ++i) {
    const std::string code = codes[i];
    main.members.push_back(code + "/drv/PRINTER.DLL");
    if (i % 3 != 0) main.members.push_back(code + "/README.TXT");
    extras.members.push_back(code + "/FONTS.DAT");
    third.members.push_back(code + "/FONTS3.DAT");
  }
  // The shared tail of the lines that place a key on disk 1.
  const std::string disk = ",1,Driver disk,1,Driver disk\r\n";
  // MISSING.TXT is in no archive, and LONG.TXT names an archive with a 240-character name.
  // FONTS3.DAT is on disk 3, whose folder the last member supplies. FONTS2.DAT is on disk 2, for
  // which no archive is laid.
  return {"forty languages",
          "[Printer]\r\n"
          "PRINTER.DLL=MAIN.ZIP,NULL,drv,ENG,INSTALLDIR" +
              disk + "HELP.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR" + disk +
              "README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR" + disk +
              "FONTS.DAT=MAIN.ZIP,EXTRAS.ZIP,NULL,ENG,INSTALLDIR" + disk +
              "MISSING.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR" + disk + "LONG.TXT=" + std::string(240, 'A') +
              ".ZIP,NULL,NULL,ENG,INSTALLDIR" + disk +
              "FONTS3.DAT=DISK3.ZIP,NULL,NULL,ENG,INSTALLDIR,3,Disk 3,3,Disk 3\r\n" +
              "FONTS2.DAT=DISK2.ZIP,NULL,NULL,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n" +
              "LAST.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR" + disk,
          {main, extras},
          ScriptSaving::kAsWritten,
          "",
          {{"Disk 3", {third}}}};
}

// A picture as its pixels, read through the host's ImageMagick.
struct Picture {
  int width = 0;
  int height = 0;
  std::string rgb;  // 3 bytes a pixel, row by row
  // Packs one pixel as 0xRRGGBB, the form LookOf's backgrounds are compared in. The bytes 0x12,
  // 0x34, 0x56 give 0x123456; in a 1600-wide picture, pixel (2, 1) starts at byte (1600 + 2) * 3 =
  // 4806.
  unsigned At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return static_cast<unsigned char>(rgb[at]) << 16 | static_cast<unsigned char>(rgb[at + 1]) << 8 |
           static_cast<unsigned char>(rgb[at + 2]);
  }
};

Picture ReadPicture(const std::string& png, std::string* failure) {
  Picture picture;
  // identify prints the size as "W H", for example "1600 1000".
  const HostCommandResult size = RunHostCommand({IDENTIFY_PROGRAM, "-format", "%w %h", png});
  const std::string raw = png + ".rgb";
  // Writes the raw 8-bit RGB pixels beside the PNG, under the same name plus ".rgb".
  const HostCommandResult converted = RunHostCommand({CONVERT_PROGRAM, png, "-depth", "8", "rgb:" + raw});
  // On failure the empty picture is still returned; callers must test *failure, not the result.
  if (size.status != 0 || converted.status != 0) {
    *failure = "cannot read " + png + ": " + size.output + converted.output;
    return picture;
  }
  char* rest = nullptr;
  // The first strtol leaves rest just after the width, so the second call parses the height from
  // there.
  picture.width = static_cast<int>(std::strtol(size.output.c_str(), &rest, 10));
  picture.height = static_cast<int>(std::strtol(rest, nullptr, 10));
  picture.rgb = ReadTextFile(WinePathOf(raw.c_str()));
  // The byte count must equal width × height × 3, so 1600 × 1000 needs 4,800,000 bytes. A mismatch
  // is reported, but the pixels are kept.
  if (picture.rgb.size() != static_cast<std::size_t>(picture.width) * picture.height * 3) {
    *failure = png + ": " + std::to_string(picture.rgb.size()) + " bytes of pixels for " + size.output;
  }
  return picture;
}

struct Area {
  int left, top, right, bottom;  // inclusive
  unsigned colour;
  // With inclusive bounds, left 10 and right 29 give a width of 20.
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// Every connected area of one of the colours, at least `smallest` pixels wide
// and high (smaller ones are the strokes of letters drawn in such a colour).
std::vector<Area> AreasOf(const Picture& picture, const std::vector<unsigned>& colours, int smallest) {
  std::vector<Area> areas;
  // One flag per pixel, so each pixel joins at most one area.
  std::vector<bool> seen(static_cast<std::size_t>(picture.width) * picture.height, false);
  std::vector<std::pair<int, int>> stack;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const unsigned colour = picture.At(x, y);
      // Pixels of any other colour are skipped without being marked, since they can never start or
      // join an area.
      if (seen[y * picture.width + x] || std::find(colours.begin(), colours.end(), colour) == colours.end()) continue;
      Area area{x, y, x, y, colour};
      stack.assign(1, {x, y});
      // Marking a pixel when it is pushed, not when it is popped, keeps each pixel on the stack
      // only once.
      seen[y * picture.width + x] = true;
      while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        area.left = std::min(area.left, px);
        area.right = std::max(area.right, px);
        area.top = std::min(area.top, py);
        area.bottom = std::max(area.bottom, py);
        // Only the four side neighbours count, so pixels touching at a corner alone form separate
        // areas.
        const std::pair<int, int> next[] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
        for (const auto& [nx, ny] : next) {
          if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
          // A neighbour joins only if it has exactly the starting pixel's colour. Two touching
          // areas of different outcome colours therefore stay apart, but touching pixels of one
          // colour merge into one area.
          if (seen[ny * picture.width + nx] || picture.At(nx, ny) != colour) continue;
          seen[ny * picture.width + nx] = true;
          stack.push_back({nx, ny});
        }
      }
      // Too-small areas are dropped, yet their pixels stay marked, so none of them starts another
      // area.
      if (area.Width() >= smallest && area.Height() >= smallest) areas.push_back(area);
    }
  }
  return areas;
}

// The distinct positions, those within `tolerance` of each other counted once.
std::vector<int> Positions(std::vector<int> values, int tolerance) {
  std::sort(values.begin(), values.end());
  std::vector<int> distinct;
  for (const int value : values) {
    // A value is compared with the first value of the current cluster, not with the previous one.
    // With tolerance 2, {10, 11, 12, 13, 40} gives {10, 13, 40}.
    if (distinct.empty() || value - distinct.back() > tolerance) distinct.push_back(value);
  }
  return distinct;
}

// Returns the first position within tolerance of the value, or -1 when there is none; callers skip
// -1.
int IndexOf(const std::vector<int>& positions, int value, int tolerance) {
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (std::abs(positions[i] - value) <= tolerance) return static_cast<int>(i);
  }
  return -1;
}

// The page as Chromium draws it in a window of the size, and its table's cells
// found in the picture by their outcomes' colours.
struct DrawnPage {
  std::string failure;  // empty when drawn and read
  std::string png;
  std::vector<Area> cells;  // the areas of the most common width: the legend's swatches are wider
  // The width the most cells share, picked in Draw.
  int cellWidth = 0;
  // The smallest height among the kept cells; it starts at the picture's height.
  int lowestCell = 0;
};

DrawnPage Draw(const std::string& page, const std::string& name, int width, int height) {
  DrawnPage drawn;
  const std::string chromium = CHROMIUM_PROGRAM;
  // A configured value containing NOTFOUND is taken to mean no Chromium was found. The drawing is
  // then reported as a failure rather than attempted.
  if (chromium.find("NOTFOUND") != std::string::npos) {
    drawn.failure =
        "no chromium found when the build was configured: scripts/setup installs it, or set CHROMIUM_PROGRAM";
    return drawn;
  }
  drawn.png = std::string(PAGE_FOLDER) + "/" + name + ".png";
  // The script renders the page with the given Chromium into drawn.png, in a window of the given
  // size.
  const HostCommandResult rendered = RunHostCommand(
      {RENDER_PAGE_SCRIPT, chromium, page, drawn.png, std::to_string(width), std::to_string(height)}, 90);
  if (rendered.status != 0) {
    drawn.failure = "render-page: " + rendered.output;
    return drawn;
  }
  const Picture picture = ReadPicture(drawn.png, &drawn.failure);
  if (!drawn.failure.empty()) return drawn;
  std::vector<unsigned> colours;
  // Collects one background colour for each CellOutcome, from 0 to kCellOutcomeCount − 1, so every
  // outcome's cells are searched for.
  for (int o = 0; o < kCellOutcomeCount; ++o) colours.push_back(LookOf(static_cast<CellOutcome>(o)).background);
  // 12 pixels is the smallest side an area may have; smaller areas are taken for letter strokes.
  const std::vector<Area> areas = AreasOf(picture, colours, 12);
  if (areas.empty()) {
    drawn.failure = drawn.png + " shows no cell";
    return drawn;
  }
  std::map<int, int> widths;
  for (const Area& area : areas) ++widths[area.Width()];
  // Picks the most frequent width. On a tie, max_element keeps the first, which is the smallest
  // width because the map is ordered.
  drawn.cellWidth = std::max_element(widths.begin(), widths.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                    })->first;
  drawn.lowestCell = picture.height;
  for (const Area& area : areas) {
    // Areas within a pixel of that width count as cells. With counts {30: 120, 31: 3, 90: 5},
    // widths 30 and 31 are kept and the 90-wide swatches dropped.
    if (std::abs(area.Width() - drawn.cellWidth) > 1) continue;
    drawn.cells.push_back(area);
    drawn.lowestCell = std::min(drawn.lowestCell, area.Height());
  }
  return drawn;
}

const Area& TopLeftmost(const std::vector<Area>& cells) {
  // Orders by top, then by left, comparing tops exactly. The cells must not be empty; both callers
  // assert this first.
  return *std::min_element(cells.begin(), cells.end(), [](const Area& a, const Area& b) {
    return a.top != b.top ? a.top < b.top : a.left < b.left;
  });
}

// The report's text as the page shows it: the characters of the ANSI code
// page, in UTF-8.
std::string PageText(const std::string& text) {
  // Returning early avoids calling the conversions with a length of zero.
  if (text.empty()) return text;
  // In a single-byte code page each byte gives at most one UTF-16 unit, so text.size() is enough
  // room.
  std::wstring wide(text.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0],
                                  static_cast<int>(wide.size())));
  // Each UTF-16 unit needs at most 3 UTF-8 bytes.
  std::string utf8(wide.size() * 3, '\0');
  utf8.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0],
                                  static_cast<int>(utf8.size()), nullptr, nullptr));
  return utf8;
}

// The page the program writes for the report: its texts converted to UTF-8,
// each code linked into the guide of the doc folder beside the program's.
std::string PageOf(MediumReport report) {
  // The report is taken by value, so rewriting its texts into UTF-8 leaves the caller's copy in
  // the ANSI code page. The page built here is what the program's own output is compared with byte
  // for byte.
  RewriteTexts(&report, Utf8OfAnsi);
  // The guide's folder is found from the shipped program's path and passed as a URI, so each code
  // links into that guide.
  return FormatReportHtml(report, PathUri(Utf8OfAnsi(ShippedDocFolder(WinePathOf(CHECKER_EXE)))));
}

}  // namespace

TEST(CheckerPageTest, EverySampleMediumsPageShowsEveryKeyLanguageAndFinding) {
  for (const SampleMedium& sample : SampleMedia()) {
    SCOPED_TRACE(sample.medium.name);
    TempFolder root;
    // Each sample gets a fresh root, so no files from another medium remain.
    const MediumReport report = Checked(sample.medium, {root.Join("SRC"), root.Join("ARC")});
    const Page page = ReadPage(PageOf(report));
    // Parse problems stop this sample; the reference and link checks expect empty lists.
    ASSERT_EQ(page.problem, "");
    EXPECT_EQ(OutsideReferences(page), std::vector<std::string>{});
    EXPECT_EQ(BrokenLinks(page), std::vector<std::string>{});

    for (std::size_t s = 0; s < report.sections.size(); ++s) {
      const SectionReport& section = report.sections[s];
      std::vector<std::string> languages;
      for (const LanguageRun& run : section.runs)
        languages.push_back(PageText((run.standIn ? "other " : "") + run.language));
      // Each section's table has the id "s" plus the section's index.
      const PageElement* table = page.ById("s" + std::to_string(s));
      ASSERT_NE(table, nullptr);
      EXPECT_EQ(TextsOf(page, *table, "th", "language"), languages);
      for (std::size_t l = 0; l < section.runs.size(); ++l) {
        for (std::size_t k = 0; k < section.runs[l].keys.size(); ++k) {
          const KeyReport& key = section.runs[l].keys[k];
          // The ids follow the indexes: "s0k2" heads key 2 of section 0, and "s0k2l5" is that
          // key's cell in run 5.
          const std::string row = "s" + std::to_string(s) + "k" + std::to_string(k);
          const PageElement* header = page.ById(row);
          const PageElement* cell = page.ById(row + "l" + std::to_string(l));
          ASSERT_TRUE(header != nullptr && cell != nullptr) << row;
          EXPECT_EQ(page.Inside(*header).at(1)->text, PageText(key.key));  // the row's th, then its name
          // The cell's class must be the name of the look for the key's outcome.
          EXPECT_TRUE(cell->HasClass(LookOf(CellOutcomeOf(key)).name)) << row << " " << cell->Attribute("class");
        }
      }
    }
    // Each finding is shown once, and each cell it concerns leads to it.
    std::size_t shown = 0;
    // Adding a bool counts each li of class "finding" as 1.
    for (const PageElement& element : page.elements) shown += element.tag == "li" && element.HasClass("finding");
    EXPECT_EQ(shown, report.findings.size());
    for (const Finding& finding : report.findings) {
      const std::string message = FindingMessage(finding);
      SCOPED_TRACE(finding.key + ": " + message);
      // A finding is matched by its place, "the script" or "[section]" plus any key, by its
      // message and by its definition's id. Without a break, the last match wins.
      const std::string place = finding.section.empty() ? "the script" : "[" + finding.section + "]";
      const PageElement* item = nullptr;
      for (const PageElement& element : page.elements) {
        if (element.tag == "li" && element.HasClass("finding") &&
            element.text.find(PageText(place + (finding.key.empty() ? "" : " " + finding.key))) != std::string::npos &&
            element.text.find(PageText(message)) != std::string::npos &&
            element.text.find(DefinitionOf(finding.code).id) != std::string::npos)
          item = &element;
      }
      ASSERT_NE(item, nullptr);
      // A finding of the whole script concerns no cell.
      if (finding.section.empty()) continue;
      const std::string link = "#" + item->Attribute("id");
      std::vector<std::string> marked;
      // Collects the ids the finding must lead from. A finding without a key marks the section's
      // table, and none of its cells.
      for (std::size_t s = 0; s < report.sections.size(); ++s) {
        const SectionReport& section = report.sections[s];
        if (section.name != finding.section) continue;
        if (finding.key.empty()) marked.push_back("s" + std::to_string(s));
        for (std::size_t l = 0; l < section.runs.size(); ++l) {
          for (std::size_t k = 0; k < section.runs[l].keys.size(); ++k) {
            if (finding.key.empty() || section.runs[l].keys[k].key != finding.key) continue;
            const std::string row = "s" + std::to_string(s) + "k" + std::to_string(k);
            // A key's finding without languages marks the row header. It is taken only at l == 0
            // because the header's id does not depend on the run.
            if (finding.languages.empty() && l == 0) marked.push_back(row);
            // A finding naming languages marks each cell of those runs. For key index 2 and run 1
            // of section 0, that is "s0k2l1".
            if (std::find(finding.languages.begin(), finding.languages.end(), section.runs[l].language) !=
                finding.languages.end())
              marked.push_back(row + "l" + std::to_string(l));
          }
        }
      }
      // Empty means the finding's section or key is on no table of the page.
      EXPECT_FALSE(marked.empty());
      for (const std::string& id : marked) {
        const PageElement* element = page.ById(id);
        ASSERT_NE(element, nullptr) << id;
        EXPECT_TRUE(LeadsTo(page, *element, item->Attribute("id"))) << id << " does not lead to " << link;
      }
    }
  }
}

TEST(CheckerPageTest, TheProgramWritesThePageBesideItsTextReport) {
  TempFolder root;
  const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
  const Medium medium = FortyLanguageMedium();
  const MediumReport report = Checked(medium, folders);
  const std::string media = ArgumentsFor(RequestFor(medium, folders));

  // Runs the program without and with --html, to show that the page leaves the status and both
  // outputs unchanged.
  const CheckerOutput plain = RunChecker(root, media);
  const CheckerOutput paged = RunChecker(root, media + " --html \"" + root.Join("report.html") + "\"");
  EXPECT_EQ(paged.exitStatus, 2u) << paged.err;
  EXPECT_EQ(paged.exitStatus, plain.exitStatus);
  EXPECT_EQ(paged.out, plain.out);
  EXPECT_EQ(paged.err, "");
  // The written file must be exactly what PageOf builds from the report checked in this process.
  EXPECT_EQ(ReadTextFile(root.Join("report.html")), PageOf(report));

  // The folder NONE is never created, so the page cannot be written. The expected result is status
  // 3, no report on the output and an error naming the path.
  const CheckerOutput nowhere = RunChecker(root, media + " --html \"" + root.Join("NONE\\report.html") + "\"");
  EXPECT_EQ(nowhere.exitStatus, 3u);
  EXPECT_EQ(nowhere.out, "");
  EXPECT_NE(nowhere.err.find("cannot write the page " + root.Join("NONE\\report.html")), std::string::npos)
      << nowhere.err;
}

TEST(CheckerPageInBrowserTest, ChromiumDrawsEveryCellOfFortyLanguagesInItsOutcomesColour) {
  TempFolder root;
  const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
  const Medium medium = FortyLanguageMedium();
  const MediumReport report = Checked(medium, folders);
  const SectionReport& section = report.sections.at(0);
  // Forty languages plus the fall-back run.
  ASSERT_GE(section.runs.size(), 41u);
  std::set<CellOutcome> shown;
  for (const LanguageRun& run : section.runs) {
    for (const KeyReport& key : run.keys) shown.insert(CellOutcomeOf(key));
  }
  // Every one of the kCellOutcomeCount outcomes must occur, so every colour gets checked.
  EXPECT_EQ(shown.size(), static_cast<std::size_t>(kCellOutcomeCount)) << "the medium shows every outcome";

  const std::string page = std::string(PAGE_FOLDER) + "/checker_page_forty_languages.html";
  CreateFolders(WinePathOf(PAGE_FOLDER));
  // The program itself writes the page, into the page folder reached through its Wine path.
  const CheckerOutput checked =
      RunChecker(root, ArgumentsFor(RequestFor(medium, folders)) + " --html \"" + WinePathOf(page.c_str()) + "\"");
  ASSERT_EQ(checked.exitStatus, 2u) << checked.err;
  // Wide enough for the table whole: forty languages must not need scrolling.
  const DrawnPage drawn = Draw(page, "checker_page_forty_languages", 1600, 1000);
  ASSERT_EQ(drawn.failure, "");

  std::vector<int> lefts, tops;
  for (const Area& cell : drawn.cells) {
    lefts.push_back(cell.left);
    tops.push_back(cell.top);
  }
  // Cells whose lefts or tops lie within 2 pixels of each other share a column or row, which
  // absorbs the drawing's rounding.
  const std::vector<int> columns = Positions(lefts, 2);
  const std::vector<int> rows = Positions(tops, 2);
  const std::vector<KeyReport>& keys = section.runs[0].keys;
  // One column per run and one row per key, with their product as the number of cells. A merged or
  // missing cell makes these counts differ.
  EXPECT_EQ(columns.size(), section.runs.size()) << drawn.png;
  EXPECT_EQ(rows.size(), keys.size()) << drawn.png;
  EXPECT_EQ(drawn.cells.size(), section.runs.size() * keys.size()) << drawn.png;
  EXPECT_GE(drawn.cellWidth, 20) << "cells too narrow to read";
  EXPECT_GE(drawn.lowestCell, 16) << "cells too low to read";

  // Indexed [key row][language column]. A slot where no cell was found keeps 0.
  std::vector<std::vector<unsigned>> colours(rows.size(), std::vector<unsigned>(columns.size(), 0));
  for (const Area& cell : drawn.cells) {
    const int row = IndexOf(rows, cell.top, 2);
    const int column = IndexOf(columns, cell.left, 2);
    if (row >= 0 && column >= 0) colours[row][column] = cell.colour;
  }
  // Bounded by both the report and the found grid, so a count mismatch, already reported above,
  // cannot index past the matrix.
  for (std::size_t l = 0; l < section.runs.size() && l < columns.size(); ++l) {
    for (std::size_t k = 0; k < section.runs[l].keys.size() && k < rows.size(); ++k) {
      const CellOutcome outcome = CellOutcomeOf(section.runs[l].keys[k]);
      EXPECT_EQ(colours[k][l], LookOf(outcome).background)
          << section.runs[l].keys[k].key << " in " << section.runs[l].language << " should show "
          << LookOf(outcome).words;
    }
  }
}

TEST(CheckerPageInBrowserTest, TheHeaderRowAndTheKeyColumnStayInViewWhileTheTableScrolls) {
  TempFolder root;
  const MediumReport report = Checked(FortyLanguageMedium(), {root.Join("SRC"), root.Join("ARC")});
  const std::string html = PageOf(report);
  CreateFolders(WinePathOf(PAGE_FOLDER));
  const std::string page = std::string(PAGE_FOLDER) + "/checker_page_sticky.html";
  // The unscrolled page is drawn from PageOf directly, to give the positions the scrolled one is
  // compared with.
  WriteTextFile(WinePathOf(page.c_str()), html);
  const DrawnPage whole = Draw(page, "checker_page_sticky", 1600, 1000);
  ASSERT_EQ(whole.failure, "");
  ASSERT_FALSE(whole.cells.empty());

  // The same page in a smaller table box, scrolled past its first rows and columns
  // by a script of the test's own (the page itself has none).
  const std::string scrolled = std::string(PAGE_FOLDER) + "/checker_page_scrolled.html";
  // The style and script go just before the last </body>. They shrink the .matrix box to 700×200
  // and, on load, scroll it 80 pixels down and 310 to the right.
  const std::size_t end = html.rfind("</body>");
  ASSERT_NE(end, std::string::npos);
  WriteTextFile(WinePathOf(scrolled.c_str()),
                html.substr(0, end) +
                    "<style>.matrix{max-width:700px;max-height:200px}</style><script>onload = () => {"
                    "const m = document.querySelector('.matrix'); m.scrollTop = 80; m.scrollLeft = 310; };</script>" +
                    html.substr(end));
  const DrawnPage moved = Draw(scrolled, "checker_page_scrolled", 1600, 1000);
  ASSERT_EQ(moved.failure, "");
  ASSERT_FALSE(moved.cells.empty());

  const Area& first = TopLeftmost(whole.cells);
  const Area& firstShown = TopLeftmost(moved.cells);
  // Scrolled: the first row (every language's own copy) is out of view.
  EXPECT_NE(firstShown.colour, first.colour) << moved.png;
  // The smaller box shows fewer cells than the whole table.
  EXPECT_LT(moved.cells.size(), whole.cells.size()) << moved.png;
  // The cells now shown begin where the first ones did, below the header row and
  // right of the key column, within a cell.
  EXPECT_GE(firstShown.left, first.left - 2) << moved.png;
  EXPECT_LE(firstShown.left, first.left + whole.cellWidth + 2) << moved.png;
  EXPECT_GE(firstShown.top, first.top - 2) << moved.png;
  EXPECT_LE(firstShown.top, first.top + first.Height() + 2) << moved.png;
}
