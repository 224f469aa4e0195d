#pragma once
// Per-victim counts that could not reach the file before the program closed, kept in
// the settings store until a later start has added them to it. The store can only
// read and write single values, so the counts sit in numbered entries behind one
// count of entries: "count", then "victim<n>", "kills<n>" and "planned<n>".

#include <cstddef>
#include <string>
#include <vector>

#include "vocabulary/settings_store.h"

namespace orvanta {

inline constexpr const char* kKeptCountsSection = "waiting";

struct KeptCount {
  std::string section;    // the victim's section in the file
  std::size_t kills = 0;  // to add to the value there
  // The value about to be written for them when they were last written, noted before
  // the write: a value in the file at or above it says the write happened. "" when no
  // write of them was under way.
  std::string planned;
};

class KeptCounts {
 public:
  explicit KeptCounts(SettingsStore& store) : store_(store) {}

  struct Entry {
    std::size_t number;
    KeptCount count;
  };
  // What the store keeps in its first `most` entries, those with kills left to add.
  std::vector<Entry> read(std::size_t most);
  // Notes the value about to be written for the entry's kills; false when the store
  // can't take it, and then they must not be written.
  bool notePlanned(std::size_t number, const std::string& value);
  // The entry's kills are in the file, or will never be: nothing is left to add.
  void forget(std::size_t number);
  // Keeps counts instead of everything kept so far. A store that refuses the first
  // write keeps what it held; one that fails later keeps the counts it took until then.
  void keep(const std::vector<KeptCount>& counts);

 private:
  bool write(const std::string& key, const std::string& text);

  SettingsStore& store_;
  bool keepsAny_ = false;  // the store holds entries, as far as this program has seen
};

}  // namespace orvanta
