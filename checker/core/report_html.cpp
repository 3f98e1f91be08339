/*
 * Builds one self-contained HTML page for a medium: a header with the verdict and a legend of
 * outcome counts, a key-by-language matrix for each section, and a numbered list of findings.
 * PlaceFindings runs first. It numbers the findings, errors before warnings, and records under
 * element ids ("s0", "s0k2", "s0k2l1") which finding numbers concern each section, row or cell.
 * SectionHtml, CellHtml and NameWithReferences then look those ids up to add corner marks,
 * tooltips and links to the findings' "f" anchors. Every text from the medium passes through
 * HtmlText before it reaches the page, and outcome colours and symbols come from kLooks by
 * CellOutcome.
 */
#include "report_html.h"

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "finding_words.h"
#include "report_words.h"
#include "text.h"

namespace {

// In the order of CellOutcome. The colours are the Okabe-Ito palette's, with
// lightness falling from the good outcomes to the bad ones, so that the page
// also reads in grey; the symbols carry the meaning by themselves.
const OutcomeLook kLooks[kCellOutcomeCount] = {
    {"L", "o-language", "from the language copy", 0xE4F1FB, 0x102A43},
    {"F", "o-fallback", "from the fall-back folder", 0xF0E442, 0x000000},
    {"A", "o-alternative", "from the alternative archive", 0x56B4E9, 0x000000},
    {"D", "o-disk", "after a disk prompt", 0x009E73, 0x000000},
    {"X", "o-missing", "not installed", 0xD55E00, 0x000000},
    {"S", "o-skipped", "skipped by the localiser", 0xCC79A7, 0x000000},
    {"P", "o-prompt", "asks for a disk, Cancel ends the run", 0xE69F00, 0x000000},
    {"&#8211;", "o-unreached", "not reached, the run has ended", 0xD9D9D9, 0x444444},
};

// The four outcomes that put a file in place; a file installed after a disk prompt counts too.
// Used for the section's installed count and the "not installed" footer.
bool IsInstalled(CellOutcome outcome) {
  return outcome == CellOutcome::kLanguageCopy || outcome == CellOutcome::kFallbackFolder ||
         outcome == CellOutcome::kAlternativeArchive || outcome == CellOutcome::kAfterDiskPrompt;
}

// Everything from the medium is outside input; its texts are UTF-8, as the page is.
std::string HtmlText(const std::string& text) {
  // Quotes of both kinds are escaped, so the result serves in attribute values such as the cell
  // titles as well as in element text.
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const unsigned char code = static_cast<unsigned char>(c);
    const unsigned char next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    char reference[12];
    // Lead and continuation bytes of multi-byte UTF-8 sequences are 0x80 and above, so they reach
    // the default case and are copied unchanged, except for the C1 pairs.
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case '\n':
        out += "&#10;";  // a line break inside a tooltip
        break;
      default:
        if (code == 0xC2 && next >= 0x80 && next <= 0x9F) {
          // A C1 control has no picture, and a reference to one the browser
          // reads as a character of code page 1252.
          out += "&#xFFFD;";
          // Both bytes of the C1 sequence become the single replacement character, so the
          // continuation byte is skipped.
          ++at;
        } else if (code >= 0x20 && code != 0x7F) {
          out += c;
        } else {
          // Control characters are shown by their pictures (U+2400...), never raw.
          std::snprintf(reference, sizeof reference, "&#x%X;", code == 0x7F ? 0x2421 : 0x2400 + code);
          out += reference;
        }
        break;
    }
  }
  return out;
}

std::string Colour(unsigned rgb) {
  char text[8];
  // Masking to 24 bits keeps the text at seven characters plus the terminator, within the buffer:
  // 0xE4F1FB gives "#E4F1FB".
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
  return text;
}

// The stand-in's code is one no archive holds: "other" says it stands for all
// those languages.
std::string ColumnLabel(const LanguageRun& run) { return run.standIn ? "other " + run.language : run.language; }

