// fails: random_device_reaches_the_machine_the_core_is_deterministic
#include <random>

unsigned breach() {
  std::random_device device;
  return device();
}
