#include "ui/advanced/pointer_move_tab.h"

PointerMoveTab::PointerMoveTab(tredbox::UserMessages& /*messages*/, QWidget* parent) : AdvancedTab(parent) {}

void PointerMoveTab::SetJapaneseTexts() {}
bool PointerMoveTab::ClaimsMode(std::uint8_t mode) const { return mode == tredbox::PointerMove; }
void PointerMoveTab::Decode(tredbox::PedalRecord& /*record*/) {}
void PointerMoveTab::SetDefaults() {}
void PointerMoveTab::Encode(tredbox::PedalRecord& /*record*/) const {}
bool PointerMoveTab::ProgramEnabled() const { return true; }