// Ids nest, so section 2, key 5, language column 3 give "s2", "s2k5" and "s2k5l3". PlaceOf records
// these and the section builders look them up, so both must build them the same way.
std::string SectionId(std::size_t s) { return "s" + std::to_string(s); }
std::string RowId(std::size_t s, std::size_t k) { return SectionId(s) + "k" + std::to_string(k); }
std::string CellId(std::size_t s, std::size_t k, std::size_t l) { return RowId(s, k) + "l" + std::to_string(l); }
// Numbers count from 1, so the first finding is "f1".
std::string FindingId(std::size_t number) { return "f" + std::to_string(number); }

// The rows of a section: its keys as the localiser walks them (every run walks
// the same list).
const std::vector<KeyReport>* RowsOf(const SectionReport& section) {
  // Null when the section has no runs, so callers can tell "no runs" apart from "no keys".
  return section.runs.empty() ? nullptr : &section.runs.front().keys;
}

// A finding as the page shows it: its number, and the place it concerns as
// links to the section, rows or cells.
struct PlacedFinding {
  // The 1-based place in the page's list, errors first; it also forms the finding's anchor id.
  std::size_t number;
  // Points into the report's findings, so a Placement must not outlive the report it was built
  // from.
  const Finding* finding;
  std::string place;  // HTML
};

struct Placement {
  std::vector<PlacedFinding> findings;                        // errors first
  std::map<std::string, std::vector<std::size_t>> numbersAt;  // element id: the findings that concern it
};

std::string Link(const std::string& id, const std::string& html) { return "<a href=\"#" + id + "\">" + html + "</a>"; }

// Builds the finding's place as HTML links and, as it goes, files the finding's number under each
// section, row or cell id it concerns.
std::string PlaceOf(const MediumReport& report, const std::string& standIn, const Finding& finding, std::size_t number,
                    std::map<std::string, std::vector<std::size_t>>* numbersAt) {
  // A finding of the script as a whole names no section.
  const std::string sectionText = finding.section.empty() ? "the script" : "[" + HtmlText(finding.section) + "]";
  std::size_t s = 0;
  while (s < report.sections.size() && report.sections[s].name != finding.section) ++s;
  if (s == report.sections.size()) {
    // With no matching section, the place is plain text and nothing is marked on the page.
    return sectionText + (finding.key.empty() ? "" : " " + HtmlText(finding.key)) +
           (finding.languages.empty() ? "" : " (" + HtmlText(LanguageList(finding.languages, standIn)) + ")");
  }
  const SectionReport& section = report.sections[s];
  std::string place = Link(SectionId(s), sectionText);
  if (finding.key.empty()) {
    (*numbersAt)[SectionId(s)].push_back(number);
    return place;
  }
  std::vector<std::size_t> rows;
  if (const std::vector<KeyReport>* keys = RowsOf(section)) {
    // A key written twice is worked on twice: the finding concerns both rows.
    for (std::size_t k = 0; k < keys->size(); ++k) {
      // Keys are matched without regard to case.
      if (EqualsIgnoringCase((*keys)[k].key.c_str(), finding.key.c_str())) rows.push_back(k);
    }
  }
  // The link goes to the first matching row; if no row matches, the key is shown as unlinked text.
  place += " " + (rows.empty() ? HtmlText(finding.key) : Link(RowId(s, rows.front()), HtmlText(finding.key)));
  if (finding.languages.empty()) {
    // With no languages named, every matching row is marked; with no matching rows, nothing is.
    for (const std::size_t k : rows) (*numbersAt)[RowId(s, k)].push_back(number);
    return place;
  }
  std::string languages;
  std::size_t linked = 0;
  const std::vector<std::string>& listed = finding.languages;
  for (const std::string& language : listed) {
    std::size_t l = 0;
    while (l < section.runs.size() && section.runs[l].language != language) ++l;
    if (!languages.empty()) languages += ", ";
    const std::string name = HtmlText(LanguageName(language, standIn));
    // A language with no column in this section, or a key with no row, is named but neither linked
    // nor marked.
    if (l == section.runs.size() || rows.empty()) {
      languages += name;
      continue;
    }
    languages += Link(CellId(s, rows.front(), l), name);
    // The link leads to the first row's cell, but that language's cell in every matching row is
    // marked.
    for (const std::size_t k : rows) (*numbersAt)[CellId(s, k, l)].push_back(number);
    ++linked;
  }
  // Forty languages listed would bury the reason; the marked row shows them.
  if (linked == listed.size() && linked == section.runs.size() && linked > 1) {
    return place + " (" + Link(RowId(s, rows.front()), "every language") + ")";
  }
  return place + " (" + languages + ")";
}

