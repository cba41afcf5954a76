/*
 * Runs the device search over a virtual platform and checks which interfaces count as foot
 * switches, how they are numbered and identified, and how the search ends. A test first adds
 * interfaces to the platform; the search then walks them in that order, and its effects show in
 * the result, the shared tables and the log. A matching device takes the next number and a write
 * and a read handle, which stay open until another search or the end of the search object.
 * Failures are injected by path or by position in the enumeration.
 */
#include "device/device_search.h"

#include <gtest/gtest.h>

#include <map>

#include "device/forwarding_hid_platform.h"
#include "support/link_fixture.h"

namespace tredbox {
namespace {

class Search : public ::testing::Test, public testing::LinkFixture {
 protected:
  DeviceOperations operations{link};
  // Declared after the operations it uses, so it is destroyed before them. Its destructor releases
  // handles, which needs the link to be alive still.
  DeviceSearch search{operations};

  VirtualFootSwitch& AddFootSwitch(std::uint8_t pedals, std::string hardwareId = kFootSwitchHardwareId) {
    VirtualFootSwitchConfig config;
    config.pedals = pedals;
    config.hardwareIds = {std::move(hardwareId)};
    return platform.AddFootSwitch(config);
  }

  // A search whose exchanges go through `through` (a platform in front of the virtual one).
  SearchResult SearchThrough(HidPlatform& through) {
    // Tables, log and observer are the fixture's own, so Logged() and the tables show this search
    // as well. Only the platform is replaced.
    DeviceLink viaLink(tables, through, log, observer, std::chrono::milliseconds(0));
    return testing::SearchOver(viaLink);
  }
};

TEST_F(Search, NoMatchingInterfaceEndsNormallyWithNothingFound) {
  platform.AddOtherInterface({"HID\\VID_046D&PID_C52B&MI_00"});
  const SearchResult result = search.Search();
  EXPECT_EQ(result.outcome, SearchOutcome::Completed);
  EXPECT_TRUE(result.devices.empty());
  EXPECT_EQ(tables.NumberOfTredboxes, 0);
  // The hardware id is logged before it is judged, so an interface that does not match leaves a
  // line too. Running out of interfaces is the normal end and not an error.
  EXPECT_EQ(Logged(), (std::vector<std::string>{"DeviceIDFromRegistry = HID\\VID_046D&PID_C52B&MI_00",
                                                "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)"}));
}

TEST_F(Search, NumbersMatchesFromOneInEnumerationOrderAndIdentifiesEach) {
  platform.AddOtherInterface({"HID\\VID_046D&PID_C52B&MI_00"});
  AddFootSwitch(2);
  // Vendor and product match here, and only the interface number MI_01 rules it out. The next one
  // has the right interface number and an extra suffix, which is allowed.
  platform.AddOtherInterface({"USB\\VID_1F2C&PID_0D3E&MI_01"});
  AddFootSwitch(3, "HID\\VID_1F2C&PID_0D3E&MI_02&Col02");
  const SearchResult result = search.Search();
  ASSERT_EQ(result.devices.size(), 2u);
  EXPECT_EQ(result.devices[0].number, 1);
  EXPECT_EQ(result.devices[0].pedals, 2);
  EXPECT_EQ(result.devices[1].number, 2);
  EXPECT_EQ(result.devices[1].pedals, 3);
  EXPECT_EQ(tables.NumberOfTredboxes, 2);
  EXPECT_EQ(tables.SelectedTredbox, 2);  // the last one found
  const auto lines = Logged();
  int registryLines = 0;
  // Searching backwards from position 0 can match only at the start of the line, so this counts
  // the lines with that prefix. Four are expected because all four interfaces are logged,
  // including the two that are skipped.
  for (const auto& line : lines) registryLines += line.rfind("DeviceIDFromRegistry = ", 0) == 0;
  EXPECT_EQ(registryLines, 4);
  EXPECT_EQ(lines.back(), "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)");
}

// The virtual foot switches, with the report lengths the test gives per path, and the
// paths opened for the exchanges.
class DriverLengths : public ForwardingHidPlatform {
 public:
  using ForwardingHidPlatform::ForwardingHidPlatform;
  // A path without an entry gets the virtual platform's own answer, so a test sets only the
  // lengths it wants to change.
  std::map<std::string, ReportFormat> formats;
  std::vector<std::string> opened;

