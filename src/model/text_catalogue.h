#pragma once
// The texts a user reads that live outside the windows (key names and explanations,
// modifier names, the setting description's lines, pedal names) are written once, in
// Japanese, where they are used, each marked with TREDBOX_TEXT or TREDBOX_TEXT3. Qt's
// lupdate finds the marks as it finds QT_TRANSLATE_NOOP and QT_TRANSLATE_NOOP3 (the
// target tredbox_update_translations) and keeps translations/tredbox_en.ts, where the
// English forms are written. The build turns that file into the English catalogue
// compiled in here, which TextIn reads: no file is read at run time, and the windows
// translate the same marks through Qt from the same file.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "model/language.h"

namespace tredbox {

// One marked text: its context (the group lupdate files it under), the Japanese text, and
// a disambiguation where one Japanese text has several English forms ("]" is two keys).
struct MarkedText {
  std::string_view context;
  std::string_view source;
  std::string_view disambiguation;
};

// The marks. Only string literals may stand in them: lupdate reads the source, not the
// compiled program.
#define TREDBOX_TEXT(context, source) (::tredbox::MarkedText{context, source, {}})
#define TREDBOX_TEXT3(context, source, disambiguation) (::tredbox::MarkedText{context, source, disambiguation})

// The text in `language`: the Japanese text itself, or its English form. A text the
// catalogue has no English form for stays Japanese (the catalogue's tests refuse that).
std::string_view TextIn(Language language, const MarkedText& text);

// `text` with %1, %2, ... (up to %9) replaced by the arguments in order, as Qt's
// QString::arg does: a text marks where a number or a name goes, so that each language
// puts it where its sentence needs it. A %n without an argument stays as it is.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

// One message of the English catalogue; `english` is empty where the .ts file has no
// finished translation.
struct CatalogueEntry {
  std::string_view context;
  std::string_view source;
  std::string_view disambiguation;
  std::string_view english;
};

// Every message of translations/tredbox_en.ts, ordered by context, source and
// disambiguation compared byte by byte, each once.
std::span<const CatalogueEntry> EnglishCatalogue();

}  // namespace tredbox
