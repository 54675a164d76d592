// Text files of the front end (decks, exports): written with CR LF in
// Latin-1, read with either line end. In memory the front end keeps text in
// UTF-8; a file's bytes are Latin-1, one byte per card column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva::front {

// UTF-8 to Latin-1 bytes; a character outside Latin-1 becomes "?".
std::string toLatin1(std::string_view utf8);
// Latin-1 bytes to UTF-8.
std::string fromLatin1(std::string_view latin1);

// The lines of a text, split at LF with a CR before it dropped.
std::vector<std::string> splitLines(std::string_view text);

// Reads a whole file's bytes; false when it cannot be opened or read.
bool readFileBytes(const std::string& path, std::string& bytes);

// Writes bytes to a temporary file beside path and puts it in place only once
// it is complete, so a failed write leaves an existing file whole. On failure
// returns false with the reason in error.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// Lines (UTF-8) as a Latin-1 text with CR LF line ends.
std::string textFileBytes(const std::vector<std::string>& lines);

}  // namespace korva::front
