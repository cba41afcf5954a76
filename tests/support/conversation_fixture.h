#pragma once
// A device link over a scripted conversation with foot switch No.1, with the window's
// message box as observer and a log in a folder of its own; and the key series record the
// scripts send and read.

#include <gtest/gtest.h>

#include "device/device_operations.h"
#include "support/conversation.h"
#include "support/program_link.h"
#include "support/temp_dir.h"

namespace tredbox::testing {

// The folder and the scripted foot switch, made before the link that uses them.
struct ConversationInFolder {
  TempDir dir;
  Conversation device;
};

struct ConversationFixture : ::testing::Test, ConversationInFolder, ProgramLink {
  ConversationFixture() : ProgramLink(device, dir.path()) {}
  DeviceOperations operations{link};

  void SetUp() override {
    tables.WriteHandle[1] = Conversation::kWrite;
    tables.ReadHandle[1] = Conversation::kRead;
    tables.SelectedTredbox = 1;
  }
};

// A key series whose additional data counts 1, 2, 3, ... 63.
inline PedalRecord KeySeries() {
  PedalRecord record;
  record.OutputMode = PluralSimultaneousKeyOutput;
  record.CommonData = {0x32, 0x64, 0x00, 0x02, 0, 0, 1, 4, 0, 0, 0, 0, 0};
  for (int i = 0; i < kAdditionalDataSize; ++i) record.AdditionalData[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  return record;
}

}  // namespace tredbox::testing
