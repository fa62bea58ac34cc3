#pragma once
// Shared pieces of the fuzz harnesses: reading the fuzz input, where the
// demonstration firmware's files are, a scratch folder per process, and a
// way to report a broken promise as a finding.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/host.h"
#include "core/simulator.h"

namespace di1::fuzz {

// Reads the fuzz input front to back; past its end every byte reads as 0.
class InputReader {
 public:
  InputReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint16_t Word() {
    const uint8_t lo = Byte();
    return static_cast<uint16_t>(lo | (Byte() << 8));
  }
  // Everything not read yet.
  std::string_view Rest() const { return {reinterpret_cast<const char*>(data_) + pos_, size_ - pos_}; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// The build folder that holds the data files, the program image and the
// symbol file (DI1_FUZZ_BUILD_DIR overrides the folder the harness was built in).
std::string BuildDir();
// The source tree (DI1_FUZZ_SOURCE_DIR overrides).
std::string SourceDir();

// A fresh, empty folder for this process (under /dev/shm when it exists).
std::string ScratchDir(const std::string& name);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

// Fatal messages and warnings are expected under fuzzing: they say nothing
// (the core throws FatalError after a fatal message).
Host QuietHost();

// A simulator started on the demonstration data files, as the programs start.
std::unique_ptr<Simulator> StartedSimulator();

// One started simulator per harness process, made on first use: each input
// begins from it and copies back what it needs into its own simulator.
const Simulator& ReferenceSimulator();

// A page number from one input byte: the pages -1..23 and a few numbers beyond.
inline int32_t PageFromByte(uint8_t b) { return b % 32 - 2; }

// A broken promise of the code under test: prints `what` and aborts, which
// libFuzzer reports as a crash with the input that caused it.
[[noreturn]] void Finding(const std::string& what);

// Fills `bytes` with (i * step + offset) mod 256: a cheap way for a few input
// bytes to vary RAM or the text slots everywhere.
// The pattern repeats every 256 bytes, so it is copied block by block.
template <typename Array>
void FillPattern(Array& bytes, uint8_t step, uint8_t offset) {
  uint8_t block[256];
  for (int i = 0; i < 256; ++i) block[i] = static_cast<uint8_t>(i * step + offset);
  for (size_t at = 0; at < bytes.size(); at += 256)
    std::memcpy(bytes.data() + at, block, std::min<size_t>(256, bytes.size() - at));
}

}  // namespace di1::fuzz
