// The window's recorded session: search, a choice in the list, a Program from each
// dialog, Set and the factory reset, made through the recording seam against virtual foot
// switches and kept in tests/recordings/window-session.jsonl. Played back, the recording
// gives the same message boxes, log, requests and pedal texts; a step that sends another
// request stops the replay with one message box and ends polling.
//
// TREDBOX_REMAKE_RECORDINGS=1 makes the recording anew (it is never edited by hand).

#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "app/replay_stop_messages.h"
#include "app/replayed_window.h"
#include "formats/hex_text.h"
#include "main_window_fixture.h"
#include "simulation/session_recording.h"
#include "simulation/session_replay.h"
#include "ui/advanced/form_advanced_setting.h"
#include "ui/standard/form_standard_setting.h"

#ifndef TREDBOX_SOURCE_DIR
#error "TREDBOX_SOURCE_DIR must name the source tree"
#endif

namespace tredbox::testing {
namespace {

const std::filesystem::path kRecording =
    std::filesystem::path(TREDBOX_SOURCE_DIR) / "tests" / "recordings" / "window-session.jsonl";

constexpr int kHourMs = 3600 * 1000;

// What the user and the developer see of a session.
struct SessionOutcome {
  std::vector<std::string> messages;
  std::vector<std::string> log;
  std::vector<std::string> requests;  // "device: bytes", as the trace has them
  std::vector<std::string> pedalTexts;
  bool polling = false;
  // After a stop: the firmware label, whether a pedal button is enabled, and the messages
  // a click on Set 2 brought.
  std::string firmwareAfterStop;
  bool pedalButtonAfterStop = false;
  std::vector<std::string> messagesOnSet;
};

// Runs the window on `platform` and does what a user does; `rightButton` is the button
// the standard dialog programs (the changed step picks the other one).
SessionOutcome Drive(HidPlatform& platform, UserMessages& shownTo, RecordingMessages& answered, TempDir& dir,
                     bool rightButton = true, const std::function<void(formMain&)>& follow = {}) {
  TredboxState state;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
  formMain window(state, log, shownTo, platform, std::chrono::milliseconds(0));
  window.show();
  if (follow) follow(window);
  // Polls come with the clock, not with the user's steps: none during the session, so
  // that the replay meets the calls in the recorded order.
  window.timerCheckPedal->setInterval(kHourMs);
  SessionOutcome outcome;

  window.buttonSearch->click();
  QListWidget* list = window.listboxTredboxes;
  if (list->count() == 2)
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());

  WhenShown<formStandardSettingC>([rightButton](formStandardSettingC* dialog) {
    auto* button = dialog->findChild<QRadioButton*>(rightButton ? "radiobuttonRightClick" : "radiobuttonLeftClick");
    ASSERT_NE(button, nullptr);
    button->setChecked(true);
    ClickButton(dialog, "buttonProgramTredbox");
  });
  window.buttonSetPedal1Standard->click();
  if (!rightButton) {
    // The replay has stopped; the window's poll timer (if it still runs) gets its turns:
    // the first poll fails and ends the polling, unless something keeps it going.
    window.timerCheckPedal->setInterval(1);
    static_cast<void>(QTest::qWaitFor([&window] { return !window.timerCheckPedal->isActive(); }, 2000));
    QCoreApplication::processEvents();
    outcome.firmwareAfterStop = Text(window.labelFirmwareVersion->text());
    outcome.pedalButtonAfterStop = window.buttonSetPedal0Standard->isEnabled();
    const std::size_t before = answered.shown.size();
    QTest::mouseClick(window.buttonSet2, Qt::LeftButton);
    for (std::size_t i = before; i < answered.shown.size(); ++i) outcome.messagesOnSet.push_back(answered.shown[i].text);
  } else {
    WhenShown<formAdvancedSettingC>([](formAdvancedSettingC* dialog) { ClickButton(dialog, "buttonProgramTredbox"); });
    window.buttonSetPedal0Advanced->click();
    window.buttonSet2->click();
    answered.answers.push_back(MessageResult::Ok);
    window.InitialStateToolStripMenuItem->trigger();
  }

