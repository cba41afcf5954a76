/*
 * Turns the outcome of remembering a language into texts for the user. Each problem kind maps to
 * one marked text, which In translates and fills with the path and, where there is one, the reason
 * or the size limit. The two message functions wrap such texts for a message box, in the language
 * just chosen.
 */
#include "services/language_choice_texts.h"

#include "formats/file_name.h"
#include "model/text_catalogue.h"

namespace tredbox {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
#if defined(_WIN32)
// Decides which environment variable the NoSettingsFolder text names, so it must agree with the
// branches of LanguageChoiceFileIn.
constexpr bool kOnWindows = true;  // the folder for settings comes from APPDATA
#else
constexpr bool kOnWindows = false;  // from XDG_CONFIG_HOME or HOME
#endif

constexpr MarkedText kNoSettingsFolder =
    TREDBOX_TEXT("LanguageChoiceTexts", "ユーザーの設定を保存するフォルダーが分かりません（環境変数 HOME がありません）．");
constexpr MarkedText kNoSettingsFolderWindows =
    TREDBOX_TEXT("LanguageChoiceTexts", "ユーザーの設定を保存するフォルダーが分かりません（環境変数 APPDATA がありません）．");
// In these texts %1 is the path concerned and %2 the reason, or the byte limit in kTooLarge. A
// translation may move the numbers, but their meaning is fixed by the argument order in
// LanguageChoiceProblemText.
constexpr MarkedText kFolderNotMade = TREDBOX_TEXT("LanguageChoiceTexts", "%1：フォルダーを作成できません（%2）．");
constexpr MarkedText kFolderIsLink =
    TREDBOX_TEXT("LanguageChoiceTexts", "%1：リンクです．リンク先には何も書き込みません．");
constexpr MarkedText kFolderNotAFolder = TREDBOX_TEXT("LanguageChoiceTexts", "%1：フォルダーではありません．");
constexpr MarkedText kFileIsLink =
    TREDBOX_TEXT("LanguageChoiceTexts", "%1：リンクです．読み込みも置き換えもせず，そのままにしています．");
constexpr MarkedText kFileNotRegular =
    TREDBOX_TEXT("LanguageChoiceTexts", "%1：通常のファイルではありません．そのままにしています．");
constexpr MarkedText kTooLarge = TREDBOX_TEXT("LanguageChoiceTexts", "%1：大きすぎます（%2 バイトまで）．");
constexpr MarkedText kNotReadable = TREDBOX_TEXT("LanguageChoiceTexts", "%1：読み込めません（%2）．");
constexpr MarkedText kNotAChoice = TREDBOX_TEXT("LanguageChoiceTexts", "%1：ja または en の1行ではありません．");
constexpr MarkedText kNotWritten = TREDBOX_TEXT("LanguageChoiceTexts", "%1：書き込めません（%2）．");

constexpr MarkedText kChangedToJapanese =
    TREDBOX_TEXT("LanguageChoiceTexts", "表示言語を日本語にしました．次回の起動から日本語で表示されます．");
constexpr MarkedText kChangedToEnglish =
    TREDBOX_TEXT("LanguageChoiceTexts", "表示言語を英語にしました．次回の起動から英語で表示されます．");
constexpr MarkedText kNotRemembered = TREDBOX_TEXT("LanguageChoiceTexts", "表示言語を記憶できませんでした．");
constexpr MarkedText kOneRunWithOption = TREDBOX_TEXT(
    "LanguageChoiceTexts", "起動時に --lang=ja または --lang=en を付けると，その回の表示言語を選べます．");

// The arguments are only views, but WithArguments copies them into the returned string, so they
// need to live no longer than the call.
std::string In(Language language, const MarkedText& text, std::initializer_list<std::string_view> arguments = {}) {
  return WithArguments(TextIn(language, text), arguments);
}

}  // namespace

std::string LanguageChoiceProblemText(const LanguageChoiceProblem& problem, Language language) {
  using Kind = LanguageChoiceProblem::Kind;
  const std::string where = Utf8FromPath(problem.where);
  switch (problem.kind) {
    case Kind::None: return {};
    // This kind comes with an empty path, so its text has no %1 and names the unset variable
    // instead.
    case Kind::NoSettingsFolder: return In(language, kOnWindows ? kNoSettingsFolderWindows : kNoSettingsFolder);
    case Kind::FolderNotMade: return In(language, kFolderNotMade, {where, problem.reason});
    case Kind::FolderIsLink: return In(language, kFolderIsLink, {where});
    case Kind::FolderNotAFolder: return In(language, kFolderNotAFolder, {where});
    case Kind::FileIsLink: return In(language, kFileIsLink, {where});
    case Kind::FileNotRegular: return In(language, kFileNotRegular, {where});
    // The temporary from to_string lives until the whole return expression is done, by which time
    // its digits, "64", are copied into the result.
    case Kind::TooLarge: return In(language, kTooLarge, {where, std::to_string(kLanguageChoiceBytes)});
    case Kind::NotReadable: return In(language, kNotReadable, {where, problem.reason});
    case Kind::NotAChoice: return In(language, kNotAChoice, {where});
    case Kind::NotWritten: return In(language, kNotWritten, {where, problem.reason});
  }
  // Reached only by a value outside the enumerators. With no default in the switch, compilers can
  // warn when a new kind has no case.
  return {};
}

UserMessage LanguageChangedMessage(Language chosen) {
  UserMessage message;
  // Worded in the language chosen, not the one the windows are showing: choosing English gives the
  // English form of kChangedToEnglish.
  message.text = In(chosen, chosen == Language::English ? kChangedToEnglish : kChangedToJapanese);
  message.icon = MessageIcon::Information;
  return message;
}

UserMessage LanguageNotRememberedMessage(const LanguageChoiceProblem& problem, Language chosen) {
  UserMessage message;
  message.text = In(chosen, kNotRemembered);
  message.text += kLineBreak;
  // The middle of three parts: that the choice was not remembered, why, and how to pick a language
  // for a single run. With Kind::None this part would be an empty line, so callers should pass a
  // real problem.
  message.text += LanguageChoiceProblemText(problem, chosen);
  message.text += kLineBreak;
  message.text += In(chosen, kOneRunWithOption);
  message.icon = MessageIcon::Warning;
  return message;
}

}  // namespace tredbox
