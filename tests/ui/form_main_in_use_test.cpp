// A foot switch another program holds: the window lists it as in use (the other entries
// keep their text), sends it nothing, and says which program holds it when it is picked;
// and while the window holds a foot switch, tredbox-cli is refused it. The other program
// is a second virtual platform sharing the window's lock folder, or tredbox-cli itself.

#include <cstdlib>

#include "cli/cli_runner.h"
#include "device/exclusive_file_lock.h"
#include "main_window_fixture.h"
#include "services/main_window_texts.h"
#include "support/this_process_holder.h"

namespace tredbox::testing {
namespace {

// The programs this test starts find the window's lock folder where it is; empty: the
// variable goes again.
void UseLockFolder(const std::string& folder) {
#ifdef _WIN32
  _putenv_s("TREDBOX_VIRTUAL_LOCKS", folder.c_str());
#else
  if (folder.empty()) {
    unsetenv("TREDBOX_VIRTUAL_LOCKS");
  } else {
    setenv("TREDBOX_VIRTUAL_LOCKS", folder.c_str(), 1);
  }
#endif
}

class InUseWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    platform.HoldAcrossProcesses(locks.path(), self);
    other.HoldAcrossProcesses(locks.path(), holder);
    MainWindowTest::SetUp();
  }
  // The other program opens the foot switch at `path` as its search does.
  void OtherHolds(const std::string& path) {
    other.AddFootSwitch();
    std::uint32_t error = 0;
    ASSERT_NE(other.Open(path, Access::Write, error), kInvalidHandle);
  }
  QString Entry(int row) const { return window->listboxTredboxes->item(row)->text(); }
  void ClickEntry(int row) {
    QListWidget* list = window->listboxTredboxes;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }

  TempDir locks;
  DeviceHolder self{CurrentProcessId(), "tredbox"};
  // The other platform is this process too: the system names it so (Windows: its lock
  // file names what it announced).
  DeviceHolder holder = ThisProcessAsHolder({4242, "tredbox-cli"});
  VirtualHidPlatform other;
};

TEST_F(InUseWindowTest, OfSeveralTheHeldOneIsListedInUseAndPickingItSendsNothing) {
  VirtualFootSwitch& held = Add(FootSwitch(3));
  VirtualFootSwitch& free = Add(FootSwitch(2));
  OtherHolds(held.Path());

  EXPECT_EQ(Search(), 0u);
  ASSERT_EQ(window->listboxTredboxes->count(), 2);
  EXPECT_EQ(Text(Entry(0)), "フットスイッチ No.1 （使用中：" + holder.program + "，PID " + std::to_string(holder.pid) + "）");
  EXPECT_EQ(Text(Entry(1)), "フットスイッチ No.2 （ペダル数 2）");
  EXPECT_TRUE(held.Requests().empty());
  EXPECT_EQ(Commands(free), (std::vector<int>{ReadFirmwareVersion, ReadNumberOfPedals}));

  ClickEntry(0);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], DeviceInUseMessage(holder));
  EXPECT_EQ(messages.shown[0].text,
            "このフットスイッチは他のプログラム（" + holder.program + "，PID " + std::to_string(holder.pid) +
                "）が使用中です．\r\nそのプログラムを終了してから，[フットスイッチを見つける] ボタンをクリックして下さい．");
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), Widget(DeviceInUseText(2, holder)));
  EXPECT_TRUE(held.Requests().empty());
  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
  EXPECT_FALSE(window->timerCheckPedal->isActive());
  EXPECT_FALSE(window->InitialStateToolStripMenuItem->isEnabled());
  // The pedal count buttons do not reach it either; they say who holds it.
  window->buttonSet1->click();
  EXPECT_TRUE(held.Requests().empty());
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1], DeviceInUseMessage(holder));

  // The other one is picked as ever.
  ASSERT_TRUE(window->listboxTredboxes->isEnabled());
  ClickEntry(1);
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(Text(Name(0)->text()), "右ペダル");
  EXPECT_TRUE(window->timerCheckPedal->isActive());
  EXPECT_TRUE(held.Requests().empty());
}

// Picked after another foot switch, the held one leaves no firmware version of that one
// behind, and the Set buttons, still enabled, say again who holds it instead of nothing.
TEST_F(InUseWindowTest, AfterTheRefusalNoFirmwareIsShownAndSetSaysWhoHoldsIt) {
  VirtualFootSwitch& held = Add(FootSwitch(3));
  Add(FootSwitch(2));
  OtherHolds(held.Path());
  Search();
  ClickEntry(1);
  ASSERT_NE(Text(window->labelFirmwareVersion->text()), "Firmware Version:");
  ClickEntry(0);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(Text(window->labelFirmwareVersion->text()), "Firmware Version:");

  messages.shown.clear();
  QTest::mouseClick(window->buttonSet2, Qt::LeftButton);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], DeviceInUseMessage(holder));
  EXPECT_TRUE(window->buttonSet2->isEnabled());
  EXPECT_TRUE(held.Requests().empty());
  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
}

