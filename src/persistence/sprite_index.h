#pragma once
// Planet and belt pictures are named after the number a galaxy document stores for them, which
// is the last digit of the name.
#include <string>

// 0 for a name that ends in anything but a digit.
inline int SpriteIndexOfPicture(const std::string &picture) {
  if (picture.empty() || picture.back() < '0' || picture.back() > '9') {
    return 0;
  }
  return picture.back() - '0';
}
