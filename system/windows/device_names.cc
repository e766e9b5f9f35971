#include "windows/device_names.h"

#include <array>
#include <optional>

namespace rr {
namespace {

constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool equalsUpper(std::string_view text, std::string_view upperText) {
  if (text.size() != upperText.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (upper(text[i]) != upperText[i]) return false;
  }
  return true;
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// \\.\ or \\?\ in any mix of slashes, or \??\: the prefixes that hand the
// rest of the name to the system's own namespace of devices.
std::optional<std::string_view> afterNamespacePrefix(std::string_view name) {
  if (name.size() < 4 || !isSeparator(name[3])) return std::nullopt;
  const bool local = isSeparator(name[0]) && isSeparator(name[1]) && (name[2] == '.' || name[2] == '?');
  const bool native = name[0] == '\\' && name[1] == '?' && name[2] == '?';
  if (!local && !native) return std::nullopt;
  return name.substr(4);
}

// After \\?\ a disk file is named by a drive and its folders (C:\...) or
// a share (UNC\server\...); a bare drive (C:) is the volume itself.
bool namesDiskPath(std::string_view rest) {
  const bool drive = rest.size() >= 3 && upper(rest[0]) >= 'A' && upper(rest[0]) <= 'Z' && rest[1] == ':' &&
                     isSeparator(rest[2]);
  const bool share = rest.size() >= 4 && equalsUpper(rest.substr(0, 3), "UNC") && isSeparator(rest[3]);
  return drive || share;
}

// Every name in the device namespace but a long spelling of a disk path:
// \\.\ names only devices; \\?\ and \??\ name devices and pipes too.
bool inDeviceNamespace(std::string_view name) {
  const std::optional<std::string_view> rest = afterNamespacePrefix(name);
  if (!rest) return false;
  return name[2] == '.' || !namesDiskPath(*rest);
}

// The part before an extension or a colon, without the blanks and dots
// that Windows drops from the end of a name.
std::string_view baseOf(std::string_view component) {
  component = component.substr(0, component.find_first_of(".:"));
  while (!component.empty() && (component.back() == ' ' || component.back() == '.'))
    component.remove_suffix(1);
  return component;
}

bool isNumberedPort(std::string_view base) {
  if (base.size() != 4 || base[3] < '1' || base[3] > '9') return false;
  return equalsUpper(base.substr(0, 3), "COM") || equalsUpper(base.substr(0, 3), "LPT");
}

}  // namespace

bool namesDevice(std::string_view name) {
  if (inDeviceNamespace(name)) return true;
  const std::size_t slash = name.find_last_of("\\/");
  std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  // A drive prefix such as "C:NUL" belongs to the path, not the name.
  if (slash == std::string_view::npos && last.size() >= 2 && last[1] == ':') last.remove_prefix(2);
  const std::string_view base = baseOf(last);
  if (isNumberedPort(base)) return true;
  for (const std::string_view device : kDevices) {
    if (equalsUpper(base, device)) return true;
  }
  return false;
}

}  // namespace rr
