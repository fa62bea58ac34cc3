#pragma once
// A whole file in one read. A byte-wise read (istreambuf_iterator) of the
// 256 KiB data files shows at every language switch and in the converter.

#include <fstream>
#include <string>

namespace di1 {

// The file's bytes, or what could be read of them (nothing when it cannot
// be opened). Bytes is a contiguous container of a byte type:
// std::string or std::vector<uint8_t>.
template <class Bytes = std::string>
Bytes ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
  Bytes bytes(size > 0 ? static_cast<size_t>(size) : 0, 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

}  // namespace di1
