/*
 * Checks how the opponent table orders, narrows and exports its rows. update() puts rows at given
 * places, clickColumn() and setFilter() change the view, and the shown rows, findShown() and the
 * two exports read that view. Sort and filter last from call to call, so the steps within a test
 * build on each other and their order matters.
 */
#include "ui/opponent_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/fake_statistics_source.h"

namespace orvanta {
namespace {

// A cell with an order sorts by that number; one without it sorts by its text, after the numbers.
TableCell cell(std::string text, std::optional<double> order = std::nullopt) { return {std::move(text), order}; }

// Missing kills become the text "x7", missing deaths and a missing last time an empty cell. Deaths
// left out altogether count as 0, which is a number.
OpponentRow row(std::string name, std::optional<double> kills, std::optional<double> deaths = 0.0,
                std::optional<double> last = std::nullopt) {
  const auto numberCell = [](std::optional<double> value, std::string otherwise) {
    return value ? cell(std::to_string(static_cast<long long>(*value)), value) : cell(std::move(otherwise));
  };
  // The cells stand in the order of the export's header: name, kills, deaths, last.
  return {cell(std::move(name)), numberCell(kills, "x7"), numberCell(deaths, ""),
          last ? cell("day " + std::to_string(static_cast<int>(*last)), last) : cell("")};
}

std::vector<std::string> shownNames(const OpponentTable& table) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < table.shownCount(); ++i) names.push_back(table.shownRow(i)[0].text);
  return names;
}

// Kills 5, 5, 2 and a kill count that is no number; deaths and the last time both ways.
std::vector<OpponentRow> opponents() {
  return {row("bravo", 5, 1, 20), row("Alpha", 5, 3, 10), row("charlie", 2, 0), row("Delta", std::nullopt, 2, 30)};
}

// The flag in the sort is true for highest first. A new table already sorts by kills that way, so
// one click on Kills turns it round. Turning it round leaves ties alone: Alpha stays before bravo
// at 5 kills each, and Delta, without a number, stays last.
TEST(OpponentTable, SortsByTheClickedColumnFirstItsOwnWayThenBack) {
  const struct {
    std::vector<OpponentColumn> clicks;
    TableSort sort;
    std::vector<std::string> names;
  } cases[] = {
      // Most kills first; equal kills by name, any case; a count that is no number after every number.
      {{}, {OpponentColumn::Kills, true}, {"Alpha", "bravo", "charlie", "Delta"}},
      {{OpponentColumn::Kills}, {OpponentColumn::Kills, false}, {"charlie", "Alpha", "bravo", "Delta"}},
      {{OpponentColumn::Name}, {OpponentColumn::Name, false}, {"Alpha", "bravo", "charlie", "Delta"}},
      {{OpponentColumn::Name, OpponentColumn::Name},
       {OpponentColumn::Name, true},
       {"Delta", "charlie", "bravo", "Alpha"}},
      {{OpponentColumn::Deaths}, {OpponentColumn::Deaths, true}, {"Alpha", "Delta", "bravo", "charlie"}},
      // Latest first; never seen in the journal comes last either way.
      {{OpponentColumn::Last}, {OpponentColumn::Last, true}, {"Delta", "bravo", "Alpha", "charlie"}},
      {{OpponentColumn::Last, OpponentColumn::Last},
       {OpponentColumn::Last, false},
       {"Alpha", "bravo", "Delta", "charlie"}},
      // Another column starts again its own way.
      {{OpponentColumn::Name, OpponentColumn::Name, OpponentColumn::Kills}, {OpponentColumn::Kills, true},
       {"Alpha", "bravo", "charlie", "Delta"}},
  };
  // Each case needs a new table, because clicks add up: a sort left by the case before would
  // change what the first click does.
  for (const auto& c : cases) {
    OpponentTable table;
    table.update(testing::placed(opponents()));
    for (OpponentColumn column : c.clicks) table.clickColumn(column);
    EXPECT_EQ(table.sort(), c.sort);
    EXPECT_EQ(shownNames(table), c.names) << "after " << c.clicks.size() << " clicks";
  }
}

TEST(OpponentTable, TextCellsSortAnyCaseAfterNumbers) {
  OpponentTable table;
  // Two rows are written out cell by cell to give kills texts in mixed case. Compared byte by
  // byte, "X2" would come before "x1".
  table.update(testing::placed({row("a", std::nullopt), row("b", 1), {cell("c"), cell("X2"), cell(""), cell("")},
                 {cell("d"), cell("x1"), cell(""), cell("")}}));
  table.clickColumn(OpponentColumn::Kills);  // fewest first: 1, then "x1", "X2", then "x7"
  EXPECT_EQ(shownNames(table), (std::vector<std::string>{"b", "d", "c", "a"}));
}