Placement PlaceFindings(const MediumReport& report) {
  Placement placement;
  const std::string standIn = StandInCode(report);
  // Two passes over the findings give errors the low numbers and warnings the rest. FindingsHtml
  // relies on this order to split the list by grade.
  for (const Grade grade : {Grade::kError, Grade::kWarning}) {
    for (const Finding& finding : report.findings) {
      if (finding.grade != grade) continue;
      const std::size_t number = placement.findings.size() + 1;
      placement.findings.push_back({number, &finding, PlaceOf(report, standIn, finding, number, &placement.numbersAt)});
    }
  }
  return placement;
}

const std::vector<std::size_t>* NumbersAt(const Placement& placement, const std::string& id) {
  const auto found = placement.numbersAt.find(id);
  // Null means nothing concerns the id. An entry exists only after a push_back, so a non-null list
  // is never empty.
  return found == placement.numbersAt.end() ? nullptr : &found->second;
}

std::string FindingsNote(const std::vector<std::size_t>* numbers) {
  if (numbers == nullptr) return "";
  // The leading newline starts a new tooltip line once HtmlText turns it into "&#10;"; numbers 2
  // and 5 give "findings 2, 5".
  std::string note = numbers->size() == 1 ? "\nfinding " : "\nfindings ";
  for (std::size_t i = 0; i < numbers->size(); ++i) note += (i == 0 ? "" : ", ") + std::to_string((*numbers)[i]);
  return note;
}

// A cell's symbol, leading to its first finding when it has any (the tooltip
// names them all).
std::string MarkedSymbol(const std::vector<std::size_t>* numbers, const char* symbol) {
  return numbers == nullptr ? symbol : Link(FindingId(numbers->front()), symbol);
}

// A name in a heading, followed by a link to each of its findings.
std::string NameWithReferences(const std::vector<std::size_t>* numbers, const std::string& html) {
  std::string named = "<span class=\"name\">" + html + "</span>";
  if (numbers == nullptr) return named;
  named += "<sup class=\"references\">";
  // Numbers 1 and 3 give a superscript " 1 3", each number linking to its finding.
  for (const std::size_t number : *numbers) named += " " + Link(FindingId(number), std::to_string(number));
  return named + "</sup>";
}

