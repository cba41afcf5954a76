#include "ui/advanced/wheel_rotation_tab.h"

WheelRotationTab::WheelRotationTab(tredbox::UserMessages& /*messages*/, QWidget* parent) : AdvancedTab(parent) {}

void WheelRotationTab::SetJapaneseTexts() {}
bool WheelRotationTab::ClaimsMode(std::uint8_t mode) const { return mode == tredbox::WheelRotation; }
void WheelRotationTab::Decode(tredbox::PedalRecord& /*record*/) {}
void WheelRotationTab::SetDefaults() {}
void WheelRotationTab::Encode(tredbox::PedalRecord& /*record*/) const {}
bool WheelRotationTab::ProgramEnabled() const { return true; }
