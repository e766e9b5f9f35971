// fails symbols: std::random_device::
#include <random>

unsigned breach() {
  std::random_device device;
  return device();
}
