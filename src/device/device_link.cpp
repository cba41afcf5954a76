#include "device/device_link.h"

#include "device/command_set.h"

namespace tredbox {

UserMessage ExchangeErrorMessage() {
  UserMessage message;
  message.text = std::string("USB通信エラーが発生しました．\r\nフットスイッチの接続を確認し，[") +
                 "フットスイッチを見つける" + "] ボタンをクリックして下さい．";
  message.icon = MessageIcon::Warning;
  message.buttons = MessageButtons::Ok;
  return message;
}

std::string DeviceReplyLogLine(const Report& in) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about "literal" + string.
  std::string line = "DeviceReply = ";
  line.append(std::to_string(in[1]));
  // Byte 2 counts the bytes after it; a count beyond the report stops at its last byte.
  const std::size_t last = std::min<std::size_t>(2 + in[2], kReportSize - 1);
  for (std::size_t i = 2; i <= last; ++i) line.append(" ").append(std::to_string(in[i]));
  return line;
}

DeviceLink::DeviceLink(TredboxState& state, HidPlatform& platform, const DiagnosticLog& log,
                       UserMessages& messages, std::chrono::milliseconds waitLimit)
    : state_(state), platform_(platform), log_(log), messages_(messages), waitLimit_(waitLimit) {}

Handle DeviceLink::WriteHandleOfSelected() const {
  const int n = state_.SelectedTredbox;
  return TredboxState::IsDeviceNumber(n) ? state_.WriteHandle[static_cast<std::size_t>(n)] : kInvalidHandle;
}

Handle DeviceLink::ReadHandleOfSelected() const {
  const int n = state_.SelectedTredbox;
  return TredboxState::IsDeviceNumber(n) ? state_.ReadHandle[static_cast<std::size_t>(n)] : kInvalidHandle;
}

bool DeviceLink::Fail(const std::string& logLine, bool messageOn) {
  log_.WriteLog(logLine);
  if (messageOn) messages_.Show(ExchangeErrorMessage());
  return true;
}

bool DeviceLink::Communicate(int CommunicationCommand, bool MessageOn) {
  const std::string command = std::to_string(CommunicationCommand);
  const Handle writeHandle = WriteHandleOfSelected();
  const Handle readHandle = ReadHandleOfSelected();

  OutputPacketBuffer[0] = 0;
  OutputPacketBuffer[1] = static_cast<std::uint8_t>(CommunicationCommand & 0xFF);

  // A reply that arrived after its request timed out would otherwise be taken for the
  // answer to this request.
  if (readHandle != kInvalidHandle) platform_.DiscardPendingInput(readHandle);

  std::uint32_t code = platform_.StartWrite(writeHandle, OutputPacketBuffer);
  if (code != status::Success && code != status::IoPending) {
    return Fail("Error at WriteFile(...) for Command " + command + " / ErrorStatus = " + std::to_string(code),
                MessageOn);
  }
  switch (platform_.Wait(waitLimit_)) {
    case WaitOutcome::Done:
      break;
    case WaitOutcome::TimedOut:
      platform_.Cancel(writeHandle);
      return Fail("WAIT_TIMEOUT at WriteFile(...) for Command " + command, MessageOn);
    case WaitOutcome::Failed:
      platform_.Cancel(writeHandle);
      return Fail("Undefined Error at WriteFile(...) for Command " + command, MessageOn);
  }

  InputPacketBuffer[0] = 0;
  code = platform_.StartRead(readHandle, InputPacketBuffer);
  if (code != status::Success && code != status::IoPending) {
    return Fail("Error at ReadFile(...) for Command " + command + " / ErrorStatus = " + std::to_string(code),
                MessageOn);
  }
  switch (platform_.Wait(waitLimit_)) {
    case WaitOutcome::Done:
      break;
    case WaitOutcome::TimedOut:
      platform_.Cancel(readHandle);
      return Fail("WAIT_TIMEOUT at ReadFile(...) for Command " + command, MessageOn);
    case WaitOutcome::Failed:
      platform_.Cancel(readHandle);
      return Fail("Undefined Error at ReadFile(...) for Command " + command, MessageOn);
  }

  const bool quietPoll = CommunicationCommand == ReadPressedPedals && InputPacketBuffer[3] == 0;
  if (log_.DebugLogNeeded && !quietPoll) log_.WriteLog(DeviceReplyLogLine(InputPacketBuffer));
  return false;
}

}  // namespace tredbox