  for (const UserMessage& message : answered.shown) outcome.messages.push_back(message.text);
  // The banner's time and date are cut, as the golden runs cut them.
  const std::regex startedAt("Started at [0-9:]+ on [0-9/]+");
  for (const std::string& line : LogMessages(log.File()))
    outcome.log.push_back(std::regex_replace(line, startedAt, "Started at TIME on DATE"));
  for (QPlainTextEdit* text : {window.textboxPedal0Contents, window.textboxPedal1Contents, window.textboxPedal2Contents})
    outcome.pedalTexts.push_back(Text(text->toPlainText()));
  outcome.polling = window.timerCheckPedal->isActive();
  window.close();
  return outcome;
}

void Populate(VirtualHidPlatform& platform) {
  platform.AddOtherInterface({"HID\\VID_046D&PID_C52B&MI_00"}, "mouse");
  platform.AddFootSwitch(FootSwitch(3));
  platform.AddFootSwitch(FootSwitch(2));
}

std::string RequestLine(int device, const Report& request) { return std::to_string(device) + ": " + ToHex(request); }

// The session on virtual foot switches, recorded into `file`.
SessionOutcome RecordSession(const std::filesystem::path& file) {
  TempDir dir;
  VirtualHidPlatform platform;
  Populate(platform);
  RecordingMessages messages;
  SessionOutcome outcome;
  {
    SessionRecorder recorder(platform, file, {"tredbox", TREDBOX_VERSION, "virtual"});
    outcome = Drive(recorder, messages, messages, dir);
  }
  int device = 0;
  for (VirtualFootSwitch* footSwitch : platform.FootSwitches()) {
    ++device;
    for (const Report& request : footSwitch->Requests()) outcome.requests.push_back(RequestLine(device, request));
  }
  // The trace numbers the requests of each device in turn; so does the replay's below.
  std::stable_sort(outcome.requests.begin(), outcome.requests.end(),
                   [](const std::string& a, const std::string& b) { return a.front() < b.front(); });
  return outcome;
}

SessionOutcome ReplaySession(const std::filesystem::path& file, RecordingMessages& messages, bool rightButton = true) {
  TempDir dir;
  SessionReplay replay(file);
  std::vector<std::string> requests;
  ReplayStopMessages shown(messages);
  std::ostringstream err;
  // As the program follows a replay: the window forgets its foot switch at a stop.
  const auto follow = [&replay, &shown, &err](formMain& window) { FollowReplay(window, replay, shown, err); };
  replay.onRequest = [&requests](int device, const Report& request) { requests.push_back(RequestLine(device, request)); };
  SessionOutcome outcome = Drive(replay, shown, messages, dir, rightButton, follow);
  std::stable_sort(requests.begin(), requests.end(),
                   [](const std::string& a, const std::string& b) { return a.front() < b.front(); });
  outcome.requests = requests;
  return outcome;
}

TEST(RecordedWindowSession, ReplaysWithTheRecordedMessagesLogRequestsAndTexts) {
  TempDir dir;
  const auto made = dir.path() / "window-session.jsonl";
  const SessionOutcome recorded = RecordSession(made);
  if (std::getenv("TREDBOX_REMAKE_RECORDINGS") != nullptr) std::filesystem::copy_file(made, kRecording,
                                                                                        std::filesystem::copy_options::overwrite_existing);
  // The session did what it is meant to show: two programs, Set and a factory reset.
  ASSERT_GE(recorded.messages.size(), 3u);
  ASSERT_GT(recorded.requests.size(), 10u);

  for (const auto& file : {made, kRecording}) {
    SCOPED_TRACE(file.string());
    RecordingMessages messages;
    const SessionOutcome replayed = ReplaySession(file, messages);
    EXPECT_EQ(replayed.messages, recorded.messages);
    EXPECT_EQ(replayed.log, recorded.log);
    EXPECT_EQ(replayed.requests, recorded.requests);
    EXPECT_EQ(replayed.pedalTexts, recorded.pedalTexts);
    EXPECT_EQ(replayed.polling, recorded.polling);
  }
}

TEST(RecordedWindowSession, AnotherRequestStopsTheReplayWithOneMessageAndNoPolling) {
  RecordingMessages messages;
  const SessionOutcome replayed = ReplaySession(kRecording, messages, /*rightButton=*/false);
  // The stop, then Set 2 clicked after it: the window has forgotten its foot switch, and
  // Set says the replay stopped (no device advice, not nothing).
  ASSERT_EQ(replayed.messages.size(), 2u) << ::testing::PrintToString(replayed.messages);
  EXPECT_EQ(replayed.firmwareAfterStop, "Firmware Version:");
  EXPECT_FALSE(replayed.pedalButtonAfterStop);
  ASSERT_EQ(replayed.messagesOnSet.size(), 1u) << ::testing::PrintToString(replayed.messagesOnSet);
  EXPECT_EQ(replayed.messagesOnSet[0], replayed.messages[0]);
  const std::string& message = replayed.messages[0];
  EXPECT_EQ(message.rfind("The replay stopped: ", 0), 0u) << message;
  EXPECT_NE(message.find("the request differs from the recording"), std::string::npos) << message;
  EXPECT_NE(message.find("recorded: "), std::string::npos) << message;
  EXPECT_NE(message.find("actual:   "), std::string::npos) << message;
  EXPECT_NE(message.find(" stops at call "), std::string::npos) << message;
  EXPECT_FALSE(replayed.polling);
}

}  // namespace
}  // namespace tredbox::testing
