// The standard coroutine names for every compiler the game is built with: libc++ 13 (Emscripten's
// clang 14) has them only under std::experimental, in <experimental/coroutine>.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
