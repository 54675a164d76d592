// Files kept between runs (the kept tapes, the data files, the punched
// cards) are replaced whole: the new version is written beside the file,
// as NAME.tmp, and put in its place only when complete, so that a run that
// fails or stops leaves the earlier version as it was.
#pragma once

#include <cstddef>
#include <string>

namespace korva::kept {

// Writes the bytes to the file beside path. False, with errno set, when it
// cannot be created or written; a file it began is then removed again.
bool writeBeside(const std::string& path, const void* data, size_t size);
// False, with errno EISDIR, when a folder stands in the file's place:
// nothing can be put there.
bool replaceable(const std::string& path);
// Puts the file beside path in its place. False, with errno set, when it
// cannot.
bool putInPlace(const std::string& path);
// Removes the file beside path, if there is one.
void dropBeside(const std::string& path);

}  // namespace korva::kept
