#pragma once
// How work done side by side starts: on threads where the program has them, otherwise in turn
// when its result is asked for (the browser build has no threads).
#include <future>

namespace sf {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch TaskLaunch = std::launch::deferred;
#else
inline constexpr std::launch TaskLaunch = std::launch::async;
#endif

} // namespace sf
