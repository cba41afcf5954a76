#pragma once
// The setting description: the text a pedal's contents box shows for one pedal setting
// record. Pure: built from the record alone, nothing kept between calls.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/language.h"
#include "model/pedal_record.h"

namespace tredbox {

inline constexpr std::string_view kDescriptionLineBreak = "\r\n";

// The mode's name as the description's first line shows it; empty outside 0..9.
std::string OutputModeName(std::uint8_t outputMode, Language language = Language::Japanese);

// The whole description, lines joined by CR LF with none after the last line (modes 3
// and 4 without a known button end with one). Empty for an output mode outside 0..9.
// decimalSeparator is the user's number format's separator, used for the tenths of the
// speed of modes 5 and 8.
std::string DescribeSetting(const PedalRecord& record, const std::string& decimalSeparator = ".");
// The same description in `language`: in English every label, value and name is the
// English form of the English catalogue (text_catalogue.h); lines and numbers are alike.
std::string DescribeSetting(const PedalRecord& record, Language language, const std::string& decimalSeparator = ".");

// The text of one output of mode 9, e.g. "[(左)Ctrl] + [a] + [b]".
std::string DescribeOutputEntry(const OutputEntry& entry, Language language = Language::Japanese);

// A description cut at its CR LFs, for printing line by line. A final CR LF does not
// make an empty last line; an empty description has no lines.
std::vector<std::string> SplitDescriptionLines(std::string_view description);

}  // namespace tredbox
