#pragma once
// The statistics window's list of opponents as the player sees it: sorted by a column, narrowed by a filter on the
// name, and exported as shown. The rows are held once; what is shown is a list of their places.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/statistics_source.h"

namespace orvanta {

// Each byte's lower-case form, as the ANSI code page has it (the shell builds it); a byte maps to itself where
// case means nothing.
using CaseFolding = std::array<unsigned char, 256>;
CaseFolding asciiCaseFolding();

// A column's title in the list's header and in the exports' header lines.
const char* columnTitle(OpponentColumn column);

struct TableSort {
  OpponentColumn column = OpponentColumn::Kills;
  bool descending = true;
  bool operator==(const TableSort&) const = default;
};

class OpponentTable {
 public:
  explicit OpponentTable(const CaseFolding& folding = asciiCaseFolding());

  // The rows changed take their places, those at places not seen before join the others; the sort and the filter
  // stay.
  void update(std::vector<PlacedRow> changed);
  // A click on the column's header: a new column sorts its own first way (names A to Z, the others most or latest
  // first), the sorted column the other way round.
  void clickColumn(OpponentColumn column);
  void setFilter(std::string_view text);

  TableSort sort() const { return sort_; }
  std::size_t shownCount() const { return shown_.size(); }
  const OpponentRow& shownRow(std::size_t index) const { return rows_[shown_[index]]; }
  // Where the first shown row with this name is, or shownCount() when none is.
  std::size_t findShown(std::string_view name) const;

  // The shown rows after a header line: cells apart by tabs, lines ending in CR LF, a cell's own tabs and line
  // breaks made spaces.
  std::string tabSeparated() const;
  // The same as RFC 4180 comma-separated text.
  std::string commaSeparated() const;

 private:
  std::string folded(std::string_view text) const;
  bool before(std::uint32_t a, std::uint32_t b) const;
  // Takes the row out of the order, if it is there, and puts it where it now belongs.
  void moveIntoOrder(std::uint32_t row);
  void reorder();
  void refilter();

  // More changed rows than this at once are sorted afresh rather than moved one by one.
  static constexpr std::size_t kMostMovedOneByOne = 64;

  CaseFolding folding_;
  std::vector<OpponentRow> rows_;
  std::vector<std::array<std::string, kOpponentColumns>> foldedCells_;
  std::vector<std::uint32_t> sorted_;  // every row, in the sort's order
  std::vector<std::uint32_t> shown_;   // the sorted rows the filter lets through
  TableSort sort_;
  std::string filter_;  // folded
};

}  // namespace orvanta
