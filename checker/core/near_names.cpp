/*
 * Measures names by edit distance with ASCII case and slash folded and swapped neighbours as one
 * edit, and NearNames keeps candidates within the limit or with the same last component, nearest
 * first.
 */
#include "near_names.h"

#include <algorithm>

#include "checker_paths.h"

namespace {

char Folded(char c) {
  if (c == '/') return '\\';
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// Two neighbours swapped count as one typo.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  const std::size_t width = b.size() + 1;
  std::vector<std::size_t> d((a.size() + 1) * width);
  // at(i, j) holds the distance between the first i bytes of a and the first j of b, in a
  // row-major table.
  const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * width + j]; };
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same = Folded(a[i - 1]) == Folded(b[j - 1]);
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + (same ? 0 : 1)});
      // For "AB" against "BA", at(2, 2) is 2 by the steps above, and this swap brings it to at(0,
      // 0) + 1 = 1.
      if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) && Folded(a[i - 2]) == Folded(b[j - 1]))
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
    }
  }
  return at(a.size(), b.size());
}

std::vector<std::string> NearNames(const std::string& wanted, const std::vector<std::string>& candidates,
                                   std::size_t most) {
  const std::size_t farthest = wanted.size() <= 4 ? 1 : 2;
  const std::string wantedLast = LastComponent(wanted);
  std::vector<std::pair<std::size_t, std::string>> near;
  for (const std::string& candidate : candidates) {
    const std::size_t distance = EditDistance(wanted, candidate);
    // Zero excludes the wanted name itself and its case or slash variants.
    if (distance == 0) continue;
    // This keeps "DOCS\ENG\HELP.TXT" for "ENG\HELP.TXT" though it is five letters away.
    const bool sameLast = !wantedLast.empty() && EditDistance(wantedLast, LastComponent(candidate)) == 0;
    if (distance > farthest && !sameLast) continue;
    const bool told = std::any_of(near.begin(), near.end(), [&](const auto& n) { return n.second == candidate; });
    if (!told) near.emplace_back(distance, candidate);
  }
  // Stable, so candidates equally near keep their given order.
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < near.size() && i < most; ++i) names.push_back(near[i].second);
  return names;
}

std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}
