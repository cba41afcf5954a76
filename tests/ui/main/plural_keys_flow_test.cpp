// A key series edited in the advanced dialog travels to the device byte for byte and
// comes back from it unchanged when the device is selected again.
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "ui/advanced/form_advanced_setting.h"
#include "main_window_fixture.h"
#include "support/find_child.h"
#include "support/tredbox_state_builder.h"

namespace tredbox::testing {
namespace {

QStringList OutputLines(formAdvancedSettingC* dialog) {
  QStringList lines;
  auto* list = dialog->findChild<QListWidget*>("PSKO_listboxOutput");
  if (list == nullptr) return lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

// On the plural key tab: four outputs with three keys, modifiers and a new key, a set
// number of repeats counted in series, and times with high nibbles; then Program.
void EditSeriesAndProgram(formAdvancedSettingC* dialog, QStringList& shownLines) {
  Find<QTabWidget>(dialog, "tabcontrolOutputMode")->setCurrentIndex(formAdvancedSettingC::kPluralSimultaneousKeyOutputTab);
  Find<QPushButton>(dialog, "PSKO_buttonAdd")->click();                  // [d]
  Find<QListWidget>(dialog, "PSKO_listboxOutput")->setCurrentRow(1);
  Find<QSpinBox>(dialog, "PSKO_numericupdownNumberOfKeys")->setValue(3);  // [b] + [2] + [3]
  Find<QCheckBox>(dialog, "PSKO_checkboxRightCtrl")->click();
  Find<QListWidget>(dialog, "PSKO_listboxOutput")->setCurrentRow(3);
  Find<QListWidget>(dialog, "PSKO_listboxKeys")->setCurrentRow(40);        // Enter instead of d
  Find<QSpinBox>(dialog, "PSKO_numericupdownOnTime")->setValue(1000);
  Find<QSpinBox>(dialog, "PSKO_numericupdownIntervalTime")->setValue(2600);
  Find<QRadioButton>(dialog, "PSKO_radiobuttonSetNumber")->click();
  Find<QSpinBox>(dialog, "PSKO_numericupdownNumberOfRepeats")->setValue(300);
  Find<QRadioButton>(dialog, "PSKO_radiobuttonSeries")->click();
  shownLines = OutputLines(dialog);
  Find<QPushButton>(dialog, "buttonProgramTredbox")->click();
}

class PluralKeysFlowTest : public MainWindowTest {};

TEST_F(PluralKeysFlowTest, ProgrammedSeriesReachesTheDeviceAndReadsBackTheSame) {
  VirtualFootSwitch& device = Add(FootSwitch(1));
  ASSERT_EQ(Search(), 0u);
  const std::size_t before = device.Requests().size();

  QStringList programmedLines;
  WhenShown<formAdvancedSettingC>([&programmedLines](formAdvancedSettingC* dialog) {
    EditSeriesAndProgram(dialog, programmedLines);
  });
  window->buttonSetPedal0Advanced->click();
  ASSERT_EQ(programmedLines, (QStringList{"[(左)Shift] + [a]", "[右Ctrl] + [b] + [2] + [3]", "[c] + [2]",
                                          "[Enter (Return)]"}));

  // The record as the dialog wrote it, checked against the edits made.
  const PedalRecord written = state.RecordOf(0);
  ASSERT_EQ(written.OutputMode, PluralSimultaneousKeyOutput);
  EXPECT_EQ(written.CommonData, (CommonBlock{0xE8, 0x28, 0x3A, 128 + 4, 1, 44, 2, 4, 0, 0, 0, 0, 0}));
  AdditionalBlock additional{};
  const std::uint8_t entries[3][7] = {{16, 5, 31, 32, 0, 0, 0}, {0, 6, 31, 0, 0, 0, 0}, {0, 40, 0, 0, 0, 0, 0}};
  for (std::size_t e = 0; e < 3; ++e)
    for (std::size_t b = 0; b < 7; ++b) additional[e * 7 + b] = entries[e][b];
  EXPECT_EQ(written.AdditionalData, additional);

  // 148 with mode and block, 146, then the five chunks of the extension block.
  std::vector<Report> sent;
  for (std::size_t i = before; i < device.Requests().size(); ++i)
    if (device.Requests()[i][1] != ReadPressedPedals) sent.push_back(device.Requests()[i]);
  ASSERT_EQ(sent.size(), 7u);
  EXPECT_EQ(sent[0][1], WritePedalSetting);
  EXPECT_EQ(sent[0][2], 0);
  EXPECT_EQ(sent[0][3], PluralSimultaneousKeyOutput);
  for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(sent[0][4 + i], written.CommonData[i]) << "common " << i;
  EXPECT_EQ(sent[1][1], FinishPedalSetting);
  for (int k = 0; k < 5; ++k) {
    const Report& chunk = sent[static_cast<std::size_t>(2 + k)];
    EXPECT_EQ(chunk[1], WriteAdditionalChunk);
    EXPECT_EQ(chunk[2], 0);
    EXPECT_EQ(chunk[3], k);
    for (int i = 0; i < ChunkLength(k); ++i)
      EXPECT_EQ(chunk[static_cast<std::size_t>(4 + i)], written.AdditionalData[static_cast<std::size_t>(13 * k + i)])
          << "chunk " << k << " byte " << i;
  }
  EXPECT_EQ(device.Record(0), written);
  const QString description = Contents(0)->toPlainText();
  EXPECT_TRUE(description.contains(Widget("[Enter (Return)]"))) << Text(description);

  // A new selection reads the pedal from the device into the same record and description.
  TredboxStateBuilder(state).Cleared(0);
  ASSERT_EQ(Search(), 0u);
  EXPECT_EQ(state.RecordOf(0), written);
  EXPECT_EQ(Contents(0)->toPlainText(), description);

  // And a fresh advanced dialog shows the series as it was programmed.
  QStringList reopenedLines;
  WhenShown<formAdvancedSettingC>([&reopenedLines](formAdvancedSettingC* dialog) {
    reopenedLines = OutputLines(dialog);
    Find<QPushButton>(dialog, "buttonCancel")->click();
  });
  window->buttonSetPedal0Advanced->click();
  EXPECT_EQ(reopenedLines, programmedLines);
}

}  // namespace
}  // namespace tredbox::testing