std::string StyleSheet() {
  // The fixed rules come first; the loop below adds one class per kLooks entry, whose names the
  // legend swatches and the cells also use.
  std::string css =
      "*{box-sizing:border-box}"
      "html{-webkit-print-color-adjust:exact;print-color-adjust:exact}"
      "body{font:14px/1.4 system-ui,'DejaVu Sans',Arial,sans-serif;color:#1a1a1a;background:#fff;margin:16px 24px}"
      "h1{font-size:22px;margin:0 0 6px}h2{font-size:17px;margin:22px 0 4px}h3{font-size:15px;margin:14px 0 4px}"
      ".path{font-family:'DejaVu Sans Mono',Consolas,monospace;font-size:13px;overflow-wrap:anywhere}"
      ".verdict{display:inline-block;font-weight:bold;padding:3px 10px;border:2px solid currentColor;margin:4px 0}"
      ".verdict-0{color:#005A3C}.verdict-1{color:#8A5A00}.verdict-2{color:#A33A00}"
      ".facts th{text-align:left;padding-right:10px;font-weight:normal;color:#555}"
      ".legend{display:grid;grid-template-columns:repeat(auto-fill,22em);gap:4px 16px;list-style:none;padding:0;"
      "margin:10px 0}"
      ".legend li{display:flex;align-items:center;gap:6px;white-space:nowrap}"
      ".legend .swatch{display:inline-block;flex:none;width:2.4em;line-height:1.6em;text-align:center;font-weight:bold}"
      ".legend .count{color:#555}"
      ".note{color:#555;margin:4px 0 10px}"
      ".matrix{overflow:auto;max-height:80vh;max-width:100%;border:1px solid #bbb;display:inline-block}"
      ".matrix table{border-collapse:separate;border-spacing:0}"
      ".matrix th{background:#fff;font-weight:normal;padding:2px 6px}"
      ".matrix thead th{position:sticky;top:0;z-index:2;vertical-align:bottom;border-bottom:1px solid #bbb}"
      ".matrix thead th.language{padding:4px 0;width:27px;min-width:27px;max-width:27px}"
      ".matrix thead th.language span{writing-mode:vertical-rl;transform:rotate(180deg);white-space:nowrap;"
      "font-family:'DejaVu Sans Mono',Consolas,monospace;font-size:12px}"
      ".matrix th.key{position:sticky;left:0;z-index:1;text-align:left;min-width:9em;max-width:22em;"
      "overflow-wrap:anywhere;"
      "font-family:'DejaVu Sans Mono',Consolas,monospace;font-size:12px;border-right:1px solid #bbb}"
      ".matrix thead th.key{z-index:3;font-family:inherit;color:#555}"
      ".matrix thead th.stand-in span{font-style:italic;font-family:inherit}"
      ".matrix tfoot th,.matrix tfoot td{border-top:1px solid #bbb;font-size:12px;text-align:center}"
      ".matrix tfoot th{text-align:left}.matrix tfoot td.zero{color:#999}.matrix tfoot td.some{font-weight:bold}"
      ".cell{width:27px;min-width:27px;height:21px;text-align:center;font-weight:bold;font-size:12px;"
      "border-right:1px solid #fff;border-bottom:1px solid #fff;padding:0;position:relative}"
      ".cell a{color:inherit;text-decoration:none}"
      ".references{font-size:10px;line-height:0;font-family:system-ui,sans-serif}"
      ".marked::after{content:'';position:absolute;right:0;bottom:0;border-style:solid;border-width:0 0 7px 7px;"
      "border-color:transparent transparent #000 transparent}"
      ":target{outline:3px solid #000;outline-offset:-3px}"
      ".findings li{margin:3px 0}.findings li:target{outline-offset:2px}"
      ".grade-error{color:#A33A00}.grade-warning{color:#8A5A00}"
      ".findings .allowed{font-style:italic;color:#555}"
      ".findings .code,.findings .line{font-family:'DejaVu Sans Mono',Consolas,monospace;font-size:12px;color:#555}"
      "@media print{body{margin:0;font-size:11px}.matrix{overflow:visible;max-height:none;border:none}"
      ".matrix thead th,.matrix th.key{position:static}@page{size:A4 landscape;margin:12mm}}";
  for (const OutcomeLook& look : kLooks) {
    // For the first look, this gives ".o-language{background:#E4F1FB;color:#102A43}".
    css += std::string(".") + look.name + "{background:" + Colour(look.background) +
           ";color:" + Colour(look.foreground) + "}";
  }
  return css;
}

const LanguageRun* StandInOf(const MediumReport& report) {
  for (const SectionReport& section : report.sections) {
    for (const LanguageRun& run : section.runs) {
      if (run.standIn) return &run;
    }
  }
  return nullptr;
}

// Every exit status other than clean or warnings-only reads "errors".
const char* VerdictWords(int exitStatus) {
  switch (exitStatus) {
    case kExitClean:
      return "no findings";
    case kExitWarnings:
      return "warnings only";
    default:
      break;
  }
  return "errors";
}

