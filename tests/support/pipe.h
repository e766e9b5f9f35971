// A pipe that a test holds; both ends close with it. A program that the
// test starts gets neither end, except as a standard stream.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace rr::test {

class Pipe {
 public:
  Pipe() {
    if (::pipe2(ends_, O_CLOEXEC) != 0) ends_[0] = ends_[1] = -1;
  }
  ~Pipe() {
    for (const int fd : ends_) ::close(fd);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  int readEnd() const { return ends_[0]; }
  int writeEnd() const { return ends_[1]; }

 private:
  int ends_[2];
};

}  // namespace rr::test
