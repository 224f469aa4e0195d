#include "watcher/virtual_store_profile.h"

namespace orvanta {

namespace {

// The length of the drive at the start of path: "C:" or "\\server\share".
std::size_t driveLength(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return 2;
  if (path.substr(0, 2) != "\\\\") return 0;
  const std::size_t share = path.find('\\', 2);
  if (share == std::string_view::npos || share == 2) return 0;
  const std::size_t afterShare = path.find('\\', share + 1);
  return afterShare == std::string_view::npos ? path.size() : afterShare;
}

}  // namespace

std::string perUserCopyPath(std::string_view localAppData, std::string_view path) {
  const std::size_t drive = driveLength(path);
  if (localAppData.empty() || drive == 0) return {};
  std::string copy(localAppData);
  if (copy.back() != '\\') copy += '\\';
  copy += "VirtualStore";
  const std::string_view rest = path.substr(drive);
  if (!rest.empty() && rest.front() != '\\') copy += '\\';
  return copy.append(rest);
}

std::optional<std::string> VirtualStoreProfile::readIni(const std::string& section, const std::string& key) {
  return readCopy().file.readIni(section, key);
}

WriteOutcome VirtualStoreProfile::writeIni(const std::string& section, const std::string& key,
                                           const std::string& value) {
  if (perUserCopyExists()) return writePerUserCopy(section, key, value);
  // Held is no refusal of the folder: a copy made now would take every later count away from the file.
  const WriteOutcome inFolder = inProgramFolder_.file.writeIni(section, key, value);
  if (inFolder != WriteOutcome::Refused || perUser_.path.empty()) return inFolder;
  // A folder that could not be made or a copy that failed this time (the file was held meanwhile, say) may
  // well work the next time: that refuses nothing for good.
  return makePerUserCopy() ? writePerUserCopy(section, key, value) : WriteOutcome::NotYet;
}

bool VirtualStoreProfile::perUserCopyExists() { return !perUser_.path.empty() && files_.exists(perUser_.path); }

bool VirtualStoreProfile::makePerUserCopy() {
  if (!files_.createFoldersFor(perUser_.path)) return false;
  // A copy without the counts already in the program's folder would hide them for good.
  return !files_.exists(inProgramFolder_.path) || files_.copyFile(inProgramFolder_.path, perUser_.path);
}

WriteOutcome VirtualStoreProfile::writePerUserCopy(const std::string& section, const std::string& key,
                                                   const std::string& value) {
  const WriteOutcome outcome = perUser_.file.writeIni(section, key, value);
  // Earlier builds copied a read-only file with its mark, and that copy is the one used for good.
  if (outcome != WriteOutcome::Refused || !files_.makeWritable(perUser_.path)) return outcome;
  return perUser_.file.writeIni(section, key, value);
}

}  // namespace orvanta
