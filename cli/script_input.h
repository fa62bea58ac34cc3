#pragma once
// The runner's script as a stream that remembers a failed read: a folder
// given as the script, a read error of the disk or of standard input is
// reported and ends the run, instead of looking like the end of the script.

#include <streambuf>
#include <string>

namespace di1::cli {

class ScriptInput : public std::streambuf {
 public:
  // Opens `path`; an empty path reads standard input.
  explicit ScriptInput(const std::string& path);
  ~ScriptInput() override;
  ScriptInput(const ScriptInput&) = delete;
  ScriptInput& operator=(const ScriptInput&) = delete;

  bool opened() const { return fd_ >= 0; }
  // The system's text for a failed open or read; empty while all is well.
  const std::string& failure() const { return failure_; }

 protected:
  int_type underflow() override;

 private:
  int fd_ = -1;
  bool ownsFd_ = false;
  std::string failure_;
  char buffer_[64 * 1024];
};

}  // namespace di1::cli
