// `set` sends exactly the requests the advanced dialog's Program would: 148 with the mode
// and the parameter block (the mode's bytes encoded, every other byte as the foot switch
// held it), 146, and for mode 9 five 151. Expected bytes are worked out from the record
// layout and the rate formulas, not from the encoders.

#include <sstream>

#include "cli_fixture.h"
#include "support/words.h"

namespace tredbox::testing {
namespace {

// The 146 that follows a 148: its four bytes, then what the 148 left in bytes 6..16.
std::string FinishAfter(const std::string& request148) { return "009219140f0f" + request148.substr(12); }

struct SetCase {
  const char* arguments;  // PEDAL SETTING
  const char* request148;
};

class SetEveryMode : public CliTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SetEveryMode, SendsTheDialogsBytes) {
  UseScenario(HeldRecordsScenario());
  std::vector<std::string> arguments{"set"};
  for (const std::string& word : Words(GetParam().arguments)) arguments.push_back(word);
  const CliRun run = Simulate(arguments);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string request148 = GetParam().request148;
  EXPECT_EQ(WritesOfLastRun(), (std::vector<std::string>{request148, FinishAfter(request148)}));

  const Trace trace = TraceOfLastRun();
  ASSERT_EQ(trace.finals.size(), 1u);
  const int pedal = std::stoi(request148.substr(4, 2), nullptr, 16);
  const auto& record = trace.finals[0]["records"][pedal];
  EXPECT_EQ(record["mode"].get<int>(), std::stoi(request148.substr(6, 2), nullptr, 16));
  EXPECT_EQ(record["common"], request148.substr(8));
  // Standard output says what was programmed and describes it; nothing on standard error.
  EXPECT_EQ(run.out.rfind("No.1 pedal " + std::to_string(pedal) + "  ", 0), 0u) << run.out;
  EXPECT_NE(run.out.find(": programmed\n  [設定されている機能]"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SetEveryMode,
    ::testing::Values(
        // mode 0: offsets 0 and 1
        SetCase{"0 key ctrl+c", "00940000" "0106a2a3a4a5a6a7a8a9aaabac"},
        SetCase{"1 key a", "00940100" "0004a2a3a4a5a6a7a8a9aaabac"},
        SetCase{"2 key ctrl+shift", "00940200" "0300a2a3a4a5a6a7a8a9aaabac"},
        SetCase{"0 key usage:231", "00940000" "00e7a2a3a4a5a6a7a8a9aaabac"},
        // modes 1 and 2: offset 0
        SetCase{"0 click left+right", "00940001" "03a1a2a3a4a5a6a7a8a9aaabac"},
        SetCase{"0 click center", "00940001" "04a1a2a3a4a5a6a7a8a9aaabac"},
        SetCase{"0 doubleclick right", "00940002" "02a1a2a3a4a5a6a7a8a9aaabac"},
        // modes 3 and 4: offsets 0 and 1
        SetCase{"0 modclick ctrl+shift right", "00940003" "0302a2a3a4a5a6a7a8a9aaabac"},
        SetCase{"0 moddoubleclick ralt left", "00940004" "4001a2a3a4a5a6a7a8a9aaabac"},
        // mode 5: 2.5 per second gives SpeedIndex 25 and Addition 25; acceleration 100
        // gives IncrementInterval 10 and AdditionIncrement 1
        SetCase{"0 repeatkey shift+pagedown --speed 2.5 --repeats 5", "00940005" "024e0019000a01000500190064"},
        // mode 6
        SetCase{"0 move up-left --speed 200 --no-accel", "00940006" "ffff00c803e800000000c80001"},
        SetCase{"0 move right --speed 100 --accel 500", "00940006" "010000640002010000006401f4"},
        // mode 7 (offset 12 keeps its byte): acceleration 500 gives IncrementInterval 20
        SetCase{"0 wheel backward --speed 10", "00940007" "ff000a0014010000000a01f4ac"},
        // mode 8: 500 per second gives Addition 10000; acceleration 1500 gives 1 and 2
        SetCase{"0 repeatclick right --speed 500 --accel 1500", "00940008" "0227100001020000138805dcac"},
        SetCase{"2 repeatclick left --speed 1 --no-accel --repeats 65535", "00940208" "01000a03e800ffff000a0001ac"}));

TEST_F(CliTest, SetKeySeriesSendsTheExtensionBlockInFiveChunks) {
  UseScenario(HeldRecordsScenario());
  const CliRun run = Simulate({"set", "1", "keys", "ctrl+a+b, c", "--on", "300", "--interval", "4095", "--repeats", "3",
                               "--unit", "series"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // OnTime 300 and IntervalTime 4095: 2c ff 1f; two outputs counted in series: 82.
  const std::string request148 = "00940109" "2cff1f82000301040500000000";
  const std::string zeros13(26, '0');
  EXPECT_EQ(WritesOfLastRun(), (std::vector<std::string>{
                                   request148, FinishAfter(request148),
                                   "00970100" "00060000000000000000000000",
                                   "00970101" + zeros13, "00970102" + zeros13, "00970103" + zeros13,
                                   // chunk 4 is 11 bytes; the last two keep what chunk 3 left
                                   "00970104" + zeros13}));
  const Trace trace = TraceOfLastRun();
  ASSERT_EQ(trace.finals.size(), 1u);
  const auto& record = trace.finals[0]["records"][1];
  EXPECT_EQ(record["additional"], "0006" + std::string(122, '0'));
  EXPECT_NE(run.out.find("[2番目の出力] [c]"), std::string::npos) << run.out;
}

TEST_F(CliTest, SetKeySeriesDefaultsAreTheDialogs) {
  UseScenario(HeldRecordsScenario());
  const CliRun run = Simulate({"set", "2", "keys", "a"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> writes = WritesOfLastRun();
  ASSERT_EQ(writes.size(), 7u);
  // 10 ms on and between, one output counted in outputs, until release.
  EXPECT_EQ(writes[0], "00940209" "0a0a0001000000040000000000");
}

struct Refusal {
  const char* arguments;
  const char* says;
};

class SetRefusals : public CliTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SetRefusals, SendNothing) {
  UseScenario(HeldRecordsScenario());
  std::vector<std::string> arguments{"set"};
  for (const std::string& word : Words(GetParam().arguments)) arguments.push_back(word);
  const CliRun run = Simulate(arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  EXPECT_TRUE(WritesOfLastRun().empty());
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Table, SetRefusals,
                         ::testing::Values(Refusal{"0 key ctrl+foo", "unknown key name \"foo\""},
                                           Refusal{"0 key usage:300", "usage:300"},
                                           Refusal{"0 repeatkey a --speed 500.1", "--speed"},
                                           Refusal{"0 move right --speed 10001", "--speed"},
                                           Refusal{"0 move right --speed 10 --accel 0", "--accel"},
                                           Refusal{"0 wheel forward --speed 10 --repeats 65536", "--repeats"},
                                           Refusal{"0 keys a --on 4096", "--on"},
                                           Refusal{"0 keys a+b+c+d+e+f+g", "6 keys"},
                                           Refusal{"3 key a", "PEDAL"}, Refusal{"0", "SETTING"},
                                           Refusal{"", "PEDAL"}, Refusal{"--device 0 0 key a", "--device"}));

TEST_F(CliTest, SetRefusesAPedalTheFootSwitchLacks) {
  UseScenario(HeldRecordsScenario(1));
  const CliRun run = Simulate({"set", "1", "key", "a"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("has 1 pedal; there is no pedal 1"), std::string::npos) << run.err;
  EXPECT_TRUE(WritesOfLastRun().empty());
}

}  // namespace
}  // namespace tredbox::testing
