#pragma once
// One ordered pair of distinct planets and the cargo carriers on their way between them.
#include <vector>

class Cargo;
class Planet;

class Route {
public:
  Route(Planet &from, Planet &to) : from(&from), to(&to) {}

  Planet &From() const { return *from; }
  Planet &To() const { return *to; }
  // In the order the carriers were sent.
  std::vector<Cargo *> &CargoList() { return cargoList; }
  const std::vector<Cargo *> &CargoList() const { return cargoList; }

private:
  Planet *from;
  Planet *to;
  std::vector<Cargo *> cargoList;
};
