/*
 * Stores every line in one process-wide list and copies it to stderr when the echo flags allow.
 * The public calls differ only in level and in which flags they consult; turning echo off does not
 * stop lines being kept.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace sf {

namespace {
// The sink keeps the latest lines only, so a long session cannot grow it without bound.
constexpr size_t MaxKeptLines = 20000;

struct LogState {
  std::vector<Log::Line> lines;
  bool echo = true;
#ifdef NDEBUG
  bool detailEcho = false;
#else
  bool detailEcho = true;
#endif
};
// Built on first use, so logging works even during the start-up of other static objects.
LogState &State() {
  static LogState state;
  return state;
}
} // namespace

void Log::Info(const std::string_view text) { Write(Level::Normal, text, State().echo); }
void Log::Error(const std::string_view text) { Write(Level::Error, text, State().echo); }
void Log::Detail(const std::string_view text) { Write(Level::Normal, text, State().echo && State().detailEcho); }

void Log::Write(const Level level, const std::string_view text, const bool echo) {
  auto &state = State();
  if (state.lines.size() >= MaxKeptLines) {
    // Drops the oldest 10000 lines in one go, so the costly shift of the rest happens once per
    // 10000 writes, not on each.
    state.lines.erase(state.lines.begin(), state.lines.begin() + MaxKeptLines / 2);
  }
  state.lines.push_back({level, std::string(text)});
  if (echo) {
    // The length is passed because a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "error: " : "", static_cast<int>(text.size()),
                 text.data());
  }
}

const std::vector<Log::Line> &Log::Lines() { return State().lines; }

bool Log::Contains(const std::string_view text) {
  const auto &lines = State().lines;
  // Matches a whole line, not part of one.
  return std::any_of(lines.begin(), lines.end(), [&](const Line &l) { return l.text == text; });
}

void Log::Clear() { State().lines.clear(); }
void Log::SetEcho(const bool echo) { State().echo = echo; }
void Log::SetDetailEcho(const bool echo) { State().detailEcho = echo; }

} // namespace sf
