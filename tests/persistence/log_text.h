#pragma once
// Looking for debug log lines by a part of their text.
#include <string>
#include <vector>

#include "platform/log.h"

inline bool LogHas(const std::string &part) {
  for (const sf::Log::Line &line : sf::Log::Lines()) {
    if (line.text.find(part) != std::string::npos) {
      return true;
    }
  }
  return false;
}

inline std::vector<std::string> LogTexts() {
  std::vector<std::string> texts;
  for (const sf::Log::Line &line : sf::Log::Lines()) {
    texts.push_back(line.text);
  }
  return texts;
}
