/*
 * Defines the shared enumerations and turns three of them into array indexes and sizes. The
 * numbers serve both as stored values and as positions in tables, so reordering or inserting
 * members changes the meaning of stored data and of each table indexed by them.
 */
#pragma once
// Enumerations shared by the whole game; files store them as their numbers.

enum class Owner { None = 0, Player = 1, Alien = 2 };

// Size is the number of kinds and not a kind; it has to stay last.
enum class ResourceType { Aluminum = 0, Titanium = 1, Tritanium = 2, Deuterium = 3, Food = 4, Size = 5 };

enum class BuildingType { CommandCenter = 0, Mine = 1, Farm = 2, Residence = 3, MilitaryBase = 4, WarpStation = 5, Size = 6 };

enum class PlanetType { Uninhabitable = 0, Terraformable = 1, Habitable = 2 };

// None takes index 0, so tables of WarshipTypeCount entries have six slots for five ship types.
enum class WarshipType { None = 0, Fighter = 1, AssaultShip = 2, Destroyer = 3, Bomber = 4, SupportShip = 5, Size = 6 };

enum class WeaponType { Shot = 0, Laser = 1, Bomb = 2 };

enum class GalaxySize { Tiny = 0, Small = 1, Medium = 2, Large = 3, XLarge = 4, Size = 5 };

constexpr int ToIndex(const ResourceType t) { return static_cast<int>(t); }
constexpr int ToIndex(const BuildingType t) { return static_cast<int>(t); }
constexpr int ToIndex(const WarshipType t) { return static_cast<int>(t); }
constexpr int ResourceTypeCount = static_cast<int>(ResourceType::Size);
constexpr int BuildingTypeCount = static_cast<int>(BuildingType::Size);
constexpr int WarshipTypeCount = static_cast<int>(WarshipType::Size);
