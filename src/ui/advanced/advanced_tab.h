#pragma once
// What the advanced dialog's frame expects of each of its eight tabs.

#include <QWidget>
#include <cstdint>

#include "model/pedal_record.h"

class AdvancedTab : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // Replaces the designer texts of the tab's controls with the Japanese ones.
  virtual void SetJapaneseTexts() = 0;
  // True when the tab decodes and writes this output mode.
  virtual bool ClaimsMode(std::uint8_t mode) const = 0;
  // Fills the tab's lists; runs once, before Decode or SetDefaults.
  virtual void FillLists() {}
  // Shows a record of a claimed mode; repairs out-of-range fields in `record` itself.
  virtual void Decode(tredbox::PedalRecord& record) = 0;
  // Shows the tab's defaults.
  virtual void SetDefaults() = 0;
  // Writes the tab's mode and only the fields that mode defines.
  virtual void Encode(tredbox::PedalRecord& record) const = 0;
  // The tab's Program enable flag.
  virtual bool ProgramEnabled() const = 0;

 signals:
  // Emitted by the tab's rule procedure each time it recomputes its flag.
  void programEnabledChanged(bool enabled);
};
