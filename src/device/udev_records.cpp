// udev's side of a hidraw node: its record of the node and what a rules file does to it.
// Plain functions, for every platform (the doctor's tests read made-up texts).
#include <algorithm>
#include <regex>
#include <sstream>

#include "device/hidraw_access.h"

namespace tredbox {

namespace {

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool IsComment(const std::string& line) {
  const auto first = line.find_first_not_of(" \t");
  return first == std::string::npos || line[first] == '#';
}

// The file's lines, a line ending in a backslash joined with the next, as udev reads them.
std::vector<std::string> LogicalLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string pending;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.back() == '\\') {
      line.pop_back();
      pending += line;
      continue;
    }
    lines.push_back(pending + line);
    pending.clear();
  }
  if (!pending.empty()) lines.push_back(pending);
  return lines;
}

// Why this line can never match the device's hidraw node; empty when it can.
std::vector<std::string> Mismatches(const std::string& line, const std::string& vendor, const std::string& product) {
  std::vector<std::string> reasons;
  static const std::regex attribute(R"re((ATTRS?\{(idVendor|idProduct)\})\s*==\s*"([^"]*)")re");
  for (std::sregex_iterator it(line.begin(), line.end(), attribute), end; it != end; ++it) {
    const std::string value = (*it)[3];
    const std::string wanted = (*it)[2] == "idVendor" ? vendor : product;
    if (value != wanted && Lower(value) == wanted)
      reasons.push_back((*it)[1].str() + "==\"" + value + "\" is upper-case hex: sysfs writes " + wanted +
                        ", and udev compares exactly");
  }
  // SUBSYSTEM (not SUBSYSTEMS, which also matches the parents) is the node's own.
  static const std::regex subsystem(R"re((^|[^A-Za-z_])SUBSYSTEM\s*==\s*"([^"]*)")re");
  std::smatch found;
  if (std::regex_search(line, found, subsystem)) {
    const std::string value = found[2];
    if (value.find("hidraw") == std::string::npos && value.find('*') == std::string::npos)
      reasons.push_back("SUBSYSTEM==\"" + value + "\" matches the " + value + " device, not its hidraw node");
  }
  return reasons;
}

}  // namespace

bool UdevRecord::HasTag(const std::string& tag) const {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

UdevRecord ParseUdevRecord(const std::string& text) {
  UdevRecord record;
  record.exists = true;
  std::vector<std::string> current, ever;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 2 || line[1] != ':') continue;
    const std::string value = line.substr(2);
    if (line[0] == 'Q') current.push_back(value);
    if (line[0] == 'G') ever.push_back(value);
    if (line[0] == 'E' && value.rfind("ID_SEAT=", 0) == 0) record.seat = value.substr(8);
  }
  // udev before version 247 keeps no current tags: its "G:" lines are the tags.
  record.tags = current.empty() ? ever : current;
  return record;
}

bool UdevRule::TagsTooLate() const { return uaccess && name > "73-seat-late.rules"; }

std::optional<UdevRule> ReadUdevRule(const std::string& file, const std::string& text, const std::string& vendor,
                                     const std::string& product) {
  UdevRule rule;
  rule.file = file;
  rule.name = file.substr(file.find_last_of('/') + 1);
  static const std::regex tag(R"re((^|[^A-Za-z_])TAG\s*\+?=\s*"[^"]*\buaccess\b)re");
  static const std::regex group(R"re((^|[^A-Za-z_])GROUP\s*:?=\s*"([^"]*)")re");
  bool named = false, matched = false;
  for (const std::string& line : LogicalLines(text)) {
    const std::string lower = Lower(line);
    if (IsComment(line) || lower.find(vendor) == std::string::npos || lower.find(product) == std::string::npos)
      continue;
    const std::vector<std::string> reasons = Mismatches(line, vendor, product);
    // What the file does is what its matching lines do; when none matches, what it meant.
    if (!reasons.empty() && matched) continue;
    if (reasons.empty() && !matched) {
      matched = true;
      rule = UdevRule{file, rule.name, false, {}, {}};
    }
    named = true;
    for (const std::string& reason : reasons)
      if (std::find(rule.mismatches.begin(), rule.mismatches.end(), reason) == rule.mismatches.end())
        rule.mismatches.push_back(reason);
    rule.uaccess = rule.uaccess || std::regex_search(line, tag);
    std::smatch found;
    if (rule.group.empty() && std::regex_search(line, found, group)) rule.group = found[2];
  }
  if (!named) return std::nullopt;
  return rule;
}

}  // namespace tredbox
