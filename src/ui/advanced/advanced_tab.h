#pragma once
// What the advanced dialog's frame expects of each of its eight tabs.

#include <QWidget>
#include <cstdint>

#include "model/language.h"
#include "model/pedal_record.h"
#include "model/pedal_setting.h"

class AdvancedTab : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // Replaces the designer texts of the tab's controls with the ones the load shows: the
  // Japanese texts, or their translation where the windows' English is installed.
  virtual void SetJapaneseTexts() = 0;
  // The language of the texts the tab makes itself (key names and explanations, its
  // lines and warnings); Japanese unless the frame sets it before the load.
  void SetDisplayLanguage(tredbox::Language language) { displayLanguage_ = language; }
  // True when the tab decodes and writes this output mode.
  virtual bool ClaimsMode(std::uint8_t mode) const = 0;
  // Fills the tab's lists; runs once, before Decode or SetDefaults.
  virtual void FillLists() {}
  // Shows a setting of a claimed mode.
  virtual void Show(const tredbox::PedalSetting& setting) = 0;
  // Shows the tab's defaults.
  virtual void SetDefaults() = 0;
  // The setting the controls stand for, of the tab's mode (or of one of its two modes).
  virtual tredbox::PedalSetting Setting() const = 0;
  // The tab's Program enable flag.
  virtual bool ProgramEnabled() const = 0;

  // Shows a record of a claimed mode, after repairing its out-of-range fields in
  // `record` itself.
  void Decode(tredbox::PedalRecord& record) {
    tredbox::RepairForEditing(record);
    if (const auto setting = tredbox::Decode(record)) Show(*setting);
  }
  // Writes the tab's mode and only the bytes that mode defines.
  void Encode(tredbox::PedalRecord& record) const { tredbox::Encode(record, Setting()); }

 protected:
  tredbox::Language DisplayLanguage() const { return displayLanguage_; }

 signals:
  // Emitted by the tab's rule procedure each time it recomputes its flag.
  void programEnabledChanged(bool enabled);

 private:
  tredbox::Language displayLanguage_ = tredbox::Language::Japanese;
};
