#include "cli/doctor_examination.h"

namespace tredbox::cli {

DoctorReport ExamineFootSwitches(DeviceOperations& operations, const DoctorSystem& system, bool simulated,
                                 int waitMs) {
  SurveyOptions options;
  options.reportLengths = system.reportLengths;
  if (system.facts) {
    const HidrawAccessFacts& facts = *system.facts;
    // A foot switch another program talks to gets nothing from us: the replies would cross.
    options.mayOpen = [&facts](const SurveyedInterface& surveyed) {
      for (const HidrawNode& node : facts.nodes)
        if (node.devicePath == surveyed.path && !node.holders.empty()) return false;
      return true;
    };
  }
  const InterfaceSurvey survey = SurveyInterfaces(operations, options);
  return BuildDoctorReport(system.facts, system.user, survey, simulated, waitMs);
}

}  // namespace tredbox::cli