std::string Header(const MediumReport& report) {
  const int exitStatus = ExitStatusOf(report);
  // Indexed by CellOutcome, in the same order as kLooks, so each legend line shows how many cells
  // across all sections take its look.
  std::size_t counts[kCellOutcomeCount] = {};
  for (const SectionReport& section : report.sections) {
    for (const LanguageRun& run : section.runs) {
      for (const KeyReport& key : run.keys) ++counts[static_cast<int>(CellOutcomeOf(key))];
    }
  }
  std::string html =
      "<header>\n<h1>What the localiser does with this medium</h1>\n<p class=\"verdict verdict-" +
      std::to_string(exitStatus) + "\">" + VerdictWords(exitStatus) + ": exit status " + std::to_string(exitStatus) +
      "</p>\n" + "<table class=\"facts\"><tr><th>script</th><td class=\"path\">" + HtmlText(report.scriptPath) +
      "</td></tr><tr><th>archives</th><td class=\"path\">" + HtmlText(report.archiveFolder) +
      "</td></tr></table>\n<p class=\"calls\">" + HtmlText(CallOrderLine(report)) + "</p>\n<p class=\"path\">" +
      HtmlText(UnzipLibraryLine(report.unzipLibrary)) + "</p>\n<p class=\"summary\">" + HtmlText(SummaryLine(report)) +
      "</p>\n" + "<ul class=\"legend\">\n";
  // The legend is walked in kLooks order, which follows the CellOutcome order.
  for (int o = 0; o < kCellOutcomeCount; ++o) {
    const OutcomeLook& look = kLooks[o];
    html += std::string("<li><span class=\"swatch ") + look.name + "\">" + look.symbol + "</span>" + look.words +
            " <span class=\"count\">" + std::to_string(counts[o]) + "</span></li>\n";
  }
  html += "</ul>\n";
  const LanguageRun* standIn = StandInOf(report);
  if (standIn != nullptr) {
    html += "<p class=\"note\">The column <i>" + HtmlText(ColumnLabel(*standIn)) +
            "</i> stands for every language that has no folder of its own in the archives, checked as " +
            HtmlText(standIn->language) + ".</p>\n";
  }
  html +=
      "<p class=\"note\">A cell's tooltip names the archive and member. A cell with a corner mark has a "
      "finding, and its letter leads there; the numbers beside a key or section lead to theirs.</p>\n</header>\n";
  return html;
}

std::string CellHtml(const MediumReport& report, const Placement& placement, const LanguageRun& run,
                     const KeyReport& key, const std::string& id, const std::string& cancelledAt) {
  // OutcomeText gives unescaped text; the title and findings note are joined first, then escaped
  // once with HtmlText as a whole.
  const OutcomeLook& look = LookOf(CellOutcomeOf(key));
  const std::vector<std::size_t>* numbers = NumbersAt(placement, id);
  const std::string title = key.key + " in " + LanguageName(run) + ": " + OutcomeText(report, key, cancelledAt);
  // "marked" draws the corner triangle through the .marked::after rule.
  return "<td id=\"" + id + "\" class=\"cell " + look.name + (numbers ? " marked" : "") + "\" title=\"" +
         HtmlText(title + FindingsNote(numbers)) + "\">" + MarkedSymbol(numbers, look.symbol) + "</td>";
}

// Called after other sections, the languages whose runs start with another
// disk than the first, by the disk they start with: "eng, DEU: starting with...".
std::string StartDisksHtml(const SectionReport& section) {
  // Runs whose words are empty are skipped. Runs with identical words share one entry, and the
  // entries keep the order in which each text first appears.
  std::vector<std::pair<std::string, std::string>> disks;  // the words, the languages
  for (const LanguageRun& run : section.runs) {
    const std::string words = StartDiskWords(run);
    if (words.empty()) continue;
    std::size_t d = 0;
    while (d < disks.size() && disks[d].first != words) ++d;
    if (d == disks.size()) disks.push_back({words, ""});
    // Languages are joined with ", " as they come, so two runs with the same words give "eng, DEU:
    // " followed by the words.
    disks[d].second += (disks[d].second.empty() ? "" : ", ") + LanguageName(run);
  }
  std::string html;
  for (const auto& disk : disks)
    html += "<p class=\"note start-disk\">" + HtmlText(disk.second + ": " + disk.first) + "</p>\n";
  return html;
}

