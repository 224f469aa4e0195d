/*
 * Turns the settings' totals, the session tally and the player's record into the texts, table rows
 * and chart days that the statistics window shows. Nothing worked out here is kept: figure() reads
 * its source afresh on each call and leaves ratios, durations and file states to the private
 * helpers. Rows and chart days come straight from the record. A table cell pairs its text with a
 * number where there is one, so the value stays usable apart from its formatting.
 */
#include "app/statistics_presenter.h"

#include <cstdio>
#include <optional>

#include "watcher/calendar.h"
#include "watcher/kill_stats.h"

namespace orvanta {
namespace {

constexpr const char* kNameHint = "Type  name  in the game's console so that Orvanta learns your in-game name.";
constexpr const char* kConsoleFound = "The game's console is found.";
constexpr const char* kConsoleNotFound = "The game's console is not found.";

constexpr std::uint64_t kMillisecondsPerMinute = 60 * 1000;
constexpr std::uint64_t kMinutesPerHour = 60;

// "45 min", "2 h 05 min".
std::string durationText(std::uint64_t milliseconds) {
  // Whole minutes, rounded down: 7,500,000 ms is 125 minutes and gives "2 h 05 min", while 59,999
  // ms gives "0 min".
  const std::uint64_t minutes = milliseconds / kMillisecondsPerMinute;
  char text[48] = {};
  if (minutes < kMinutesPerHour) {
    std::snprintf(text, sizeof text, "%llu min", static_cast<unsigned long long>(minutes));
  } else {
    std::snprintf(text, sizeof text, "%llu h %02u min", static_cast<unsigned long long>(minutes / kMinutesPerHour),
                  static_cast<unsigned>(minutes % kMinutesPerHour));
  }
  return text;
}

// "2027-01-02 18:04", the time as the player's clock showed it.
std::string lastText(const LocalTime& time) {
  char text[40] = {};
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", time.year, time.month, time.day, time.hour,
                time.minute);
  return text;
}

TableCell killsCell(const Opponent& opponent, const std::string& decimalSeparator) {
  // Without a count as a number, the stored text is shown unchanged and the cell carries no
  // number.
  if (!opponent.kills) return {opponent.killsAsStored, std::nullopt};
  return {countText(*opponent.kills, decimalSeparator), *opponent.kills};
}

TableCell lastCell(const std::optional<LocalTime>& last) {
  if (!last) return {};
  return {lastText(*last), static_cast<double>(utcSeconds(*last))};
}

}  // namespace

std::string StatisticsPresenter::figure(StatisticsFigure figure) const {
  switch (figure) {
    case StatisticsFigure::PlayerName:
      return in_.settings.text(Setting::PlayerName);
    case StatisticsFigure::NameHint:
      return in_.settings.text(Setting::PlayerName) == kDefaultName ? kNameHint : "";
    // Both totals are shown as stored, without parsing, so one that is not a number still appears
    // here while killsPerDeath() gives kNoRatio.
    case StatisticsFigure::TotalKills:
      return in_.settings.text(Setting::KillTotal);
    case StatisticsFigure::TotalDeaths:
      return in_.settings.text(Setting::DeathTotal);
    case StatisticsFigure::KillsPerDeath:
      return killsPerDeath();
    case StatisticsFigure::SessionKills:
      return std::to_string(in_.session.kills());
    case StatisticsFigure::SessionDeaths:
      return std::to_string(in_.session.deaths());
    case StatisticsFigure::SessionDuration:
      return durationText(playedMilliseconds());
    case StatisticsFigure::SessionKillsPerHour:
      return killsPerHour();
    case StatisticsFigure::ConsoleState:
      // An unset consoleFound counts as not found; calling an empty std::function would throw.
      return in_.consoleFound && in_.consoleFound() ? kConsoleFound : kConsoleNotFound;
    case StatisticsFigure::FilesState:
      return filesState();
  }
  return {};
}

std::vector<PlacedRow> StatisticsPresenter::opponentsChangedSince(std::uint64_t since) const {
  const std::vector<Opponent>& opponents = in_.record.opponents();
  std::vector<PlacedRow> rows;
  for (const std::size_t place : in_.record.opponentsChangedSince(since)) {
    // place is the index in the record's whole list, not among the rows returned: if only the
    // opponent at 7 changed, the result is a single row with place 7.
    const Opponent& opponent = opponents[place];
    rows.push_back({place,
                    {TableCell{opponent.name, std::nullopt}, killsCell(opponent, in_.numbers.decimalSeparator),
                     TableCell{std::to_string(opponent.deaths), static_cast<double>(opponent.deaths)},
                     lastCell(opponent.last)}});
  }
  return rows;
}

std::vector<ChartDay> StatisticsPresenter::chart() const {
  std::vector<ChartDay> chart;
  // Today's date is asked for on each call, so a chart made after midnight goes by the new day.
  // The label is the day of the month alone: 2027-01-02 gives "2".
  for (const DayCounts& day : in_.record.lastDays(dateOf(in_.localClock.now()), kChartDays)) {
    chart.push_back({std::to_string(day.date.day), day.kills, day.deaths});
  }
  return chart;
}

std::string StatisticsPresenter::killsPerDeath() const {
  // The totals are text in the user's number format, so they are parsed with that same format.
  const std::optional<double> kills = parseRegionalNumber(in_.settings.text(Setting::KillTotal), in_.numbers);
  const std::optional<double> deaths = parseRegionalNumber(in_.settings.text(Setting::DeathTotal), in_.numbers);
  if (!kills || !deaths) return kNoRatio;
  // Checked before the division: 12 kills and 0 deaths give kNoDeathsYet, 12 kills and 5 deaths
  // give 2.40.
  if (*deaths == 0) return kNoDeathsYet;
  return decimals(*kills / *deaths);
}

std::string StatisticsPresenter::killsPerHour() const {
  const std::uint64_t played = playedMilliseconds();
  // A very short time would blow the rate up, one kill after a second reading as 3,600 an hour,
  // and no time at all would divide by zero.
  if (played < kMillisecondsPerMinute) return kUnderAMinute;
  const double hours = static_cast<double>(played) / static_cast<double>(kMillisecondsPerMinute * kMinutesPerHour);
  return decimals(in_.session.kills() / hours);
}

std::string StatisticsPresenter::filesState() const {
  const bool victims = in_.record.victimFileRead();
  const bool journal = in_.record.journalRead();
  if (victims && journal) return {};
  // The first case must test both files, since the second looks only at the victim file.
  const std::string what = !victims && !journal ? in_.victimFileName + " or the journal"
                           : !victims           ? in_.victimFileName
                                                : std::string("the journal");
  return "Can't read " + what + " right now; trying again.";
}

std::uint64_t StatisticsPresenter::playedMilliseconds() const {
  const std::uint64_t now = in_.clock.milliseconds();
  // The readings are unsigned: a clock reading before the start would wrap to a huge duration, so
  // it counts as 0.
  return now > in_.startedAt ? now - in_.startedAt : 0;
}

// Two decimals, with the user's decimal separator where the code page holds it.
std::string StatisticsPresenter::decimals(double value) const {
  char text[64] = {};
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string shown(text);
  const std::size_t point = shown.find('.');
  // With "," as separator, "2.40" becomes "2,40"; an empty separator leaves the point in place.
  if (point != std::string::npos && !in_.numbers.decimalSeparator.empty()) {
    shown.replace(point, 1, in_.numbers.decimalSeparator);
  }
  return shown;
}

}  // namespace orvanta
