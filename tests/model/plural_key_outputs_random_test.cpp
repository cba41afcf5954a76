// Long random sequences of the editing operations, each followed by a check of the
// rules the outputs must keep; every sequence ends with an encode/decode round trip.
#include <gtest/gtest.h>

#include <random>

#include "model/plural_key_output_setting.h"
#include "model/plural_key_outputs.h"
#include "support/plural_key_invariants.h"

namespace tredbox {
namespace {

using testing::PluralKeyInvariantFault;

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  // A value in lo..hi, from the engine's raw output so every library gives the same run.
  int Between(int lo, int hi) { return lo + static_cast<int>(engine_() % static_cast<std::uint32_t>(hi - lo + 1)); }

 private:
  std::mt19937 engine_;
};

const char* Apply(PluralKeyOutputs& m, Dice& dice) {
  switch (dice.Between(0, 8)) {
    case 0:
      SelectOutput(m, dice.Between(-1, 10));
      return "select";
    case 1:
      AddOutput(m);
      return "add";
    case 2:
      InsertOutput(m);
      return "insert";
    case 3:
      DeleteOutput(m);
      return "delete";
    case 4:
      // Mostly single steps, as the arrows make them; sometimes a typed jump or a value out of range.
      ChangeNumberOfKeys(m, dice.Between(0, 3) == 0 ? dice.Between(-1, 8)
                                                    : m.PSKO_NumberOfKeys[m.Selected()] + dice.Between(-1, 1));
      return "count";
    case 5:
      ChooseKeyNumber(m, dice.Between(0, 7));
      return "key number";
    case 6:
      // "None" often enough to reach its three rules.
      ChooseKey(m, dice.Between(0, 4) == 0 ? 0 : dice.Between(-1, 255));
      return "key";
    case 7:
      SetModifiers(m, static_cast<std::uint8_t>(dice.Between(0, 255)));
      return "modifiers";
    default:
      return "none";
  }
}

TEST(PluralKeyRandomEditing, KeepsTheRulesAfterEveryOperation) {
  Dice dice(20240613);
  for (int sequence = 0; sequence < 200; ++sequence) {
    PluralKeyOutputs outputs = CreatePluralKeyTables();
    SetPluralKeyDefaults(outputs);
    for (int step = 0; step < 400; ++step) {
      const char* operation = Apply(outputs, dice);
      const std::string fault = PluralKeyInvariantFault(outputs);
      ASSERT_EQ(fault, "") << "sequence " << sequence << " step " << step << " after " << operation;
    }
    PedalRecord record;
    record.CommonData.fill(0xEE);
    record.AdditionalData.fill(0xEE);
    PluralKeyOutputSetting setting;
    setting.Outputs = OutputEntriesOf(outputs);
    setting.Encode(record);
    PluralKeyOutputs back = outputs;
    // The rows and counts start out wrong, so only the load can make them right.
    back.PSKO_KeyData = {};
    back.PSKO_NumberOfKeys.fill(7);
    back.PSKO_NumberOfOutput = 0;
    PluralKeyOutputSetting::Repair(record);
    LoadOutputs(back, PluralKeyOutputSetting::Decode(record).Outputs);
    for (int r = 0; r < 10; ++r) {
      const auto i = static_cast<std::size_t>(r);
      ASSERT_EQ(back.PSKO_KeyData[i], outputs.PSKO_KeyData[i]) << "sequence " << sequence << " row " << r;
      ASSERT_EQ(back.PSKO_NumberOfKeys[i], outputs.PSKO_NumberOfKeys[i]) << "sequence " << sequence;
    }
    ASSERT_EQ(back.PSKO_NumberOfOutput, outputs.PSKO_NumberOfOutput);
  }
}

}  // namespace
}  // namespace tredbox