TEST_F(InUseWindowTest, TheOnlyFootSwitchHeldIsReportedAtOnce) {
  VirtualFootSwitch& held = Add(FootSwitch(3));
  OtherHolds(held.Path());
  ASSERT_EQ(Search(), 1u);
  EXPECT_EQ(messages.shown[0], DeviceInUseMessage(holder));
  EXPECT_EQ(Text(Entry(0)), DeviceInUseListEntry(1, holder));
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), Widget(DeviceInUseText(1, holder)));
  EXPECT_FALSE(window->listboxTredboxes->isEnabled());
  EXPECT_TRUE(held.Requests().empty());
  EXPECT_TRUE(window->buttonSearch->isEnabled());
}

TEST_F(InUseWindowTest, ASearchOnceTheOtherProgramHasLetGoFindsItFree) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  OtherHolds(device.Path());
  Search();
  other.Clear();
  messages.shown.clear();
  EXPECT_EQ(Search(), 0u);
  EXPECT_EQ(Text(Entry(0)), "フットスイッチ No.1 （ペダル数 3）");
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

TEST(InUseTexts, TheEntryAndMessageSayWhatIsKnownOfTheHolder) {
  struct Row {
    DeviceHolder holder;
    const char* entry;
    const char* message;
  };
  const std::vector<Row> rows = {
      {{4242, "tredbox"}, "フットスイッチ No.3 （使用中：tredbox，PID 4242）", "他のプログラム（tredbox，PID 4242）が使用中"},
      {{0, "tredbox"}, "フットスイッチ No.3 （使用中：tredbox）", "他のプログラム（tredbox）が使用中"},
      {{77, ""}, "フットスイッチ No.3 （使用中：PID 77）", "他のプログラム（PID 77）が使用中"},
      {{}, "フットスイッチ No.3 （使用中：他のプログラム）", "他のプログラムが使用中"},
      // Another user's program: named as that user's, and this user is not told to end it.
      {{4242, "tredbox", true}, "フットスイッチ No.3 （使用中：他のユーザーのプログラム，tredbox，PID 4242）",
       "他のユーザーのプログラム（tredbox，PID 4242）が使用中です．\r\nそのユーザーがプログラムを終了してから"},
      {{0, "", true}, "フットスイッチ No.3 （使用中：他のユーザーのプログラム）",
       "他のユーザーのプログラムが使用中です．\r\nそのユーザーがプログラムを終了してから"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DeviceInUseListEntry(3, row.holder), row.entry);
    EXPECT_NE(DeviceInUseMessage(row.holder).text.find(row.message), std::string::npos) << row.entry;
    EXPECT_NE(DeviceInUseText(2, row.holder).find(row.message), std::string::npos) << row.entry;
  }
}

// Real programs: the window and tredbox-cli on the same virtual foot switch.
class WindowAndToolTest : public InUseWindowTest {
 protected:
  void SetUp() override {
    InUseWindowTest::SetUp();
    if (const char* before = std::getenv("TREDBOX_VIRTUAL_LOCKS")) before_ = before;
    UseLockFolder(locks.path().string());
    WriteText(locks.path() / "scenario.json", R"({"devices": [{"pedals": 3}]})");
  }
  // The window tests after this one find the environment as it was.
  void TearDown() override {
    UseLockFolder(before_);
    InUseWindowTest::TearDown();
  }
  std::vector<std::string> Tool(const std::string& command) {
    return {"--simulate=" + (locks.path() / "scenario.json").string(), command};
  }
  std::string before_;
};

TEST_F(WindowAndToolTest, WhileTheWindowHoldsTheFootSwitchTheToolIsRefusedIt) {
  Add(FootSwitch(3));
  Search();
  ASSERT_TRUE(window->timerCheckPedal->isActive());
  const CliRun run = RunCli(locks.path(), Tool("show"));
  EXPECT_EQ(run.exitCode, 4) << run.err;
  // The system names the window's process (Windows: what it announced).
  const DeviceHolder window = ThisProcessAsHolder(self);
  EXPECT_EQ(run.err, "tredbox-cli: foot switch No.1 is in use by " + window.program + " (pid " +
                         std::to_string(window.pid) + "); nothing was sent to it. Close that program, then try again\n");
}

TEST_F(WindowAndToolTest, WhileTheToolWatchesTheFootSwitchTheWindowListsItInUse) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  CliProcess watch(locks.path(), Tool("watch"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (watch.OutputSoFar().find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const DeviceHolder tool{watch.Pid(), "tredbox-cli"};
  Search();
  watch.Stop();
  watch.Finish();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], DeviceInUseMessage(tool));
  EXPECT_EQ(Text(Entry(0)), DeviceInUseListEntry(1, tool));
  EXPECT_TRUE(device.Requests().empty());
}

}  // namespace
}  // namespace tredbox::testing
