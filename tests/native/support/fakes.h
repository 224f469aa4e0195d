#pragma once
// In-memory stand-ins for the platform interfaces, shared by the core's tests.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/poll_timer.h"
#include "ui/window_text.h"
#include "vocabulary/settings_store.h"
#include "watcher/journal_file.h"
#include "watcher/player_record.h"
#include "watcher/profile_file.h"

namespace orvanta::testing {

class InMemoryStore : public SettingsStore {
 public:
  StoredSetting readSetting(const std::string& section, const std::string& key) override {
    if (readsFail) return StoredSetting::unreadable();
    if (notText.count({section, key}) != 0) return StoredSetting::notText();
    auto it = values.find({section, key});
    return StoredSetting::ofText(it == values.end() ? std::string() : it->second);
  }
  bool writeSetting(const std::string& section, const std::string& key, const std::string& text) override {
    writes.push_back({section + "/" + key, text});
    if (writesFail) return false;
    notText.erase({section, key});
    values[{section, key}] = text;
    return true;
  }
  std::string value(const std::string& section, const std::string& key) const {
    auto it = values.find({section, key});
    return it == values.end() ? std::string() : it->second;
  }
  bool has(const std::string& section, const std::string& key) const { return values.count({section, key}) != 0; }

  std::map<std::pair<std::string, std::string>, std::string> values;
  std::set<std::pair<std::string, std::string>> notText;    // there, of a kind other than text
  std::vector<std::pair<std::string, std::string>> writes;  // "section/key", text, in order
  bool readsFail = false;
  bool writesFail = false;
};

// The window's fields, and how often each was written.
class FakeWindow : public WindowText {
 public:
  std::string text(Field field) const override {
    auto it = texts.find(field);
    return it == texts.end() ? std::string() : it->second;
  }
  void setText(Field field, std::string_view text) override {
    texts[field] = std::string(text);
    ++setCount[field];
  }
  void appendText(Field field, std::string_view text) override {
    texts[field] += text;
    ++appendCount[field];
  }
  bool minimised() const override { return isMinimised; }

  std::map<Field, std::string> texts;
  std::map<Field, int> setCount;
  std::map<Field, int> appendCount;
  bool isMinimised = false;
};

class FakeTimer : public PollTimer {
 public:
  void enable(unsigned milliseconds) override {
    enabled = true;
    intervals.push_back(milliseconds);
  }
  void setInterval(unsigned milliseconds) override { intervals.push_back(milliseconds); }
  std::optional<unsigned> interval() const {
    return intervals.empty() ? std::nullopt : std::optional<unsigned>(intervals.back());
  }

  std::vector<unsigned> intervals;
  bool enabled = false;
};

// An INI file as the profile functions see it: values cut to 254 characters; the
// file exists once written.
class InMemoryProfile : public ProfileFile {
 public:
  std::optional<std::string> readIni(const std::string& section, const std::string& key) override {
    if (held) return std::nullopt;
    if (unavailable) return std::string();
    auto it = values.find({section, key});
    return it == values.end() ? std::string() : it->second.substr(0, kLongestProfileValue);
  }
  WriteOutcome writeIni(const std::string& section, const std::string& key, const std::string& value) override {
    if (held) return WriteOutcome::Held;
    if (unavailable || readOnly) return WriteOutcome::Refused;
    values[{section, key}] = value;
    exists = true;
    return WriteOutcome::Written;
  }

  std::map<std::pair<std::string, std::string>, std::string> values;
  bool exists = false;
  bool held = false;         // another program holds it for now: neither read nor written
  bool unavailable = false;  // neither read nor written, for good
  bool readOnly = false;     // read, but every write is refused
};

// The journal's file: its bytes, every append's rows as given, and whether it takes them now.
class InMemoryJournalFile : public JournalFile {
 public:
  Appended append(std::string_view header, const std::vector<std::string>& rows) override {
    ++appends;
    if (held) return {AppendOutcome::Held, 0};
    if (refused) return {AppendOutcome::Refused, 0};
    if (bytes.empty()) bytes = header;
    for (const std::string& row : rows) bytes += row;
    return {AppendOutcome::Written, rows.size()};
  }

  std::string bytes;
  int appends = 0;
  bool held = false;     // another program holds it for now
  bool refused = false;  // it can't be written
};

// The per-victim file and the journal as texts; nullopt while one can't be read. Counts the reads of each.
class InMemoryRecordFiles : public RecordFiles {
 public:
  std::optional<std::string> victimFile() override {
    ++victimFileReads;
    return victims;
  }
  std::optional<std::string> journal() override {
    ++journalReads;
    return journalText;
  }

  std::optional<std::string> victims = std::string();
  std::optional<std::string> journalText = std::string();
  int victimFileReads = 0;
  int journalReads = 0;
};

}  // namespace orvanta::testing
