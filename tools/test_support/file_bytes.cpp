/*
 * Stream buffer iterators skip no whitespace and binary mode keeps each CR; an empty file gives an
 * empty string.
 */
#include "test_support/file_bytes.h"

#include <fstream>
#include <iterator>

namespace orvanta::test_support {

std::optional<std::string> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace orvanta::test_support