  ReportFormat QueryReportFormat(const std::string& path) override {
    const auto found = formats.find(path);
    return found == formats.end() ? ForwardingHidPlatform::QueryReportFormat(path) : found->second;
  }
  Handle Open(const std::string& path, Access access, std::uint32_t& lastError) override {
    // Recorded before the call is passed on, so an attempt that fails to open would be listed as
    // well.
    opened.push_back(path);
    return ForwardingHidPlatform::Open(path, access, lastError);
  }
};

TEST_F(Search, AnInterfaceWithOtherReportLengthsIsRefusedAndNeverOpened) {
  const VirtualFootSwitch& refused = AddFootSwitch(2);
  const VirtualFootSwitch& used = AddFootSwitch(3);
  DriverLengths lengths(platform);
  ReportFormat keyboard;
  keyboard.inputLength = 9;
  keyboard.outputLength = 2;
  keyboard.usagePage = 1;
  lengths.formats[refused.Path()] = keyboard;

  const SearchResult result = SearchThrough(lengths);

  ASSERT_EQ(result.devices.size(), 1u);
  EXPECT_EQ(result.devices[0].number, 1);  // the refused one took no number
  EXPECT_EQ(result.devices[0].path, used.Path());
  EXPECT_EQ(result.devices[0].pedals, 3);
  ASSERT_EQ(result.refused.size(), 1u);
  EXPECT_EQ(result.refused[0].path, refused.Path());
  EXPECT_EQ(result.refused[0].hardwareId, kFootSwitchHardwareId);
  // The accepted path appears twice, once for each of its two handles. The refused path is
  // missing, so the lengths are checked before anything is opened.
  EXPECT_EQ(lengths.opened, (std::vector<std::string>{used.Path(), used.Path()}));
  const std::vector<std::string> logged = Logged();
  ASSERT_GE(logged.size(), 2u);
  EXPECT_EQ(logged[1],
            "Unexpected report lengths at HidP_GetCaps(...) / InputReportByteLength = 9 / OutputReportByteLength = 2 / "
            "UsagePage = 1 / interface not used");
}

TEST_F(Search, AReportLengthQueryThatFailsIsLoggedAndTheInterfaceTried) {
  const VirtualFootSwitch& device = AddFootSwitch(1);
  DriverLengths lengths(platform);
  ReportFormat unknown;
  // A named failed call means the lengths are unknown, which is different from being wrong. The
  // interface is therefore used as usual and the failure only logged.
  unknown.failedCall = "HidD_GetPreparsedData(...)";
  unknown.errorCode = 1;
  lengths.formats[device.Path()] = unknown;

  const SearchResult result = SearchThrough(lengths);

  ASSERT_EQ(result.devices.size(), 1u);
  EXPECT_EQ(result.devices[0].pedals, 1);
  EXPECT_TRUE(result.refused.empty());
  EXPECT_EQ(Logged().at(1), "Error at HidD_GetPreparsedData(...) / ErrorStatus = 1");
}

TEST(HardwareIdFilter, NeedsVendorProductAndInterfaceInAnyLetterCase) {
  // All three parts must be present, so an id without an interface number fails like one with a
  // wrong digit. Letter case and text after the interface number make no difference.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"HID\\VID_1F2C&PID_0D3E&MI_02", true},
      {"hid\\vid_1f2c&pid_0d3e&mi_02", true},
      {"HID\\Vid_1f2C&pId_0D3e&Mi_02&Col01", true},
      {"HID\\VID_1F2C&PID_0D3E&MI_00", false},
      {"HID\\VID_1F2C&PID_0D3E", false},
      {"HID\\VID_1F2D&PID_0D3E&MI_02", false},
      {"HID\\VID_1F2C&PID_0D3F&MI_02", false},
      {"", false},
  };
  for (const auto& [id, match] : cases) EXPECT_EQ(IsFootSwitchHardwareId(id), match) << id;
}

TEST_F(Search, OnlyTheFirstHardwareIdCounts) {
  VirtualFootSwitchConfig config;
  // The second id would match by itself, but a list whose first entry does not match is skipped.
  config.hardwareIds = {"HID\\VID_1234&PID_0001", "HID\\VID_1F2C&PID_0D3E&MI_02"};
  platform.AddFootSwitch(config);
  EXPECT_TRUE(search.Search().devices.empty());
}

TEST_F(Search, ADeviceWhoseHandlesFailKeepsItsNumber) {
  AddFootSwitch(3);
  VirtualFootSwitch& second = AddFootSwitch(1);
  // Different codes for the two handles show that each log line reports its own error and not the
  // last one seen.
  platform.FailOpen(second.Path(), Access::Write, 5);
  platform.FailOpen(second.Path(), Access::Read, 32);
  const SearchResult result = search.Search();
  ASSERT_EQ(result.devices.size(), 2u);
  EXPECT_EQ(result.devices[1].number, 2);
  EXPECT_EQ(result.devices[1].writeOpenError, 5u);
  // The tables are indexed by device number, so the failed device still owns slot 2, marked with
  // the invalid handle.
  EXPECT_EQ(tables.WriteHandle[2], kInvalidHandle);
  const auto lines = Logged();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Error at WriteHandle[2] = CreateFile(...). ErrorStatus = 5"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Error at ReadHandle[2] = CreateFile(...). ErrorStatus = 32"), lines.end());
  // Its identification fails with the exchange's own report (twice: 144 and 145).
  EXPECT_EQ(messages.shown.size(), 2u);
}

