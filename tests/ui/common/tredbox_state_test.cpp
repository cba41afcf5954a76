// The windows' state: its 16-bit accessors work on the selected pedal's record only, and
// it is the store of the window's foot switch session: what the session reads is in its
// arrays, and what an editor stores there is what the session sends.

#include "ui/common/tredbox_state.h"

#include <gtest/gtest.h>

#include "device/device_stack.h"
#include "services/diagnostic_log.h"
#include "services/exchange_message_box.h"
#include "simulation/virtual_hid_platform.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

TEST(Value16, StateAccessorsTouchOnlyTheSelectedPedal) {
  TredboxState state;
  state.SelectedPedalNo = 1;
  state.IntoTwoCommonData(500, 9);
  EXPECT_EQ(state.IntoValue16(9), 500);
  EXPECT_EQ(state.CommonData[1][9], 1);
  EXPECT_EQ(state.CommonData[0], CommonBlock{});
  EXPECT_EQ(state.CommonData[2], CommonBlock{});
  state.SelectedPedalNo = 3;  // after a pedal loop: never an index
  state.IntoTwoCommonData(1, 0);
  EXPECT_EQ(state.IntoValue16(0), 0);
}

PedalRecord Patterned(std::uint8_t mode, std::uint8_t base) {
  PedalRecord record;
  record.OutputMode = mode;
  for (std::size_t i = 0; i < record.CommonData.size(); ++i) record.CommonData[i] = static_cast<std::uint8_t>(base + i);
  for (std::size_t i = 0; i < record.AdditionalData.size(); ++i)
    record.AdditionalData[i] = static_cast<std::uint8_t>(base + 2 * i);
  return record;
}

// The window's device stack over a state and one virtual foot switch, found and selected.
struct SessionOverState : ::testing::Test {
  SessionOverState() {
    VirtualFootSwitchConfig config;
    config.records = {Patterned(Click, 10), Patterned(PluralSimultaneousKeyOutput, 40), Patterned(WheelRotation, 70)};
    device = &platform.AddFootSwitch(config);
    const SearchResult found = devices.Search().Search();
    EXPECT_EQ(found.devices.size(), 1u);
    EXPECT_TRUE(devices.Session().Select(found.devices.front()).accepted);
  }

  testing::TempDir dir;
  VirtualHidPlatform platform;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
  testing::RecordingMessages messages;
  ExchangeMessageBox observer{messages};
  TredboxState state;
  DeviceStack devices{{state.Tables, platform, log, observer, state}};
  VirtualFootSwitch* device = nullptr;
};

TEST_F(SessionOverState, WhatTheSessionReadsIsInTheStatesArrays) {
  state.AdditionalData[0].fill(0x5A);  // a click reads no chunks: the bytes stay
  ASSERT_TRUE(devices.Session().ReadPedals(ReadFailurePolicy::GoOnAfterFailedSettingRead).stopped.Succeeded());
  for (int p = 0; p < kPedalSlots; ++p) {
    const auto i = static_cast<std::size_t>(p);
    EXPECT_EQ(state.OutputMode[i], device->Record(p).OutputMode) << p;
    EXPECT_EQ(state.CommonData[i], device->Record(p).CommonData) << p;
  }
  EXPECT_EQ(state.AdditionalData[1], device->Record(1).AdditionalData);
  EXPECT_EQ(state.AdditionalData[0][0], 0x5A);
  EXPECT_EQ(devices.Session().Record(1), state.RecordOf(1));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SessionOverState, ARecordAnEditorStoresIsWhatTheNextProgramSends) {
  const PedalRecord edited = Patterned(PluralSimultaneousKeyOutput, 100);
  state.StoreRecord(2, edited);  // as a dialog's Program stores it
  ASSERT_TRUE(devices.Session().ProgramPedal(2, AdditionalChunks::Write).Succeeded());
  EXPECT_EQ(device->Record(2), edited);
}

TEST_F(SessionOverState, AResetLeavesTheFactorySettingsInTheState) {
  state.StoreRecord(1, Patterned(WheelRotation, 200));
  const std::vector<ResetStep> steps = devices.Session().Reset();
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(state.OutputMode[0], Click);
  EXPECT_EQ(state.OutputMode[1], KeyOutput);
  EXPECT_EQ(state.CommonData[1][1], 40);                    // Enter
  EXPECT_EQ(state.CommonData[1][2], Patterned(WheelRotation, 200).CommonData[2]);  // not the factory's byte
  EXPECT_EQ(device->Record(1).OutputMode, KeyOutput);
}

}  // namespace
}  // namespace tredbox
