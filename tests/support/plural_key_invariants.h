/*
 * Goes through a PluralKeyOutputs without changing it and gathers the broken rules it finds into
 * one text, so that a test can compare the result with an empty string and a failure shows the
 * faults together. The number of outputs is judged first and a bad one ends the check, because it
 * decides which rows are in use. Rows in use and rows past them are then held to different rules.
 */
#pragma once
// The rules every editing operation on the plural key outputs keeps, checked from the
// outside: an empty text when they hold, otherwise what is wrong.

#include <sstream>
#include <string>

#include "model/plural_key_outputs.h"

namespace tredbox::testing {

inline std::string PluralKeyInvariantFault(const PluralKeyOutputs& m, bool allowEmptyFirstKeyWithMore = false) {
  std::ostringstream fault;
  const int n = m.PSKO_NumberOfOutput;
  if (n < 1 || n > 10) {
    fault << "number of outputs " << n;
    return fault.str();
  }
  // Outputs are counted from 0 but keys from 1: with three outputs the selected output may be 0 to
  // 2, while a row of three keys allows selected keys 1 to 3.
  if (m.PSKO_SelectedOutput < 0 || m.PSKO_SelectedOutput >= n) fault << "selected output " << m.PSKO_SelectedOutput << "; ";
  if (m.PSKO_NewOutputCharacter < 4 || m.PSKO_NewOutputCharacter > 29)
    fault << "new output character " << int{m.PSKO_NewOutputCharacter} << "; ";
  for (int r = 0; r < 10; ++r) {
    const auto i = static_cast<std::size_t>(r);
    const auto& row = m.PSKO_KeyData[i];
    const int count = m.PSKO_NumberOfKeys[i];
    if (m.PSKO_NewKeyNumber[i] < 30 || m.PSKO_NewKeyNumber[i] > 39)
      fault << "row " << r << " new key number " << m.PSKO_NewKeyNumber[i] << "; ";
    if (m.PSKO_NumberOfKeysOriginal[i] != count) fault << "row " << r << " original count differs; ";
    // A cleared row still has a count of 1 and selected key 1, not 0.
    if (r >= n) {
      bool zero = true;
      for (auto b : row) zero = zero && b == 0;
      if (!zero || count != 1 || m.PSKO_SelectedKey[i] != 1) fault << "unused row " << r << " not clear; ";
      continue;
    }
    // The count bounds the indexes into the row below, so a bad one must skip them.
    if (count < 1 || count > 6) {
      fault << "row " << r << " count " << count << "; ";
      continue;
    }
    // Keys fill bytes 1 to count without gaps: a count of 3 needs bytes 2 and 3 set and 4 to 6
    // zero.
    for (int k = 2; k <= count; ++k)
      if (row[static_cast<std::size_t>(k)] == 0) fault << "row " << r << " key " << k << " is zero; ";
    for (int k = count + 1; k <= 6; ++k)
      if (row[static_cast<std::size_t>(k)] != 0) fault << "row " << r << " key " << k << " after the count; ";
    // A zero first key means an output with no key, so it normally stands alone; the flag lets a
    // caller accept further keys behind it.
    if (row[1] == 0 && count != 1 && !allowEmptyFirstKeyWithMore) fault << "row " << r << " none with more keys; ";
    for (int k = 1; k <= count; ++k)
      if (row[static_cast<std::size_t>(k)] > 231) fault << "row " << r << " key " << k << " above 231; ";
    if (m.PSKO_SelectedKey[i] < 1 || m.PSKO_SelectedKey[i] > count)
      fault << "row " << r << " selected key " << m.PSKO_SelectedKey[i] << "; ";
  }
  return fault.str();
}

}  // namespace tredbox::testing
