/*
 * Writes the requests that foot switches receive, and the state they end in, as JSON lines to one
 * file. Attach hooks into each virtual switch, while a replay calls WriteRequest itself; both end
 * in WriteLine, which reports the first failure.
 */
#include "simulation/request_trace.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "formats/file_name.h"
#include "formats/hex_text.h"
#include "formats/line_file.h"

namespace tredbox {

RequestTrace::RequestTrace(const std::filesystem::path& file)
    : out_(std::make_unique<LineFile>(file, LineFile::Existing::Replace)) {
  if (!out_->IsOpen()) throw std::runtime_error(out_->Problem());
}

// Defined here because LineFile is only declared in the header, and unique_ptr needs the whole
// type to delete it.
RequestTrace::~RequestTrace() = default;

const std::string& RequestTrace::WriteProblem() const { return out_->Problem(); }

std::string RequestTrace::RequestLine(int device, const Report& request) {
  nlohmann::ordered_json line;
  line["device"] = device;
  line["request"] = ToHex(request);
  return line.dump();
}

std::string RequestTrace::FinalStateLine(int device, const VirtualFootSwitch& footSwitch) {
  nlohmann::ordered_json state;
  const auto& firmware = footSwitch.Config().firmware;
  state["firmware"] = {firmware.major, firmware.minor, firmware.revision};
  state["pedals"] = footSwitch.PedalCount();
  state["records"] = nlohmann::ordered_json::array();
  for (int p = 0; p < 3; ++p) {
    const PedalRecord& record = footSwitch.Record(p);
    nlohmann::ordered_json entry;
    entry["mode"] = record.OutputMode;
    entry["common"] = ToHex(record.CommonData);
    entry["additional"] = ToHex(record.AdditionalData);
    state["records"].push_back(entry);
  }
  nlohmann::ordered_json line;
  line["device"] = device;
  line["final"] = state;
  return line.dump();
}

void RequestTrace::WriteLine(const std::string& line) {
  // Noted before writing, so that the callback runs for the first failure and not again for each
  // later line.
  const bool failedBefore = !out_->Problem().empty();
  if (!out_->WriteLine(line) && !failedBefore && onWriteFailure) onWriteFailure(out_->Problem());
}

void RequestTrace::Attach(VirtualHidPlatform& platform) {
  int number = 0;
  for (VirtualFootSwitch* footSwitch : platform.FootSwitches()) {
    const int device = ++number;
    // `device` is copied, so each switch keeps its own number. `this` is not, so the trace must
    // outlive the requests.
    footSwitch->onRequest = [this, device](const Report& request) { WriteLine(RequestLine(device, request)); };
  }
}

// Counts in the same order as Attach, so a switch has the same number in both kinds of line.
void RequestTrace::WriteFinalState(VirtualHidPlatform& platform) {
  int number = 0;
  for (VirtualFootSwitch* footSwitch : platform.FootSwitches()) WriteLine(FinalStateLine(++number, *footSwitch));
}

}  // namespace tredbox
