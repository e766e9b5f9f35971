// fails: pipe2
// A call of glibc's GNU extensions, which POSIX.1-2008 does not have.
#include <fcntl.h>
#include <unistd.h>

int breach(int* ends) { return pipe2(ends, O_CLOEXEC); }
