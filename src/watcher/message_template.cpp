/*
 * Fills a chat template in four passes of one search-and-copy helper, each building a new string
 * from the last.
 */
#include "watcher/message_template.h"

namespace orvanta {
namespace {

// The placeholder must not be empty, or the search would find it at the same place forever.
std::string replaceAll(std::string_view text, std::string_view placeholder, std::string_view value) {
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t found = text.find(placeholder); found != std::string_view::npos;
       found = text.find(placeholder, start)) {
    result.append(text.substr(start, found - start)).append(value);
    start = found + placeholder.size();
  }
  result.append(text.substr(start));
  return result;
}

}  // namespace

std::string expandTemplate(std::string_view messageTemplate, std::string_view victim, std::string_view total,
                           std::string_view time, std::string_view previous) {
  std::string text = replaceAll(messageTemplate, "%n", victim);
  // A victim "x%s" with a total of 12 becomes "x12" here.
  text = replaceAll(text, "%s", total);
  text = replaceAll(text, "%t", time);
  return replaceAll(text, "%i", previous);
}

}  // namespace orvanta
