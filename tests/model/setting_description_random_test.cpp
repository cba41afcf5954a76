// Describes many random records, every byte value in every field, and checks the text
// stays well formed. Run under the sanitizers this also shows that no record, however
// corrupt, makes the description read outside the record or the key catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "model/setting_description.h"

namespace tredbox {
namespace {

// True when text is well-formed UTF-8 (names are never cut inside a character).
bool IsUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    i += length;
  }
  return true;
}

int CountOutputLines(const std::vector<std::string>& lines) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("番目の出力] ") != std::string::npos;
  }));
}

TEST(DescriptionOfRandomRecords, IsAlwaysWellFormed) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> knownMode(0, 9);

  for (int round = 0; round < 20000; ++round) {
    PedalRecord record;
    // Half the records use a known mode so every mode meets every byte pattern.
    record.OutputMode = static_cast<std::uint8_t>(round % 2 == 0 ? knownMode(random) : byte(random));
    for (auto& b : record.CommonData) b = static_cast<std::uint8_t>(byte(random));
    for (auto& b : record.AdditionalData) b = static_cast<std::uint8_t>(byte(random));

    const std::string text = DescribeSetting(record, round % 3 == 0 ? "," : ".");
    SCOPED_TRACE("mode " + std::to_string(record.OutputMode) + "\n" + text);

    if (record.OutputMode > PluralSimultaneousKeyOutput) {
      EXPECT_TRUE(text.empty());
      continue;
    }
    ASSERT_TRUE(IsUtf8(text));
    const auto lines = SplitDescriptionLines(text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "[設定されている機能] " + OutputModeName(record.OutputMode));
    for (const auto& line : lines) {
      EXPECT_EQ(line.rfind('[', 0), 0U) << line;
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    }

    const bool modifierPlusClick =
        record.OutputMode == ModifierPlusClick || record.OutputMode == ModifierPlusDoubleClick;
    const std::uint8_t button = record.CommonData[1];
    const bool endsWithLineBreak = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    EXPECT_EQ(endsWithLineBreak, modifierPlusClick && button != 1 && button != 2 && button != 4);

    if (record.OutputMode == PluralSimultaneousKeyOutput) {
      const int counted = record.CommonData[3] & 127;
      EXPECT_EQ(CountOutputLines(lines), std::clamp(counted, 1, 10));
    }
  }
}

}  // namespace
}  // namespace tredbox
