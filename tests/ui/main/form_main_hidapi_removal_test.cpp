// The main window on the hidapi platform, with a stand-in for hidapi's blocking calls:
// the foot switch is pulled out while the window polls it, then plugged in again.
#include <thread>

#include "device/hidapi_platform.h"
#include "services/main_window_texts.h"
#include "support/fake_hid.h"
#include "main_window_fixture.h"

namespace tredbox::testing {
namespace {

using Clock = std::chrono::steady_clock;
// The exchange's wait per phase: long enough that a loaded machine never reaches it while
// the device answers, so that anything near it means a wait that should not have been.
constexpr std::chrono::milliseconds kLimit{500};
constexpr std::chrono::milliseconds kCloseLimit{100};  // closing the platform

class WindowOnHidapi : public ::testing::Test {
 protected:
  void SetUp() override {
    hid->interfaces = {{"/dev/hidraw3", 0x1F2C, 0x0D3E, 2}};
    // The stand-in answers as a two-pedal foot switch does.
    hid->responder = [this](const std::vector<std::uint8_t>& written) {
      Report request{};
      std::copy(written.begin(), written.begin() + static_cast<long>(std::min(written.size(), kReportSize)),
                request.begin());
      const Report reply = footSwitch.Answer(request);
      std::array<std::uint8_t, 16> input{};
      std::copy(reply.begin() + 1, reply.end(), input.begin());
      return input;
    };
    platform = std::make_unique<HidapiPlatform>(std::make_unique<FakeBackend>(hid), kCloseLimit);
    window = std::make_unique<formMain>(state, log, messages, *platform, kLimit);
    messages.timer = window->timerCheckPedal;
    messages.whileShown = [this] { shownAt.push_back(Clock::now()); };
    window->show();
  }
  void TearDown() override {
    window.reset();
    platform.reset();
  }

  void ClickSearch() { QTest::mouseClick(window->buttonSearch, Qt::LeftButton); }
  // Lets the poll timer run until the device has taken `polls` more requests.
  bool PollsGoOn(std::size_t polls) {
    const std::size_t before = hid->WriteCount();
    return QTest::qWaitFor([&] { return hid->WriteCount() >= before + polls; }, 2000);
  }
  std::size_t ExchangeMessages() const {
    return static_cast<std::size_t>(
        std::count(messages.shown.begin(), messages.shown.end(), ExchangeErrorMessage()));
  }
  void ExpectDeviceState() {
    EXPECT_TRUE(window->timerCheckPedal->isActive());
    EXPECT_EQ(Text(window->labelPedal0Name->text()), "右ペダル");
    EXPECT_EQ(Text(window->labelPedal1Name->text()), "左ペダル");
    EXPECT_TRUE(window->buttonSetPedal0Standard->isEnabled());
    EXPECT_FALSE(window->textboxPedal0Contents->toPlainText().isEmpty());
    EXPECT_TRUE(window->InitialStateToolStripMenuItem->isEnabled());
  }

  std::shared_ptr<FakeHid> hid = std::make_shared<FakeHid>();
  VirtualFootSwitch footSwitch{FootSwitch(2)};
  std::unique_ptr<HidapiPlatform> platform;
  TempDir dir;
  TredboxState state;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
  MessagesSeenByWindow messages;
  std::vector<Clock::time_point> shownAt;
  std::unique_ptr<formMain> window;
};

TEST_F(WindowOnHidapi, FootSwitchPulledOutMidPollShowsOneMessageAndANewSearchAfterReplugWorks) {
  ClickSearch();
  ASSERT_TRUE(messages.shown.empty());
  ExpectDeviceState();
  ASSERT_TRUE(PollsGoOn(5));

  // The next poll's request is held in the "kernel" and the device goes away under it.
  {
    std::lock_guard lock(hid->mutex);
    hid->holdWrites = true;
  }
  Clock::time_point removedAt;
  std::thread unplug([&] {
    ASSERT_TRUE(hid->WaitForBlockedWrite());
    removedAt = Clock::now();
    hid->Remove();
  });
  const bool stopped = QTest::qWaitFor([&] { return !window->timerCheckPedal->isActive(); }, 2000);
  unplug.join();
  ASSERT_TRUE(stopped) << "polling went on after the foot switch had gone";

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], ExchangeErrorMessage());
  ASSERT_EQ(shownAt.size(), 1u);
  EXPECT_LT(shownAt[0] - removedAt, kLimit) << "a dead handle fails at once, it does not wait";
  // A dead handle fails the write at once; it does not time out.
  const std::vector<std::string> logged = LogMessages(log.File());
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back(), "Undefined Error at WriteFile(...) for Command 150");

  // The no-device state, and polling stays off: no second message comes.
  QTest::qWait(100);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_FALSE(window->timerCheckPedal->isActive());
  for (QLabel* name : {window->labelPedal0Name, window->labelPedal1Name, window->labelPedal2Name}) {
    EXPECT_EQ(Text(name->text()), "ペダル名称");
    EXPECT_FALSE(name->isEnabled());
  }
  for (QPlainTextEdit* contents :
       {window->textboxPedal0Contents, window->textboxPedal1Contents, window->textboxPedal2Contents}) {
    EXPECT_TRUE(contents->toPlainText().isEmpty());
    EXPECT_FALSE(contents->isEnabled());
  }
  EXPECT_FALSE(window->buttonSetPedal0Standard->isEnabled());
  EXPECT_FALSE(window->buttonSetPedal0Advanced->isEnabled());
  EXPECT_FALSE(window->listboxTredboxes->isEnabled());
  EXPECT_FALSE(window->InitialStateToolStripMenuItem->isEnabled());
  EXPECT_TRUE(window->buttonSearch->isEnabled());

  // Plugged in again as a new node: a click on the search button finds it, reads it and
  // polls it, and the handles of before are gone.
  hid->Replug("/dev/hidraw5");
  const auto searchStart = Clock::now();
  ClickSearch();
  EXPECT_LT(Clock::now() - searchStart, kLimit) << "the search waited on a device that answers";
  for (const std::string& line : LogMessages(log.File()))
    EXPECT_EQ(line.find("WAIT_TIMEOUT"), std::string::npos) << line;
  EXPECT_EQ(ExchangeMessages(), 1u);
  EXPECT_EQ(messages.shown.size(), 1u);
  ASSERT_EQ(window->listboxTredboxes->count(), 1);
  ExpectDeviceState();
  ASSERT_TRUE(PollsGoOn(5));
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(platform->OpenHandleCount(), 2);
}

}  // namespace
}  // namespace tredbox::testing
