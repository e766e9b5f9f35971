#!/usr/bin/env bash
# The wall between the core and the machine, read off the built libraries:
# every symbol that the core and console libraries use must be defined by
# those libraries themselves or be on the list below, each entry a family
# that the core really uses, with the reason it is harmless. Anything else
# of the C or C++ library fails: a write, getenv, isatty or fopen, a stream,
# a clock, a random device, the file system, and anything in a system
# folder. A new entry is a conscious choice, with its reason.
# Usage: check_core_symbols.sh NM LIBRARY...
set -euo pipefail
nm_tool="$1"
shift

defined=$(mktemp)
used=$(mktemp)
trap 'rm -f "$defined" "$used"' EXIT
# POSIX nm's portable listing, "name type value size", one line per symbol
# and a "library[member]:" line per member: type U (w and v weak) is used,
# every other is defined.
symbols=$("$nm_tool" -P "$@" | awk 'NF >= 2 && $1 !~ /:$/ { print $1, $2 }')
awk '$2 !~ /^[Uwv]$/ { print $1 }' <<<"$symbols" | sort -u >"$defined"
awk '$2 ~ /^[Uwv]$/ { print $1 }' <<<"$symbols" | sort -u >"$used"

# Each entry: an extended regular expression for the demangled name, a tab,
# the reason it stays inside the wall.
allowlist=$(cat <<'LIST'
^operator (new|delete)(\[\])?\(	the allocator behind strings and containers
^std::allocator<	the allocator behind strings and containers
^std::__throw_[a-z_]+\(	the C++ library's own throws (length, range, bad alloc) from strings and containers
^std::__glibcxx_assert_fail\(	the library's checks of indexes and preconditions (_GLIBCXX_ASSERTIONS)
^std::_Rb_tree_[a-z_]+\(	the node balancing of std::map and std::set
^std::__detail::_Prime_rehash_policy::	the bucket sizes of the unordered containers
^std::_Hash_bytes\(	the hash of strings for the unordered containers
^std::(to|from)_chars\(	numbers to and from text, in memory
^std::terminate\(\)$	what a throw out of a noexcept function calls
^__clang_call_terminate$	the same, through clang's helper
^__cxa_	exception support and guarded statics from the C++ ABI
^__cxxabiv1::|^vtable for __cxxabiv1::	the type information behind exceptions and dynamic_cast
^(typeinfo|typeinfo name|vtable) for std::[a-z_]*(exception|error|bad_[a-z_]+)$	the standard exception classes
^std::[a-z_]*(exception|error|bad_[a-z_]+)::(~?[a-z_]+\(|what\()	the standard exception classes
^__gxx_personality_v0$|^_Unwind_Resume$	unwinding for exceptions
^__dso_handle$	the owner of static destructors (registered through __cxa_atexit)
^__stack_chk_fail$|^_GLOBAL_OFFSET_TABLE_$|^__tls_get_addr$	code generation: the stack protector, position-independent code, thread-locals
^(memchr|memcmp|memcpy|memmove|memset|strlen)$	the C library's byte functions behind std::string and std::copy
^__(memchr|memcmp|memcpy|memmove|memset|strlen)_chk$	the same byte functions, fortified, in optimised hardened builds
^(l|ll)?abs$|^(fabs|trunc|floor|ceil|round)[fl]?$	pure number functions that std::abs and std::trunc call when not inlined
^__(asan|ubsan|sanitizer|lsan)_	the sanitizers' hooks in the asan build
LIST
)
allowed=$(cut -f1 <<<"$allowlist" | paste -sd'|')
breaches=$(comm -23 "$used" "$defined" | c++filt | grep -Ev "$allowed" || true)
if [[ -n "$breaches" ]]; then
  echo "the core or console libraries use symbols from outside the wall:" >&2
  echo "$breaches" >&2
  exit 1
fi
echo "core and console use only their own symbols and the C++ runtime"