std::string SectionHtml(const MediumReport& report, const Placement& placement, std::size_t s) {
  const SectionReport& section = report.sections[s];
  const std::vector<std::size_t>* sectionNumbers = NumbersAt(placement, SectionId(s));
  std::string html = "<section id=\"" + SectionId(s) + "\">\n<h2>" +
                     NameWithReferences(sectionNumbers, "[" + HtmlText(section.name) + "]") + "</h2>\n";
  // The rows are the first run's keys; other runs are laid against them by position.
  const std::vector<KeyReport>* rows = RowsOf(section);
  if (rows == nullptr || rows->empty())
    return html + "<p class=\"note\">No keys: nothing is installed.</p>\n</section>\n";

  std::size_t installed = 0;
  std::size_t cells = 0;
  std::vector<std::size_t> missing(section.runs.size(), 0);
  // Every key of every run is one cell. For 2 keys by 3 languages with 5 cells installed, the note
  // reads "2 keys by 3 languages: 5 of 6 installed".
  for (std::size_t l = 0; l < section.runs.size(); ++l) {
    for (const KeyReport& key : section.runs[l].keys) {
      const bool in = IsInstalled(CellOutcomeOf(key));
      installed += in;
      // Counted by column for the footer row.
      missing[l] += !in;
      ++cells;
    }
  }
  html += "<p class=\"note\">" + std::to_string(rows->size()) + (rows->size() == 1 ? " key" : " keys") + " by " +
          std::to_string(section.runs.size()) + (section.runs.size() == 1 ? " language" : " languages") + ": " +
          std::to_string(installed) + " of " + std::to_string(cells) + " installed</p>\n";

  html += StartDisksHtml(section);
  html += "<div class=\"matrix\"><table>\n<thead><tr><th class=\"key\" scope=\"col\">key \\ language</th>";
  for (std::size_t l = 0; l < section.runs.size(); ++l) {
    const LanguageRun& run = section.runs[l];
    html += std::string("<th class=\"language") + (run.standIn ? " stand-in" : "") +
            "\" scope=\"col\" title=\"language " + HtmlText(LanguageName(run)) + "\"><span>" +
            HtmlText(ColumnLabel(run)) + "</span></th>";
  }
  html += "</tr></thead>\n<tbody>\n";
  // Each column keeps the key at whose disk prompt its own run stopped, because each language's
  // run ends at a different place.
  std::vector<std::string> cancelledAt(section.runs.size());
  for (std::size_t k = 0; k < rows->size(); ++k) {
    const std::string rowId = RowId(s, k);
    const std::vector<std::size_t>* keyNumbers = NumbersAt(placement, rowId);
    html += "<tr id=\"" + rowId + "\"><th class=\"key\" scope=\"row\">" +
            NameWithReferences(keyNumbers, HtmlText((*rows)[k].key)) + "</th>";
    for (std::size_t l = 0; l < section.runs.size(); ++l) {
      const LanguageRun& run = section.runs[l];
      // A run with fewer keys than the rows gets an empty cell.
      if (k >= run.keys.size()) {
        html += "<td></td>";
        continue;
      }
      html += CellHtml(report, placement, run, run.keys[k], CellId(s, k, l), cancelledAt[l]);
      // Set after the cell is written, so the prompting cell describes its own prompt and only the
      // later cells in that column name it.
      if (run.keys[k].fate == KeyFate::kDiskPrompt) cancelledAt[l] = run.keys[k].key;
    }
    html += "</tr>\n";
  }
  html += "</tbody>\n<tfoot><tr><th class=\"key\" scope=\"row\">not installed</th>";
  for (const std::size_t count : missing) {
    // A zero count is greyed and any other count is shown in bold.
    html += std::string("<td class=\"") + (count == 0 ? "zero" : "some") + "\">" + std::to_string(count) + "</td>";
  }
  return html + "</tr></tfoot>\n</table></div>\n</section>\n";
}

// The code, linked to its section of the guide when the guide's folder is known.
std::string CodeHtml(const FindingDefinition& definition, const std::string& guideFolderUri) {
  if (guideFolderUri.empty()) return std::string("<span class=\"code\">") + definition.id + "</span>";
  // The link is built by plain concatenation of the folder, the guide and the anchor, then escaped
  // for the attribute.
  return "<a class=\"code\" href=\"" + HtmlText(guideFolderUri + kFindingGuide + "#" + definition.helpAnchor) + "\">" +
         definition.id + "</a>";
}

