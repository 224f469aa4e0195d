#pragma once
// The journal's text read back into entries, row by row: RFC 4180 fields (a quoted field may hold commas, doubled
// quotes and line breaks), rows ending in CR LF or LF. A row that can't be read, edited by hand or cut short by a
// crash, is skipped and counted; it never stops the rows after it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "watcher/journal_row.h"
#include "watcher/local_clock.h"

namespace orvanta {

// The time as isoTime writes it, read back; nullopt for any other text, or a date or time that does not exist.
std::optional<LocalTime> localTimeOf(std::string_view iso);

class JournalReader {
 public:
  // text: rows one after another, the journal's header line first or not. It must outlive the reader.
  explicit JournalReader(std::string_view text);

  // The next row that reads as an entry, into entry (whose name's storage is reused); false once no row is left.
  bool next(JournalEntry& entry);
  // The rows skipped so far; empty lines are not rows.
  std::size_t skipped() const { return skipped_; }

 private:
  static constexpr std::size_t kFields = 4;
  enum class FieldEnd { Comma, Row, Broken };

  // Reads the fields of the row that the text left begins with, and moves past it; false when it is not four
  // whole fields.
  bool readRow();
  FieldEnd readField(std::size_t field);
  FieldEnd readQuotedField(std::size_t field);
  FieldEnd endOfField(std::size_t at);
  bool takeEntry(JournalEntry& entry);

  std::string_view rest_;
  std::size_t skipped_ = 0;
  std::array<std::string_view, kFields> fields_;  // the row's, in the text or in undoubled_
  std::array<std::string, kFields> undoubled_;    // quoted fields with doubled quotes, their storage reused
};

}  // namespace orvanta
