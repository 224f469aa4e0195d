/*
 * Keeps rows at fixed places, with a sorted and filtered view over them, and writes that view out
 * as text. rows_ and foldedCells_ run in parallel, the second holding the case-folded cells for
 * comparing and searching; sorted_ and shown_ hold place numbers into both. Changes flow one way:
 * the rows, then sorted_, then shown_, which refilter rebuilds from sorted_. An index into the
 * shown rows therefore keeps its meaning only until the next update, column click or filter
 * change.
 */
#include "ui/opponent_table.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "vocabulary/csv.h"

namespace orvanta {
namespace {

// This order sets the order of the exported columns; the cell itself is fetched by the column's
// enum value through at().
constexpr std::array kColumns{OpponentColumn::Name, OpponentColumn::Kills, OpponentColumn::Deaths,
                              OpponentColumn::Last};

std::size_t at(OpponentColumn column) { return static_cast<std::size_t>(column); }

// Below zero when a comes first, above when b does. A cell with an order comes before one without in either
// direction of the sort; only the orders and the texts are reversed.
int compareCells(const TableCell& a, const TableCell& b, const std::string& foldedA, const std::string& foldedB,
                 bool descending) {
  if (a.order.has_value() != b.order.has_value()) return a.order ? -1 : 1;
  int result = 0;
  if (a.order) {
    // Orders that are equal give 0, which lets before() go on to the names. For 5 against 3 the
    // result is 1, and -1 once reversed for a descending sort, so the 5 comes first.
    result = *a.order < *b.order ? -1 : (*b.order < *a.order ? 1 : 0);
  } else {
    result = foldedA.compare(foldedB);
  }
  return descending ? -result : result;
}

// A cell of the tab-separated text: its tabs and line breaks would break the row.
std::string tabCell(std::string_view text) {
  std::string cell(text);
  std::replace_if(cell.begin(), cell.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return cell;
}

// The cell function makes a text fit for the format and is applied to the titles as well as to the
// rows. With no rows shown, the header line is still written.
template <typename Cell>
std::string exported(const OpponentTable& table, char separator, Cell cell) {
  std::string text;
  const auto line = [&](auto textOf) {
    for (OpponentColumn column : kColumns) {
      if (column != kColumns.front()) text += separator;
      text += cell(textOf(column));
    }
    text += "\r\n";
  };
  line([](OpponentColumn column) { return std::string_view(columnTitle(column)); });
  for (std::size_t i = 0; i < table.shownCount(); ++i) {
    line([&](OpponentColumn column) { return std::string_view(table.shownRow(i)[at(column)].text); });
  }
  return text;
}

}  // namespace

CaseFolding asciiCaseFolding() {
  CaseFolding folding{};
  for (std::size_t byte = 0; byte < folding.size(); ++byte) {
    // 'C' is 67, so 67 - 65 + 97 = 99, which is 'c'. Bytes from 128 up stay as they are.
    folding[byte] = static_cast<unsigned char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
  }
  return folding;
}

const char* columnTitle(OpponentColumn column) {
  switch (column) {
    case OpponentColumn::Name:
      return "Name";
    case OpponentColumn::Kills:
      return "Kills";
    case OpponentColumn::Deaths:
      return "Deaths";
    case OpponentColumn::Last:
      return "Last";
  }
  return "";
}

OpponentTable::OpponentTable(const CaseFolding& folding) : folding_(folding) {}

std::string OpponentTable::folded(std::string_view text) const {
  std::string result(text);
  // The cast to unsigned char comes first because a plain char may be signed, and a byte from 128
  // up would then be a negative index.
  for (char& c : result) c = static_cast<char>(folding_[static_cast<unsigned char>(c)]);
  return result;
}

void OpponentTable::update(std::vector<PlacedRow> changed) {
  // A few rows, as a kill changes them, each move to their new place in the order; many are sorted afresh.
  const bool fewChanged = changed.size() <= kMostMovedOneByOne;
  for (PlacedRow& placed : changed) {
    if (placed.place >= rows_.size()) {
      rows_.resize(placed.place + 1);
      foldedCells_.resize(placed.place + 1);
    }
    for (std::size_t column = 0; column < kOpponentColumns; ++column) {
      // The folded cells are made before the row is moved from below, and before moveIntoOrder,
      // which compares by them.
      foldedCells_[placed.place][column] = folded(placed.row[column].text);
    }
    rows_[placed.place] = std::move(placed.row);
    // Each row is moved as soon as its data changes, while the rest of sorted_ is still in order.
    // Storing all the rows first would leave the binary search working on a list that is out of
    // order.
    if (fewChanged) moveIntoOrder(static_cast<std::uint32_t>(placed.place));
  }
  if (fewChanged) {
    refilter();
    return;
  }
  sorted_.resize(rows_.size());
  // Starting again from 0, 1, 2 and so on brings newly added places into the order too.
  std::iota(sorted_.begin(), sorted_.end(), std::uint32_t{0});
  reorder();
}

void OpponentTable::moveIntoOrder(std::uint32_t row) {
  // The search is linear and by number, because the row's cells have already changed and its old
  // position no longer fits the order.
  const auto was = std::find(sorted_.begin(), sorted_.end(), row);
  if (was != sorted_.end()) sorted_.erase(was);
  const auto place = std::upper_bound(sorted_.begin(), sorted_.end(), row,
                                      [this](std::uint32_t a, std::uint32_t b) { return before(a, b); });
  sorted_.insert(place, row);
}

void OpponentTable::clickColumn(OpponentColumn column) {
  if (column == sort_.column) {
    sort_.descending = !sort_.descending;
  } else {
    sort_ = {column, column != OpponentColumn::Name};
  }
  reorder();
}

void OpponentTable::setFilter(std::string_view text) {
  filter_ = folded(text);
  refilter();
}

// Rows the sorted column holds alike keep the order of their names, A to Z, then the order they came in.
bool OpponentTable::before(std::uint32_t a, std::uint32_t b) const {
  const std::size_t column = at(sort_.column);
  const int byColumn = compareCells(rows_[a][column], rows_[b][column], foldedCells_[a][column],
                                    foldedCells_[b][column], sort_.descending);
  if (byColumn != 0) return byColumn < 0;
  const std::size_t name = at(OpponentColumn::Name);
  const int byName = foldedCells_[a][name].compare(foldedCells_[b][name]);
  if (byName != 0) return byName < 0;
  const int byText = rows_[a][name].text.compare(rows_[b][name].text);
  // The original text decides between names that differ only in case, so "Bob" precedes "bob". The
  // place decides last, so no two rows tie, and std::sort, which is not stable, agrees with
  // moveIntoOrder.
  return byText != 0 ? byText < 0 : a < b;
}

void OpponentTable::reorder() {
  std::sort(sorted_.begin(), sorted_.end(), [this](std::uint32_t a, std::uint32_t b) { return before(a, b); });
  refilter();
}

void OpponentTable::refilter() {
  shown_.clear();
  const std::size_t name = at(OpponentColumn::Name);
  for (std::uint32_t row : sorted_) {
    // The filter may match anywhere in the name. An empty filter is found at position 0 of each
    // name and so lets all rows through.
    if (foldedCells_[row][name].find(filter_) != std::string::npos) shown_.push_back(row);
  }
}

std::size_t OpponentTable::findShown(std::string_view name) const {
  const std::size_t column = at(OpponentColumn::Name);
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    // Compares the name exactly, case included, unlike the filter.
    if (rows_[shown_[i]][column].text == name) return i;
  }
  return shown_.size();
}

std::string OpponentTable::tabSeparated() const { return exported(*this, '\t', tabCell); }

std::string OpponentTable::commaSeparated() const { return exported(*this, ',', csvField); }

}  // namespace orvanta
