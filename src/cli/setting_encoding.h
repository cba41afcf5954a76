#pragma once
// Encodes what `set` was asked for into a pedal setting record with the advanced
// dialog's own tab encoders, so the command line writes exactly the bytes the dialog
// would: the mode's bytes change, every other byte keeps what the record held.

#include "cli/setting_request.h"
#include "model/pedal_record.h"

namespace tredbox::cli {

void EncodeSetting(PedalRecord& record, const SettingRequest& request);

}  // namespace tredbox::cli
