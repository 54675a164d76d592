/*
 * Converts text between UTF-8 and Latin-1, splits and joins lines, and moves whole files to and
 * from disk. The file functions handle raw bytes and do no conversion, so callers pair them with
 * the text functions: textFileBytes prepares what writeFileAtomically stores, and splitLines cuts
 * up what readFileBytes returns.
 */
#include "text_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace korva::front {

std::string toLatin1(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // The lead byte gives the sequence length; 1 marks a byte that cannot start a sequence.
    int len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    unsigned cp = 0;
    bool ok = len > 1 && i + static_cast<size_t>(len) <= s.size();
    if (ok) {
      // Keeps the lead byte's payload bits, 5, 4 or 3 of them. For C3 A9 that is 3, and adding the
      // next six bits gives E9.
      cp = c & (0x3F >> (len - 1));
      for (int k = 1; k < len; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((cc & 0xC0) != 0x80) ok = false;
        cp = (cp << 6) | (cc & 0x3F);
      }
    }
    out += ok && cp < 0x100 ? static_cast<char>(cp) : '?';
    // A malformed sequence advances by one byte, so decoding resumes at the next one; a valid
    // character beyond Latin-1 is skipped whole and leaves one "?".
    i += ok ? static_cast<size_t>(len) : 1;
  }
  return out;
}

std::string fromLatin1(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      // Two bytes always suffice below 0x100: E9 becomes C3 A9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A final LF adds no empty line, but blank lines in between are kept.
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    auto line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

bool readFileBytes(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const auto size = in.tellg();
  if (size < 0) return false;
  bytes.assign(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(bytes.data(), size);
  return static_cast<bool>(in) || in.gcount() == size;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  const std::string temp = path + ".tmp";
  {
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
      error = std::strerror(errno);
      return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose may overwrite errno, so the reason for a failed write is saved first.
    const int saved = errno;
    // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
      error = std::strerror(written ? errno : saved);
      std::remove(temp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = ec.message();
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

std::string textFileBytes(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) {
    out += toLatin1(l);
    out += "\r\n";
  }
  return out;
}

}  // namespace korva::front
