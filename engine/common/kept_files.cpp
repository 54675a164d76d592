// Replacing a kept file whole: its new version beside it, then the rename.
#include "common/kept_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace korva::kept {

namespace {
std::string besidePath(const std::string& path) { return path + ".tmp"; }
}  // namespace

bool writeBeside(const std::string& path, const void* data, size_t size) {
  const std::string tmp = besidePath(path);
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  int err = ok ? 0 : errno;
  // Buffered bytes may reach the disk only at fclose, so its failure counts too, unless an fwrite
  // error is already held in err.
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    std::remove(tmp.c_str());
    // remove can overwrite errno, so the first failure's value is put back for the caller.
    errno = err;
  }
  return ok;
}

bool replaceable(const std::string& path) {
  std::error_code ec;
  // A missing path or a failed query gives false here, and so counts as replaceable.
  if (!std::filesystem::is_directory(path, ec)) return true;
  errno = EISDIR;
  return false;
}

bool putInPlace(const std::string& path) {
  if (!replaceable(path)) return false;
  return std::rename(besidePath(path).c_str(), path.c_str()) == 0;
}

void dropBeside(const std::string& path) {
  std::error_code ec;
  const std::string tmp = besidePath(path);
  // On POSIX remove also deletes an empty folder; the test limits it to regular files.
  if (std::filesystem::is_regular_file(tmp, ec)) std::remove(tmp.c_str());
}

}  // namespace korva::kept
