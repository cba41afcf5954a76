#pragma once
// The doctor's report as one JSON document: the same facts as the text, by name.

#include <nlohmann/json.hpp>

#include "cli/doctor_report.h"

namespace tredbox::cli {

nlohmann::ordered_json DoctorReportJson(const DoctorReport& report);

}  // namespace tredbox::cli