TEST(OpponentTable, FilterNarrowsByNameAnyCaseAndKeepsTheSort) {
  CaseFolding ansi = asciiCaseFolding();
  ansi[0xC4] = 0xE4;  // the code page's upper-case A umlaut
  // The table folds case by the map it is given; the entry added above is what lets the filter
  // "\xC4R" find "\xE4rger".
  OpponentTable table(ansi);
  std::vector<OpponentRow> rows = opponents();
  rows.push_back(row("\xE4rger", 1));
  rows.push_back(row("[Clan]^Leader", 9));
  table.update(testing::placed(rows));
  const struct {
    const char* filter;
    std::vector<std::string> names;
  } cases[] = {
      {"A", {"[Clan]^Leader", "Alpha", "bravo", "charlie", "Delta"}},
      {"LPH", {"Alpha"}},
      {"\xC4R", {"\xE4rger"}},
      {"]^l", {"[Clan]^Leader"}},
      {"zz", {}},
      {"", {"[Clan]^Leader", "Alpha", "bravo", "charlie", "\xE4rger", "Delta"}},
  };
  // One table serves all the filters: each replaces the one before, and the empty one after "zz"
  // brings back all rows, so filtering hides rows and doesn't drop them.
  for (const auto& c : cases) {
    table.setFilter(c.filter);
    EXPECT_EQ(shownNames(table), c.names) << c.filter;
  }
  table.setFilter("l");
  table.clickColumn(OpponentColumn::Name);
  EXPECT_EQ(shownNames(table), (std::vector<std::string>{"[Clan]^Leader", "Alpha", "charlie", "Delta"}));
  // A changed row takes its place, a new one joins the others: sort and filter stay.
  table.update({{0, row("Zola", 1)}, {6, row("Bob", 3)}});
  // Place 0 was bravo, which Zola replaces. Place 6 is one past the six rows, so Bob is added, but
  // his name has no "l" and the filter hides him.
  EXPECT_EQ(shownNames(table), (std::vector<std::string>{"[Clan]^Leader", "Alpha", "charlie", "Delta", "Zola"}));
  EXPECT_EQ(table.findShown("Zola"), 4u);
  EXPECT_EQ(table.findShown("Bob"), 5u);  // not shown: one past the last
}

// Taken all at once, or a few changed at a time, the rows end in the same order.
TEST(OpponentTable, ManyRowsAtOnceAndChangedOnesOneByOneSortAlike) {
  std::vector<OpponentRow> rows;
  // The small remainders make many rows tie on kills, so the order by name is tested as well.
  for (int i = 0; i < 200; ++i) rows.push_back(row("p" + std::to_string(i), i % 7, i % 3, i % 11));
  OpponentTable atOnce;
  atOnce.update(testing::placed(rows));
  OpponentTable oneByOne;
  // Places come in rising order, so each update adds its row just past the last one.
  for (std::size_t place = 0; place < rows.size(); ++place) oneByOne.update({{place, rows[place]}});
  EXPECT_EQ(shownNames(oneByOne), shownNames(atOnce));
  const std::vector<std::string> names = shownNames(atOnce);
  EXPECT_EQ(names.front(), "p104");  // most kills (6), then names in order
  rows[104] = row("p104", 0);
  atOnce.update({{104, rows[104]}});
  // The same change arrives as one row in one table and as all 200 rows in the other, 199 of them
  // unchanged; both must end alike.
  oneByOne.update(testing::placed(rows));
  EXPECT_EQ(shownNames(atOnce), shownNames(oneByOne));
  // With p104 down to 0 kills, p111 is next at 6. Names compare as text, so it comes before "p13"
  // and "p6".
  EXPECT_EQ(shownNames(atOnce).front(), "p111");
}

TEST(OpponentTable, ExportsTheShownRowsWithAHeaderLine) {
  OpponentTable table;
  table.update(testing::placed(
      {row("tab\there", 4), row("line\r\nbreak, \"quoted\"", 2), row(std::string(200, 'n') + "^", 1)}));
  table.setFilter("e");
  // The tab, CR and LF inside a name each become one space, hence two in "line  break", so a name
  // can't split a row or column. Quotes stay as they are.
  EXPECT_EQ(table.tabSeparated(),
            "Name\tKills\tDeaths\tLast\r\n"
            "tab here\t4\t0\t\r\n"
            "line  break, \"quoted\"\t2\t0\t\r\n");
  // Here names keep their characters. A field with a line break, comma or quote is put in quotes
  // and its own quotes are doubled; a tab alone needs none.
  EXPECT_EQ(table.commaSeparated(),
            "Name,Kills,Deaths,Last\r\n"
            "tab\there,4,0,\r\n"
            "\"line\r\nbreak, \"\"quoted\"\"\",2,0,\r\n");
  table.setFilter("^");
  // A name of 201 characters is exported whole.
  EXPECT_EQ(table.commaSeparated(), "Name,Kills,Deaths,Last\r\n" + std::string(200, 'n') + "^,1,0,\r\n");
  table.setFilter("nothing");
  // With no rows shown the header line remains.
  EXPECT_EQ(table.tabSeparated(), "Name\tKills\tDeaths\tLast\r\n");
}

}  // namespace
}  // namespace orvanta
