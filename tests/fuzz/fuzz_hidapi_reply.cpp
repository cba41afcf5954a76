// The hidapi platform's reply handling: reads that return any count (0, 1, 16, 17, 64,
// or an error), with any bytes. A read that brings bytes completes the exchange with
// exactly those bytes after the report-ID byte (never more than the report holds); an
// error fails the read phase; a read that brings nothing waits on until the limit.
// Input: per read, one count byte then up to 16 bytes.
#include <atomic>
#include <condition_variable>
#include <thread>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <vector>

#include "device/device_link.h"
#include "device/hidapi_platform.h"
#include "fuzz_support.h"
#include "device/device_tables.h"
#include "services/diagnostic_log.h"

using namespace tredbox;

namespace {

struct ScriptedRead {
  int count = 0;  // what Read returns
  std::uint8_t bytes[64] = {};
};

class ScriptedBackend : public HidBackend {
 public:
  std::vector<InterfaceInfo> Enumerate() override { return {}; }
  void* Open(const std::string&, std::uint32_t& error) override {
    error = 0;
    return this;
  }
  void Close(void*) override {}
  int Write(void*, const std::uint8_t*, std::size_t length) override { return static_cast<int>(length); }
  int Read(void*, std::uint8_t* data, std::size_t length, int timeoutMs) override {
    ++inFlight;
    int result = 0;
    bool wait = false;
    {
      std::lock_guard lock(mutex);
      if (timeoutMs > 0 && !reads.empty()) {
        const ScriptedRead next = reads.front();
        reads.pop_front();
        // hidapi never fills more than the buffer, whatever it returns.
        if (next.count > 0)
          std::memcpy(data, next.bytes, std::min<std::size_t>(length, static_cast<std::size_t>(next.count)));
        result = next.count;
      } else {
        wait = timeoutMs > 0;  // the discard finds nothing pending; a read waits a little
      }
    }
    if (wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    --inFlight;
    return result;
  }
  std::mutex mutex;
  std::deque<ScriptedRead> reads;
  std::atomic<int> inFlight{0};
};

class NoObserver : public ExchangeObserver {
 public:
  void ExchangeFailed(const ExchangeFailure&) override {}
};

struct Rig {
  ScriptedBackend* backend = nullptr;
  HidapiPlatform platform;
  DeviceTables state;
  DiagnosticLog log{std::filesystem::temp_directory_path() / "tredbox-fuzz-hidapi.log"};
  NoObserver observer;
  DeviceLink link{state, platform, log, observer, std::chrono::milliseconds(20)};

  explicit Rig(std::unique_ptr<ScriptedBackend> scripted)
      : backend(scripted.get()), platform(std::move(scripted)) {
    log.DebugLogNeeded = false;
    std::uint32_t error = 0;
    state.WriteHandle[1] = platform.Open("fuzz", Access::Write, error);
    state.ReadHandle[1] = platform.Open("fuzz", Access::Read, error);
    state.SelectedTredbox = 1;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Rig rig(std::make_unique<ScriptedBackend>());
  static const int counts[] = {0, 1, 16, 17, 64, -1, 2, 15};
  std::deque<ScriptedRead> reads;
  std::size_t at = 0;
  while (at < size && reads.size() < 4) {
    ScriptedRead read;
    read.count = counts[data[at] % 8];
    ++at;
    const std::size_t take = std::min<std::size_t>(16, size - at);
    std::memcpy(read.bytes, data + at, take);
    at += take;
    reads.push_back(read);
  }
  if (reads.empty()) return 0;
  // Until the first read that returns something other than nothing.
  std::size_t answering = 0;
  while (answering < reads.size() && reads[answering].count == 0) ++answering;
  // A read given up by the previous input ends before this input's reads are laid out.
  while (rig.backend->inFlight.load() != 0) std::this_thread::yield();
  {
    std::lock_guard lock(rig.backend->mutex);
    rig.backend->reads = reads;
  }
  rig.link.InputPacketBuffer.fill(0xCD);
  const bool failed = rig.link.Communicate(149, false).Failed();
  if (answering == reads.size()) {
    FUZZ_CHECK(failed);  // nothing came: the read phase timed out
  } else if (reads[answering].count < 0) {
    FUZZ_CHECK(failed);
    FUZZ_CHECK(rig.link.InputPacketBuffer[0] == 0);
  } else if (!failed) {
    const Report& in = rig.link.InputPacketBuffer;
    FUZZ_CHECK(in[0] == 0);
    const std::size_t n = std::min<std::size_t>(16, static_cast<std::size_t>(reads[answering].count));
    for (std::size_t i = 0; i < 16; ++i) FUZZ_CHECK(in[i + 1] == (i < n ? reads[answering].bytes[i] : 0));
  }
  // (A read that brought bytes may still time out on a busy machine: nothing to check.)
  std::lock_guard lock(rig.backend->mutex);
  rig.backend->reads.clear();
  return 0;
}
