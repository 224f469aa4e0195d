#pragma once
// The little of the file system that choosing between the per-victim file and
// its per-user copy needs.

#include <string>

namespace orvanta {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool exists(const std::string& path) = 0;
  // Creates every missing folder on the way to the file at path; false when one can't be made.
  virtual bool createFoldersFor(const std::string& path) = 0;
  // Copies the file at from to the new file to, without from's read-only mark; false when it can't.
  virtual bool copyFile(const std::string& from, const std::string& to) = 0;
  // Takes the read-only mark off the file at path; false when it had none, or keeps it.
  virtual bool makeWritable(const std::string& path) = 0;
};

}  // namespace orvanta
