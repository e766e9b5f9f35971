// A fresh temporary folder that is the current folder while it lives.
#pragma once

#include <string>

namespace rr::test {

// The whole of a file's bytes; empty when it cannot be read.
std::string fileBytes(const std::string& path);

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
  std::string previous_;
};

}  // namespace rr::test
