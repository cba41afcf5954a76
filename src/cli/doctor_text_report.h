#pragma once
// The doctor's report as text for a terminal: the system's facts, then one block per
// interface with its state, problem and fix, then the summary.

#include <ostream>

#include "cli/doctor_report.h"

namespace tredbox::cli {

void PrintDoctorReport(std::ostream& out, const DoctorReport& report);

}  // namespace tredbox::cli
