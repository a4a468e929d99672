#pragma once
// The one place that includes the coroutine header: the browser toolchain only has the
// experimental one, so everything else uses sf::coro.
#if __has_include(<coroutine>)
#include <coroutine>
namespace sf::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace sf::coro
#else
#include <experimental/coroutine>
namespace sf::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace sf::coro
#endif