struct EndCase {
  const char* name;
  // Position in the enumeration, from 0, at which the failure is injected; -1 injects none. The
  // two flags below choose a buffer failure instead of an enumeration error, and then the code is
  // not used.
  int failAt;
  std::uint32_t code;
  bool hardwareIdBuffer, pathBuffer;
  SearchOutcome outcome;
  std::size_t devices;
  const char* lastLine;
};

class SearchEnd : public ::testing::TestWithParam<EndCase>, public testing::LinkFixture {};

// Two foot switches are present in each case. Those found before the failure stay in the result
// and in the table count; the last log line tells which way the search ended.
TEST_P(SearchEnd, EndsAsTheFailureTableSays) {
  const EndCase c = GetParam();
  DeviceOperations operations(link);
  DeviceSearch search(operations);
  platform.AddFootSwitch();
  platform.AddFootSwitch();
  if (c.failAt >= 0 && !c.hardwareIdBuffer && !c.pathBuffer) platform.FailEnumerationAt(c.failAt, c.code);
  if (c.hardwareIdBuffer) platform.FailHardwareIdBufferAt(c.failAt);
  if (c.pathBuffer) platform.FailDevicePathBufferAt(c.failAt);
  const SearchResult result = search.Search();
  EXPECT_EQ(result.outcome, c.outcome);
  EXPECT_EQ(result.devices.size(), c.devices);
  EXPECT_EQ(tables.NumberOfTredboxes, static_cast<int>(c.devices));
  EXPECT_EQ(Logged().back(), c.lastLine);
}

// Failing at position 1 leaves one device found, failing at 0 none. An enumeration that stops with
// code 0 still counts as completed, while code 13 makes it a failure.
INSTANTIATE_TEST_SUITE_P(
    Rows, SearchEnd,
    ::testing::Values(
        EndCase{"NormalEnd", -1, 0, false, false, SearchOutcome::Completed, 2,
                "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)"},
        EndCase{"CodeZero", 1, 0, false, false, SearchOutcome::Completed, 1,
                "SetupDiEnumDeviceInterfacesUM(...) = false / ErrorStatus = 0"},
        EndCase{"OtherCode", 1, 13, false, false, SearchOutcome::EnumerationFailed, 1,
                "Error at SetupDiEnumDeviceInterfacesUM(...) / ErrorStatus = 13"},
        EndCase{"HardwareIdBuffer", 1, 0, true, false, SearchOutcome::AllocationFailed, 1,
                "Error at malloc(dwRegSize) / PropertyValueBuffer = NULL"},
        EndCase{"DetailBuffer", 0, 0, false, true, SearchOutcome::AllocationFailed, 0,
                "Error at malloc(StructureSize) / DetailedInterfaceDataStructure = NULL"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Search, MoreThan127FootSwitchesStopAt127) {
  // Three more than the limit. The search still ends as Completed, so the outcome does not reveal
  // that some devices were left out.
  for (int i = 0; i < 130; ++i) AddFootSwitch(1);
  const SearchResult result = search.Search();
  EXPECT_EQ(result.devices.size(), 127u);
  EXPECT_EQ(tables.NumberOfTredboxes, 127);
  EXPECT_EQ(result.outcome, SearchOutcome::Completed);
}

TEST_F(Search, ASecondSearchRenumbersAndReleasesTheEarlierHandles) {
  VirtualFootSwitch& first = AddFootSwitch(1);
  AddFootSwitch(2);
  ASSERT_EQ(search.Search().devices.size(), 2u);
  // Two devices with two handles each.
  EXPECT_EQ(platform.OpenHandleCount(), 4);
  platform.RemoveInterface(first.Path());  // unplugged: number 2 becomes number 1
  const SearchResult again = search.Search();
  ASSERT_EQ(again.devices.size(), 1u);
  EXPECT_EQ(again.devices[0].number, 1);
  EXPECT_EQ(again.devices[0].pedals, 2);
  // Only the remaining device's new pair is open. Had the earlier handles not been closed first,
  // the count would be higher.
  EXPECT_EQ(platform.OpenHandleCount(), 2);
}

TEST_F(Search, EndingTheSearchReleasesEveryHandle) {
  AddFootSwitch(3);
  {
    // Lives only inside this block, so leaving it runs the destructor while the platform and
    // tables can still be inspected. The table slot must be reset too, or it would keep a closed
    // handle.
    DeviceSearch scoped(operations);
    ASSERT_EQ(scoped.Search().devices.size(), 1u);
    EXPECT_EQ(platform.OpenHandleCount(), 2);
  }
  EXPECT_EQ(platform.OpenHandleCount(), 0);
  EXPECT_EQ(tables.WriteHandle[1], kInvalidHandle);
}

}  // namespace
}  // namespace tredbox