std::string FindingsHtml(const Placement& placement, const std::string& guideFolderUri) {
  std::string html = "<section class=\"findings\" id=\"findings\">\n<h2>Findings</h2>\n";
  if (placement.findings.empty()) return html + "<p class=\"note\">None.</p>\n</section>\n";
  // Because PlaceFindings put errors first, each grade is one unbroken stretch of the list, walked
  // once from the front.
  std::size_t at = 0;
  for (const Grade grade : {Grade::kError, Grade::kWarning}) {
    const std::size_t first = at;
    while (at < placement.findings.size() && placement.findings[at].finding->grade == grade) ++at;
    // A grade with no findings gets no heading.
    if (at == first) continue;
    const char* name = grade == Grade::kError ? "error" : "warning";
    html += std::string("<h3 class=\"grade-") + name + "\">" + (grade == Grade::kError ? "Errors" : "Warnings") + " (" +
            std::to_string(at - first) + ")</h3>\n<ol start=\"" + std::to_string(first + 1) + "\">\n";
    for (std::size_t i = first; i < at; ++i) {
      const PlacedFinding& placed = placement.findings[i];
      const Finding& finding = *placed.finding;
      html += "<li class=\"finding\" id=\"" + FindingId(placed.number) + "\"><span class=\"grade-" + name + "\">" +
              name + "</span> " + CodeHtml(DefinitionOf(finding.code), guideFolderUri) + " " +
              (finding.allowed == Allowance::kNone
                   ? ""
                   : "<span class=\"allowed\">" + AllowanceWords(finding.allowed) + "</span> ") +
              (finding.line == 0 ? "" : "<span class=\"line\">line " + std::to_string(finding.line) + "</span> ") +
              placed.place + ": " + HtmlText(FindingMessage(finding)) + "</li>\n";
    }
    html += "</ol>\n";
  }
  return html + "</section>\n";
}

}  // namespace

CellOutcome CellOutcomeOf(const KeyReport& key) {
  switch (key.fate) {
    case KeyFate::kInstalled:
      // A file installed after any prompt is shown as "after a disk prompt", whatever its source.
      if (!key.prompts.empty()) return CellOutcome::kAfterDiskPrompt;
      switch (key.source) {
        case FileSource::kLanguageCopy:
          return CellOutcome::kLanguageCopy;
        case FileSource::kAlternativeArchive:
          return CellOutcome::kAlternativeArchive;
        case FileSource::kFallbackFolder:
          break;
      }
      return CellOutcome::kFallbackFolder;
    case KeyFate::kNotFound:
    // The three failing fates share one look.
    case KeyFate::kRefused:
    case KeyFate::kSectionNotFound:
      return CellOutcome::kNotInstalled;
    case KeyFate::kSkipped:
      return CellOutcome::kSkipped;
    case KeyFate::kDiskPrompt:
      return CellOutcome::kStoppedAtDiskPrompt;
    case KeyFate::kNotReached:
      break;
  }
  // Reached for kNotReached and any fate without its own case above.
  return CellOutcome::kNotReached;
}

// Indexes kLooks by the outcome's value, so kLooks must list its entries in CellOutcome order.
const OutcomeLook& LookOf(CellOutcome outcome) { return kLooks[static_cast<int>(outcome)]; }

std::string FormatReportHtml(const MediumReport& report, const std::string& guideFolderUri) {
  // The placement must be built before the sections and the findings list, which look up its ids;
  // it points into the report's findings, so it is used only within this call.
  const Placement placement = PlaceFindings(report);
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>meravint-check: " +
      HtmlText(report.scriptPath) + "</title>\n<style>" + StyleSheet() + "</style>\n</head>\n<body>\n" +
      Header(report) + "<main>\n";
  // Sections follow the report's order, so the index s used for the ids here matches the one
  // PlaceOf found.
  for (std::size_t s = 0; s < report.sections.size(); ++s) html += SectionHtml(report, placement, s);
  return html + FindingsHtml(placement, guideFolderUri) + "</main>\n</body>\n</html>\n";
}
